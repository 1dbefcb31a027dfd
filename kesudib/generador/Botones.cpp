// Tool-button and dialog-button glyphs: each picture holds the enabled glyph
// and, to its right, the same glyph greyed out for the disabled button.
#include <cmath>

#include "Lienzo.h"

namespace dib {
namespace {

using Glifo = std::function<void(QPainter&)>;

// The grey level of a pixel is squeezed into 120 to 240, so black turns mid-grey and white stays
// light, and alpha drops to three quarters, which leaves transparent pixels transparent. For
// color::Azul qGray gives 85, so v = 120 + 40 = 160, and an alpha of 255 becomes 191.
QImage Desactivado(const QImage& g) {
  QImage d = g.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < d.height(); ++y) {
    // Reading pixels as QRgb relies on the 32-bit, non-premultiplied layout requested above. The
    // non-const scanLine detaches d, so the caller's image keeps its colours.
    auto* fila = reinterpret_cast<QRgb*>(d.scanLine(y));
    for (int x = 0; x < d.width(); ++x) {
      const QRgb c = fila[x];
      const int v = 120 + qGray(c) * 120 / 255;
      fila[x] = qRgba(v, v, v, qAlpha(c) * 3 / 4);
    }
  }
  return d;
}

// Glyphs are designed in a square of side diseno (24 for tool buttons, 16 for
// dialog buttons) and scaled to the picture's height.
Pintor DosEstados(double diseno, Glifo glifo) {
  // The glyph is drawn once into a square as high as the picture and pasted twice, so the picture
  // must be twice as wide as high to show both states; the width argument is ignored. The lambda
  // holds its own copy of glifo and does not depend on the map it came from.
  return [diseno, glifo](QPainter& p, int, int lado) {
    QImage g(lado, lado, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so it must be cleared before a glyph that leaves gaps
    // is drawn on it.
    g.fill(Qt::transparent);
    QPainter q(&g);
    q.setRenderHint(QPainter::Antialiasing, true);
    // Pens scale along with the shapes: in a picture 16 high, a 24-unit glyph shrinks to 16 / 24,
    // about 0.67, and its 1-unit outline thins equally.
    q.scale(lado / diseno, lado / diseno);
    glifo(q);
    // Painting on g has to finish before g is used as a source image below.
    q.end();
    p.drawImage(0, 0, g);
    p.drawImage(lado, 0, Desactivado(g));
  };
}

// The outline is centred on the edges, so at scale 1 vertices on half units make a 1-unit border
// cover whole pixels instead of blurring over two.
void Poligono(QPainter& p, const QPolygonF& pol, const QColor& relleno, const QColor& borde, double ancho = 1.0) {
  p.setPen(Trazo(borde, ancho));
  p.setBrush(relleno);
  p.drawPolygon(pol);
}

void Carpeta(QPainter& p) {
  Poligono(p, QPolygonF({{1.5, 6.5}, {8.5, 6.5}, {10.5, 8.5}, {20.5, 8.5}, {20.5, 20.5}, {1.5, 20.5}}),
           color::Carpeta.darker(110), color::CarpetaBorde);
  // The slanted front goes on after the darker back and hides its lower part; the two share the
  // bottom edge from 1.5 to 20.5.
  Poligono(p, QPolygonF({{4.5, 11.5}, {23.0, 11.5}, {20.5, 20.5}, {1.5, 20.5}}), color::Carpeta, color::CarpetaBorde);
}

void Insignia(QPainter& p, const QRectF& r, const QColor& fondo, const QString& t) {
  p.setPen(Trazo(fondo.darker(150)));
  p.setBrush(fondo);
  p.drawRoundedRect(r, 2, 2);
  Rotulo(p, r.adjusted(0, 0, 0, 0), t, 10, true, Qt::white);
}

void Ventana(QPainter& p, const QRectF& r, const QColor& titulo) {
  p.setPen(Trazo(color::Azul.darker(130)));
  p.setBrush(Qt::white);
  p.drawRect(r);
  p.setPen(Qt::NoPen);
  p.setBrush(titulo);
  // The title bar starts half a unit inside r, past the inner half of the outline, so the left and
  // top borders stay visible.
  p.drawRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 0.5, 3.5));
}

void Triangulo(QPainter& p, const QRectF& r, const QColor& c) {
  // The apex lies halfway down the right side, so the triangle points right and its height is that
  // of r.
  Poligono(p, QPolygonF({r.topLeft(), {r.right(), r.center().y()}, r.bottomLeft()}), c, c.darker(140));
}

void Reloj(QPainter& p, const QPointF& c, double radio) {
  p.setPen(Trazo(color::Tinta, 1.2));
  p.setBrush(Qt::white);
  p.drawEllipse(c, radio, radio);
  p.setPen(Trazo(color::Tinta, 1.2));
  // Y grows downwards, so the negative offset points the long hand up; with the short one to the
  // right the clock reads three.
  p.drawLine(c, c + QPointF(0, -radio * 0.7));
  p.drawLine(c, c + QPointF(radio * 0.55, 0));
}

