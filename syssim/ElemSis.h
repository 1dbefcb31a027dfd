#pragma once
// The drawn elements of the DLXint computer: an element that knows its number
// in the system diagram and whether it works in the current cycle, whose
// picture follows that state and whose help is in the system help file.
#include <cstdint>
#include <string>

#include "Elemento.h"

// What a system element is built from.
struct TConfES {
  TSuperficie* Propietario = nullptr;
  uint8_t Numero = 0;
  std::string Nombre;  // also the hint
  std::string Dibujo;  // picture name, also the short name
  std::string Descripcion;
  int32_t Left = 0, Top = 0;
  uint16_t Height = 0, Width = 0;
  uint8_t Ayuda = 0;  // context in "ES.HLP"
  uint8_t NumEntradas = 0, NumSalidas = 0, NumControles = 0;
};

// Help contexts of the system elements in "ES.HLP".
namespace AyudaSistema {
constexpr uint8_t UCP = 2;
constexpr uint8_t Cache = 3;
constexpr uint8_t MemoriaPrincipal = 4;
constexpr uint8_t Disco = 5;
constexpr uint8_t Teclado = 6;
constexpr uint8_t Pantalla = 7;
constexpr uint8_t Temporizador = 8;
constexpr uint8_t BusDatos = 9;
constexpr uint8_t BusControl = 10;
constexpr uint8_t BusDirecciones = 11;
}  // namespace AyudaSistema

class TElemSis : public TElemento {
public:
  explicit TElemSis(const TConfES& conf);

  // A change drops the cached picture, so the next paint shows the new state.
  void SetActivo(bool activo) {
    if (activo == (FActivo != 0)) return;
    FActivo = activo;
    ClearBitmap();
  }
  bool Activo() const { return FActivo != 0; }

  // "Información": the element's help.
  bool ShowPopup(uint32_t teclas, int32_t x, int32_t y) override;
  bool DoubleClick(uint32_t, int32_t, int32_t) override { return false; }
  // "ES.HLP" at the element's help context.
  void MuestraAyuda();
  // The short name, + "_ACTIVE" while working.
  std::string NombreDibujo() const override;

  uint8_t FNumeroElemento;
  Flag FActivo = 0;

protected:
  // The last item of every system element's menu.
  TItemMenu ItemAyuda(const std::string& caption, const std::string& nombre);
};
