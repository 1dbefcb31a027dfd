#pragma once
// The keyboard controller: a data register with the last key's code, a
// control register whose bit 0 enables IRQ1 (output 2) and a status register
// whose bit 0 says a key is waiting. Keys arrive through PulsaTecla.
#include <memory>

#include "ESPeriferico.h"

class TESKTeclado : public TESPeriferico {
public:
  static constexpr uint32_t kRegDatos = 0xFFFFFF60;
  static constexpr uint32_t kRegControl = 0xFFFFFF61;
  static constexpr uint32_t kRegEstado = 0xFFFFFF62;

  explicit TESKTeclado(const TConfES& conf) : TESPeriferico(conf) { Reset(); }
  ~TESKTeclado() override;

  void Reset() override;
  // Every access acknowledges IRQ1; reading the data register clears the
  // waiting bit.
  bool AccesoRegistro() override;
  // A key from the keyboard window: it replaces a key not yet read.
  void PulsaTecla(uint8_t codigo);
  bool ShowPopup(uint32_t teclas, int32_t x, int32_t y) override;
  // "Ver teclado": the on-screen keyboard, made anew after each close.
  void VerTeclado();
  void MuestraControlador();

  uint8_t FRegDatos = 0;
  uint8_t FRegControl = 0;
  uint8_t FRegEstado = 0;
  std::shared_ptr<TVentanaElemento*> FVentana;  // the keyboard window while open

protected:
  int32_t LatenciaAcceso() const override { return Entorno.FLatenciaTeclado; }
};
