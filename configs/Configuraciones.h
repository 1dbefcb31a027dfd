#pragma once
// The built-in SubDLX configurations: which one is selected, where its files
// live, and writing them into the data directory.
#include <string>

// FDirDatos + the base name selected by FCicloLargo and FCableada of Entorno;
// FDirDatos alone for any other flag value. Callers append ".rd", ".uc", ".ani".
std::string RutaConfiguracion();

// Writes the three files of the selected configuration; nothing for other flag values.
void CreaFicherosConfiguracion();

// Rewrites every configuration one of whose three files is missing.
void CreaConfiguracionesQueFaltan();

// Each writes the ".rd", ".uc" and ".ani" files of one configuration.
void CreaConfiguracionCLCab();
void CreaConfiguracionCCCab();
