#include "EOFSCLargo.h"

#include "FuncionesCLargo.h"

void TEOFSCLargo::Execute() {
  if (!Listo(GetInputWire(1)) || !Listo(GetInputWire(2)) || !Listo(GetInputWire(3))) return;
  FEstado = int32_t(ReadInput(1));
  FCodigo = int32_t(ReadInput(2));
  FCero = int32_t(ReadInput(3));
  Entorno.FSaltoTomado = 0;
  TSalidaCLargo s;
  try {
    s = SalidaCLargo(FEstado, FCodigo, FCero);
  } catch (...) {
    EscribeLineas(0);  // every control line still holds a value
    throw;
  }
  if (s.SaltoTomado) Entorno.FSaltoTomado = 1;
  EscribeLineas(s.Lineas);
  FEjecutado = true;
}

void TEOFSCLargo::EscribeLineas(uint16_t lineas) {
  for (uint8_t k = 1; k <= FNumSalidas; ++k) {
    // Written every cycle: straight to the wire, the port checked for one only.
    TWire* w = FSalidas[k];
    if (!w) WriteOutput(k, 0);  // raises the port error
    w->Escribe(k <= NumLineasCLargo ? (lineas >> (k - 1)) & 1u : 0u);
  }
}
