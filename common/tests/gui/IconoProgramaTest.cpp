#include <gtest/gtest.h>

#include <QImage>

#include "AplicacionQt.h"
#include "IconoPrograma.h"

// Each program's window icon: drawn at the three sizes window managers ask
// for, its initial on its colour, and told apart from the others'.
TEST(IconoPrograma, EachProgramHasItsInitialAtEverySize) {
  Aplicacion();
  const QIcon k = IconoPrograma('K', QColor(0x1f, 0x3f, 0x7f));
  const QIcon m = IconoPrograma('M', QColor(0x1f, 0x5f, 0x3f));
  ASSERT_FALSE(k.isNull());
  for (int lado : {16, 32, 48}) {
    const QImage a = k.pixmap(lado, lado).toImage();
    ASSERT_EQ(a.size(), QSize(lado, lado));
    EXPECT_EQ(a.pixelColor(lado / 2, 1).rgb(), QColor(0x1f, 0x3f, 0x7f).rgb()) << lado;
    EXPECT_LT(a.pixelColor(0, 0).alpha(), 128) << lado;  // rounded corners
    int letra = 0;
    for (int y = 0; y < lado; ++y)
      for (int x = 0; x < lado; ++x)
        if (a.pixelColor(x, y).red() > 0xc0) ++letra;
    EXPECT_GT(letra, lado) << lado;
    EXPECT_NE(a, m.pixmap(lado, lado).toImage()) << lado;
  }
}
