#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>
#include <QWindow>

#include "AplicacionQt.h"
#include "Ayuda.h"
#include "Entorno.h"
#include "Excepcion.h"
#include "Guardia.h"
#include "TeclaAyuda.h"

namespace {
void Pulsa(QWidget* w, Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
  QKeyEvent pulsada(QEvent::KeyPress, tecla, modificadores);
  QCoreApplication::sendEvent(w, &pulsada);
}
using Abiertas = std::vector<std::pair<std::string, int>>;

// The help key installed, the help directory "/h/" and a scripted help.
class TeclaAyuda : public ::testing::Test {
protected:
  void SetUp() override {
    Aplicacion();
    InstalaTeclaAyuda();
    ReiniciaEntorno();
    Entorno.FDirAyuda = "/h/";
  }
  void TearDown() override { ReiniciaEntorno(); }
  GuionAyuda ayuda;
};
}  // namespace

TEST_F(TeclaAyuda, F1OpensTheContextOfTheFocusedWindowOrItsNearestParent) {
  InstalaTeclaAyuda();  // once is enough: a second call adds no second filter

  QWidget ventana;
  PonContextoAyuda(&ventana, 23);
  auto* caja = new QVBoxLayout(&ventana);
  auto* campo = new QLineEdit(&ventana);
  QWidget* panel = new QWidget(&ventana);
  PonContextoAyuda(panel, 27);
  auto* interior = new QLineEdit(panel);
  caja->addWidget(campo);
  caja->addWidget(panel);
  QWidget suelto;

  EXPECT_EQ(ContextoAyudaDe(campo), 23);
  EXPECT_EQ(ContextoAyudaDe(interior), 27);
  EXPECT_EQ(ContextoAyudaDe(&suelto), 0);
  EXPECT_EQ(ContextoAyudaDe(nullptr), 0);

  ventana.show();
  QApplication::setActiveWindow(&ventana);
  campo->setFocus();
  Pulsa(campo, Qt::Key_F1);
  interior->setFocus();
  Pulsa(interior, Qt::Key_F1);
  Pulsa(interior, Qt::Key_F1, Qt::ShiftModifier);  // not the help key
  Pulsa(interior, Qt::Key_F2);
  EXPECT_EQ(ayuda->FAbiertas, (Abiertas{{"/h/ONLINE.HLP", 23}, {"/h/ONLINE.HLP", 27}}));
}

// The key as the window system hands it over: to the window it was typed in,
// whichever window Qt takes as active.
TEST_F(TeclaAyuda, AKeyTypedInAWindowTakesThatWindowsFocusedWidget) {
  QWidget activa, conCampo, sinFoco;
  PonContextoAyuda(&activa, 5);
  PonContextoAyuda(&conCampo, 6);
  PonContextoAyuda(&sinFoco, 8);
  auto* campo = new QLineEdit(&conCampo);
  PonContextoAyuda(campo, 7);
  for (QWidget* w : {&conCampo, &sinFoco, &activa}) w->show();
  campo->setFocus();
  QApplication::setActiveWindow(&activa);
  for (QWidget* w : {&conCampo, &sinFoco}) {
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(w->windowHandle(), &f1);
  }
  EXPECT_EQ(ayuda->FAbiertas, (Abiertas{{"/h/ONLINE.HLP", 7}, {"/h/ONLINE.HLP", 8}}));
}

// An open menu has the keyboard: its highlighted item's context, else the context of the menu's owner.
TEST_F(TeclaAyuda, InAnOpenMenuTheHighlightedItemHolds) {
  QWidget ventana;
  PonContextoAyuda(&ventana, 2);
  QMenu menu(&ventana);
  QAction* reciente = menu.addAction("a.s");
  PonContextoAyuda(reciente, 10);
  QAction* otro = menu.addAction("Salir");
  ventana.show();
  menu.popup(QPoint(0, 0));
  ASSERT_EQ(QApplication::activePopupWidget(), &menu);
  menu.setActiveAction(reciente);
  Pulsa(&menu, Qt::Key_F1);
  menu.setActiveAction(otro);
  Pulsa(&menu, Qt::Key_F1);
  menu.close();
  EXPECT_EQ(ayuda->FAbiertas, (Abiertas{{"/h/ONLINE.HLP", 10}, {"/h/ONLINE.HLP", 2}}));
}

// A help failure reaches the entry-point guard's handler; nothing goes on into Qt.
TEST_F(TeclaAyuda, AFailingHelpGoesToTheGuardsHandler) {
  struct AyudaRota : IAyuda {
    void Abre(const std::string&, int) override { throw EInOutError("sin ayuda"); }
  };
  auto anterior = InstalaAyuda(std::make_unique<AyudaRota>());
  std::vector<std::string> tratadas;
  auto manejador = Guardia::Instala([&](std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const Exception& x) {
      tratadas.push_back(x.Message());
    }
  });
  QWidget ventana;
  PonContextoAyuda(&ventana, 5);
  Pulsa(&ventana, Qt::Key_F1);
  EXPECT_EQ(tratadas, std::vector<std::string>{"sin ayuda"});
  Guardia::Instala(std::move(manejador));
  InstalaAyuda(std::move(anterior));
}
