/*
 * Turns the opcode and the current state into the next state through TransicionCCorto once both
 * inputs are ready, leaving the stop and completion marks in Entorno.
 */
#include "EOFTCCorto.h"

#include "FuncionesCCorto.h"

void TEOFTCCorto::Execute() {
  if (!Listo(GetInputWire(1)) || !Listo(GetInputWire(2))) return;
  const int32_t codop = int32_t(ReadInput(1));
  const int32_t estado = int32_t(ReadInput(2));
  Entorno.FMicroDireccion = estado;
  Entorno.FCodigoOperacion = codop;
  const TTransicionCCorto t = TransicionCCorto(estado, codop);
  if (t.Fin) Entorno.FMotivoParada = 1;
  if (t.Completada) Entorno.FInstruccionCompletada = 1;
  WriteOutput(1, uint32_t(t.Siguiente));
  FEjecutado = true;
}
