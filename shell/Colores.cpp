/*
 * Copies the dialog's colours from the settings and back. Both directions go through PorFila,
 * which pairs each row number with a settings field, so reading and writing cannot disagree on the
 * order.
 */
#include "Colores.h"

#include "Simulador.h"

namespace {
struct TCamposColor {
  TColor TEntorno::*inactivo;
  TColor TEntorno::*activo;
};

TCamposColor PrimerGrupo(const TEntorno& e) {
  if (e.FDLXint) return {&TEntorno::FColorBusInactivo, &TEntorno::FColorBusActivo};
  return {&TEntorno::FColorControlInactivo, &TEntorno::FColorControlActivo};
}

// The fields of rows 2 to 6, in the order of TFilaColor; a change in one needs the same change in
// the other.
constexpr TColor TEntorno::*kResto[] = {&TEntorno::FColorDatosInactivo, &TEntorno::FColorDatosActivo,
                                        &TEntorno::FColorEtiqueta, &TEntorno::FColorVentana,
                                        &TEntorno::FColorCortocircuito};

template <typename F>
void PorFila(const TEntorno& e, F f) {
  const TCamposColor g = PrimerGrupo(e);
  f(0, g.inactivo);
  f(1, g.activo);
  for (size_t i = 0; i < std::size(kResto); ++i) f(i + 2, kResto[i]);
}
}  // namespace

TColoresSesion LeeColores(const TEntorno& entorno) {
  TColoresSesion c{};
  PorFila(entorno, [&](size_t i, TColor TEntorno::*campo) { c[i] = entorno.*campo; });
  return c;
}

void AplicaColores(const TColoresSesion& colores, TEntorno& entorno, TSimulador* simulador) {
  // FDLXint picks the fields of rows 0 and 1 again here, so it must not change between LeeColores
  // and this call.
  PorFila(entorno, [&](size_t i, TColor TEntorno::*campo) { entorno.*campo = colores[i]; });
  if (!simulador) return;
  simulador->ColoreaEtiquetas();
  if (simulador->Ciclos() > 0) simulador->ColorearCables();
  simulador->CambiarColorVentana(entorno.FColorVentana);
}
