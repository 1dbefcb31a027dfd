/*
 * Builds the paths and arguments for an external assembler, runs it and maps its exit code to a
 * result. Directories and sizes are read from the global Entorno at each call, so a changed
 * setting counts from the next run.
 */
#include "Montador.h"

#include <filesystem>

#include "Entorno.h"
#include "Procesos.h"
#include "Utilidades.h"

namespace {
std::string NombreSinDirectorio(const std::string& ruta) {
  const size_t barra = ruta.find_last_of('/');
  return barra == std::string::npos ? ruta : ruta.substr(barra + 1);
}

std::string Absoluta(const std::string& ruta) {
  // A path that cannot be resolved is passed on as given.
  std::error_code error;
  auto absoluta = std::filesystem::absolute(ruta, error);
  return error ? ruta : absoluta.lexically_normal().string();
}
}  // namespace

// Plain concatenation: the directory must already end in "/".
std::string RutaMontador() { return Entorno.FDirEjecutables + "montador"; }

std::string TextoFaltaEjecutable(const std::string& programa) {
  return "Falta alguno de los ficheros binarios necesarios para la compilacion.\n"
         "Compruebe que " +
         programa +
         " se encuentra en el directorio de ejecutables\n"
         "auxiliares " +
         Entorno.FDirEjecutables;
}

std::string ProgramaDeFuente(const std::string& fuente) {
  return Entorno.FDirTemporal + QuitaExtension(NombreSinDirectorio(fuente)) + ".kes";
}

std::vector<std::string> ArgumentosMontador(const std::string& fuente, const std::string& salida) {
  // Sizes are widened to 64 bits before the product: 2097152 * 1024 is 2^31, one more than int32_t
  // holds.
  return {"-in",        Absoluta(fuente),
          "-out",       salida,
          "-dirtmp",    Entorno.FDirTemporal,
          "-mem",       std::to_string(int64_t{Entorno.FTamMemoria} * 1024),
          "-stacksize", std::to_string(int64_t{Entorno.FTamPila} * 1024)};
}

TResultadoMontaje Monta(const std::string& fuente, const std::string& salida) {
  switch (Procesos::EjecutaYEspera(RutaMontador(), ArgumentosMontador(fuente, salida))) {
    case 0: return TResultadoMontaje::Correcto;
    case -2: return TResultadoMontaje::ConErrores;
    case -1: return TResultadoMontaje::NoEjecutable;
    default: return TResultadoMontaje::Otro;
  }
}
