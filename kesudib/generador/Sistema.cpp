// System elements of the small computer, idle and working: a working element
// turns warm yellow with a red frame; badges tell the cache's and the CPU's
// states apart.
#include <cmath>

#include "Lienzo.h"

namespace dib {
namespace {

const QColor kReposo{0xEC, 0xEF, 0xF3}, kReposoBorde{0x5A, 0x64, 0x70};
const QColor kActivo{0xFF, 0xE0, 0x7A}, kActivoBorde{0xC6, 0x28, 0x28};

using Icono = std::function<void(QPainter&, const QRectF&)>;

// An empty texto means no badge: Elemento tests the text, not the colour, before it calls Chapa.
struct Insignia {
  QString texto;
  QColor fondo;
};

void Chapa(QPainter& p, const QRectF& r, const Insignia& i) {
  p.setPen(Trazo(i.fondo.darker(150)));
  p.setBrush(i.fondo);
  p.drawRoundedRect(r, 3, 3);
  Rotulo(p, r.adjusted(1, 0, -1, 0), i.texto, 10, true, Qt::white);
}

// Frame, short name on top, icon in the middle, optional badges at the bottom
// and in the top right corner. An element that shows badges keeps room for
// them when idle too, so that its icon stays put as it changes state.
Pintor Elemento(const QString& nombre, Icono icono, bool activo, Insignia abajo = {}, Insignia esquina = {},
                bool conInsignia = false) {
  // Everything is captured by copy because the painter is kept in the registry and runs after
  // RegistraSistema and its local badges are gone. Captures by reference would dangle.
  return [=](QPainter& p, int w, int h) {
    const double grosor = activo ? 3 : 1;
    p.setPen(Trazo(activo ? kActivoBorde : kReposoBorde, grosor));
    p.setBrush(activo ? kActivo : kReposo);
    // A pen is centred on its path, so the frame is inset by half its width to stay inside the
    // picture. An active frame 3 wide starts at 1.5 and measures w - 3, and its stroke reaches
    // exactly from 0 to w.
    const double m = grosor / 2;
    p.drawRoundedRect(QRectF(m, m, w - grosor, h - grosor), 6, 6);
    Rotulo(p, QRectF(4, 3, w - 8, 15), nombre, 12, true, color::Tinta);
    // The badge strip takes 16 from the icon's height. With it the icon zone ends at 19 + h - 41 =
    // h - 22, just above the badge that starts at h - 21. The idle UCP and MC pass conInsignia
    // without a text to get the same zone as their active pictures.
    const double pie = abajo.texto.isEmpty() && !conInsignia ? 0 : 16;
    icono(p, QRectF(10, 19, w - 20, h - 25 - pie));
    if (!abajo.texto.isEmpty()) Chapa(p, QRectF(6, h - 21, w - 12, 15), abajo);
    // Drawn after the name, so the corner badge covers whatever part of the name strip it
    // overlaps.
    if (!esquina.texto.isEmpty()) Chapa(p, QRectF(w - 30, 3, 26, 13), esquina);
  };
}

QRectF Centrado(const QRectF& r, double w, double h) {
  return QRectF(r.center().x() - w / 2, r.center().y() - h / 2, w, h);
}

void Chip(QPainter& p, const QRectF& zona) {
  // The 6 taken off the shorter side leaves 3 on each side for the pins. In a zone of 40 by 30 the
  // chip is 24 wide and its pins span 30.
  const double lado = std::min(zona.width(), zona.height()) - 6;
  const QRectF c = Centrado(zona, lado, lado);
  p.setPen(Trazo(color::Gris, 1.5));
  // Each pass draws a line right across the chip in both directions, at fifths of its side. The
  // body is painted afterwards and hides the middle, so only the pin ends show; drawing it first
  // would leave a grid on top.
  for (int i = 1; i <= 4; ++i) {
    const double x = c.left() + c.width() * i / 5;
    const double y = c.top() + c.height() * i / 5;
    p.drawLine(QPointF(x, c.top() - 3), QPointF(x, c.bottom() + 3));
    p.drawLine(QPointF(c.left() - 3, y), QPointF(c.right() + 3, y));
  }
  p.setPen(Trazo(color::Tinta));
  p.setBrush(QColor(0x34, 0x3A, 0x40));
  p.drawRect(c);
  p.setPen(Trazo(QColor(0x9A, 0xA4, 0xAE)));
  p.setBrush(Qt::NoBrush);
  p.drawRect(c.adjusted(4, 4, -4, -4));
}

void Cache(QPainter& p, const QRectF& zona) {
  // A directory column beside a grid of blocks.
  const QRectF c = Centrado(zona, std::min(zona.width(), 44.0), std::min(zona.height(), 30.0));
  p.setPen(Trazo(color::Azul.darker(140)));
  p.setBrush(Qt::white);
  p.drawRect(c);
  p.setBrush(color::AzulClaro);
  p.drawRect(QRectF(c.left(), c.top(), 10, c.height()));
  // The row lines cross the directory column too, so each directory entry lines up with its row of
  // blocks. At the full height of 30 the rows are 7.5 high.
  for (int i = 1; i < 4; ++i) {
    const double y = c.top() + c.height() * i / 4;
    p.drawLine(QPointF(c.left(), y), QPointF(c.right(), y));
  }
  for (int i = 1; i < 4; ++i) {
    // The grid begins after the directory column, which is 10 wide. At the full width of 44 the
    // remaining 34 is cut in four, with lines at 18.5, 27 and 35.5.
    const double x = c.left() + 10 + (c.width() - 10) * i / 4;
    p.drawLine(QPointF(x, c.top()), QPointF(x, c.bottom()));
  }
}

void Modulo(QPainter& p, const QRectF& zona) {
  // A memory module: a board with chips and contacts.
  const QRectF b = Centrado(zona, std::min(zona.width(), 52.0), std::min(zona.height(), 24.0));
  p.setPen(Trazo(color::Verde.darker(160)));
  p.setBrush(color::Verde);
  p.drawRect(b);
  p.setBrush(QColor(0x2B, 0x2B, 0x2B));
  p.setPen(Qt::NoPen);
  // At the full 52 by 24 the pitch is 11, so chips 8 wide start at 4, 15, 26 and 37. They end at
  // height 16, clear of the contacts, which begin at 19.
  for (int i = 0; i < 4; ++i)
    p.drawRect(QRectF(b.left() + 4 + i * (b.width() - 8) / 4, b.top() + 4, (b.width() - 8) / 4 - 3, b.height() - 12));
  p.setBrush(QColor(0xE0, 0xB0, 0x30));
  // Contacts 2 wide every 4: on a board 52 wide they start at 3, 7 and so on up to 47, twelve in
  // all.
  for (double x = b.left() + 3; x < b.right() - 3; x += 4) p.drawRect(QRectF(x, b.bottom() - 5, 2, 4));
}

void Disco(QPainter& p, const QRectF& zona) {
  const QRectF c = Centrado(zona, std::min(zona.width(), 50.0), std::min(zona.height(), 36.0));
  p.setPen(Trazo(color::Tinta));
  p.setBrush(QColor(0xB8, 0xBE, 0xC6));
  p.drawRoundedRect(c, 3, 3);
  // The platter keeps 4 free above and below and 5 at the left. In a case of 50 by 36 its radius
  // is 14 and it spans 5 to 33, which leaves the right side for the arm's pivot and the lamp.
  const double rr = c.height() / 2 - 4;
  const QPointF centro(c.left() + rr + 5, c.center().y());
  p.setBrush(QColor(0xE8, 0xEC, 0xF0));
  p.drawEllipse(centro, rr, rr);
  p.setBrush(color::Tinta);
  p.drawEllipse(centro, 2, 2);
  p.setPen(Trazo(color::Tinta, 2));
  p.drawLine(QPointF(c.right() - 6, c.top() + 6), centro + QPointF(rr * 0.5, -rr * 0.2));
  p.setPen(Qt::NoPen);
  p.setBrush(color::Verde);
  p.drawEllipse(QPointF(c.right() - 6, c.bottom() - 6), 2, 2);
}

void Teclado(QPainter& p, const QRectF& zona) {
  const QRectF c = Centrado(zona, std::min(zona.width(), 56.0), std::min(zona.height(), 26.0));
  p.setPen(Trazo(color::Tinta));
  p.setBrush(QColor(0x50, 0x56, 0x5E));
  p.drawRoundedRect(c, 3, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  // Eight keys share the width less a margin of 3 at each end. At 56 wide the pitch is 6.25 and a
  // key is 4.75. The middle row moves right by a third of a pitch, about 2.1, and still ends near
  // 53.6, inside the case.
  const double tw = (c.width() - 6) / 8;
  for (int fila = 0; fila < 3; ++fila)
    for (int k = 0; k < 8; ++k)
      p.drawRect(QRectF(c.left() + 3 + k * tw + (fila == 1 ? tw / 3 : 0), c.top() + 3 + fila * 6, tw - 1.5, 4));
  // The space bar runs under the third to the sixth key, below the last row, which ends at height
  // 19.
  p.drawRect(QRectF(c.left() + 3 + 2 * tw, c.top() + 21, 4 * tw - 1.5, 3));
}

void Pantalla(QPainter& p, const QRectF& zona) {
  const QRectF c = Centrado(zona, std::min(zona.width(), 48.0), std::min(zona.height(), 34.0));
  // The 7 taken off the height is the stand's: a neck of 4 and a foot of 3, both hung from the
  // bottom of this frame.
  const QRectF marco(c.left(), c.top(), c.width(), c.height() - 7);
  p.setPen(Trazo(color::Tinta));
  p.setBrush(QColor(0x50, 0x56, 0x5E));
  p.drawRect(QRectF(c.center().x() - 4, marco.bottom(), 8, 4));
  p.drawRect(QRectF(c.center().x() - 12, marco.bottom() + 4, 24, 3));
  p.drawRoundedRect(marco, 2, 2);
  p.setBrush(QColor(0x10, 0x20, 0x60));
  const QRectF cristal = marco.adjusted(3, 3, -3, -3);
  p.drawRect(cristal);
  p.setPen(Trazo(QColor(0xC0, 0xC0, 0xC0), 1.5));
  for (int i = 0; i < 3; ++i) {
    const double y = cristal.top() + 4 + i * 5;
    // Lines of text that get shorter downwards: on a glass 42 wide their lengths are 32.4, 23.4
    // and 14.4.
    p.drawLine(QPointF(cristal.left() + 3, y),
               QPointF(cristal.left() + 3 + (cristal.width() - 6) * (0.9 - i * 0.25), y));
  }
}

// Paints its own frame instead of using Elemento, because the clock face fills the box and leaves
// no strip for a name or badges.
Pintor Temporizador(bool activo) {
  return [activo](QPainter& p, int w, int h) {
    const double grosor = activo ? 3 : 1;
    p.setPen(Trazo(activo ? kActivoBorde : kReposoBorde, grosor));
    p.setBrush(activo ? kActivo : kReposo);
    p.drawRoundedRect(QRectF(grosor / 2, grosor / 2, w - grosor, h - grosor), 5, 5);
    const QPointF c(w / 2.0, h / 2.0);
    const double radio = std::min(w, h) / 2.0 - 6;
    p.setPen(Trazo(color::Tinta, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(c, radio, radio);
    p.setPen(Trazo(color::Tinta, 1));
    for (int i = 0; i < 12; ++i) {
      // One tick every 30 degrees, drawn inwards from the rim for 3 units.
      const double a = i * M_PI / 6;
      p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * (radio - 3), c + QPointF(std::cos(a), std::sin(a)) * radio);
    }
    p.setPen(Trazo(color::Tinta, 2));
    // The y axis grows downwards, so a negative y points this hand at twelve. The other one points
    // about 30 degrees below the horizontal, towards four, and turns red when active.
    p.drawLine(c, c + QPointF(0, -radio * 0.7));
    p.setPen(Trazo(activo ? color::Rojo : color::Tinta, 1.5));
    p.drawLine(c, c + QPointF(radio * 0.6, radio * 0.35));
  };
}

}  // namespace

// The keys spell the names that NombreCache, NombreUCP and NombreElementoSistema are tested to
// give, such as MC_CB_ACTIVE_INTERNO, so a change of spelling has to be made on both sides.
void RegistraSistema(Registro& r) {
  const Insignia hw{"HW", color::Naranja.darker(115)}, pc{"PC", color::Verde};
  r["UCP"] = Elemento("UCP", Chip, false, {}, {}, true);
  r["UCP_ACTIVE_HW"] = Elemento("UCP", Chip, true, hw);
  r["UCP_ACTIVE_PC"] = Elemento("UCP", Chip, true, pc);

  const Insignia acierto{"ACIERTO", color::Verde}, fallo{"FALLO", color::Rojo}, copia{"COPIA", color::Azul},
      interno{"INT", color::Morado};
  r["MC"] = Elemento("MC", Cache, false, {}, {}, true);
  r["MC_ACTIVE"] = Elemento("MC", Cache, true, acierto);
  r["MC_MISS_ACTIVE"] = Elemento("MC", Cache, true, fallo);
  r["MC_CB_ACTIVE"] = Elemento("MC", Cache, true, copia);
  r["MC_ACTIVE_INTERNO"] = Elemento("MC", Cache, true, acierto, interno);
  r["MC_MISS_ACTIVE_INTERNO"] = Elemento("MC", Cache, true, fallo, interno);
  r["MC_CB_ACTIVE_INTERNO"] = Elemento("MC", Cache, true, copia, interno);

  const std::pair<const char*, Icono> dispositivos[] = {
      {"MP", Modulo}, {"KHD", Disco}, {"KTEC", Teclado}, {"KPANT", Pantalla}};
  // These four have no badges in either state, so the icon zone is the same idle and active
  // without conInsignia.
  for (const auto& [n, icono] : dispositivos) {
    r[n] = Elemento(n, icono, false);
    r[std::string(n) + "_ACTIVE"] = Elemento(n, icono, true);
  }
  r["TEMSIS"] = Temporizador(false);
  r["TEMSIS_ACTIVE"] = Temporizador(true);
}

}  // namespace dib
