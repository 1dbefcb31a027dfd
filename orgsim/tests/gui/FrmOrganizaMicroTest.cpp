/*
 * Runs the same drawing test on the short-cycle and the long-cycle microprogrammed processor, each
 * with the control unit closed and then opened. Every pass builds a new window and simulator,
 * checks that the elements fit the surface, runs a load for three cycles and samples pixels of an
 * active and an idle wire. The test parameter goes into Entorno.FCicloLargo before the simulator
 * is built.
 */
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

// The two microprogrammed processors drawn in their organisation windows,
// with the unit closed and opened.
class FrmOrganizaMicro : public VentanaSubDLX, public ::testing::WithParamInterface<Flag> {
protected:
  void SetUp() override {
    // The base fixture goes first, so that the settings below have the last word.
    VentanaSubDLX::SetUp();
    Entorno.FFicCCMpr = "FicCCMpr";
    Entorno.FFicCLMpr = "FicCLMpr";
    Entorno.FCableada = 0;
    Entorno.FCicloLargo = GetParam();
  }
};

TEST_P(FrmOrganizaMicro, DibujaLaUnidadCerradaYAbiertaConElPasoResaltado) {
  const bool largo = GetParam() == 1;
  for (Flag abierta : {0, 1}) {
    SCOPED_TRACE(int(abierta));
    Entorno.FUCAbierta = abierta;
    QMdiArea area;
    area.resize(900, 600);
    FSim =
        std::make_unique<TSimuSubDLX>(FPropietario, nullptr, CreaFicherosConfiguracion, CreaVentanaOrganizacion(&area));
    auto& s = *FSim;
    s.Reiniciar();
    s.MuestraUC();
    auto* frm = qobject_cast<TFrmOrganiza*>(area.subWindowList().front()->widget());
    ASSERT_NE(frm, nullptr);
    EXPECT_EQ(frm->windowTitle().toStdString(), std::string("Organizacion SUBDLX  --> U.C. Microprogramada con R.D. ") +
                                                    (largo ? "de ciclo largo" : "de ciclo corto"));
    TSuperficieQt* superficie = frm->Superficie();
    CabeEnLaSuperficie(s.Elementos(), *superficie);
    CabeEnLaSuperficie(s.UC()->Elementos(), *superficie);

    // A load in its third step: the ALU adds the base and the offset into DMAR.
    ConstructorKES k;
    k.subdlx = 1;
    k.Codigo(0, {LW(1, 0x2000, 0), TRAP()}).Datos(0x2000, Palabras({5}));
    s.CargarPrograma(k.Guarda(FDir + "/prog.kes"));
    for (int i = 0; i < 3; ++i) s.EjecutarCiclo();
    // The two microprograms number their steps differently: after three cycles the long one stands
    // at 6 and the short one at 10.
    EXPECT_EQ(Entorno.FMicroDireccion, largo ? 6 : 10);
    s.ActualizarVista();
    QApplication::processEvents();
    QImage img = superficie->grab().toImage();
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.pixelColor(405, 290), QColor(0xFF, 0, 0));             // ALU.out -> DMAR.in, active
    // This path runs at a different height in each drawing, y 227 for the long cycle and 200 for
    // the short.
    EXPECT_EQ(img.pixelColor(500, largo ? 227 : 200), QColor(0, 0, 0));  // the write-back path, idle
    // The long cycle with the unit open gives KESU_CAPTURA_MICRO_LARGO_UC; when that variable is
    // not set, no picture is saved.
    const std::string variable =
        std::string("KESU_CAPTURA_MICRO_") + (largo ? "LARGO" : "CORTO") + (abierta ? "_UC" : "");
    if (const char* ruta = std::getenv(variable.c_str())) img.save(QString::fromUtf8(ruta));
    // FSim belongs to the fixture but area only to this pass, so the simulator is released while
    // area still exists.
    FSim.reset();
  }
}

INSTANTIATE_TEST_SUITE_P(Ciclos, FrmOrganizaMicro, ::testing::Values(Flag{0}, Flag{1}),
                         [](const auto& info) { return info.param ? "Largo" : "Corto"; });

}  // namespace
