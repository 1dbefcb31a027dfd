/*
 * Feeds two operands and a function code to OperacionALU; until Listo accepts all three wires,
 * Execute neither writes the output nor sets FEjecutado.
 */
#include "EOALU.h"

#include "CalculoALU.h"
#include "DibujoSobreFondo.h"

void TEOALU::Execute() {
  if (!Listo(GetInputWire(1)) || !Listo(GetInputWire(2)) || !Listo(GetControlWire(1))) return;
  const uint32_t a = ReadInput(1);
  const uint32_t b = ReadInput(2);
  const uint32_t op = ReadControl(1);
  WriteOutput(1, OperacionALU(op, a, b));
  FEjecutado = true;
}

void TEOALU::DrawBitmap(ILienzo& lienzo) { DibujaSobreFondo(*this, lienzo); }
