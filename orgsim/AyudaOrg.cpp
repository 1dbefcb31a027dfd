/*
 * Appends the file name to FDirAyuda as it stands, adding no separator.
 */
#include "AyudaOrg.h"

#include "Ayuda.h"
#include "Entorno.h"

void AbreAyudaOrg(const std::string& fichero, int contexto) {
  Ayuda().Abre(Entorno.FDirAyuda + fichero, contexto);
}
