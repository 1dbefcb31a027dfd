#include <gtest/gtest.h>

#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cstdlib>

#include "EOUC.h"
#include "FrmOrganiza.h"
#include "SuperficieQt.h"
#include "VentanaSubDLX.h"

namespace {

// The short-cycle processor drawn in its organisation window.
class FrmOrganizaCorto : public VentanaSubDLX {
protected:
  void SetUp() override {
    VentanaSubDLX::SetUp();
    Entorno.FFicCCCab = "FicCCCab";
    Entorno.FCicloLargo = 0;
  }
};

TEST_F(FrmOrganizaCorto, DibujaLaRutaDeDatosConSusRegistrosDeEtapa) {
  QMdiArea area;
  area.resize(900, 600);
  FSim =
      std::make_unique<TSimuSubDLX>(FPropietario, nullptr, CreaFicherosConfiguracion, CreaVentanaOrganizacion(&area));
  auto& s = *FSim;
  s.Reiniciar();
  ASSERT_EQ(area.subWindowList().size(), 1);
  auto* frm = qobject_cast<TFrmOrganiza*>(area.subWindowList().front()->widget());
  ASSERT_NE(frm, nullptr);
  EXPECT_EQ(frm->windowTitle().toStdString(), "Organizacion SUBDLX  --> U.C. Cableada con R.D. de ciclo corto");
  TSuperficieQt* superficie = frm->Superficie();
  CabeEnLaSuperficie(s.Elementos(), *superficie);

  // A load in its third step: the ALU adds RA and RB into DMAR.
  ConstructorKES k;
  k.subdlx = 1;
  k.Codigo(0, {LW(1, 0x2000, 0), TRAP()}).Datos(0x2000, Palabras({5}));
  s.CargarPrograma(k.Guarda(FDir + "/prog.kes"));
  for (int i = 0; i < 3; ++i) s.EjecutarCiclo();
  s.ActualizarVista();
  QImage img = superficie->grab().toImage();
  ASSERT_FALSE(img.isNull());
  EXPECT_EQ(img.pixelColor(405, 290), QColor(0xFF, 0, 0));  // ALU.out -> DMAR.in, active
  EXPECT_EQ(img.pixelColor(500, 200), QColor(0, 0, 0));     // RT.out -> BRMUX.in0, idle
  if (const char* ruta = std::getenv("KESU_CAPTURA_CORTO")) img.save(QString::fromUtf8(ruta));

  // Opened, the unit's state register and functions fit too.
  Entorno.FUCAbierta = 1;
  s.MuestraUC();
  QApplication::processEvents();
  CabeEnLaSuperficie(s.UC()->Elementos(), *superficie);
  if (const char* ruta = std::getenv("KESU_CAPTURA_CORTO_UC")) superficie->grab().save(QString::fromUtf8(ruta));
  FSim.reset();
}

}  // namespace
