#pragma once
// The screen controller: 80 x 25 cells of screen memory at 0xFFFF8000, two
// bytes a cell, the attribute (bits 0-2 foreground, 3 bright, 4-6
// background) at the even address and the Latin-1 character after it.
#include <array>
#include <memory>

#include "ESPeriferico.h"

class TESKPantalla : public TESPeriferico {
public:
  static constexpr int32_t kColumnas = 80;
  static constexpr int32_t kFilas = 25;
  static constexpr uint32_t kInicio = 0xFFFF8000;
  static constexpr uint32_t kTamMemoria = 2 * kColumnas * kFilas;

  explicit TESKPantalla(const TConfES& conf) : TESPeriferico(conf) { Reset(); }
  ~TESKPantalla() override;

  // Every cell a blank with attribute 7.
  void Reset() override;
  // Byte or half word (the attribute byte the high one) at the latched address.
  bool AccesoRegistro() override;
  bool ShowPopup(uint32_t teclas, int32_t x, int32_t y) override;

  // A row or column outside the screen raises EFalloUsuario.
  void LeeCelda(int32_t fila, int32_t columna, uint8_t& atributo, uint8_t& caracter) const;
  void EscribeCelda(int32_t fila, int32_t columna, uint8_t atributo, uint8_t caracter);
  // By address; only its low 16 bits count, which must lie in 0x8000..0x8F9F.
  uint8_t LeeByte(uint32_t direccion) const;
  // Each byte written asks the open screen window for a repaint.
  void EscribeByte(uint32_t direccion, uint8_t b);

  // "Ver Pantalla": the window, made at the first request, shown normally.
  void VerPantalla();
  // "Información controlador": the dialog with the screen memory listing.
  void MuestraControlador();

  std::array<uint8_t, kTamMemoria> FMemoria{};
  std::shared_ptr<TVentanaElemento*> FVentana;  // the screen window, once made

protected:
  int32_t LatenciaAcceso() const override { return Entorno.FLatenciaPantalla; }

private:
  void Refresca();
  static size_t Celda(int32_t fila, int32_t columna);
  static size_t Posicion(uint32_t direccion);
};
