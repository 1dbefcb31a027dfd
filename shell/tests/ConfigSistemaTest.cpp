/*
 * Checks the logic behind two settings dialogs without opening a window. TConfigSistema is filled
 * from Entorno, takes typed text through Escribe, checks a field in Sale or all of them in Acepta,
 * and hands the values back in Entrega. A wrong field is replaced by a valid value and reported in
 * a box, which FAvisos records. The second fixture covers the directory rows, which are accepted
 * together or not at all.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Avisos.h"
#include "CarpetaPrueba.h"
#include "DefectosSistema.h"
#include "ConfigSistema.h"
#include "Directorios.h"
#include "Entorno.h"

namespace {
using C = TCampoSistema;

class ConfigSistemaTest : public ::testing::Test {
protected:
  // The defaults matter to the tests: expected values such as 8 cylinders, 4 sectors, a memory of
  // 64 and a stack of 32 come from here unless a test overrides them.
  void SetUp() override {
    ReiniciaEntorno();
    DefectosSistema(Entorno);
  }
  // Copies Entorno as it is at the call, so a test has to change Entorno first.
  TConfigSistema Abierto(bool editable = true) {
    TConfigSistema c(editable);
    c.Rellena(Entorno);
    return c;
  }
  GuionAvisos FAvisos;
};

TEST_F(ConfigSistemaTest, FillsFromEntornoWithTheReadOuts) {
  Entorno.FLatenciaRafaga = 7;
  Entorno.FRetardoHardware = 5;
  Entorno.FTamBloque = 16;
  Entorno.FNumBloques = 64;
  Entorno.FCaras = 4;
  Entorno.FBytesPorSector = 512;
  // The display latency is 7 + 5 = 12. The cache holds 16 * 64 = 1024 bytes net; 4 bits address a
  // byte in the block and 6 the block, which leaves 32 - 4 - 6 = 22 for the tag. The gross
  // capacity adds 3 bytes per block: 19 * 64 = 1216.
  auto c = Abierto();
  EXPECT_EQ(c.Texto(C::LatenciaRafaga), "7");
  EXPECT_EQ(c.Texto(C::LatenciaTeclado), "7");
  EXPECT_EQ(c.Texto(C::LatenciaPantalla), "12");
  EXPECT_EQ(c.Texto(C::CapacidadNetaCache), "1024 bytes");
  EXPECT_EQ(c.Texto(C::RestoCache), "4 bits");
  EXPECT_EQ(c.Texto(C::ConjuntoCache), "6 bits");
  EXPECT_EQ(c.Texto(C::MarcaCache), "22 bits");
  EXPECT_EQ(c.Texto(C::CapacidadCache), std::to_string((16 + 3) * 64) + " bytes");
  // Faces, cylinders, sectors and bytes per sector multiplied: 4 * 8 * 4 * 512 = 65536.
  EXPECT_EQ(c.Texto(C::TamDisco), std::to_string(4 * 8 * 4 * 512));
  EXPECT_EQ(c.Texto(C::FicheroDisco), "hd.dat");
  EXPECT_EQ(c.Texto(C::CiclosIrq), "1");
  EXPECT_TRUE(FAvisos->FCajas.empty());

  // A size or count off its list is ignored: the combo shows "32".
  Entorno.FTamBloque = 48;
  Entorno.FNumBloques = 2048;
  auto d = Abierto();
  EXPECT_EQ(d.Texto(C::TamBloque), "32");
  EXPECT_EQ(d.Texto(C::NumBloques), "32");
  // 32 * 32, so the read-out follows what the combos show and not the ignored 48 and 2048.
  EXPECT_EQ(d.Texto(C::CapacidadNetaCache), "1024 bytes");
}

TEST_F(ConfigSistemaTest, EachExitCheckAcceptsCorrectsAndSaysWhy) {
  const std::string mal = " no es un valor correcto.";
  // Text that is no number beeps and is quoted in the message; a number out of range or off its
  // list does not beep. The range is tested before the list: 5 faces gives the range message, 3
  // faces is quoted. Empty text counts as 0, which the timer accepts and the block size refuses,
  // while an empty sector size turns into 256 without a box.
  struct {
    TCampoSistema campo;
    const char* escrito;
    const char* queda;
    std::string mensaje;  // empty: accepted
    bool beep;
  } casos[] = {
      {C::CiclosIrq, "20", "20", "", false},
      {C::CiclosIrq, "21", "1", "Valor fuera de rango [0..20]", false},
      {C::CiclosIrq, "", "0", "", false},
      {C::CiclosIrq, "2a", "1", "2a" + mal, true},
      {C::TamBloque, "64", "64", "", false},
      {C::TamBloque, "48", "32", "48" + mal, false},
      {C::TamBloque, "x", "32", "x" + mal, true},
      {C::TamBloque, "", "32", "0" + mal, false},
      {C::NumBloques, "1024", "1024", "", false},
      {C::NumBloques, "16", "32", "16" + mal, false},
      {C::TamMemoria, "4000", "4000", "", false},
      {C::TamMemoria, "0", "64", "Valor fuera de rango [1..4000]", false},
      {C::TamMemoria, "-5", "64", "-5" + mal, true},
      {C::TamMemoria, "99999999999", "64", "Valor fuera de rango [1..4000]", false},
      {C::TamPila, "64", "64", "", false},
      {C::TamPila, "128", "32", "Valor fuera de rango [0..64]", false},
      {C::LatenciaMemoria, "1", "15", "Valor fuera de rango [2..30]", false},
      {C::LatenciaRafaga, "21", "10", "Valor fuera de rango [2..20]", false},
      {C::Caras, "4", "4", "", false},
      {C::Caras, "3", "2", "3" + mal, false},
      {C::Caras, "5", "2", "Valor fuera de rango [2..4]", false},
      {C::Cilindros, "41", "8", "Valor fuera de rango [2..40]", false},
      {C::Sectores, "1", "4", "Valor fuera de rango [2..8]", false},
      {C::BytesPorSector, "512", "512", "", false},
      {C::BytesPorSector, "300", "256", "300" + mal, false},
      {C::BytesPorSector, "8192", "256", "Valor fuera de rango [2..4096]", false},
      {C::BytesPorSector, "", "256", "", false},
      {C::RetardoVideo, "101", "0", "Valor fuera de rango [0..100]", false},
      // The disk's timings take back what they held when the dialog opened.
      {C::LatenciaDisco, "25", "25", "", false},
      {C::LatenciaDisco, "2.5", "10", "2.5" + mal, true},
      {C::Transferencia, "4294967296", "50", "4294967296" + mal, true},
      {C::Posicionamiento, "", "0", "", false},
      // No check of its own.
      {C::FicheroDisco, "", "", "", false},
  };
  for (auto& k : casos) {
    // A new object for each case, because limits depend on other fields: the upper limit of the
    // stack is 64 here only because the memory is 64.
    auto c = Abierto();
    FAvisos->FCajas.clear();
    FAvisos->FBeeps = 0;
    c.Escribe(k.campo, k.escrito);
    const bool ok = c.Sale(k.campo);
    const auto donde = ::testing::Message() << static_cast<int>(k.campo) << " '" << k.escrito << "'";
    // The return value, Error() and the presence of a box have to agree. A corrected field still
    // counts as failed, although its text is valid by now.
    EXPECT_EQ(ok, k.mensaje.empty()) << donde;
    EXPECT_EQ(c.Error(), !ok) << donde;
    EXPECT_EQ(c.Texto(k.campo), k.queda) << donde;
    std::vector<std::string> cajas;
    if (!k.mensaje.empty()) cajas.push_back(k.mensaje);
    EXPECT_EQ(FAvisos->Textos(), cajas) << donde;
    for (auto& caja : FAvisos->FCajas) EXPECT_EQ(caja.tipo, TipoAviso::Error) << donde;
    EXPECT_EQ(FAvisos->FBeeps, k.beep ? 1 : 0) << donde;
  }
}

TEST_F(ConfigSistemaTest, ChecksRefreshTheReadOutsTheyFeed) {
  // The video delay is 0 at first, so the display latency equals the burst latency until a delay
  // is typed.
  auto c = Abierto();
  c.Escribe(C::LatenciaRafaga, "12");
  c.Sale(C::LatenciaRafaga);
  EXPECT_EQ(c.Texto(C::LatenciaTeclado), "12");
  EXPECT_EQ(c.Texto(C::LatenciaPantalla), "12");
  // 50 is outside 2 to 20 and becomes 10; the read-outs must be computed from that 10 and not from
  // the typed 50.
  c.Escribe(C::LatenciaRafaga, "50");
  c.Sale(C::LatenciaRafaga);
  EXPECT_EQ(c.Texto(C::LatenciaPantalla), "10");  // after the correction

  // The video delay refreshes while it is typed; emptied it shows "0", selected.
  EXPECT_FALSE(c.TecleaRetardo("3"));
  EXPECT_EQ(c.Texto(C::LatenciaPantalla), "13");
  // Half-typed text that is no number leaves the last good read-out, 10 + 3 = 13, and gives no
  // beep.
  EXPECT_FALSE(c.TecleaRetardo("3x"));
  EXPECT_EQ(c.Texto(C::LatenciaPantalla), "13");
  // True tells the caller that the text was replaced.
  EXPECT_TRUE(c.TecleaRetardo(""));
  EXPECT_EQ(c.Texto(C::RetardoVideo), "0");
  EXPECT_EQ(c.Texto(C::LatenciaPantalla), "10");

  c.Escribe(C::TamBloque, "16");
  c.Sale(C::TamBloque);
  c.Escribe(C::NumBloques, "64");
  c.Sale(C::NumBloques);
  EXPECT_EQ(c.Texto(C::CapacidadNetaCache), "1024 bytes");
  c.Escribe(C::Caras, "3");
  c.Sale(C::Caras);
  // The refused 3 faces became 2, so the size is 2 * 8 * 4 * 256 = 16384.
  EXPECT_EQ(c.Texto(C::TamDisco), std::to_string(2 * 8 * 4 * 256));
  c.Escribe(C::Cilindros, "40");
  c.Sale(C::Cilindros);
  EXPECT_EQ(c.Texto(C::TamDisco), std::to_string(2 * 40 * 4 * 256));
  EXPECT_TRUE(FAvisos->FBeeps == 0);
}

TEST_F(ConfigSistemaTest, OkRunsEveryCheckInOrderThenTheMemoryTest) {
  // The four wrong fields lie in different parts of the dialog, so the list of messages shows the
  // order of the checks.
  auto c = Abierto();
  c.Escribe(C::CiclosIrq, "30");
  c.Escribe(C::TamPila, "128");
  c.Escribe(C::Caras, "3");
  c.Escribe(C::LatenciaDisco, "z");
  // Corrected fields do not stop OK: after the corrections the stack of 32 fits the memory of 64.
  EXPECT_TRUE(c.Acepta());
  EXPECT_EQ(FAvisos->Textos(), (std::vector<std::string>{"Valor fuera de rango [0..20]", "Valor fuera de rango [0..64]",
                                                         "3 no es un valor correcto.", "z no es un valor correcto."}));
  EXPECT_EQ(c.Texto(C::CiclosIrq), "1");
  EXPECT_EQ(c.Texto(C::TamPila), "32");
  EXPECT_EQ(c.Texto(C::LatenciaDisco), "10");

  // A failed exit check does not let the other fields through unchecked.
  FAvisos->FCajas.clear();
  c.Escribe(C::Sectores, "9");
  EXPECT_FALSE(c.Sale(C::Sectores));
  c.Escribe(C::Cilindros, "99");
  // The sectors were already corrected when their field was left, so Acepta adds only the message
  // about the cylinders.
  EXPECT_TRUE(c.Acepta());
  EXPECT_EQ(FAvisos->Textos(),
            (std::vector<std::string>{"Valor fuera de rango [2..8]", "Valor fuera de rango [2..40]"}));

  // A stack corrected to 32 over a memory of 16 keeps the dialog open.
  FAvisos->FCajas.clear();
  c.Escribe(C::TamMemoria, "16");
  // The memory is checked before the stack, so the stack's limit is already 16 and 20 is refused.
  // The correction to 32 is still larger than the memory, which only the final memory test
  // notices.
  c.Escribe(C::TamPila, "20");
  EXPECT_FALSE(c.Acepta());
  EXPECT_EQ(FAvisos->Textos(),
            (std::vector<std::string>{"Valor fuera de rango [0..16]", "La configuracion de memoria no es correcta."}));
  FAvisos->FCajas.clear();
  // A stack as large as the memory is allowed.
  c.Escribe(C::TamPila, "16");
  EXPECT_TRUE(c.Acepta());
  EXPECT_TRUE(FAvisos->FCajas.empty());
}

TEST_F(ConfigSistemaTest, OkHandsBackEveryValueAndTheDerivedLatencies) {
  auto c = Abierto();
  struct {
    TCampoSistema campo;
    const char* texto;
  } escritos[] = {{C::LatenciaRafaga, "12"},  {C::RetardoVideo, "30"},   {C::TamMemoria, "128"},
                  {C::TamPila, "16"},         {C::LatenciaMemoria, "4"}, {C::TamBloque, "8"},
                  {C::NumBloques, "512"},     {C::CiclosIrq, "20"},      {C::Caras, "4"},
                  {C::Cilindros, "3"},        {C::Sectores, "2"},        {C::BytesPorSector, "4096"},
                  {C::FicheroDisco, "d.img"}, {C::LatenciaDisco, "1"},   {C::Transferencia, "2"},
                  {C::Posicionamiento, "3"}};
  // No field is left through Sale, so Acepta alone has to check the values and bring the derived
  // latencies up to date.
  for (auto& e : escritos) c.Escribe(e.campo, e.texto);
  c.Escribe(C::LatenciaPantalla, "999");  // a read-out takes nothing
  ASSERT_TRUE(c.Acepta());
  // A fresh object, so the values compared below do not come from the Entorno that filled the
  // dialog.
  TEntorno e;
  c.Entrega(e);
  EXPECT_EQ(e.FLatenciaRafaga, 12);
  EXPECT_EQ(e.FRetardoHardware, 30);
  // Burst latency plus video delay, 12 + 30, and not the 999 written into the read-out.
  EXPECT_EQ(e.FLatenciaPantalla, 42);
  EXPECT_EQ(e.FLatenciaTeclado, 12);
  EXPECT_EQ(e.FTamMemoria, 128);
  EXPECT_EQ(e.FTamPila, 16);
  EXPECT_EQ(e.FLatenciaMemoria, 4);
  EXPECT_EQ(e.FTamBloque, 8);
  EXPECT_EQ(e.FNumBloques, 512);
  EXPECT_EQ(e.FCiclosIrq, 20);
  EXPECT_EQ(e.FCaras, 4);
  EXPECT_EQ(e.FCilindros, 3);
  EXPECT_EQ(e.FSectores, 2);
  EXPECT_EQ(e.FBytesPorSector, 4096);
  EXPECT_EQ(e.FFicheroDisco, "d.img");
  EXPECT_EQ(e.FLatenciaDisco, 1);
  EXPECT_EQ(e.FTransferenciaDisco, 2);
  EXPECT_EQ(e.FPosicionamientoDisco, 3);
}

TEST_F(ConfigSistemaTest, ReadOnlyOkChecksOnlyTheTimer) {
  // A stack larger than the memory can come from a settings file that lacks
  // its key; with a program loaded it cannot be mended, and does not stop OK.
  Entorno.FTamMemoria = 16;
  auto c = Abierto(false);
  c.Escribe(C::CiclosIrq, "25");
  // Only the timer is corrected, from 25 to 1. The default stack of 32 over a memory of 16 would
  // fail the memory test of an editable dialog, as in the test of OK above.
  EXPECT_TRUE(c.Acepta());
  EXPECT_EQ(FAvisos->Textos(), std::vector<std::string>{"Valor fuera de rango [0..20]"});
  TEntorno e;
  // Entrega hands over the locked fields too, unchanged.
  c.Entrega(e);
  EXPECT_EQ(e.FTamPila, 32);
  EXPECT_EQ(e.FTamMemoria, 16);
  EXPECT_EQ(e.FCiclosIrq, 1);
}

TEST_F(ConfigSistemaTest, ReadOnlyLeavesOnlyTheTimerEditable) {
  for (bool editable : {true, false}) {
    TConfigSistema c(editable);
    for (size_t i = 0; i < TConfigSistema::kCampos; ++i) {
      // The loop relies on the fields being numbered from 0 without gaps up to kCampos.
      const auto campo = static_cast<TCampoSistema>(i);
      const bool esperado = !TConfigSistema::EsLectura(campo) && (editable || campo == C::CiclosIrq);
      EXPECT_EQ(c.Editable(campo), esperado) << i << " editable " << editable;
    }
  }
  // The loop takes its expected value from EsLectura itself, so these two lines fix one answer of
  // each kind independently.
  EXPECT_TRUE(TConfigSistema::EsLectura(C::TamDisco));
  EXPECT_FALSE(TConfigSistema::EsLectura(C::FicheroDisco));
}

class DirectoriosTest : public ::testing::Test {
protected:
  void SetUp() override {
    ReiniciaEntorno();
    for (const char* d : {"t", "d", "a", "m", "x"}) std::filesystem::create_directory(FDir + d);
    // The rows differ on purpose: some lack the final slash, one already has it and one takes a
    // detour through "..", yet all name existing directories.
    FTextos = {FDir + "t", FDir + "d/", FDir + "a", FDir + "m/../m", FDir + "x"};
  }
  CarpetaPrueba FCarpeta{"kesu_directorios"};
  const std::string FDir = FCarpeta.Dir();
  GuionAvisos FAvisos;
  TDirectoriosSesion FTextos;
};

TEST_F(DirectoriosTest, AcceptedDirectoriesAreAbsoluteWithAFinalSlash) {
  Entorno.FDirDatos = "/antes/";
  // An empty optional means that all rows were accepted; otherwise it holds the index of the
  // refused row.
  EXPECT_EQ(AceptaDirectorios(FTextos, Entorno), std::nullopt);
  EXPECT_EQ(LeeDirectorios(Entorno),
            (TDirectoriosSesion{FDir + "t/", FDir + "d/", FDir + "a/", FDir + "m/", FDir + "x/"}));
  EXPECT_TRUE(FAvisos->FCajas.empty());

  // Relative to the current directory.
  auto antes = std::filesystem::current_path();
  // The working directory belongs to the whole process, so it is put back before the test ends.
  // EXPECT is used in between because a failing ASSERT would return without restoring it.
  std::filesystem::current_path(FDir);
  FTextos[1] = "d";
  EXPECT_EQ(AceptaDirectorios(FTextos, Entorno), std::nullopt);
  std::filesystem::current_path(antes);
  EXPECT_EQ(Entorno.FDirDatos, FDir + "d/");
}

TEST_F(DirectoriosTest, TheFirstBlankOrMissingRowIsRefusedAndNothingChanges) {
  Entorno.FDirTemporal = "/antes/";
  // One case for each kind of bad row: empty, only blanks, a missing path, and a path that exists
  // but is a plain file.
  struct {
    size_t fila;
    std::string texto;
  } casos[] = {{0, ""}, {2, "   "}, {4, FDir + "no_existe"}, {1, FDir + "t/fichero"}};
  std::ofstream(FDir + "t/fichero") << "";
  for (auto& k : casos) {
    auto textos = FTextos;
    textos[k.fila] = k.texto;
    // Except when row 4 is the case itself, a second bad row follows the first; the returned index
    // and the single box show that checking stops at the first.
    textos[4] = k.fila == 4 ? k.texto : "";  // a later bad row is not reached
    FAvisos->FCajas.clear();
    EXPECT_EQ(AceptaDirectorios(textos, Entorno), k.fila) << k.texto;
    EXPECT_EQ(FAvisos->Textos(), std::vector<std::string>{"Directorio incorrecto : " + k.texto});
    // In the last three cases valid rows come before the bad one, and the old value must still
    // stand: nothing is stored until every row has passed.
    EXPECT_EQ(Entorno.FDirTemporal, "/antes/");
  }
}

}  // namespace
