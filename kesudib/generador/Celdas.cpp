// 16 x 16 pictures of grid cells and tree nodes: memory windows, cache window
// and disk map.
#include "Lienzo.h"

namespace dib {
namespace {

// Memory window cells: the window swaps the silver background for its grid
// colour, so shapes are drawn without antialiasing (no silver-tinted edges).
Pintor Celda(const QColor& fondo, std::function<void(QPainter&)> figura) {
  return [fondo, figura](QPainter& p, int w, int h) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(0, 0, w, h, fondo);
    figura(p);
  };
}

void Flecha(QPainter& p, const QColor& c) {
  p.setPen(c.darker(150));
  p.setBrush(c);
  p.drawPolygon(
      QPolygon({QPoint(1, 6), QPoint(8, 6), QPoint(8, 2), QPoint(14, 8), QPoint(8, 14), QPoint(8, 10), QPoint(1, 10)}));
}

void FlechaPila(QPainter& p, const QColor& c) {
  // Stack pointer: the arrow points at a stack of plates.
  p.setPen(c.darker(150));
  p.setBrush(c);
  p.drawPolygon(
      QPolygon({QPoint(0, 6), QPoint(5, 6), QPoint(5, 2), QPoint(10, 8), QPoint(5, 14), QPoint(5, 10), QPoint(0, 10)}));
  p.setPen(color::Tinta);
  for (int y : {3, 8, 13}) p.drawLine(12, y, 15, y);
}

void Stop(QPainter& p) {
  p.setPen(color::Rojo.darker(160));
  p.setBrush(color::Rojo);
  p.drawPolygon(QPolygon({QPoint(5, 1), QPoint(10, 1), QPoint(14, 5), QPoint(14, 10), QPoint(10, 14), QPoint(5, 14),
                          QPoint(1, 10), QPoint(1, 5)}));
  p.fillRect(4, 7, 8, 2, Qt::white);
}

void EnCache(QPainter& p) {
  // A small cache chip.
  p.setPen(color::Azul.darker(150));
  p.setBrush(color::Azul);
  p.drawRect(3, 3, 9, 9);
  p.setPen(color::Tinta);
  for (int c : {5, 7, 10}) {
    p.drawLine(c, 1, c, 2);
    p.drawLine(c, 13, c, 14);
  }
  p.fillRect(5, 5, 6, 6, color::AzulClaro);
}

// Cache block state: green when valid, grey when not; a red corner when dirty.
Pintor Bloque(bool sucio, bool valido) {
  return [sucio, valido](QPainter& p, int, int) {
    p.setPen(Trazo(valido ? color::Verde.darker(140) : color::Gris));
    p.setBrush(valido ? color::VerdeClaro : color::GrisClaro);
    p.drawRect(Caja(1, 2, 13, 12));
    p.setPen(Trazo(valido ? color::Verde.darker(140) : color::Gris));
    for (int y : {6, 9}) p.drawLine(QPointF(3, y + 0.5), QPointF(12, y + 0.5));
    if (!valido) {
      p.setPen(Trazo(color::Gris, 1.4));
      p.drawLine(QPointF(3, 12), QPointF(12, 4));
    }
    if (sucio) {
      p.setPen(Trazo(Qt::white, 1));
      p.setBrush(color::Rojo);
      p.drawEllipse(QPointF(12, 3.5), 3.3, 3.3);
    }
  };
}

// Memory block kind in the cache window's rows: a coloured tile with a letter.
Pintor Ficha(const QColor& c, const QString& letra) {
  return [c, letra](QPainter& p, int, int) {
    p.setPen(Trazo(c.darker(150)));
    p.setBrush(c);
    p.drawRoundedRect(Caja(1, 1, 14, 14), 2, 2);
    Rotulo(p, QRectF(1, 1, 14, 14), letra, 11, true, Qt::white);
  };
}

void Plato(QPainter& p, double y, const QColor& c) {
  p.setPen(Trazo(c.darker(160)));
  p.setBrush(c);
  p.drawEllipse(QRectF(1.5, y, 13, 5));
}

}  // namespace

