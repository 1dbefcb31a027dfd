#pragma once
// Where the selected SubDLX configuration's organisation files live.
#include <string>

// FDirDatos + the base name selected by FCicloLargo and FCableada of Entorno;
// FDirDatos alone for any other flag value. Callers append ".rd", ".uc", ".ani".
std::string RutaConfiguracion();
