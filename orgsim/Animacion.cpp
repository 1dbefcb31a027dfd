#include "Animacion.h"

#include "Entorno.h"
#include "Excepciones.h"

int32_t TAnimacion::ClaseCO(int32_t codop) {
  switch (codop) {
    case 0: return 1;
    case 35: return 2;
    case 43: return 3;
    case 4: return 4;
    case 5: return 5;
    case 17: return 6;
    default: return 0;
  }
}

int32_t TAnimacion::TransCO(int32_t codop) {
  int32_t clase = ClaseCO(codop);
  if (clase == 0) throw EFalloInterno("Animacion.TransCO");
  return clase;
}

void TAnimacion::Carga() {
  FTamano = FPasos > 0 && FCables > 0 ? FPasos * NumClases * FCables : 0;
  FTabla.assign(size_t(FTamano), std::nullopt);
  Limpia();
  LeeFichero();
}

void TAnimacion::LeeFichero() {
  for (const TConfAni& r : LeeAnimaciones(FFichero))
    if (TOrganizacionAni(r.Organizacion) == FOrganizacion) AnadeRegistro(r);
}

void TAnimacion::AnadeRegistro(const TConfAni& r) {
  int32_t primeraClase = r.CodOp == -1 ? 1 : TransCO(r.CodOp);
  int32_t ultimaClase = r.CodOp == -1 ? NumClases : primeraClase;
  // A record outside the table would write beyond it: refuse it (checked
  // before the step is counted from 1, which would overflow at the top).
  if (r.Paso < -1 || (r.Paso != -1 && r.Paso >= FPasos) || r.Cable < 1 || r.Cable > FCables)
    throw EFalloInterno("Animacion.AnadeRegistro");
  int32_t primerPaso = r.Paso == -1 ? 1 : r.Paso + 1;
  int32_t ultimoPaso = r.Paso == -1 ? FPasos : r.Paso + 1;
  for (int32_t paso = primerPaso; paso <= ultimoPaso; ++paso)
    for (int32_t clase = primeraClase; clase <= ultimaClase; ++clase)
      FTabla[Indice(paso, clase, r.Cable)] = TElemVector{r.Modo};
}

bool TAnimacion::DeboAnimar(int32_t w) const {
  // Steps and opcodes come from the user's program: one outside the table
  // (an opcode beyond the subset, say) highlights nothing.
  int32_t paso = Entorno.FMicroDireccion + 1;
  int32_t clase = ClaseCO(Entorno.FCodigoOperacion);
  if (clase == 0 || paso < 1 || paso > FPasos || w < 1 || w > FCables) return false;
  const auto& celda = FTabla[Indice(paso, clase, w)];
  if (!celda) return false;
  switch (TModoAnimacion(celda->FModo)) {
    case TModoAnimacion::Siempre: return true;
    case TModoAnimacion::SaltoTomado: return Entorno.FSaltoTomado != 0;
    case TModoAnimacion::SaltoNoTomado: return Entorno.FSaltoTomado == 0;
    default: return false;
  }
}

void TAnimacion::Limpia() {
  for (auto& celda : FTabla) celda.reset();
}
