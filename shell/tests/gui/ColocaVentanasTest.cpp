#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "AplicacionQt.h"
#include "ColocaVentanas.h"

namespace {

// The contents of a window that asks for a size of its own.
class Contenido : public QWidget {
public:
  explicit Contenido(QSize pide) : FPide(pide) {}
  QSize sizeHint() const override { return FPide; }

private:
  QSize FPide;
};

class ColocaVentanasTest : public ::testing::Test {
protected:
  void SetUp() override {
    FArea.resize(1000, 700);
    FArea.show();
  }
  QMdiSubWindow* Abre(QSize pide, QSize tiene) {
    QMdiSubWindow* w = FArea.addSubWindow(new Contenido(pide));
    w->resize(tiene);
    w->show();
    return w;
  }
  QMdiSubWindow* Minimizada() {
    QMdiSubWindow* w = Abre({200, 150}, {200, 150});
    w->showMinimized();
    return w;
  }
  QRect Visible() const { return FArea.viewport()->rect(); }

  bool FAplicacion = (Aplicacion(), true);  // before any widget
  QMdiArea FArea;
};

}  // namespace

TEST_F(ColocaVentanasTest, MosaicoFillsTheAreaAboveTheMinimisedWindowsWithoutOverlaps) {
  // One window to three, some with their icons in the bottom row.
  for (int abiertas = 1; abiertas <= 3; ++abiertas) {
    for (QMdiSubWindow* w : FArea.subWindowList()) delete w;
    std::vector<QMdiSubWindow*> ventanas, iconos{Minimizada(), Minimizada()};
    for (int i = 0; i < abiertas; ++i) ventanas.push_back(Abre({300, 200}, {120, 80}));
    ventanas.back()->showMaximized();
    Mosaico(FArea);
    int superficie = 0;
    for (size_t i = 0; i < ventanas.size(); ++i) {
      const QRect g = ventanas[i]->geometry();
      EXPECT_FALSE(ventanas[i]->isMaximized());
      EXPECT_TRUE(Visible().contains(g)) << abiertas << " " << i;
      for (QMdiSubWindow* icono : iconos) EXPECT_FALSE(g.intersects(icono->geometry())) << abiertas << " " << i;
      for (size_t j = 0; j < i; ++j) EXPECT_FALSE(g.intersects(ventanas[j]->geometry())) << abiertas;
      superficie += g.width() * g.height();
    }
    // Together they cover what the icons leave.
    const int arriba = iconos.front()->geometry().top();
    EXPECT_GT(superficie, Visible().width() * arriba * 9 / 10) << abiertas;
  }
}

TEST_F(ColocaVentanasTest, CascadaGivesEachWindowWhatItAsksForWithinTheAreaAndKeepsTheFrontOne) {
  QMdiSubWindow* icono = Minimizada();
  // A drawing window left small, one asking for more than there is, and the front one.
  QMdiSubWindow* dibujo = Abre({620, 440}, {100, 90});
  QMdiSubWindow* grande = Abre({3000, 2000}, {300, 200});
  QMdiSubWindow* delante = Abre({250, 180}, {400, 300});
  FArea.setActiveSubWindow(delante);
  Cascada(FArea);

  EXPECT_GE(dibujo->width(), 620);
  EXPECT_GE(dibujo->height(), 440);
  EXPECT_EQ(delante->size(), QSize(400, 300));  // a window larger than it asks stays so
  EXPECT_EQ(FArea.activeSubWindow(), delante);
  int x = -1, y = -1;
  for (QMdiSubWindow* w : {dibujo, grande, delante}) {
    EXPECT_TRUE(Visible().contains(w->geometry()));
    EXPECT_FALSE(w->geometry().intersects(icono->geometry()));
    // Each a step lower and to the right, its title bar in sight.
    EXPECT_GT(w->x(), x);
    EXPECT_GT(w->y(), y);
    x = w->x();
    y = w->y();
  }
  EXPECT_TRUE(icono->isMinimized());
}
