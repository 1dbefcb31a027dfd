/*
 * Drives the disk controller through its registers and checks its phases, cycle counts, interrupt
 * line and image file. A test sets cylinder, head and sector, writes a command to the status
 * register and steps the controller. Positioning comes first; a read then transfers the sector and
 * hands out 128 half-words, while a write takes in 128 half-words and then transfers them. The
 * settings live in the global Entorno and have to be in place before the step that uses them.
 */
#include "ESKHD.h"

#include <gtest/gtest.h>

#include "Avisos.h"
#include "../../orgsim/tests/Dobles.h"
#include "CarpetaPrueba.h"
#include "MontajeDispositivo.h"
#include "VentanasSistema.h"

namespace {
const ConfDispositivo kConfHD{"KHD", 5, 16, 5, 2};

// FHD is a pointer so that the controller can be built in the constructor body, after the settings
// it reads, and rebuilt by a test on an altered image. As the last member it is destroyed first,
// while the folder and the scripted windows still exist.
class ESKHDTest : public ::testing::Test {
protected:
  ESKHDTest() {
    ReiniciaEntorno();
    Entorno.FDirDatos = FCarpeta.Dir();
    Entorno.FFicheroDisco = "hd.dat";
    // 8 cylinders, 2 heads and 4 sectors give 64 records. Each takes 272 bytes in the file, 16
    // ahead of the 256 of data, so the image has 10 + 64 * 272 = 17418 bytes.
    Entorno.FCilindros = 8;
    Entorno.FCaras = 2;
    Entorno.FSectores = 4;
    Entorno.FBytesPorSector = 256;
    Entorno.FLatenciaDisco = 1;
    Entorno.FPosicionamientoDisco = 3;
    Entorno.FTransferenciaDisco = 2;
    FHD = std::make_unique<MontajeDispositivo<TESKHD>>(kConfHD);
  }
  MontajeDispositivo<TESKHD>& HD() { return *FHD; }
  // Goes through the bus like a program's read, so it also acknowledges IRQ5; looking at
  // FRegEstado does not.
  uint32_t Estado() { return HD().Lee(TESKHD::kRegEstado); }
  bool IRQ5() { return HD().Salida(2) == 1; }
  void Direccion(uint8_t cilindro, uint8_t cabeza, uint8_t sector) {
    HD().Escribe(TESKHD::kRegCilindro, cilindro);
    HD().Escribe(TESKHD::kRegCabeza, cabeza);
    HD().Escribe(TESKHD::kRegSector, sector);
  }
  // Cycles of the simulator until the controller leaves its state.
  int Avanza() {
    const uint8_t fase = HD()->FFase;
    int n = 0;
    // The limit ends the loop if the phase never changes; the result is then 1000, which matches
    // no expected count.
    while (HD()->FFase == fase && n < 1000) {
      HD()->Avanza();
      ++n;
    }
    return n;
  }
  // A whole sector written through the data register, bytes base, base + 1, ...
  void EscribeSector(uint8_t c, uint8_t h, uint8_t s, uint8_t base) {
    Direccion(c, h, s);
    HD().Escribe(TESKHD::kRegEstado, TESKHD::kEscribirSector);
    EXPECT_EQ(Avanza(), 3);
    EXPECT_EQ(Estado(), TESKHD::kPeticionDatos);
    // The even byte goes in the high half: base 0x10 starts with 0x1011. The casts wrap the
    // pattern at 256, and the 128th word starts the transfer without a further command.
    for (int i = 0; i < 256; i += 2) HD().Escribe(TESKHD::kRegDatos, uint8_t(base + i) << 8 | uint8_t(base + i + 1), 1);
    EXPECT_EQ(HD()->FFase, TESKHD::TransfiriendoEscritura);
  }
  std::string SectorEnFichero(int c, int h, int s) {
    // Heads vary fastest, then sectors, then cylinders: (1, 1, 2) is record (1 * 4 + 2) * 2 + 1 =
    // 13, at byte 10 + 272 * 13 = 3546, and its data begins 16 bytes later, at 3562.
    return FCarpeta.Lee("hd.dat").substr(10 + 272 * ((c * 4 + s) * 2 + h) + 16, 256);
  }
  static std::string Patron(uint8_t base) {
    std::string r;
    for (int i = 0; i < 256; ++i) r += char(uint8_t(base + i));
    return r;
  }

