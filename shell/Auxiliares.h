#pragma once
// The helper programs the Utilidades menu starts on their own.
#include <string>

// Starts programa of the auxiliary-executables directory without arguments
// and without waiting. When it is not there, or cannot be started, the box
// that names it is shown instead and the result is false.
bool LanzaAuxiliar(const std::string& programa);
