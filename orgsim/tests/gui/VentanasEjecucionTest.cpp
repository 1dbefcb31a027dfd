/*
 * Drives the windows that go with a run through the objects TPropietarioMdi hands out, then
 * compares what those objects were told with the labels, tabs and frames of the real widgets. A
 * test builds a parent widget, has the owner create a window, and reaches the form with findChild
 * or through the MDI area's subwindow list. Closing, freeing and the order of destruction are
 * tested too, because the form and the object that drives it can end at different times. The last
 * test draws an element into an image and counts pixels by colour.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "AplicacionPrueba.h"
#include "EstadoEjecucionFrm.h"
#include "FuenteFrm.h"
#include "PropietarioMdi.h"
#include "SuperficieQt.h"
#include "TeclaAyuda.h"
#include "../MontajeElemento.h"
#include "EOALU.h"
#include "Entorno.h"
#include "Imagenes.h"

namespace {

class VentanasEjecucion : public ::testing::Test {
protected:
  // Qt cannot build a QWidget without an application object, so this runs before every test body.
  void SetUp() override { Aplicacion(); }
};

}  // namespace

TEST_F(VentanasEjecucion, StateWindowStartsAtZeroAndHidesOnClose) {
  QWidget principal;
  TPropietarioMdi propietario(&principal, nullptr);
  auto estado = propietario.CreaEstadoEjecucion();
  auto* frm = principal.findChild<TEstadoEjecucionFrm*>();
  ASSERT_NE(frm, nullptr);
  EXPECT_EQ(frm->windowTitle(), "Estado de ejecución");
  EXPECT_EQ(ContextoAyudaDe(frm), 18);
  EXPECT_EQ(frm->m_lbCiclo->text(), "0");
  EXPECT_EQ(frm->m_lbInstruccion->text(), "0");
  // The PC is shown as eight hexadecimal digits with leading zeros, so 0x100 reads 0x00000100.
  EXPECT_EQ(frm->m_lbPC->text(), "0x00000000");
  EXPECT_FALSE(estado->Visible());

  estado->SetCiclo(7);
  estado->SetInstruccion(3);
  estado->SetPC(0x100);
  EXPECT_EQ(frm->m_lbCiclo->text(), "7");
  EXPECT_EQ(frm->m_lbInstruccion->text(), "3");
  EXPECT_EQ(frm->m_lbPC->text(), "0x00000100");

  estado->SetVisible(true);
  EXPECT_TRUE(estado->Visible());
  // Closing must only hide the form: the object still drives it, and the next SetVisible(true) has
  // to bring it back.
  frm->close();
  EXPECT_FALSE(estado->Visible());
  estado->SetVisible(true);  // still there after being closed
  EXPECT_TRUE(estado->Visible());
}

TEST_F(VentanasEjecucion, StateWindowOpensInTheWorkingAreaClearOfTheMenus) {
  // A main window with its menu bar above the working area, away from the screen's corner.
  QWidget principal;
  // The origin is kept off (0, 0) so that coordinates relative to the main window cannot pass for
  // screen ones: the working area starts at y = 80 + 60 = 140 on the screen.
  principal.setGeometry(100, 80, 900, 600);
  auto* menus = new QWidget(&principal);
  menus->setGeometry(0, 0, 900, 60);
  auto* area = new QMdiArea(&principal);
  area->setGeometry(0, 60, 900, 540);
  principal.show();
  TPropietarioMdi propietario(&principal, area);
  auto estado = propietario.CreaEstadoEjecucion();
  estado->SetVisible(true);
  auto* frm = principal.findChild<TEstadoEjecucionFrm*>();
  ASSERT_NE(frm, nullptr);
  // Both rectangles are mapped to screen coordinates, the system in which a top-level window
  // reports its geometry().
  const QRect enArea(area->mapToGlobal(QPoint(0, 0)), area->size());
  const QRect enMenus(menus->mapToGlobal(QPoint(0, 0)), menus->size());
  EXPECT_TRUE(enArea.contains(frm->geometry())) << frm->geometry().x() << "," << frm->geometry().y();
  EXPECT_FALSE(enMenus.intersects(frm->geometry()));
}

TEST_F(VentanasEjecucion, StateWindowFreedWithTheMainWindowFirstIsNotFreedTwice) {
  auto principal = std::make_unique<QWidget>();
  TPropietarioMdi propietario(principal.get(), nullptr);
  auto estado = propietario.CreaEstadoEjecucion();
  // The form dies here as a child of the main widget while estado is still held. From now on
  // SetCiclo has to do nothing, Visible() has to say false, and the final reset must not delete
  // the form again.
  principal.reset();
  estado->SetCiclo(1);
  EXPECT_FALSE(estado->Visible());
  estado.reset();
}

TEST_F(VentanasEjecucion, SourceWindowHasOnePagePerFileAndMinimisesOnClose) {
  std::string ruta = (std::filesystem::temp_directory_path() / "kesu_fuente_gui.s").string();
  // Binary mode keeps each CR LF as written; the page is expected to show one line break for the
  // pair and no empty last line. The temporary stream closes at the end of the statement, so the
  // file is complete before it is read.
  std::ofstream(ruta, std::ios::binary) << "\t.text\r\nmain: trap 0\r\n";
  QMdiArea area;
  area.resize(900, 700);
  area.show();
  TPropietarioMdi propietario(&area, &area);
  auto fuente = propietario.CreaVentanaFuente();
  // A file that cannot be read still gets its page, with the error as its text, so two paths give
  // two tabs.
  fuente->AnadeFuentes({ruta, "/nonexistent/falta.s"});
  fuente->Muestra();
  fuente->Minimiza();

  ASSERT_EQ(area.subWindowList().size(), 1);
  QMdiSubWindow* marco = area.subWindowList().front();
  auto* frm = qobject_cast<TFuenteFrm*>(marco->widget());
  ASSERT_NE(frm, nullptr);
  EXPECT_EQ(frm->windowTitle(), "Código Fuente");
  ASSERT_EQ(frm->m_PgFuentes->count(), 2);
  EXPECT_EQ(frm->m_PgFuentes->tabText(0), "kesu_fuente_gui.s");
  auto* memo = qobject_cast<QPlainTextEdit*>(frm->m_PgFuentes->widget(0));
  ASSERT_NE(memo, nullptr);
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_EQ(memo->font().pixelSize(), 11);
  EXPECT_EQ(memo->toPlainText(), "\t.text\nmain: trap 0");
  EXPECT_EQ(frm->m_PgFuentes->tabText(1), "falta.s");
  auto* falta = qobject_cast<QPlainTextEdit*>(frm->m_PgFuentes->widget(1));
  EXPECT_EQ(falta->toPlainText(), "No se puede leer el fichero /nonexistent/falta.s");
  EXPECT_TRUE(marco->isMinimized());

  marco->showNormal();

  // close() returns false when the window refuses the close event. The frame was restored just
  // before, since otherwise it would still be minimised from Minimiza() and the next check would
  // prove nothing.
  EXPECT_FALSE(marco->close());  // closing only minimises
  EXPECT_TRUE(marco->isMinimized());
  ASSERT_EQ(area.subWindowList().size(), 1);

  fuente.reset();  // the simulator frees its window
  EXPECT_TRUE(area.subWindowList().isEmpty());
  std::remove(ruta.c_str());
}

TEST_F(VentanasEjecucion, AluPictureStandsOnTheWindowColour) {
  auto biblioteca = Imagenes::Carga(KESU_HOME_DIR);
  if (!biblioteca) GTEST_SKIP() << "picture library not built";
  // Entorno only borrows the library, which the local pointer destroys on return, hence the null
  // at the end.
  Entorno.FModuloRecursos = biblioteca.get();
  // Red is in the low byte: 0x00E0C0A0 is looked for below as QColor(0xA0, 0xC0, 0xE0).
  Entorno.FColorVentana = 0x00E0C0A0;
  TSuperficieQt superficie;
  TConfEO c = ConfPrueba(tteALU, 2, 1, 1, "ALU");
  c.Left = c.Top = 20;
  c.Width = c.Height = 75;
  TEOALU alu(&superficie, c);  // its picture's olive background
  superficie.resize(superficie.sizeHint());
  QImage imagen(superficie.size(), QImage::Format_RGB32);
  superficie.render(&imagen);
  int oliva = 0, fondo = 0;
  // The loops cover just the element's square, 75 pixels from 20 to 94 each way.
  for (int y = 20; y < 95; ++y)
    for (int x = 20; x < 95; ++x) {
      const QColor p = imagen.pixelColor(x, y);
      if (p == QColor(0x80, 0x80, 0x00)) ++oliva;
      if (p == QColor(0xA0, 0xC0, 0xE0)) ++fondo;
    }
  EXPECT_EQ(oliva, 0);
  EXPECT_GT(fondo, 0);
  Entorno.FModuloRecursos = nullptr;
}
