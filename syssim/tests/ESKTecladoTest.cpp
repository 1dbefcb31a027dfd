/*
 * Checks the keyboard controller between a key press and the program that reads it. PulsaTecla
 * stores the code in the data register and sets the status bit; with bit 0 of the control register
 * set it also raises IRQ1 on output 2. A status read lowers that line and leaves the bit, while a
 * data read clears both and keeps the code. Keys are not queued: a new one replaces a code still
 * unread.
 */
#include "ESKTeclado.h"

#include <gtest/gtest.h>

#include "Ayuda.h"
#include "MontajeDispositivo.h"

namespace {
class ESKTecladoTest : public ::testing::Test {
protected:
  ESKTecladoTest() {
    ReiniciaEntorno();
    Entorno.FLatenciaTeclado = 3;
    Entorno.FDirAyuda = "/ayuda/";
  }
  uint32_t Estado() { return FTeclado.Lee(TESKTeclado::kRegEstado); }
  bool IRQ1() { return FTeclado.Salida(2) == 1; }

  // Mounted before the constructor body sets the latency, which works because the latency is
  // looked up when an access starts.
  MontajeDispositivo<TESKTeclado> FTeclado{ConfDispositivo{}};
};

TEST_F(ESKTecladoTest, UnaTeclaSinInterrupcionesSoloMarcaElEstado) {
  FTeclado->PulsaTecla('a');
  EXPECT_FALSE(IRQ1());
  EXPECT_EQ(FTeclado->FRegDatos, 'a');
  EXPECT_EQ(Estado(), 1u);
  // Two keys before the read: the second one is kept, the bit stays set.
  FTeclado->PulsaTecla('b');
  EXPECT_EQ(Estado(), 1u);
  EXPECT_EQ(FTeclado.Lee(TESKTeclado::kRegDatos), uint32_t('b'));
  EXPECT_EQ(Estado(), 0u);
  EXPECT_EQ(FTeclado.Lee(TESKTeclado::kRegDatos), uint32_t('b'));  // the code stays
}

TEST_F(ESKTecladoTest, ConElBitDeControlLaTeclaPideIRQ1YCadaAccesoLaAtiende) {
  FTeclado.Escribe(TESKTeclado::kRegControl, 0x01);
  EXPECT_EQ(FTeclado.Lee(TESKTeclado::kRegControl), 1u);
  FTeclado->PulsaTecla(0x41);
  EXPECT_TRUE(IRQ1());
  EXPECT_TRUE(FTeclado.SalidaActiva(2));
  // Reading the status lowers the line but leaves the key waiting.
  EXPECT_EQ(Estado(), 1u);
  EXPECT_FALSE(IRQ1());
  EXPECT_FALSE(FTeclado.SalidaActiva(2));
  // The second key raises the line again although the first was never read, so a program that only
  // polled the status still gets a new request.
  FTeclado->PulsaTecla(0x42);
  EXPECT_TRUE(IRQ1());
  EXPECT_EQ(FTeclado.Lee(TESKTeclado::kRegDatos), 0x42u);
  EXPECT_FALSE(IRQ1());
  EXPECT_EQ(FTeclado->FRegEstado, 0);
}

TEST_F(ESKTecladoTest, ElDatoSaleConSignoYOchoBitsValidos) {
  FTeclado->PulsaTecla(0xF1);  // ñ
  // Bit 7 is taken as the sign: 0xF1 becomes 0xFFFFFFF1, even though the wire marks just 8 bits as
  // valid.
  EXPECT_EQ(FTeclado.Lee(TESKTeclado::kRegDatos), 0xFFFFFFF1u);
  EXPECT_EQ(FTeclado->GetOutputWire(1)->FBitsDatos, 8);
  EXPECT_TRUE(FTeclado.SalidaActiva(1));
}

TEST_F(ESKTecladoTest, IniciaAccesoRetieneLasLineasYMarcaLosCablesQueUsa) {
  FTeclado.Escribe(TESKTeclado::kRegControl, 0x1FF);
  EXPECT_EQ(FTeclado->FRegControl, 0xFF);  // the low byte
  EXPECT_EQ(FTeclado->FDireccion, TESKTeclado::kRegControl);
  EXPECT_EQ(FTeclado->FEscritura, 1);
  std::vector<bool> activos;
  for (uint8_t n = 1; n <= 5; ++n) activos.push_back(FTeclado->GetInputWire(n)->FActivo);
  // A write uses inputs 2 to 5 and leaves 1 idle; the read below uses 1, 3 and 5.
  EXPECT_EQ(activos, (std::vector<bool>{false, true, true, true, true}));
  // Cleared by hand so that the marks left by the write do not show up in the read's pattern.
  for (uint8_t n = 1; n <= 5; ++n) FTeclado->GetInputWire(n)->SetActivo(false);
  FTeclado.Lee(TESKTeclado::kRegEstado);
  activos.clear();
  for (uint8_t n = 1; n <= 5; ++n) activos.push_back(FTeclado->GetInputWire(n)->FActivo);
  EXPECT_EQ(activos, (std::vector<bool>{true, false, true, false, true}));
  EXPECT_EQ(FTeclado->FEscritura, 0);
}

TEST_F(ESKTecladoTest, LaLatenciaCuentaCiclosYUnaLatenciaCeroValeUno) {
  // Both 0 and -4 take one cycle. FLatencia is the countdown of the access and has to be back at 0
  // when it ends.
  for (auto [latencia, ciclos] : {std::pair{3, 3}, {1, 1}, {0, 1}, {-4, 1}}) {
    Entorno.FLatenciaTeclado = latencia;
    int n = 0;
    FTeclado.Accede(false, TESKTeclado::kRegEstado, 0, 0, &n);
    EXPECT_EQ(n, ciclos) << latencia;
    EXPECT_EQ(FTeclado->FLatencia, 0);
  }
}

TEST_F(ESKTecladoTest, UnRegistroDesconocidoEsUnFalloInterno) {
  try {
    FTeclado.Lee(0xFFFFFF63);
    FAIL();
  } catch (const EFalloInterno& e) {
    EXPECT_EQ(e.Message(), "Registro desconocido en KTEC");
  }
}

TEST_F(ESKTecladoTest, ResetVaciaLosRegistrosYLoDejaEnReposo) {
  FTeclado.Escribe(TESKTeclado::kRegControl, 1);
  FTeclado->PulsaTecla('x');
  // Set beforehand so that the plain picture name further down proves that Reset turned it off.
  FTeclado->SetActivo(true);
  Entorno.FLatenciaTeclado = 7;
  FTeclado->Reset();
  EXPECT_EQ(FTeclado->FRegDatos + FTeclado->FRegControl + FTeclado->FRegEstado, 0);
  EXPECT_EQ(FTeclado->FLatencia, 7);
  EXPECT_EQ(FTeclado->NombreDibujo(), "KTEC");
  FTeclado->SetActivo(true);
  EXPECT_EQ(FTeclado->NombreDibujo(), "KTEC_ACTIVE");
}

TEST_F(ESKTecladoTest, SuMenuLlevaLasVentanasYLaAyuda) {
  GuionAyuda ayuda;
  FTeclado->ShowPopup(0, 5, 5);
  TMenu* m = FTeclado.FVentana.FUltimoMenu;
  ASSERT_TRUE(m);
  EXPECT_EQ(m->Name, "MiElemPopUp_Teclado");
  std::vector<std::string> items;
  for (const auto& i : m->Items) items.push_back(i.Caption + "|" + i.Name);
  EXPECT_EQ(items, (std::vector<std::string>{"&Ver teclado|miNotif_KTEC_1", "&Información controlador|miNotif_KTEC_2",
                                             "-|", "¿Qué es esto?|miNotif_KTEC_3"}));
  // The item is chosen by its caption; the help file is FDirAyuda followed by ES.HLP, opened at
  // topic 6.
  m->Elige("¿Qué es esto?");
  EXPECT_EQ(ayuda->FAbiertas, (std::vector<std::pair<std::string, int>>{{"/ayuda/ES.HLP", 6}}));
}
}  // namespace
