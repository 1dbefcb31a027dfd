/*
 * Builds the fonts, pens, boxes and fitted labels the painters share; both label functions measure
 * text with the same Fuente they draw with, so the fit holds.
 */
#include "Lienzo.h"

#include <QFontMetricsF>

namespace dib {

QFont Fuente(double px, bool negrita) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(std::max(1, static_cast<int>(px)));
  f.setBold(negrita);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

QPen Trazo(const QColor& c, double ancho) {
  QPen pen(c, ancho);
  pen.setJoinStyle(Qt::MiterJoin);
  pen.setCapStyle(Qt::SquareCap);
  return pen;
}

void Rotulo(QPainter& p, const QRectF& r, const QString& t, double pxMax, bool negrita, const QColor& c) {
  double px = pxMax;
  // Sizes above 5 are tested; at 5 the loop ends untested, so a very long text can still overflow
  // r.
  for (; px > 5; px -= 1) {
    QFontMetricsF fm(Fuente(px, negrita));
    QRectF b = fm.boundingRect(r, Qt::AlignCenter, t);
    if (b.width() <= r.width() && b.height() <= r.height() + 1) break;
  }
  p.save();
  p.setFont(Fuente(px, negrita));
  p.setPen(c);
  p.drawText(r, Qt::AlignCenter, t);
  p.restore();
}

void RotuloEstrecho(QPainter& p, const QRectF& r, const QString& t, double pxMax, bool negrita, const QColor& c) {
  for (double px = pxMax; px > 5; px -= 1) {
    const double ancho = QFontMetricsF(Fuente(px, negrita)).horizontalAdvance(t);
    const double factor = ancho > r.width() ? r.width() / ancho : 1.0;
    // In a box 20 wide, text 25 wide is squeezed to 0.8, while 30 would need 0.67 and tries a
    // smaller size.
    if (factor < 0.7) continue;
    p.save();
    p.translate(r.center());
    p.scale(factor, 1.0);
    p.setFont(Fuente(px, negrita));
    p.setPen(c);
    p.drawText(QRectF(-ancho / 2 - 1, -r.height() / 2, ancho + 2, r.height()), Qt::AlignCenter, t);
    p.restore();
    return;
  }
  Rotulo(p, r, t, 5, negrita, c);
}

// Caja(1, 2, 13, 12) spans 1.5 to 13.5 across, so its outline covers pixel columns 1 and 13.
QRectF Caja(double x, double y, double w, double h) { return QRectF(x + 0.5, y + 0.5, w - 1, h - 1); }

}  // namespace dib
