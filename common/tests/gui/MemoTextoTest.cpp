#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "AplicacionQt.h"
#include "MemoTexto.h"

namespace {
// The darkest lightness of the pixels drawn on the page.
int LuzMasOscura(QWidget* w) {
  const QImage imagen = w->grab().toImage();
  int minima = 255;
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x) minima = std::min(minima, qGray(imagen.pixel(x, y)));
  return minima;
}
}  // namespace

// A page built while its window is disabled (the main window during a load)
// shows the enabled text colour once the window is enabled again, on its
// silver background as on white.
TEST(MemoTexto, APageBuiltUnderADisabledWindowShowsTheEnabledTextColour) {
  Aplicacion();
  const QColor texto = QApplication::palette().color(QPalette::Active, QPalette::WindowText);
  for (const QColor& fondo : {QColor(0xC0, 0xC0, 0xC0), QColor(Qt::white)}) {
    SCOPED_TRACE(fondo.name().toStdString());
    QWidget ventana;
    auto* capa = new QVBoxLayout(&ventana);
    ventana.setEnabled(false);
    QPlainTextEdit* memo = CreaMemoTexto(&ventana, 11, fondo);
    capa->addWidget(memo);
    memo->setPlainText("lw r1, 0x1000(r0)\nadd r3, r1, r2");
    ventana.resize(300, 120);
    ventana.show();
    ventana.setEnabled(true);
    ASSERT_TRUE(memo->isEnabled());
    for (QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive})
      EXPECT_EQ(memo->palette().color(grupo, QPalette::Text), texto) << grupo;
    EXPECT_EQ(memo->palette().color(QPalette::Active, QPalette::Base), fondo);
    // The letters are drawn dark: the page's scroll bars and frame are not.
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setFrameShape(QFrame::NoFrame);
    EXPECT_LT(LuzMasOscura(memo->viewport()), 80);
  }
}
