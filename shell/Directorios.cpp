/*
 * Copies five directory settings between the configuration and the rows of a dialog. Reading and
 * accepting walk the same table of member pointers, so a row number means the same directory in
 * both directions.
 */
#include "Directorios.h"

#include <filesystem>

#include "Avisos.h"
#include "ClavesIni.h"

namespace {
constexpr std::string TEntorno::*kFilas[] = {&TEntorno::FDirTemporal, &TEntorno::FDirDatos, &TEntorno::FDirAyuda,
                                             &TEntorno::FDirMicrocodigo, &TEntorno::FDirEjecutables};

// A blank text would name the current directory: it is refused all the same.
bool Valido(const std::string& texto) {
  if (texto.find_first_not_of(" \t") == std::string::npos) return false;
  // With the error_code overload a filesystem failure gives false instead of an exception.
  std::error_code error;
  return std::filesystem::is_directory(texto, error);
}
}  // namespace

TDirectoriosSesion LeeDirectorios(const TEntorno& entorno) {
  TDirectoriosSesion d;
  for (size_t i = 0; i < d.size(); ++i) d[i] = entorno.*kFilas[i];
  return d;
}

std::optional<size_t> AceptaDirectorios(const TDirectoriosSesion& textos, TEntorno& entorno) {
  for (size_t i = 0; i < textos.size(); ++i) {
    if (Valido(textos[i])) continue;
    Avisos().Error("Directorio incorrecto : " + textos[i]);
    return i;
  }
  // Reached only after every row has passed, so a refusal leaves entorno untouched.
  for (size_t i = 0; i < textos.size(); ++i) entorno.*kFilas[i] = ClavesIni::Directorio(textos[i]);
  return std::nullopt;
}
