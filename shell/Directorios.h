#pragma once
// The directories dialog without its window: the five rows and the check of "&Ok".
#include <array>
#include <optional>
#include <string>

#include "Entorno.h"

using TDirectoriosSesion = std::array<std::string, 5>;  // temporary, data, help, microprogram, auxiliary

// The five directories of Entorno, in the dialog's rows.
TDirectoriosSesion LeeDirectorios(const TEntorno& entorno);
// "&Ok": the first row whose text is blank or names no existing directory is
// refused with its message and returned; when all five pass, each is made
// absolute with a final "/" and replaces its directory in entorno.
std::optional<size_t> AceptaDirectorios(const TDirectoriosSesion& textos, TEntorno& entorno);
