/*
 * Passes one input to output 1, chosen by the control value.
 */
#include "EOMux.h"

#include <string>

#include "Excepciones.h"

void TEOMux::Execute() {
  TWire* control = GetControlWire(1);
  if (!Listo(control)) return;
  uint32_t seleccion;
  control->Read(seleccion);
  // Selects count from 0 and ports from 1: select 2 takes input 3, while 0xFFFFFFFF wraps to 0 and
  // is rejected.
  const uint8_t canal = uint8_t(seleccion + 1);
  if (canal == 0 || canal > FNumEntradas)
    throw EFalloInterno("Error en multiplexor (" + FNombre + ")" + " accediendo al canal (" + std::to_string(canal) +
                        ")");
  TWire* elegida = GetInputWire(canal);
  // Nothing has been emptied yet, so the select is still on its wire.
  if (!Listo(elegida)) return;
  uint32_t valor;
  elegida->Read(valor);
  const uint8_t n = FNumEntradas;
  for (uint8_t i = 1; i <= n; ++i) GetInputWire(i)->Vacia();  // the chosen one too
  control->Vacia();
  WriteOutput(1, valor);
  FEjecutado = true;
}