const std::map<std::string, Glifo>& GlifosHerramientas() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid. The keys become the picture names in the registry.
  static const std::map<std::string, Glifo> glifos = {
      {"OPEN",
       [](QPainter& p) {
         // Folder with an assembly source sheet.
         Poligono(p, QPolygonF({{9.5, 1.5}, {19.5, 1.5}, {19.5, 12.5}, {9.5, 12.5}}), Qt::white, color::Gris);
         // The folder must follow the sheet: it covers the sheet's lower part, so the paper seems
         // to stick out of it. The letter comes last to stay on top.
         Carpeta(p);
         Rotulo(p, QRectF(9, 1, 11, 10), "s", 10, true, color::Azul);
       }},
      {"OPEN_KESU",
       [](QPainter& p) {
         Carpeta(p);
         Insignia(p, QRectF(12.5, 1.5, 11, 10), color::Verde, "K");
       }},
      {"CICLO",
       [](QPainter& p) {
         // One clock period.
         p.setPen(Trazo(color::Gris, 1));
         p.drawLine(QPointF(2, 20.5), QPointF(22, 20.5));
         QPen pen = Trazo(color::Azul, 2.2);
         p.setPen(pen);
         p.setBrush(Qt::NoBrush);
         p.drawPolyline(QPolygonF({{2, 17}, {7, 17}, {7, 5}, {15, 5}, {15, 17}, {22, 17}}));
       }},
      {"INSTRUCCION",
       [](QPainter& p) {
         // A listing with the current line marked.
         p.setPen(Trazo(color::Gris, 2));
         for (int y : {5, 12, 19}) p.drawLine(QPointF(11, y), QPointF(22, y));
         // The apex falls at (9, 12), level with the middle line and just short of its start at x
         // = 11.
         Triangulo(p, QRectF(2, 7, 7, 10), color::Verde);
       }},
      {"COMPLETA", [](QPainter& p) { Triangulo(p, QRectF(5, 3, 15, 18), color::Verde); }},
      {"RETARDADA",
       [](QPainter& p) {
         Triangulo(p, QRectF(2, 2, 13, 16), color::Verde);
         Reloj(p, QPointF(17, 17), 6);
       }},
      {"PARADA",
       [](QPainter& p) {
         p.setPen(Trazo(color::Naranja.darker(140)));
         p.setBrush(color::Naranja);
         p.drawRect(QRectF(5.5, 4.5, 5, 15));
         p.drawRect(QRectF(13.5, 4.5, 5, 15));
       }},
      {"FIN_EJECUCION",
       [](QPainter& p) {
         p.setPen(Trazo(color::Rojo.darker(140)));
         p.setBrush(color::Rojo);
         p.drawRect(QRectF(4.5, 4.5, 15, 15));
       }},
      {"REEJECUCION",
       [](QPainter& p) {
         // Circular arrow: back to the start and run again.
         QPen pen = Trazo(color::Azul, 2.6);
         // Flat ends stop the stroke exactly at its angles; the square caps set by Trazo would
         // stick out past them.
         pen.setCapStyle(Qt::FlatCap);
         p.setPen(pen);
         p.setBrush(Qt::NoBrush);
         // Qt takes arc angles in sixteenths of a degree, counterclockwise from three o'clock. The
         // arc runs from 100 to 380 degrees, leaving a gap between 20 and 100 at the upper right.
         p.drawArc(QRectF(4, 4, 16, 16), 100 * 16, 280 * 16);
         const double a = 100 * M_PI / 180;
         // This is the arc's starting point, on the circle of radius 8 around (12, 12). The sine
         // is subtracted because y grows downwards, which gives about (10.6, 4.1).
         const QPointF punta(12 + 8 * std::cos(a), 12 - 8 * std::sin(a));
         // The head points right, into the gap, so the arrow reads as clockwise although the arc
         // is drawn the other way round.
         Poligono(p, QPolygonF({punta + QPointF(-5, -4), punta + QPointF(3, 0), punta + QPointF(-5, 5)}), color::Azul,
                  color::Azul);
       }},
      {"VENTANA_EJECUCION",
       [](QPainter& p) {
         Ventana(p, QRectF(1.5, 2.5, 21, 19), color::Azul);
         p.setPen(Trazo(color::Gris, 1.5));
         for (int y : {10, 14, 18}) p.drawLine(QPointF(5, y), QPointF(12, y));
         Triangulo(p, QRectF(14, 9, 6, 9), color::Verde);
       }},
      {"VENTANA_RETARDO",
       [](QPainter& p) {
         Ventana(p, QRectF(1.5, 2.5, 21, 19), color::Azul);
         Reloj(p, QPointF(12, 14), 5.5);
       }},
      {"MOSAICO",
       [](QPainter& p) {
         for (double x : {1.5, 12.5})
           for (double y : {2.5, 12.5}) Ventana(p, QRectF(x, y, 10, 9), color::Azul);
       }},
      {"CASCADA",
       [](QPainter& p) {
         // Later windows cover earlier ones. The third spans 11.5 to 23.5 across, so with its
         // outline it just reaches the edge of the 24-unit square; a larger step would be clipped.
         for (int i = 0; i < 3; ++i) Ventana(p, QRectF(1.5 + 5 * i, 1.5 + 5 * i, 12, 11), color::Azul);
       }},
      {"ACTIVAR_UC",
       [](QPainter& p) {
         // A chip: the control unit.
         p.setPen(Trazo(color::Gris, 1.5));
         // The pins are lines across the whole glyph at 6, 10, 14 and 18; the body painted
         // afterwards hides their middles and leaves stubs on the four sides.
         for (int i = 0; i < 4; ++i) {
           const double c = 6 + 4 * i;
           p.drawLine(QPointF(c, 1), QPointF(c, 23));
           p.drawLine(QPointF(1, c), QPointF(23, c));
         }
         p.setPen(Trazo(color::Morado.darker(150)));
         p.setBrush(color::Morado);
         p.drawRect(QRectF(3.5, 3.5, 17, 17));
         Rotulo(p, QRectF(4, 4, 16, 16), "UC", 10, true, Qt::white);
       }},
  };
  return glifos;
}

