#include "MemoTexto.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPlainTextEdit>

QPlainTextEdit* CreaMemoTexto(QWidget* padre, int alturaLetra, const QColor& fondo) {
  auto* memo = new QPlainTextEdit(padre);
  memo->setReadOnly(true);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont letra = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  letra.setPixelSize(alturaLetra);
  memo->setFont(letra);
  memo->setTabStopDistance(8 * QFontMetricsF(letra).horizontalAdvance(' '));
  // Each colour group keeps its own text colour: the page may be built under
  // a disabled window (during a load), whose colours palette() would give.
  QPalette paleta = memo->palette();
  paleta.setColor(QPalette::Base, fondo);
  for (QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    paleta.setColor(grupo, QPalette::Text, paleta.color(grupo, QPalette::WindowText));
  memo->setPalette(paleta);
  return memo;
}
