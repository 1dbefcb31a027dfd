// The device windows and dialogs as their elements open them, through the
// window service that records, and the texts they show.
#include <gtest/gtest.h>

#include "Avisos.h"
#include "CarpetaPrueba.h"
#include "ESKHD.h"
#include "ESKPantalla.h"
#include "ESKTeclado.h"
#include "ESTempSis.h"
#include "MapaDisco.h"
#include "MontajeDispositivo.h"
#include "TextosDispositivos.h"
#include "VentanasSistema.h"

namespace {
// Holds the simulator's global settings for each test: a disk of 3 cylinders, 2 faces, 4 sectors
// and 32 bytes per sector, kept in the test's own folder, and a set of device latencies. A test
// mounts one device, picks an item of its menu through Elige, then reads what the recording window
// service kept. Settings go in before the device is mounted, as the devices and their dialogs are
// checked against them.
class VentanasDispositivos : public ::testing::Test {
protected:
  // The members are built before this body runs, so FCarpeta already has a folder when FDirDatos
  // takes its path.
  VentanasDispositivos() {
    ReiniciaEntorno();
    Entorno.FDirDatos = FCarpeta.Dir();
    Entorno.FFicheroDisco = "hd.dat";
    Entorno.FCilindros = 3;
    Entorno.FCaras = 2;
    Entorno.FSectores = 4;
    Entorno.FBytesPorSector = 32;
    Entorno.FLatenciaDisco = 4;
    Entorno.FPosicionamientoDisco = 5;
    Entorno.FTransferenciaDisco = 6;
    Entorno.FLatenciaPantalla = 3;
    Entorno.FLatenciaTeclado = 2;
  }
  // Runs before the members are destroyed, so the global settings stop naming the folder while
  // FCarpeta still exists.
  ~VentanasDispositivos() override { ReiniciaEntorno(); }
  // Chooses the item of the element's menu.
  template <class E>
  void Elige(MontajeDispositivo<E>& e, const char* caption) {
    // The recording window keeps the menu it was asked to show, which is how the item can be
    // picked without a screen. The ASSERTs leave only this helper, not the test, so callers check
    // the resulting window themselves.
    e->ShowPopup(0, 1, 1);
    TMenu* m = e.FVentana.FUltimoMenu;
    ASSERT_TRUE(m);
    TItemMenu* i = m->Item(caption);
    ASSERT_TRUE(i) << caption;
    EXPECT_TRUE(i->Enabled);
    m->Elige(caption);
  }

