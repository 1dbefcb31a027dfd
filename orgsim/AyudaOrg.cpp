#include "AyudaOrg.h"

#include "Entorno.h"

void AbreAyudaOrg(const std::string& fichero, int contexto) {
  (void)fichero;
  (void)contexto;
}