void RegistraCeldas(Registro& r) {
  r["FLECHA"] = Celda(color::Plata, [](QPainter& p) { Flecha(p, color::Verde); });
  r["FLECHA_SELECC"] = Celda(color::Amarillo, [](QPainter& p) { Flecha(p, color::Verde); });
  r["FLECHA_R14"] = Celda(color::Plata, [](QPainter& p) { FlechaPila(p, color::Naranja); });
  r["FLECHA_R14_SELECCIONADA"] = Celda(color::Amarillo, [](QPainter& p) { FlechaPila(p, color::Naranja); });
  r["STOP"] = Celda(color::Plata, Stop);
  r["STOP_SELECC"] = Celda(color::Amarillo, Stop);
  r["EN_CACHE"] = Celda(color::Plata, EnCache);

  r["BC_LIMPIO_VALIDO"] = Bloque(false, true);
  r["BC_LIMPIO_INVALIDO"] = Bloque(false, false);
  r["BC_SUCIO_VALIDO"] = Bloque(true, true);
  r["BC_SUCIO_INVALIDO"] = Bloque(true, false);
  r["MC_TREE"] = [](QPainter& p, int, int) {
    // The cache: a directory column beside rows of blocks.
    p.setPen(Trazo(color::Azul.darker(140)));
    p.setBrush(Qt::white);
    p.drawRect(Caja(1, 2, 14, 12));
    p.setBrush(color::AzulClaro);
    p.drawRect(Caja(1, 2, 5, 12));
    for (int y : {5, 8, 11}) p.drawLine(QPointF(1, y + 0.5), QPointF(14, y + 0.5));
  };
  r["MC_DIRECTORIO"] = [](QPainter& p, int, int) {
    // A tag: the block's directory entry.
    p.setPen(Trazo(color::CarpetaBorde));
    p.setBrush(color::Carpeta);
    p.drawPolygon(QPolygonF({{1.5, 4.5}, {10.5, 4.5}, {14.5, 8}, {10.5, 11.5}, {1.5, 11.5}}));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(10.5, 8), 1.3, 1.3);
  };
  r["MC_DATOS"] = [](QPainter& p, int, int) {
    p.setPen(Trazo(color::Gris));
    p.setBrush(Qt::white);
    p.drawRect(Caja(2, 1, 12, 14));
    p.setPen(Trazo(color::Azul));
    for (int y : {4, 7, 10}) p.drawLine(QPointF(4, y + 0.5), QPointF(11, y + 0.5));
  };
  r["MC_WORD"] = [](QPainter& p, int, int) {
    // A word: four bytes.
    p.setPen(Trazo(color::Azul.darker(150)));
    p.setBrush(color::AzulClaro);
    for (int i = 0; i < 4; ++i) p.drawRect(Caja(i * 4, 5, 4, 7));
  };
  r["BLK_RESERVADO"] = Ficha(color::Morado, "V");
  r["BLK_PILA"] = Ficha(color::Naranja, "P");
  r["BLK_DATOS"] = Ficha(color::Verde, "D");
  r["BLK_CODIGO"] = Ficha(color::Azul, "C");
  r["BLK_INDEFINIDO"] = Ficha(color::Gris, "?");

  r["HD_TREE"] = [](QPainter& p, int, int) {
    // The drive: a case with a platter and a light.
    p.setPen(Trazo(color::Tinta));
    p.setBrush(color::GrisClaro);
    p.drawRoundedRect(Caja(1, 3, 14, 10), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(7, 8), 3.5, 3.5);
    p.setBrush(color::Verde);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(12.5, 10.5), 1.2, 1.2);
  };
  r["HD_CARA"] = [](QPainter& p, int, int) {
    // One face: a platter seen from above, with its head.
    p.setPen(Trazo(color::Naranja.darker(160)));
    p.setBrush(color::Naranja);
    p.drawEllipse(QPointF(7, 8), 6.3, 6.3);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(7, 8), 1.8, 1.8);
    p.setPen(Trazo(color::Tinta, 1.6));
    p.drawLine(QPointF(15, 2), QPointF(9, 6));
  };
  r["HD_CILINDRO"] = [](QPainter& p, int, int) {
    p.setPen(Trazo(color::Azul.darker(160)));
    p.setBrush(color::Azul);
    p.drawRect(QRectF(1.5, 4, 13, 8));
    Plato(p, 9.5, color::Azul);
    Plato(p, 1.5, color::AzulClaro);
  };
  r["HD_SECTOR"] = [](QPainter& p, int, int) {
    p.setPen(Trazo(color::Gris));
    p.setBrush(color::GrisClaro);
    p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
    p.setPen(Trazo(color::Rojo.darker(150)));
    p.setBrush(color::Rojo);
    p.drawPie(QRectF(1.5, 1.5, 13, 13), 45 * 16, 60 * 16);
  };
}

}  // namespace dib
