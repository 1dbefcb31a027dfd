#pragma once
// The data memory element: reads (control 1) and, at the clock edge, writes
// (control 2) 32-bit words of the data zone, or of the stack zone for a stack
// element, most significant byte first, and stops the run at enabled watches.
#include "EOMemoria.h"

class TEOMD : public TEOMemoria {
public:
  using TEOMemoria::TEOMemoria;

  void Execute() override;
  void ClockEdge() override;
  TPuertosUsados PuertosUsados() const override { return {2, 1, 2}; }
  bool ShowPopup(uint32_t teclas, int32_t x, int32_t y) override;

  // An address not a multiple of 4 raises EFalloUsuario "Direccion 0x... no
  // alineada a frontera de palabra."; one outside the zone the memory's error.
  uint32_t LeePalabra(uint32_t direccion) const;
  // A word that does not lie whole in the zone is refused before any byte is written.
  virtual void WriteWord(uint32_t direccion, uint32_t valor);
  // Every enabled watch of this element's kind on the address stops the run, one message each.
  void CompruebaWatch(uint32_t direccion);

  void AbreNuevaVentana() override;
  // A first window, minimised, when none is open and the zone exists.
  void AbreVentana();

  // The watch list is the simulator's breakpoint list.
  TListaBreakPoint*& FWatches = FBreakPoints;
  uint8_t FPila = 0;

private:
  uint8_t Zona() const;
};
