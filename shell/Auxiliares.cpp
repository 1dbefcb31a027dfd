/*
 * Starts a helper program from the executables folder, or tells the user when it is absent or will
 * not start.
 */
#include "Auxiliares.h"

#include <filesystem>

#include "Avisos.h"
#include "Entorno.h"
#include "Montador.h"
#include "Procesos.h"

bool LanzaAuxiliar(const std::string& programa) {
  const std::string ruta = Entorno.FDirEjecutables + programa;
  // With an error code, a failed lookup counts as absent instead of throwing.
  std::error_code e;
  if (!std::filesystem::exists(ruta, e) || !Procesos::Lanza(ruta, {})) {
    Avisos().Mensaje(TextoFaltaEjecutable(programa));
    return false;
  }
  return true;
}
