/*
 * Ticks the system timer cycle by cycle and checks when it raises IRQ0 on output 1. The period is
 * FCiclosIrq times 100 cycles, and 0 turns the requests off; FCiclos holds the cycles counted
 * since the last period ended. The timer does not lower the line itself: a test resets the output
 * wire in the processor's place.
 */
#include "ESTempSis.h"

#include <gtest/gtest.h>

#include "MontajeDispositivo.h"

namespace {
class ESTempSisTest : public ::testing::Test {
protected:
  ESTempSisTest() {
    ReiniciaEntorno();
    Entorno.FCiclosIrq = 1;
  }
  // The cycles (from 1) at which the line rose within n ticks; the
  // processor takes each request at once.
  std::vector<int> Peticiones(int n) {
    std::vector<int> r;
    for (int i = 1; i <= n; ++i) {
      FTimer->Tick();
      if (!IRQ0()) continue;
      EXPECT_TRUE(FTimer->FActivo);
      r.push_back(i);
      // Without this the line would stay up and each later tick would be noted as another request.
      FTimer->GetOutputWire(1)->Reset();
    }
    return r;
  }
  bool IRQ0() { return FTimer.Salida(1) == 1; }

  MontajeDispositivo<TESTempSis> FTimer{ConfDispositivo{"TEMSIS", 8, 1, 0, 1}};
};

TEST_F(ESTempSisTest, PideIRQ0CadaCienCiclosPorElAjuste) {
  EXPECT_EQ(Peticiones(350), (std::vector<int>{100, 200, 300}));
  EXPECT_EQ(FTimer->FCiclos, 50);
  // Drops the 50 cycles left over, which would otherwise bring the first request forward from 200
  // to 150.
  FTimer->Reset();
  Entorno.FCiclosIrq = 2;
  EXPECT_EQ(Peticiones(450), (std::vector<int>{200, 400}));
}

TEST_F(ESTempSisTest, UnaPeticionNoAtendidaSigueEnAlto) {
  for (int i = 0; i < 100; ++i) FTimer->Tick();
  EXPECT_TRUE(IRQ0());
  EXPECT_TRUE(FTimer.SalidaActiva(1));
  EXPECT_EQ(FTimer->FCiclos, 0);
  // With the line up the timer stays active; the next period raises it again.
  for (int i = 0; i < 100; ++i) FTimer->Tick();
  EXPECT_TRUE(FTimer->FActivo);
  EXPECT_EQ(FTimer->FCiclos, 0);
  // Once taken, the next tick leaves it idle.
  FTimer->GetOutputWire(1)->Reset();
  FTimer->Tick();
  EXPECT_FALSE(FTimer->FActivo);
  EXPECT_EQ(FTimer->NombreDibujo(), "TEMSIS");
}

TEST_F(ESTempSisTest, ApagadoNoPideNadaYSigueContando) {
  Entorno.FCiclosIrq = 0;
  EXPECT_TRUE(Peticiones(1000).empty());
  EXPECT_EQ(FTimer->FCiclos, 1000);
  // At the top of its range the count stays put instead of overflowing.
  FTimer->FCiclos = INT32_MAX;
  FTimer->Tick();
  EXPECT_EQ(FTimer->FCiclos, INT32_MAX);
}

TEST_F(ESTempSisTest, UnPeriodoAcortadoDejaElRestoSinPeticion) {
  Entorno.FCiclosIrq = 5;
  for (int i = 0; i < 250; ++i) FTimer->Tick();
  Entorno.FCiclosIrq = 1;
  FTimer->Tick();
  // 250 + 1 cycles are two whole periods of 100 and 51 over; the periods already passed raise
  // nothing.
  EXPECT_EQ(FTimer->FCiclos, 51);
  EXPECT_FALSE(IRQ0());
}

TEST_F(ESTempSisTest, SuMenu) {
  FTimer->ShowPopup(0, 1, 1);
  TMenu* m = FTimer.FVentana.FUltimoMenu;
  ASSERT_TRUE(m);
  EXPECT_EQ(m->Name, "MiElemPopUp_TS");
  ASSERT_EQ(m->Items.size(), 3u);
  EXPECT_EQ(m->Items[0].Caption, "&Información controlador");
  EXPECT_TRUE(m->Items[0].Enabled);
  EXPECT_EQ(m->Items[2].Name, "miNotif_KTS_3");
}
}  // namespace
