/*
 * Checks how the two settings in Entorno select a configuration and when its .rd, .uc and .ani
 * files are written. The functions under test take no arguments, so the tests steer them through
 * Entorno and then look at the scratch directory FDir. Some tests plant, enlarge or delete files
 * first, so that a rewritten file can be told from one left alone.
 */
#include "Configuraciones.h"

#include "FicherosPrueba.h"

namespace {

using ConfiguracionesTest = DirectorioDatos;

TEST_F(ConfiguracionesTest, RutaSegunCicloYUnidad) {
  struct Caso {
    Flag cicloLargo, cableada;
    const char* base;
  };
  const Caso casos[] = {{0, 1, "FicCCCab"}, {0, 0, "FicCCMpr"}, {1, 1, "FicCLCab"}, {1, 0, "FicCLMpr"},
                        {1, 2, ""},         {2, 1, ""},         {2, 0, ""}};
  for (const auto& c : casos) {
    Entorno.FCicloLargo = c.cicloLargo;
    Entorno.FCableada = c.cableada;
    EXPECT_EQ(RutaConfiguracion(), Entorno.FDirDatos + c.base) << int(c.cicloLargo) << "," << int(c.cableada);
  }
}

TEST_F(ConfiguracionesTest, CreaLosFicherosDeLaSeleccionada) {
  for (Flag ciclo : {1, 0}) {
    Entorno.FCicloLargo = ciclo;
    Entorno.FCableada = 1;
    CreaFicherosConfiguracion();
    // Files pile up between rounds: the long cycle leaves 3, and the short cycle after it adds 3
    // more to make 6.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(FDir), {}), ciclo ? 3 : 6);
    for (const char* ext : {".rd", ".uc", ".ani"})
      EXPECT_TRUE(std::filesystem::exists(RutaConfiguracion() + ext)) << RutaConfiguracion() << ext;
  }
}

TEST_F(ConfiguracionesTest, OtroValorNoEscribeNada) {
  Entorno.FCicloLargo = 1;
  Entorno.FCableada = 2;
  CreaFicherosConfiguracion();
  EXPECT_TRUE(std::filesystem::is_empty(FDir));
}

TEST_F(ConfiguracionesTest, ReescribeSoloLaQueLeFaltaUnFichero) {
  CreaConfiguracionesQueFaltan();
  const std::string rd = Lee("FicCLCab.rd");
  EXPECT_EQ(rd.size(), 67320u);
  EXPECT_EQ(Tam("FicCCCab.rd"), 79560u);
  // Only the animation file missing: all three files of that configuration are
  // written again, and no other file.
  Escribe("FicCCCab.rd", "otra");
  Escribe("FicCLCab.rd", "cambiado");
  Escribe("FicCLCab.uc", "cambiado");
  std::filesystem::remove(Ruta("FicCLCab.ani"));
  CreaConfiguracionesQueFaltan();
  EXPECT_EQ(Lee("FicCLCab.rd"), rd);
  // 21216 bytes are 52 records of 408, and 2700 are 135 records of 20.
  EXPECT_EQ(Tam("FicCLCab.uc"), 21216u);
  EXPECT_EQ(Tam("FicCLCab.ani"), 2700u);
  EXPECT_EQ(Lee("FicCCCab.rd"), "otra");
  // All present: nothing is touched, whatever the files hold.
  Escribe("FicCLCab.rd", "cambiado");
  CreaConfiguracionesQueFaltan();
  EXPECT_EQ(Lee("FicCLCab.rd"), "cambiado");
}

TEST_F(ConfiguracionesTest, UnFicheroMayorSeVacia) {
  // The planted file is longer than the 67320 bytes written, so a writer that did not truncate
  // would leave the size at 100000.
  Escribe("FicCLCab.rd", std::string(100000, 'x'));
  CreaConfiguracionCLCab();
  EXPECT_EQ(Tam("FicCLCab.rd"), 67320u);
}

TEST_F(ConfiguracionesTest, SinDirectorioDeDatosNoHayFicherosNiAvisos) {
  Entorno.FDirDatos = FDir + "/no/existe/";
  // Failure to open the files has to stay silent here: no exception, and nothing created in FDir.
  EXPECT_NO_THROW(CreaConfiguracionCLCab());
  EXPECT_NO_THROW(CreaConfiguracionesQueFaltan());
  EXPECT_TRUE(std::filesystem::is_empty(FDir));
}

}  // namespace
