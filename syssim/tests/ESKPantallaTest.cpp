/*
 * Checks the text screen's memory both as cells and as bytes on the bus. The 25 rows of 80 cells
 * take two bytes per cell, attribute first and character second, so a row spans 160 bytes and the
 * screen 4000. Bus accesses go through the mounted device, while the cell and byte methods reach
 * the same memory directly, which lets a test write one way and look the other.
 */
#include "ESKPantalla.h"

#include <gtest/gtest.h>

#include "../../orgsim/tests/Dobles.h"
#include "MontajeDispositivo.h"

namespace {
constexpr uint32_t kPantalla = TESKPantalla::kInicio;

class ESKPantallaTest : public ::testing::Test {
protected:
  ESKPantallaTest() {
    ReiniciaEntorno();
    Entorno.FLatenciaPantalla = 2;
  }
  std::pair<int, int> Celda(int f, int c) {
    uint8_t a, ch;
    FPantalla->LeeCelda(f, c, a, ch);
    return {a, ch};
  }

  // Built before the constructor body resets the settings; the latency set there still applies
  // because it is looked up at the access.
  MontajeDispositivo<TESKPantalla> FPantalla{ConfDispositivo{"KPANT", 7, 16, 5, 1}};
};

TEST_F(ESKPantallaTest, TrasResetCadaCeldaEsUnBlancoConAtributo7) {
  FPantalla->EscribeCelda(3, 4, 0x1F, 'x');
  FPantalla->Reset();
  for (int f = 0; f < 25; ++f)
    for (int c = 0; c < 80; ++c) ASSERT_EQ(Celda(f, c), std::pair(7, 0x20)) << f << "," << c;
  EXPECT_EQ(FPantalla.Lee(kPantalla + 2, 1), 0x00000720u);
  EXPECT_EQ(FPantalla->GetOutputWire(1)->FBitsDatos, 16);
  EXPECT_EQ(FPantalla.Lee(kPantalla + 1, 0), 0x00000020u);
  EXPECT_EQ(FPantalla->GetOutputWire(1)->FBitsDatos, 8);
  EXPECT_TRUE(FPantalla.SalidaActiva(1));
}

TEST_F(ESKPantallaTest, MediaPalabraConElAtributoArribaYByteSueltos) {
  FPantalla.Escribe(kPantalla, 0x0F41, 1);
  EXPECT_EQ(Celda(0, 0), std::pair(0x0F, int('A')));
  // An even address holds the attribute, so the character stays as it was.
  FPantalla.Escribe(kPantalla, 0x70, 0);
  EXPECT_EQ(Celda(0, 0), std::pair(0x70, int('A')));
  // The last cell: row 24, column 79.
  FPantalla.Escribe(kPantalla + 3998, 0x8F7A, 1);
  // 24 * 160 + 79 * 2 = 3998, the attribute byte; its character is at 3999.
  EXPECT_EQ(Celda(24, 79), std::pair(0x8F, int('z')));
  EXPECT_EQ(FPantalla.Lee(kPantalla + 3998, 1), 0xFFFF8F7Au);  // sign-extended
  EXPECT_EQ(FPantalla.Lee(kPantalla + 3999, 0), 0x7Au);
  EXPECT_EQ(FPantalla.Lee(kPantalla + 3998, 0), 0xFFFFFF8Fu);
  // Row r starts 160 bytes after row r - 1.
  FPantalla.Escribe(kPantalla + 160 + 2 * 5 + 1, 'q', 0);
  // 160 + 2 * 5 + 1 = 171 is the character byte of row 1, column 5; the attribute keeps its
  // initial 7.
  EXPECT_EQ(Celda(1, 5), std::pair(7, int('q')));
}

TEST_F(ESKPantallaTest, CadaAccesoTardaLaLatencia) {
  int n = 0;
  FPantalla.Accede(true, kPantalla, 0, 1, &n);
  EXPECT_EQ(n, 2);
  Entorno.FLatenciaPantalla = 0;
  FPantalla.Accede(true, kPantalla, 0, 1, &n);
  EXPECT_EQ(n, 1);
}

TEST_F(ESKPantallaTest, FueraDeLaPantallaSeRechaza) {
  EXPECT_EQ(TextoDeError<EFalloUsuario>([&] { Celda(25, 0); }), "Acceso a zona ilegal de pantalla.");
  EXPECT_EQ(TextoDeError<EFalloUsuario>([&] { FPantalla->EscribeCelda(0, 80, 0, 0); }),
            "Acceso a zona ilegal de pantalla.");
  EXPECT_EQ(TextoDeError<EFalloUsuario>([&] { Celda(-1, 0); }), "Acceso a zona ilegal de pantalla.");
  // 4000 is 0xFA0: the last byte is at 0xFFFF8F9F and this is the first one beyond it.
  EXPECT_EQ(TextoDeError<EFalloUsuario>([&] { FPantalla->LeeByte(0xFFFF8FA0); }),
            "Direccion de pantalla 0xFFFF8FA0no valida.");
  EXPECT_EQ(TextoDeError<EFalloUsuario>([&] { FPantalla->EscribeByte(0x7FFF, 0); }),
            "Direccion de pantalla 0xFFFF7FFFno valida.");
  // Only the low 16 bits count.
  FPantalla->EscribeByte(0x00008F9F, 0x55);
  EXPECT_EQ(FPantalla->LeeByte(0xFFFF8F9F), 0x55);
}

TEST_F(ESKPantallaTest, SuMenu) {
  FPantalla->ShowPopup(0, 1, 1);
  TMenu* m = FPantalla.FVentana.FUltimoMenu;
  ASSERT_TRUE(m);
  EXPECT_EQ(m->Name, "MiElemPopUp");
  ASSERT_EQ(m->Items.size(), 4u);
  EXPECT_EQ(m->Items[0].Name, "miNotif_KPant_1");
  EXPECT_EQ(m->Items[1].Name, "miNotif_KTEC_2");
  EXPECT_EQ(m->Items[3].Name, "miNotif_KPant_3");
}
}  // namespace
