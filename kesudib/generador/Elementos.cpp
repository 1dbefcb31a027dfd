// Datapath and control-unit elements: each picture fills the element's box.
// Inputs enter on the left, outputs leave on the right, controls come from the
// top, as the configurations place the ports.
#include "Lienzo.h"

namespace dib {
namespace {

namespace pal {
const QColor RegRelleno{0xD6, 0xE6, 0xF8}, RegBorde{0x1F, 0x4E, 0x8C};
const QColor MemRelleno{0xDD, 0xF0, 0xD0}, MemBorde{0x2F, 0x6B, 0x2A};
const QColor MuxRelleno{0xFF, 0xF1, 0xC1}, MuxBorde{0x9A, 0x74, 0x00};
const QColor AluRelleno{0xFB, 0xD9, 0xC2}, AluBorde{0xA0, 0x40, 0x10};
const QColor UcRelleno{0xE8, 0xDF, 0xF5}, UcBorde{0x55, 0x33, 0x88};
const QColor FunRelleno{0xF3, 0xE3, 0xF0}, FunBorde{0x86, 0x2E, 0x74};
}  // namespace pal

void Marco(QPainter& p, int w, int h, const QColor& relleno, const QColor& borde, double radio = 0) {
  p.setPen(Trazo(borde));
  p.setBrush(relleno);
  if (radio > 0)
    p.drawRoundedRect(Caja(0, 0, w, h), radio, radio);
  else
    p.drawRect(Caja(0, 0, w, h));
}

// A clocked register: a box with its name and the clock wedge at the bottom.
Pintor Biestable(const QString& rotulo) {
  return [rotulo](QPainter& p, int w, int h) {
    Marco(p, w, h, pal::RegRelleno, pal::RegBorde);
    p.setPen(Trazo(pal::RegBorde));
    p.setBrush(Qt::NoBrush);
    const double c = w / 2.0;
    p.drawPolyline(QPolygonF({{c - 4, h - 0.5}, {c, h - 5.5}, {c + 4, h - 0.5}}));
    RotuloEstrecho(p, QRectF(2, 2, w - 4, h - 10), rotulo, 12, true, pal::RegBorde.darker(130));
  };
}

// A memory: a box of stacked words with its name on top.
Pintor Memoria(const QString& rotulo, const QString& pie) {
  return [rotulo, pie](QPainter& p, int w, int h) {
    Marco(p, w, h, pal::MemRelleno, pal::MemBorde, 3);
    Rotulo(p, QRectF(2, 2, w - 4, h * 0.28), rotulo, 13, true, pal::MemBorde.darker(130));
    const double y0 = h * 0.32, alto = h * 0.5;
    const int filas = std::max(3, static_cast<int>(alto / 6));
    p.setPen(Trazo(pal::MemBorde.lighter(140)));
    p.setBrush(Qt::white);
    const QRectF r(6.5, y0 + 0.5, w - 13, alto);
    p.drawRect(r);
    for (int i = 1; i < filas; ++i) {
      const double y = std::floor(y0 + alto * i / filas) + 0.5;
      p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
    if (!pie.isEmpty())
      Rotulo(p, QRectF(1, y0 + alto + 1, w - 2, h - y0 - alto - 2), pie, 8, false, pal::MemBorde.darker(130));
  };
}

// A combinational block of the control unit (rounded box with its name).
Pintor Bloque(const QString& rotulo, const QColor& relleno, const QColor& borde, double px) {
  return [=](QPainter& p, int w, int h) {
    Marco(p, w, h, relleno, borde, 4);
    Rotulo(p, QRectF(2, 2, w - 4, h - 4), rotulo, px, true, borde.darker(130));
  };
}

// Short marks at the port points of a side, as the configurations space them.
void Marcas(QPainter& p, int w, int h, int entradas, int salidas, const QColor& c) {
  p.setPen(Trazo(c));
  for (int i = 1; i <= entradas; ++i) {
    const double y = (h / (entradas + 1)) * i + 0.5;
    p.drawLine(QPointF(0, y), QPointF(4, y));
  }
  for (int i = 1; i <= salidas; ++i) {
    const double y = (h / (salidas + 1)) * i + 0.5;
    p.drawLine(QPointF(w - 5, y), QPointF(w, y));
  }
}

// The unit's frame; marcas draws the port marks.
Pintor UnidadControl(const QString& tipo, std::function<void(QPainter&, int, int)> marcas) {
  return [=](QPainter& p, int w, int h) {
    Marco(p, w, h, pal::UcRelleno, pal::UcBorde, 6);
    p.setPen(Trazo(pal::UcBorde, 1));
    p.drawRoundedRect(Caja(3, 3, w - 6, h - 6), 4, 4);
    marcas(p, w, h);
    Rotulo(p, QRectF(10, h * 0.18, w - 20, h * 0.34), "Unidad de Control", 17, true, pal::UcBorde.darker(120));
    Rotulo(p, QRectF(10, h * 0.52, w - 20, h * 0.28), tipo, 14, false, pal::UcBorde.darker(120));
  };
}

// ALU and adders share the notched shape; the olive around it is replaced by
// the window colour when drawn, so the outline is drawn without antialiasing.
Pintor Aritmetica(const QString& rotulo, double px) {
  return [=](QPainter& p, int w, int h) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(0, 0, w, h, color::Oliva);
    const int x1 = w - 1, y1 = h - 1;
    const int hombro = h * 3 / 10, muesca = h * 2 / 5, fondo = w / 5;
    const QPolygon forma({QPoint(0, 0), QPoint(x1, hombro), QPoint(x1, y1 - hombro), QPoint(0, y1),
                          QPoint(0, y1 - muesca), QPoint(fondo, h / 2), QPoint(0, muesca)});
    p.setPen(pal::AluBorde);
    p.setBrush(pal::AluRelleno);
    p.drawPolygon(forma);
    p.setRenderHint(QPainter::Antialiasing, true);
    Rotulo(p, QRectF(fondo + 1, h * 0.3, w - fondo - 4, h * 0.4), rotulo, px, true, pal::AluBorde.darker(120));
  };
}

void Multiplexor(QPainter& p, int w, int h) {
  const double corte = h / 5.0;
  p.setPen(Trazo(pal::MuxBorde));
  p.setBrush(pal::MuxRelleno);
  p.drawPolygon(QPolygonF({{0.5, 0.5}, {w - 0.5, corte}, {w - 0.5, h - corte}, {0.5, h - 0.5}}));
  const double paso = (h - 2 * corte) / 3.0;
  for (int i = 0; i < 3; ++i)
    Rotulo(p, QRectF(1, corte + paso * i, w - 4, paso), QString("MUX")[i], 9, true, pal::MuxBorde.darker(140));
}

void EvaluadorCero(QPainter& p, int w, int h) {
  p.setPen(Trazo(pal::MuxBorde));
  p.setBrush(pal::MuxRelleno);
  p.drawEllipse(QRectF(0.5, 0.5, w - 1, h - 1));
  Rotulo(p, QRectF(2, 2, w - 4, h - 4), "=0", 10, true, pal::MuxBorde.darker(140));
}

}  // namespace

void RegistraElementos(Registro& r) {
  for (const char* n : {"IR", "PC", "MDR", "DMAR", "RA", "RB", "RT", "RMD", "RE"}) r[n] = Biestable(n);
  r["MPC"] = Biestable(QString::fromUtf8("µPC"));
  r["BR"] = [](QPainter& p, int w, int h) {
    Marco(p, w, h, pal::RegRelleno, pal::RegBorde, 3);
    Rotulo(p, QRectF(2, 2, w - 4, h * 0.3), "BR", 14, true, pal::RegBorde.darker(130));
    // The bank: a column of registers.
    const QRectF r(8.5, h * 0.34 + 0.5, w - 17, h * 0.44);
    p.setPen(Trazo(pal::RegBorde.lighter(150)));
    p.setBrush(Qt::white);
    p.drawRect(r);
    for (int i = 1; i < 4; ++i) {
      const double y = std::floor(r.top() + r.height() * i / 4) + 0.5;
      p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
    Rotulo(p, QRectF(2, h * 0.8, w - 4, h * 0.18), "R0..R31", 8, false, pal::RegBorde.darker(130));
  };
  r["MI"] = Memoria("MI", "instr.");
  r["MD"] = Memoria("MD", "datos");
  r["MM"] = Memoria(QString::fromUtf8("MM"), QString::fromUtf8("µcód."));
  r["EVAL"] = EvaluadorCero;
  r["MUX"] = Multiplexor;
  r["ADAPALU"] = Bloque("op", pal::AluRelleno, pal::AluBorde, 8);
  r["ES"] = Bloque("ES", pal::MuxRelleno, pal::MuxBorde, 8);
  r["SEX"] = Bloque(QString::fromUtf8("×4"), pal::MuxRelleno, pal::MuxBorde, 10);
  r["SUM"] = Aritmetica("+", 16);
  r["SUMUC"] = Aritmetica("+", 10);
  r["ALU"] = Aritmetica("ALU", 15);
  r["UCCAB"] = UnidadControl("Cableada", [](QPainter& p, int w, int h) { Marcas(p, w, h, 2, 12, pal::UcBorde); });
  // One picture for the 18 outputs of the short cycle and the 14 of the long
  // one, whose ports stand at other heights: only the three inputs are marked,
  // where both datapaths bring the opcode, the function field and the zero flag.
  r["UCMPR"] = UnidadControl(QString::fromUtf8("µprogramada"), [](QPainter& p, int, int) {
    p.setPen(Trazo(pal::UcBorde));
    for (double y : {17.5, 24.5, 30.5}) p.drawLine(QPointF(0, y), QPointF(4, y));
  });
  r["FT"] = Bloque("FT", pal::FunRelleno, pal::FunBorde, 12);
  r["FS"] = Bloque("FS", pal::FunRelleno, pal::FunBorde, 14);
  r["DE"] = Bloque("DE", pal::FunRelleno, pal::FunBorde, 12);
}

}  // namespace dib