const std::map<std::string, Glifo>& GlifosDialogo() {
  static const std::map<std::string, Glifo> glifos = {
      {"BUSCAR_COLOR",
       [](QPainter& p) {
         p.setPen(Trazo(color::Tinta.lighter(200), 0.8));
         p.setBrush(QColor(0xE5, 0x39, 0x35));
         p.drawEllipse(QPointF(5.5, 5.5), 4, 4);
         p.setBrush(QColor(0x43, 0xA0, 0x47));
         p.drawEllipse(QPointF(10.5, 5.5), 4, 4);
         p.setBrush(QColor(0x1E, 0x88, 0xE5));
         p.drawEllipse(QPointF(8, 10.5), 4, 4);
       }},
      {"BUSCAR",
       [](QPainter& p) {
         p.setPen(Trazo(color::Tinta, 2.2));
         // The handle starts inside the lens, about 4.2 from its centre against a radius of 4.8,
         // so the lens drawn next covers the joint.
         p.drawLine(QPointF(9.5, 9.5), QPointF(14.5, 14.5));
         p.setPen(Trazo(color::Azul.darker(130), 1.6));
         p.setBrush(color::AzulClaro);
         p.drawEllipse(QPointF(6.5, 6.5), 4.8, 4.8);
       }},
      {"MAS",
       [](QPainter& p) {
         p.setPen(Trazo(color::Verde.darker(140)));
         p.setBrush(color::Verde);
         // One twelve-corner outline, not two crossed bars, keeps border lines out of the centre.
         // The horizontal arm matches the bar of MENOS.
         p.drawPolygon(QPolygonF({{6.5, 1.5},
                                  {9.5, 1.5},
                                  {9.5, 6.5},
                                  {14.5, 6.5},
                                  {14.5, 9.5},
                                  {9.5, 9.5},
                                  {9.5, 14.5},
                                  {6.5, 14.5},
                                  {6.5, 9.5},
                                  {1.5, 9.5},
                                  {1.5, 6.5},
                                  {6.5, 6.5}}));
       }},
      {"MENOS",
       [](QPainter& p) {
         p.setPen(Trazo(color::Rojo.darker(140)));
         p.setBrush(color::Rojo);
         p.drawRect(QRectF(1.5, 6.5, 13, 3));
       }},
      {"DELETEALL",
       [](QPainter& p) {
         // A list crossed out.
         p.setPen(Trazo(color::Gris, 1.5));
         for (int y : {3, 7, 11}) p.drawLine(QPointF(1, y), QPointF(10, y));
         QPen pen = Trazo(color::Rojo, 2.4);
         pen.setCapStyle(Qt::RoundCap);
         p.setPen(pen);
         p.drawLine(QPointF(6, 6), QPointF(14, 14));
         p.drawLine(QPointF(14, 6), QPointF(6, 14));
       }},
  };
  return glifos;
}

}  // namespace

// The side passed to DosEstados must match the square its table was designed in, or the glyphs
// come out clipped or too small. Assigning through operator[] means a name used twice silently
// keeps the later painter.
void RegistraBotones(Registro& r) {
  for (const auto& [nombre, glifo] : GlifosHerramientas()) r[nombre] = DosEstados(24, glifo);
  for (const auto& [nombre, glifo] : GlifosDialogo()) r[nombre] = DosEstados(16, glifo);
}

}  // namespace dib
