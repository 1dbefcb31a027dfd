/*
 * Exercises the organisation window of the long-cycle wired processor inside an MDI area. The
 * first test follows it from creation through a fetch, the opening of the control unit, a colour
 * change and closing, checking sizes, pixels and the menu on the way. The second deletes the
 * window and keeps using the simulator. The fixture loads the picture library and lends it to
 * Entorno, where the drawing code looks for it.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "AplicacionPrueba.h"
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <cstdlib>

#include "../../../common/tests/ConstructorKES.h"
#include "../DatosCicloLargo.h"
#include "Configuraciones.h"
#include "EOUC.h"
#include "FrmOrganiza.h"
#include "Imagenes.h"
#include "SimuSubDLX.h"
#include "SuperficieQt.h"
#include "VentanasSinPantalla.h"

namespace {

class FrmOrganizaTest : public DatosCicloLargo {
protected:
  void SetUp() override {
    // Qt needs the application object before any widget or pixmap is made, so this comes first.
    Aplicacion();
    DatosCicloLargo::SetUp();
    Entorno.FColorVentana = 0xC0C0C0;
    Entorno.FColorEtiqueta = 0x80FFFF;
    FBiblioteca = Imagenes::Carga(KESU_HOME_DIR);
    Entorno.FModuloRecursos = FBiblioteca.get();
  }
  void TearDown() override {
    // Entorno holds a plain pointer to the library, which dies with the fixture, so the pointer is
    // cleared first.
    Entorno.FModuloRecursos = nullptr;
    DatosCicloLargo::TearDown();
  }
  std::unique_ptr<Imagenes> FBiblioteca;
  TPropietarioSinPantalla FPropietario;
};

TEST_F(FrmOrganizaTest, DibujaLaOrganizacionEnSuVentana) {
  QMdiArea area;
  area.resize(900, 600);
  // Declared after area, the simulator is destroyed before it.
  TSimuSubDLX s(FPropietario, nullptr, CreaFicherosConfiguracion, CreaVentanaOrganizacion(&area));
  s.Reiniciar();
  ASSERT_EQ(area.subWindowList().size(), 1);
  QMdiSubWindow* marco = area.subWindowList().front();
  auto* frm = qobject_cast<TFrmOrganiza*>(marco->widget());
  ASSERT_NE(frm, nullptr);
  EXPECT_EQ(frm->windowTitle().toStdString(), "Organizacion SUBDLX  --> U.C. Cableada con R.D. de ciclo largo");
  EXPECT_TRUE(marco->isEnabled());
  EXPECT_EQ(area.activeSubWindow(), marco);
  // Its title bar has minimise and close buttons, no maximise.
  EXPECT_TRUE(marco->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(marco->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(marco->windowFlags() & Qt::WindowMaximizeButtonHint);
  TSuperficieQt* superficie = frm->Superficie();
  // The cast turns the Qt widget into its TSuperficie base, so that both sides compare as the same
  // kind of pointer.
  EXPECT_EQ(&s.VentanaOrganizacion().Superficie(), static_cast<TSuperficie*>(superficie));
  // Arranged by the main window ("Cascada"), the window asks for the whole drawing.
  EXPECT_GE(frm->sizeHint().width(), superficie->sizeHint().width());
  EXPECT_GE(frm->sizeHint().height(), superficie->sizeHint().height());
  EXPECT_GT(superficie->sizeHint().width(), 400);
  // The surface takes in every element.
  for (auto& e : s.Elementos()) {
    const TRectangulo& r = e->Limites();
    EXPECT_LE(r.Left + r.Width, superficie->width()) << e->FNombre;
    EXPECT_LE(r.Top + r.Height, superficie->height()) << e->FNombre;
  }

  // A fetch, drawn with its active wires.
  ConstructorKES k;
  k.subdlx = 1;
  // The first word has operation 0 and function 0x20, an add; 17 in the top six bits, 0x44000000,
  // is the trap that ends the program.
  k.Codigo(0, {0x00000820, 17u << 26}).Datos(0x2000, {0, 0, 0, 0});
  s.CargarPrograma(k.Guarda(FDir + "/prog.kes"));
  s.EjecutarCiclo();
  s.ActualizarVista();
  QImage img = superficie->grab().toImage();
  ASSERT_FALSE(img.isNull());
  // Three pixels in from the bottom right corner nothing is drawn, so the window colour must show
  // there.
  EXPECT_EQ(img.pixelColor(superficie->width() - 3, superficie->height() - 3), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(img.pixelColor(300, 75), QColor(0xFF, 0, 0));  // MI.out -> IR.in, active
  if (const char* ruta = std::getenv("KESU_CAPTURA_ORGANIZACION")) img.save(QString::fromUtf8(ruta));

  // Opened, the control unit's inner organisation takes the place of its picture.
  Entorno.FUCAbierta = 1;
  // MuestraUC acts on FUCAbierta, so the flag has to be set before the call.
  s.MuestraUC();
  EXPECT_FALSE(s.UC()->Visible());
  QApplication::processEvents();
  if (const char* ruta = std::getenv("KESU_CAPTURA_UC")) superficie->grab().save(QString::fromUtf8(ruta));

  s.CambiarColorVentana(0x808000);
  EXPECT_EQ(superficie->ColorFondo(), 0x808000);

  // Closing only minimises; the menu of the window offers printing and help.
  marco->close();
  EXPECT_TRUE(marco->isMinimized());
  // The form outlives the close, so its menu can still be asked for while the window is minimised.
  frm->MuestraMenu(10, 10);
  ASSERT_NE(superficie->MenuAbierto(), nullptr);
  auto acciones = superficie->MenuAbierto()->actions();
  ASSERT_EQ(acciones.size(), 2);
  EXPECT_EQ(acciones[0]->text(), "Imprimir");
  EXPECT_EQ(acciones[1]->text(), "¿Qué es esto?");
  EXPECT_EQ(acciones[1]->property("ayuda").toInt(), 21);
  superficie->MenuAbierto()->close();
}

TEST_F(FrmOrganizaTest, ElSimuladorSobreviveASuVentana) {
  // On the heap, unlike in the test above, so that it can be deleted while the simulator is still
  // alive.
  auto* area = new QMdiArea;
  TSimuSubDLX s(FPropietario, nullptr, CreaFicherosConfiguracion, CreaVentanaOrganizacion(area));
  delete area;  // the window goes with its owner
  // With the window gone, these calls have nothing to draw on. There is no expectation to check:
  // the test passes when they all return.
  s.Reiniciar();
  s.CambiarColorVentana(0x123456);
  s.VentanaOrganizacion().SetCaption("x");
  s.VentanaOrganizacion().MuestraDelante();
}

}  // namespace
