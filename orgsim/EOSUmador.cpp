/*
 * Sums two input wires into output 1, waiting, with nothing consumed, until both hold a value.
 */
#include "EOSUmador.h"

#include "DibujoSobreFondo.h"

void TEOSUmador::Execute() {
  if (!Listo(GetInputWire(1)) || !Listo(GetInputWire(2))) return;
  const uint32_t a = ReadInput(1);
  const uint32_t b = ReadInput(2);
  WriteOutput(1, a + b);
  FEjecutado = true;
}

void TEOSUmador::DrawBitmap(ILienzo& lienzo) { DibujaSobreFondo(*this, lienzo); }
