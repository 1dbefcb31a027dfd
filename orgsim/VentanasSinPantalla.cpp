/*
 * Records as plain text and flags what the run windows would show. The owner hands each window
 * over to its caller and keeps only a raw pointer for inspection.
 */
#include "VentanasSinPantalla.h"

#include "Utilidades.h"

std::string TextoContador(int32_t n) { return std::to_string(n); }
std::string TextoPC(uint32_t v) { return DireccionHexa(v); }

TEstadoEjecucionSinPantalla::TEstadoEjecucionSinPantalla() {
  SetCiclo(0);
  SetPC(0);
  SetInstruccion(0);
}

void TEstadoEjecucionSinPantalla::SetCiclo(int32_t n) { m_lbCiclo = TextoContador(n); }
void TEstadoEjecucionSinPantalla::SetInstruccion(int32_t n) { m_lbInstruccion = TextoContador(n); }
void TEstadoEjecucionSinPantalla::SetPC(uint32_t v) { m_lbPC = TextoPC(v); }

std::unique_ptr<IEstadoEjecucion> TPropietarioSinPantalla::CreaEstadoEjecucion() {
  auto v = std::make_unique<TEstadoEjecucionSinPantalla>();
  // Valid only while the caller keeps the returned window alive; a later call replaces it.
  FEstado = v.get();
  return v;
}

std::unique_ptr<IVentanaFuente> TPropietarioSinPantalla::CreaVentanaFuente() {
  auto v = std::make_unique<TFuenteSinPantalla>();
  FFuente = v.get();
  return v;
}
