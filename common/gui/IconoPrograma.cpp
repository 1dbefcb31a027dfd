/*
 * Paints one badge at 16, 32 and 48 pixels and packs the three pixmaps into a single QIcon, so Qt
 * can pick a size.
 */
#include "IconoPrograma.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

QIcon IconoPrograma(QChar inicial, QColor fondo) {
  QIcon icono;
  for (int lado : {16, 32, 48}) {
    QPixmap dibujo(lado, lado);
    dibujo.fill(Qt::transparent);
    QPainter p(&dibujo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fondo);
    p.drawRoundedRect(QRectF(0, 0, lado, lado), lado / 6.0, lado / 6.0);
    QFont letra;
    letra.setBold(true);
    // Integer division is exact here: 12, 24 and 36 pixels.
    letra.setPixelSize(lado * 3 / 4);
    p.setFont(letra);
    p.setPen(QColor(0xff, 0xd0, 0x40));
    p.drawText(QRect(0, 0, lado, lado), Qt::AlignCenter, QString(inicial));
    icono.addPixmap(dibujo);
  }
  return icono;
}
