#include "EOFSCCorto.h"

#include "FuncionesCCorto.h"

void TeoFsCCorto::Execute() {
  if (!Listo(GetInputWire(1)) || !Listo(GetInputWire(2)) || !Listo(GetInputWire(3))) return;
  FEstado = int32_t(ReadInput(1));
  FCodigo = int32_t(ReadInput(2));
  FCero = int32_t(ReadInput(3));
  Entorno.FSaltoTomado = 0;
  TSalidaCCorto s;
  try {
    s = SalidaCCorto(FEstado, FCodigo, FCero);
  } catch (...) {
    EscribeLineas(0);  // every control line still holds a value
    throw;
  }
  if (s.SaltoTomado) Entorno.FSaltoTomado = 1;
  EscribeLineas(s.Lineas);
  FEjecutado = true;
}

void TeoFsCCorto::EscribeLineas(uint16_t lineas) {
  // Ports beyond the sixteen lines (at most 20) shift out as 0.
  uint32_t bits = lineas;
  const uint8_t n = FNumSalidas;
  for (uint8_t k = 1; k <= n; ++k, bits >>= 1) {
    // Written every cycle: straight to the wire, the port checked for one only.
    TWire* w = FSalidas[k];
    if (!w) WriteOutput(k, 0);  // raises the port error
    w->Escribe(bits & 1u);
  }
}