  CarpetaPrueba FCarpeta;
  GuionAvisos FAvisos;
  GuionVentanasSistema FVentanas;
  std::unique_ptr<MontajeDispositivo<TESKHD>> FHD;
};

TEST_F(ESKHDTest, CreaLaImagenQueFaltaConLaGeometriaConfigurada) {
  EXPECT_EQ(FCarpeta.Lee("hd.dat").size(), 17418u);
  EXPECT_EQ(FVentanas->FProgresos.size(), 1u);
  EXPECT_EQ(HD()->Disco().Nombre(), FCarpeta.Dir() + "hd.dat");
  EXPECT_EQ(HD()->FFase, TESKHD::Reposo);
  EXPECT_EQ(HD()->FPosicionamiento, 3);
  EXPECT_EQ(HD()->FTransferencia, 2);
  Entorno.FDirDatos = FCarpeta.Dir() + "falta/";
  EXPECT_EQ(TextoDeError<EFalloUsuario>([] { MontajeDispositivo<TESKHD> otro(kConfHD); }),
            "No se ha encontrado el disco duro");
}

TEST_F(ESKHDTest, EscrituraYLecturaDeUnSectorComoLasVeElPrograma) {
  EscribeSector(1, 1, 2, 0x10);
  EXPECT_EQ(Estado(), 0u);  // the data request is over; the transfer runs without busy
  EXPECT_FALSE(IRQ5());
  EXPECT_EQ(Avanza(), 2);
  EXPECT_EQ(HD()->FFase, TESKHD::Reposo);
  EXPECT_TRUE(IRQ5());
  EXPECT_TRUE(HD().SalidaActiva(2));
  EXPECT_EQ(SectorEnFichero(1, 1, 2), Patron(0x10));
  EXPECT_EQ(Estado(), 0u);
  EXPECT_FALSE(IRQ5());  // acknowledged by the status read

  Direccion(1, 1, 2);
  HD().Escribe(TESKHD::kRegEstado, TESKHD::kLeerSector);
  EXPECT_EQ(Estado(), 0xFFFFFF80u);  // busy, as a signed byte
  EXPECT_EQ(Avanza(), 3);
  EXPECT_EQ(HD()->FFase, TESKHD::TransfiriendoLectura);
  EXPECT_EQ(Estado(), 0xFFFFFF80u);
  EXPECT_EQ(Avanza(), 2);
  EXPECT_TRUE(IRQ5());
  EXPECT_EQ(HD()->FRegDatos, 0x1011);
  EXPECT_EQ(HD()->FRegEstado, TESKHD::kPeticionDatos);
  std::string leido;
  for (int i = 0; i < 128; ++i) {
    const uint32_t v = HD().Lee(TESKHD::kRegDatos, 1);
    EXPECT_EQ(HD()->GetOutputWire(1)->FBitsDatos, 16);
    leido += char(v >> 8);
    leido += char(v);
    // The data register is loaded one word ahead: the 127th read already brings in the last word
    // and clears the request, though that word is still to be taken.
    if (i == 126) {
      EXPECT_EQ(HD()->FRegEstado, 0);
    }
  }
  EXPECT_EQ(leido, Patron(0x10));
  EXPECT_EQ(HD()->FFase, TESKHD::Reposo);
  EXPECT_EQ(HD().Lee(TESKHD::kRegDatos, 1), 0x0E0Fu);  // the last two again
}

TEST_F(ESKHDTest, DosEscriturasSeguidasYUnaLecturaDetrasCompletanConSusTiempos) {
  EscribeSector(1, 0, 0, 1);
  EXPECT_EQ(Avanza(), 2);
  EscribeSector(0, 0, 2, 2);
  EXPECT_EQ(Avanza(), 2);
  Direccion(1, 0, 0);
  HD().Escribe(TESKHD::kRegEstado, TESKHD::kLeerSector);
  EXPECT_EQ(Avanza(), 3);
  EXPECT_EQ(Avanza(), 2);
  EXPECT_EQ(HD()->FRegDatos, 0x0102);
  EXPECT_EQ(SectorEnFichero(1, 0, 0), Patron(1));
  EXPECT_EQ(SectorEnFichero(0, 0, 2), Patron(2));
}

TEST_F(ESKHDTest, ElSectorSeFijaAlAceptarElComandoYUnComandoNuevoEscribeElPendiente) {
  Direccion(2, 1, 3);
  HD().Escribe(TESKHD::kRegEstado, TESKHD::kEscribirSector);
  Avanza();
  // Not busy while it asks for data: the registers can change meanwhile.
  Direccion(0, 0, 0);
  for (int i = 0; i < 256; i += 2) HD().Escribe(TESKHD::kRegDatos, 0x5AA5, 1);
  // A new command before the write transfer ends: the sector still goes to its place.
  HD().Escribe(TESKHD::kRegEstado, TESKHD::kLeerSector);
  std::string esperado;
  for (int i = 0; i < 128; ++i) esperado += "\x5A\xA5";
  // The transfer was never stepped: accepting the read command is what put the sector in the file,
  // at the address held since the write command.
  EXPECT_EQ(SectorEnFichero(2, 1, 3), esperado);
  EXPECT_EQ(SectorEnFichero(0, 0, 0), std::string(256, '\0'));
  EXPECT_EQ(HD()->FFase, TESKHD::Posicionando);
  Avanza();
  Avanza();
  EXPECT_EQ(HD()->FRegDatos, 0);  // sector (0, 0, 0)
}

TEST_F(ESKHDTest, ComandosYAccesosRechazados) {
  EXPECT_EQ(TextoDeError<EFalloUsuario>([&] { HD().Escribe(TESKHD::kRegEstado, 0x40); }),
            "Comando desconocido en el Controlador de Disco Duro");
  EXPECT_EQ(HD()->FRegEstado, 0x40);
  struct Caso {
    uint8_t c, h, s;
  };
  // The first three each go one past the end of a single coordinate: sectors run from 0 to 3,
  // cylinders from 0 to 7, heads from 0 to 1.
  for (Caso k : {Caso{0, 0, 4}, Caso{8, 0, 0}, Caso{0, 2, 0}, Caso{255, 255, 255}}) {
    Direccion(k.c, k.h, k.s);
    EXPECT_EQ(TextoDeError<EFalloUsuario>([&] { HD().Escribe(TESKHD::kRegEstado, TESKHD::kLeerSector); }),
              "Error de direccionamiento en el Controlador de Disco Duro");
    EXPECT_EQ(HD()->FRegEstado, TESKHD::kErrorDireccion);
  }
  // The highest valid address, so the command is accepted; the busy controller then refuses the
  // accesses below without leaving its phase.
  Direccion(7, 1, 3);
  HD().Escribe(TESKHD::kRegEstado, TESKHD::kLeerSector);
  for (auto [direccion, escribe] : {std::pair{TESKHD::kRegEstado, true},
                                    {TESKHD::kRegSector, true},
                                    {TESKHD::kRegDatos, false},
                                    {TESKHD::kRegCabeza, false}})
    EXPECT_EQ(TextoDeError<EFalloUsuario>([&] { HD().Accede(escribe, direccion, 0, 0x20); }),
              "Acceso invalido al Controlador de Disco Duro");
  EXPECT_EQ(HD()->FFase, TESKHD::Posicionando);
}

TEST_F(ESKHDTest, UnRegistroDesconocidoEsUnFalloInterno) {
  EXPECT_EQ(TextoDeError<EFalloInterno>([&] { HD().Lee(0xFFFF91F1); }), "Registro desconocido en KHD");
}

TEST_F(ESKHDTest, LatenciasCeroValenUno) {
  // The controller was built with 3 and 2 cycles; the new values rule the next command without a
  // reset, and zero counts as one cycle.
  Entorno.FLatenciaDisco = 0;
  Entorno.FPosicionamientoDisco = 0;
  Entorno.FTransferenciaDisco = 0;
  int n = 0;
  HD().Accede(true, TESKHD::kRegSector, 0, 1, &n);
  EXPECT_EQ(n, 1);
  HD().Escribe(TESKHD::kRegEstado, TESKHD::kLeerSector);
  EXPECT_EQ(Avanza(), 1);
  EXPECT_EQ(Avanza(), 1);
  EXPECT_EQ(HD()->FFase, TESKHD::DatosListos);
}

TEST_F(ESKHDTest, UnRegistroSinMarcaDetieneLaLectura) {
  FHD.reset();
  std::string f = FCarpeta.Lee("hd.dat");
  f[10 + 272 * 1] = 0;  // cylinder 0, sector 0, face 1
  FCarpeta.Escribe("hd.dat", f);
  FHD = std::make_unique<MontajeDispositivo<TESKHD>>(kConfHD);
  Direccion(0, 1, 0);
  HD().Escribe(TESKHD::kRegEstado, TESKHD::kLeerSector);
  // Positioning does not look at the record's first byte, its mark; the error comes out in the
  // transfer that follows.
  Avanza();
  EXPECT_EQ(TextoDeError<EFalloUsuario>([&] { Avanza(); }), "Disco corrupto.");
}

TEST_F(ESKHDTest, ResetVuelveAlReposoConLasCuentasDeLosAjustes) {
  Direccion(1, 1, 1);
  HD().Escribe(TESKHD::kRegEstado, TESKHD::kLeerSector);
  HD()->Avanza();
  Entorno.FPosicionamientoDisco = 9;
  HD()->Reset();
  EXPECT_EQ(HD()->FFase, TESKHD::Reposo);
  EXPECT_EQ(HD()->FRegEstado + HD()->FRegSector + HD()->FRegCilindro + HD()->FRegCabeza + HD()->FRegDatos, 0);
  EXPECT_EQ(HD()->FPosicionamiento, 9);
  EXPECT_FALSE(HD()->FActivo);
  HD()->ShowPopup(0, 0, 0);
  ASSERT_TRUE(HD().FVentana.FUltimoMenu);
  EXPECT_EQ(HD().FVentana.FUltimoMenu->Name, "MiElemPopUp_HD");
  EXPECT_EQ(HD().FVentana.FUltimoMenu->Items[3].Name, "miNotif_KHD");
}
}  // namespace
