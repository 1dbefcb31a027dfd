#pragma once
// The register bank: 32 signed 32-bit registers, two read ports and one
// write port latched at the clock edge. A write of R14 also sets FValorR14 of
// Entorno (the stack mark of the data windows); the datapath never writes R0.
#include <array>
#include <cstdint>

#include "ElemOrg.h"
#include "VentanasRutaDatos.h"

class TEOBR : public TElemOrg {
public:
  static constexpr int32_t NumRegistros = 32;

  // Resets the registers and opens its first window, minimised.
  TEOBR(TSuperficie* propietario, const TConfEO& conf);
  ~TEOBR() override;

  // Inputs 1 and 2: the numbers of the registers shown at outputs 1 and 2.
  void Execute() override;
  // With control 1 set, writes input 4 into the register input 3 names, unless it is R0.
  void ClockEdge() override;
  TPuertosUsados PuertosUsados() const override { return {4, 2, 1}; }
  // Every register to 0, then the windows repaint.
  void Reset() override;
  bool ShowPopup(uint32_t teclas, int32_t x, int32_t y) override;

  // n outside 0..31 raises EFalloInterno "Numero de registro incorrecto (n)".
  uint32_t GetRegistro(int32_t n) const;
  void SetRegistro(int32_t n, uint32_t valor);

  TVentanaInspeccion* AbreVentana();
  void ActualizaVentanas();
  void CierraVentanas() { FVentanas.CierraVentanas(); }
  TListaVentanas& Ventanas() { return FVentanas; }

  std::array<int32_t, NumRegistros> FRegistros{};
  TSuperficie* FPropietarioVentanas;

private:
  static void CompruebaNumero(int32_t n);
  TListaVentanas FVentanas;
};
