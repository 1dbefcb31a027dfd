/*
 * Draws an element's picture at its own origin, swapping the olive background where the canvas
 * can; an element with an empty picture name draws nothing.
 */
#include "DibujoSobreFondo.h"

#include "Elemento.h"

void DibujaSobreFondo(TElemento& elemento, ILienzo& lienzo) {
  const std::string nombre = elemento.NombreDibujo();
  if (nombre.empty()) return;
  const TRectangulo& r = elemento.Limites();
  if (auto* fondo = dynamic_cast<ILienzoFondo*>(&lienzo))
    fondo->DibujoSustituido(0, 0, nombre, r.Width, r.Height, ColorFondoOliva, Entorno.FColorVentana);
  else
    lienzo.Dibujo(0, 0, nombre, r.Width, r.Height);
}