  CarpetaPrueba FCarpeta;
  GuionAvisos FAvisos;
  GuionVentanasSistema FVentanas;
};

TEST_F(VentanasDispositivos, LaPantallaSeHaceUnaVezYCadaByteEscritoLaRepinta) {
  MontajeDispositivo<TESKPantalla> p{ConfDispositivo{"KPANT", 7, 16, 5, 1}};
  Elige(p, "Ver Pantalla");
  TVentanaSistemaSinPantalla* v = FVentanas->FPantalla;
  ASSERT_TRUE(v);
  EXPECT_EQ(v->FActivaciones, 1);
  p.Escribe(TESKPantalla::kInicio, 0x0F41, 1);  // two bytes
  // One two-byte write gives two repaints, one per byte. The high byte, 0x0F, lands first as the
  // cell's attribute and 0x41 follows as the character 'A'.
  EXPECT_EQ(v->FRefrescos, 2);
  uint8_t a, c;
  v->FLector(0, 0, a, c);
  EXPECT_EQ(a, 0x0F);
  EXPECT_EQ(c, 'A');
  p->Reset();
  EXPECT_EQ(v->FRefrescos, 3);
  // Asked again, the same window comes back to the front.
  Elige(p, "Ver Pantalla");
  EXPECT_EQ(FVentanas->FVentanasCreadas, 1);
  EXPECT_EQ(v->FActivaciones, 2);
}

TEST_F(VentanasDispositivos, ElTecladoSeHaceDeNuevoTrasCerrarseYEntregaSusTeclas) {
  MontajeDispositivo<TESKTeclado> t{ConfDispositivo{}};
  Elige(t, "&Ver teclado");
  TVentanaSistemaSinPantalla* v = FVentanas->FTeclado;
  ASSERT_TRUE(v);
  // Control is 1 before the key arrives; the key must then fill the data register, set bit 0 of
  // the status and drive output 2 to 1.
  t.Escribe(TESKTeclado::kRegControl, 1);
  v->FAlPulsar(0xF1);
  EXPECT_EQ(t->FRegDatos, 0xF1);
  EXPECT_EQ(t->FRegEstado & 1, 1);
  EXPECT_EQ(t.Salida(2), 1u);
  Elige(t, "&Ver teclado");
  EXPECT_EQ(FVentanas->FVentanasCreadas, 1);
  v->Cierra();
  // The watched pointer reads as null once the window is closed, which makes the next menu choice
  // create a second window instead of activating the first.
  EXPECT_FALSE(VentanaVigilada<TVentanaElemento>(t->FVentana));
  Elige(t, "&Ver teclado");
  EXPECT_EQ(FVentanas->FVentanasCreadas, 2);
}

TEST_F(VentanasDispositivos, LosDialogosMuestranLosRegistrosYLasCuentas) {
  MontajeDispositivo<TESKTeclado> t{ConfDispositivo{}};
  t->PulsaTecla(0xF1);
  t.Escribe(TESKTeclado::kRegControl, 0x81);
  Elige(t, "&Información controlador");
  ASSERT_EQ(FVentanas->FDialogosTeclado.size(), 1u);
  const TDatosRegTecladoDlg& dt = FVentanas->FDialogosTeclado[0];
  EXPECT_EQ(dt.Datos, "0xF1");
  EXPECT_EQ(dt.Estado, "0x01");
  EXPECT_EQ(dt.Control, "0x81");
  EXPECT_EQ(dt.DirDatos, "(direc. 0xFFFFFF60)");
  EXPECT_EQ(dt.DirEstado, "(direc. 0xFFFFFF62)");
  EXPECT_EQ(dt.DirControl, "(direc. 0xFFFFFF61)");
  EXPECT_EQ(dt.Latencia, "0");
  EXPECT_EQ(dt.CiclosRestantes, "0");

  MontajeDispositivo<TESKHD> hd{ConfDispositivo{"KHD", 5, 16, 5, 2}};
  hd.Escribe(TESKHD::kRegSector, 3);
  hd.Escribe(TESKHD::kRegCilindro, 2);
  hd.Escribe(TESKHD::kRegCabeza, 1);
  hd.Escribe(TESKHD::kRegDatos, 0xBEEF, 1);
  // The command goes last, after the sector, cylinder and head it applies to. The single Avanza
  // that follows takes one cycle off the positioning time, 5 to 4, and leaves the transfer at 6.
  hd.Escribe(TESKHD::kRegEstado, TESKHD::kLeerSector);
  hd->Avanza();
  Elige(hd, "&Información controlador");
  ASSERT_EQ(FVentanas->FDialogosHD.size(), 1u);
  const TDatosRegHDDlg& dh = FVentanas->FDialogosHD[0];
  // Joined in the order sector 3, cylinder 2, head 1, status 0x80.
  EXPECT_EQ(dh.Sector + dh.Cilindro + dh.Cabeza + dh.Estado, "0x030x020x010x80");
  EXPECT_EQ(dh.Datos, "0xBEEF");
  EXPECT_EQ(dh.DirSector, "en 0xFFFF91F3");
  EXPECT_EQ(dh.DirCilindro, "en 0xFFFF91F4");
  EXPECT_EQ(dh.DirCabeza, "en 0xFFFF91F6");
  EXPECT_EQ(dh.DirEstado, "en 0xFFFF91F7");
  EXPECT_EQ(dh.DirDatos, "en 0xFFFF91F0");
  EXPECT_EQ(dh.Latencia, "0");
  EXPECT_EQ(dh.Posicionamiento, "4");
  EXPECT_EQ(dh.Transferencia, "6");

  MontajeDispositivo<TESTempSis> ts{ConfDispositivo{"TEMSIS", 8, 1, 0, 1}};
  Entorno.FCiclosIrq = 5;
  // Seven ticks with FCiclosIrq at 5: the dialog is expected to show 7, so the count does not wrap
  // at 5.
  for (int i = 0; i < 7; ++i) ts->Tick();
  Elige(ts, "&Información controlador");
  ASSERT_EQ(FVentanas->FDialogosTempSis.size(), 1u);
  EXPECT_EQ(FVentanas->FDialogosTempSis[0].Frecuencia, "500");
  EXPECT_EQ(FVentanas->FDialogosTempSis[0].CiclosTranscurridos, "7");

  MontajeDispositivo<TESKPantalla> p{ConfDispositivo{"KPANT", 7, 16, 5, 1}};
  Elige(p, "&Información controlador");
  ASSERT_EQ(FVentanas->FDialogosPantalla.size(), 1u);
  const TDatosRegPantallaDlg& dp = FVentanas->FDialogosPantalla[0];
  EXPECT_EQ(dp.Tamano, "80x25");
  EXPECT_EQ(dp.Latencia, "3");
  EXPECT_EQ(dp.CiclosRestantes, "3");
  EXPECT_EQ(dp.Memoria.size(), 25u);
}

TEST_F(VentanasDispositivos, ElListadoDeLaPantallaTrasReset) {
  MontajeDispositivo<TESKPantalla> p{ConfDispositivo{"KPANT", 7, 16, 5, 1}};
  // A row takes 160 bytes, 80 cells of attribute and character, so this is the last cell: row 24,
  // column 79. Row 24 starts at 0x8000 + 24 * 160 = 0x8F00.
  p.Escribe(TESKPantalla::kInicio + 160 * 24 + 158, 0x1F41, 1);
  const auto lineas = DatosRegPantalla(*p).Memoria;
  std::string blancos;
  // A cleared cell is attribute 0x07 with a space, 0x20.
  for (int i = 0; i < 80; ++i) blancos += " 0720";
  EXPECT_EQ(lineas[0], "0x8000   " + blancos);
  EXPECT_EQ(lineas[1].substr(0, 9), "0x80A0   ");
  EXPECT_EQ(lineas[24].substr(0, 9), "0x8F00   ");
  EXPECT_EQ(lineas[24].substr(lineas[24].size() - 5), " 1F41");
}

// Text colour follows the low four bits and background bits 4 to 6. Bit 7 changes nothing: 0x87
// gives the colours of 0x07, and 0xF7 the background of 0x70. Values hold blue in the high byte
// and red in the low one, so attribute 0x01 is 0xAA0000.
TEST(ColoresPantalla, CuatroValoresDeLaTablaYUnaPaletaFijaParaLosDemas) {
  struct Caso {
    uint8_t atributo;
    TColor texto, fondo;
  };
  const Caso casos[] = {
      {0x07, 0x808080, 0x000000}, {0x0F, 0xFFFFFF, 0x000000}, {0x70, 0x000000, 0xFFFFFF}, {0x78, 0x808080, 0xFFFFFF},
      {0x01, 0xAA0000, 0x000000}, {0x09, 0xFF5555, 0x000000}, {0x0E, 0x55FFFF, 0x000000}, {0x14, 0x0000AA, 0xAA0000},
      {0x66, 0x0055AA, 0x0055AA}, {0xF7, 0x808080, 0xFFFFFF}, {0x87, 0x808080, 0x000000},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(int(c.atributo));
    EXPECT_EQ(ColorTextoPantalla(c.atributo), c.texto);
    EXPECT_EQ(ColorFondoPantalla(c.atributo), c.fondo);
  }
}

TEST_F(VentanasDispositivos, ElMapaDelDiscoLeeEnSuBufferYMuestraLosBytes) {
  MontajeDispositivo<TESKHD> hd{ConfDispositivo{"KHD", 5, 16, 5, 2}};
  // Sector (cylinder 1, face 1, sector 2) gets bytes 0, 1, ... straight in the file.
  const uint64_t d = hd->Disco().DesplazamientoSector(1, 1, 2) + 16;
  std::string imagen = FCarpeta.Lee("hd.dat");
  // Byte i holds i * 7, at most 217, so it fits a byte and differs from its offset. The data
  // begins 16 bytes past the sector's offset.
  for (int i = 0; i < 32; ++i) imagen[d + size_t(i)] = char(i * 7);
  FCarpeta.Escribe("hd.dat", imagen);
  hd->Disco().EscribeByte(0, 0x55);  // the controller's buffer, untouched by the map
  Elige(hd, "&Contenido disco duro");
  ASSERT_TRUE(FVentanas->FMapa);
  TMapaDisco m;
  m.Inicia(FVentanas->FMapa->FDisco);
  EXPECT_EQ(m.Cilindros(), 3);
  EXPECT_EQ(m.Caras(), 2);
  EXPECT_EQ(m.Sectores(), 4);
  EXPECT_EQ(m.Filas(), 2);
  EXPECT_EQ(TMapaDisco::TextoRaiz(), "Disco Duro");
  EXPECT_EQ(TMapaDisco::TextoCilindro(2) + TMapaDisco::TextoCara(1) + TMapaDisco::TextoSector(3),
            "Cilindro 2Cara 1Sector 3");
  // Cells stay empty until a sector is read; LeeSector returns an empty text on success and a
  // message on failure.
  EXPECT_EQ(m.TextoCelda(0, 0), "");
  EXPECT_EQ(m.LeeSector(1, 1, 2), "");
  // Column 0 is the row's offset and columns 1 to 16 its bytes, so cell (1, 16) is byte 16 + 15 =
  // 31.
  EXPECT_EQ(m.TextoCelda(0, 0), " 0x000");
  EXPECT_EQ(m.TextoCelda(1, 0), " 0x010");
  EXPECT_EQ(m.TextoCelda(0, 1), "00");
  EXPECT_EQ(m.TextoCelda(0, 2), "07");
  EXPECT_EQ(m.TextoCelda(1, 16), "D9");  // byte 31: 217
  EXPECT_EQ(hd->Disco().LeeByte(0), 0x55);
  // A damaged record: its message, and a blank grid.
  imagen[hd->Disco().DesplazamientoSector(0, 1, 0)] = 0;
  FCarpeta.Escribe("hd.dat", imagen);
  EXPECT_EQ(m.LeeSector(0, 1, 0), "Disco corrupto.");
  EXPECT_EQ(m.TextoCelda(0, 1), "");
  // A closed map is forgotten and made anew.
  FVentanas->FMapa->Cierra();
  EXPECT_FALSE(VentanaVigilada<TVentanaElemento>(hd->FMapa));
  Elige(hd, "&Contenido disco duro");
  // The count covers both maps: the closed one and its replacement.
  EXPECT_EQ(FVentanas->FVentanasCreadas, 2);
}
}  // namespace
