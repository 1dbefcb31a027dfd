#pragma once
// The instruction memory element: fetches the word at input 1 from the code
// zone of the program memory when control 1 is set, and stops the run at an
// enabled breakpoint on that address.
#include "EOMemoria.h"

class TEOMI : public TEOMemoria {
public:
  using TEOMemoria::TEOMemoria;

  void Execute() override;
  TPuertosUsados PuertosUsados() const override { return {1, 1, 1}; }
  bool ShowPopup(uint32_t teclas, int32_t x, int32_t y) override;

  // The word at the address; an address outside the code zone raises
  // EFalloUsuario "La direccion <decimal> esta fuera de rango".
  uint32_t LeePalabra(uint32_t direccion) const;
  // Stops the run at the first enabled breakpoint on the address (physical view only).
  void CompruebaBreakPoint(uint32_t direccion);

  void AbreNuevaVentana() override;
  // A first window, minimised, when none is open.
  void AbreVentana();
};
