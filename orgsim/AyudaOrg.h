#pragma once
#include <string>

// Opens a help file of the help directory at a context (the element and bus
// help of both levels: "EO.HLP", "ONLINE.HLP", "ES.HLP").
void AbreAyudaOrg(const std::string& fichero, int contexto);
