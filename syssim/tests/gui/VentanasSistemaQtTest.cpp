/*
 * Checks the disk progress window supplied once the Qt windows are installed. The tests hold only
 * the progress object, so they look for its widget by name among the top-level ones. Starting and
 * advancing that object moves the title and bar, and destroying it removes the window.
 */
#include "VentanasSistemaQt.h"

#include <gtest/gtest.h>

#include <QProgressBar>
#include <QWidget>

#include "AplicacionQt.h"
#include "Avisos.h"
#include "CarpetaPrueba.h"
#include "DiscoDuro.h"
#include "VentanasSistema.h"

namespace {
QWidget* VentanaProgreso() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "VerificaHDFrm") return w;
  return nullptr;
}

class VentanasSistemaQtTest : public ::testing::Test {
protected:
  VentanasSistemaQtTest() { InstalaVentanasSistemaQt(&FPrincipal); }
  ~VentanasSistemaQtTest() override { InstalaVentanasSistemaQt(nullptr); }
  // Built before FPrincipal, and both before the constructor's body installs the windows.
  QApplication& FAplicacion = Aplicacion();
  QWidget FPrincipal;
};

TEST_F(VentanasSistemaQtTest, ElProgresoDelDiscoEsUnaVentanaEncimaConSuBarra) {
  auto p = VentanasSistema().ProgresoDisco(nullptr);
  QWidget* w = VentanaProgreso();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "Disco Duro");
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
  p->Inicia(0, 8, "Formateando...");
  p->Avanza();
  p->Avanza();
  EXPECT_EQ(w->windowTitle(), "Formateando...");
  auto* barra = w->findChild<QProgressBar*>("m_Progress");
  ASSERT_TRUE(barra);
  EXPECT_EQ(barra->maximum(), 8);
  EXPECT_EQ(barra->value(), 2);
  p.reset();
  EXPECT_FALSE(VentanaProgreso());
}

TEST_F(VentanasSistemaQtTest, FormatearNoDejaLaVentanaAbierta) {
  CarpetaPrueba carpeta;
  GuionAvisos avisos;
  TDiscoDuro d(nullptr, carpeta.Dir() + "hd.dat", 2, 2, 2, 16);
  EXPECT_FALSE(VentanaProgreso());
  // 2 * 2 * 2 = 8 sectors at 32 bytes each in the file, plus 10 more: 266 bytes.
  EXPECT_EQ(carpeta.Lee("hd.dat").size(), 10u + 8 * 32);
  EXPECT_TRUE(avisos->FCajas.empty());
}
}  // namespace
