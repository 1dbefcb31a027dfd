#pragma once
// The built-in SubDLX configurations: which one is selected, where its files
// live, and writing them into the data directory.
#include <string>

#include "RutaConfiguracion.h"

// Writes the three files of the selected configuration; nothing for other flag values.
void CreaFicherosConfiguracion();

// Rewrites every configuration one of whose three files is missing.
void CreaConfiguracionesQueFaltan();

// Each writes the ".rd", ".uc" and ".ani" files of one configuration.
void CreaConfiguracionCLCab();
void CreaConfiguracionCCCab();
void CreaConfiguracionCCMpr();
void CreaConfiguracionCLMpr();
