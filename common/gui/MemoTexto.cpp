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
  QPalette paleta = memo->palette();
  paleta.setColor(QPalette::Base, fondo);
  paleta.setColor(QPalette::Text, paleta.color(QPalette::WindowText));
  memo->setPalette(paleta);
  return memo;
}
