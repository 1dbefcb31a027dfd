#pragma once
// The ALU and the adders draw their picture with its olive background
// (colour value 0x008080) in the window's colour, so that the shape stands on
// the window. A canvas that can swap a colour implements ILienzoFondo; on any
// other canvas the picture is drawn as it is.
#include <cstdint>
#include <string>

#include "ControlGrafico.h"

class TElemento;

constexpr TColor ColorFondoOliva = 0x008080;

class ILienzoFondo {
public:
  virtual ~ILienzoFondo() = default;
  // The picture with every pixel of colour de painted a.
  virtual void DibujoSustituido(int32_t x, int32_t y, const std::string& nombre, int32_t ancho, int32_t alto, TColor de,
                                TColor a) = 0;
};

// Draws the element's picture at (0, 0) with the olive background in the
// window colour (FColorVentana of Entorno) at every paint, so that a change
// of the window colour reaches every such element.
void DibujaSobreFondo(TElemento& elemento, ILienzo& lienzo);
