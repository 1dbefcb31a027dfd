/*
 * Checks how pasrin::TFichIni reads and writes KESU.ini, with its message boxes answered by a
 * script instead of a user. KESU_CONFIG_DIR points it at a scratch folder, so the file can be
 * prepared, missing or inspected at will. The tests keep the object in an inner block, because the
 * question about saving belongs to its end: boxes and file text are looked at only after it is
 * gone. The cases are a missing file, a refusal at each of the two questions, and a file that
 * already exists.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Avisos.h"
#include "CarpetaPrueba.h"
#include "FichIniPasrin.h"
#include "Terminacion.h"

namespace {
class FichIniPasrin : public ::testing::Test {
protected:
  void SetUp() override { setenv("KESU_CONFIG_DIR", FDir.c_str(), 1); }
  void TearDown() override { unsetenv("KESU_CONFIG_DIR"); }
  // These members are built in the order declared: FDir is taken from FCarpeta and FRuta from
  // FDir, so moving one up would read a member not yet built.
  CarpetaPrueba FCarpeta{"kesu_ini_pasrin"};
  const std::string FDir = FCarpeta.Dir();
  const std::string FRuta = FDir + "KESU.ini";
  // Lives as long as the fixture, so it also catches a box shown while a TFichIni is being
  // destroyed.
  GuionAvisos avisos;
};
const std::string kFalta = "No existe el fichero de configuracion ";
const std::string kGuardar = "La configuración actual ha cambiado. ¿Desea guardar los cambios en ";
}  // namespace

TEST_F(FichIniPasrin, ANewFileAsksTwiceAndWritesItsOwnKeySet) {
  // The default directories are expected under the current directory, not under the folder that
  // holds KESU.ini.
  const std::string cwd = std::filesystem::current_path().string();
  {
    pasrin::TFichIni f("KESU.ini");
    EXPECT_TRUE(f.Nuevo());
    // A new file counts as changed before anything is read, and this is what brings the second
    // question.
    EXPECT_TRUE(f.Modificado());
    f.LeeConfiguracion();
    EXPECT_EQ(f.DirEjecutables(), cwd + "/dlxbin/");
    EXPECT_EQ(f.DirAyuda(), cwd + "/help/");
    EXPECT_EQ(f.DirTemporal(), cwd + "/tmp/");
    int32_t enteros[] = {f.TamMemoria(),      f.TamPila(),          f.LatenciaRafaga(), f.TamBloqueMemoria(),
                         f.LatenciaMemoria(), f.LatenciaPantalla(), f.NumBloques(),     f.TamBloque()};
    // Paired by position with the getters above: index 3 is TamBloqueMemoria, 64, and index 7 is
    // TamBloque, 4. The index printed on a failure tells which one is wrong.
    int32_t esperados[] = {64, 32, 10, 64, 15, 15, 32, 4};
    for (size_t i = 0; i < std::size(esperados); ++i) EXPECT_EQ(enteros[i], esperados[i]) << i;
    EXPECT_EQ(f.DLXint(), 0);
    EXPECT_EQ(f.CicloLargo(), 1);
    EXPECT_EQ(f.Cableada(), 1);
    TColor colores[] = {f.ColorDatosActivo(),     f.ColorControlActivo(), f.ColorDatosInactivo(),
                        f.ColorControlInactivo(), f.ColorCortocircuito(), f.ColorEtiqueta(),
                        f.ColorVentana()};
    TColor esperadosColor[] = {0x0000FF, 0x0000FF, 0xFF0000, 0xFF0000, 0x00FFFF, 0xFFFF00, 0x808080};
    for (size_t i = 0; i < std::size(colores); ++i) EXPECT_EQ(colores[i], esperadosColor[i]) << i;
  }
  // No answers are scripted, yet the file is written below: the script's own default accepts both
  // questions.
  EXPECT_EQ(avisos->Textos(),
            (std::vector<std::string>{kFalta + FRuta + ". Se tomarán valores por defecto.", kGuardar + FRuta + "?"}));
  const std::string t = LeeFichero(FRuta);
  // A piece that starts with its section header also fixes the order of the keys in it. The
  // directories are given without values, since these depend on where the test runs.
  for (const char* trozo :
       {"[Directorio]\ndirectorio_temporal=", "directorio_ejecutables_auxiliares=",
        "[Memoria Principal]\nTam_memoria=64\nTam_pila=32\nLatencia_rafaga=10\nTAm_bloque=64\nLatencia_memoria=15\n",
        "[Memoria Cache]\nNumBloques=32\nTamBloque=4\n",
        "[Procesador]\nTipo_procesador=SubDLX\nruta_datos=ciclo_largo\nunidad_control=cableada\n",
        "[Colores]\ncable_datos_activo=0000FF\ncable_control_activo=0000FF\ncable_datos_inactivo=FF0000\n"
        "cable_control_inactivo=FF0000\nCable_cortocircuitado=00FFFF\nEtiqueta_de_cable=FFFF00\nventana_elementos="
        "808080\n",
        "[Ficheros]\nFich1=*\nFich2=*\nFich3=*\nFich4=*\n"})
    EXPECT_NE(t.find(trozo), std::string::npos) << trozo;
  // Absent although LatenciaPantalla has a default of 15: a new file gets no [Pantalla] section
  // for it.
  for (const char* ausente : {"[Pantalla]", "Retardo_hardware", "[Teclado]", "[Disco duro]", "cable_bus_activo",
                              "[Temporizador del sistema]"})
    EXPECT_EQ(t.find(ausente), std::string::npos) << ausente;
}

TEST_F(FichIniPasrin, NoToEitherQuestion) {
  {
    // With this in place, refusing the defaults is seen as EProgramaTerminado thrown by the
    // constructor, and the test goes on.
    GuionTerminacion fin;
    avisos->FRespuestas = {RespuestaAviso::No};
    EXPECT_THROW(pasrin::TFichIni("KESU.ini"), EProgramaTerminado);
  }
  // Used up in order: yes to the default values, then no to saving them.
  avisos->FRespuestas = {RespuestaAviso::Si, RespuestaAviso::No};
  { pasrin::TFichIni("KESU.ini").LeeConfiguracion(); }
  // One box from the refused start and two from the second object; the script keeps them all.
  EXPECT_EQ(avisos->Textos().size(), 3u);
  EXPECT_FALSE(FCarpeta.Existe("KESU.ini"));
}

TEST_F(FichIniPasrin, AnExistingFileIsReadAsItStandsAndNeverChanged) {
  const std::string dentro = FCarpeta.Dir() + "reciente.s";
  // Fich1 has to name a file that exists: Fich2 names none and is left out of Ficheros(), as are
  // the two "*" entries.
  EscribeFichero(dentro, "");
  // Tam_memoria is not a number, several known keys are missing, and Latencia stands in two
  // sections with 40 and 12, so a lookup that ignored the section could give the wrong one.
  const std::string texto =
      "[Directorio]\ndirectorio_ejecutables_auxiliares=/opt/dlx\n"
      "[Memoria Principal]\nTam_pila=16\nTAm_bloque=128\nTam_memoria=x\n"
      "[Pantalla]\nLatencia=40\nRetardo_hardware=3\n"
      "[Memoria Cache]\nTamBloque=32\n"
      "[Teclado]\nLatencia=12\n"
      "[Colores]\ncable_bus_activo=123456\nventana_elementos=C0C0C0\n"
      "[Ficheros]\nFich1=" +
      dentro +
      "\nFich2=/no/existe.s\nFich3=*\nFich4=*\n"
      "[Propia]\nclave=valor\n";
  EscribeFichero(FRuta, texto);
  {
    pasrin::TFichIni f("KESU.ini");
    EXPECT_FALSE(f.Nuevo());
    EXPECT_FALSE(f.Modificado());
    f.LeeConfiguracion();
    // The final slash is added on reading; the file has "/opt/dlx".
    EXPECT_EQ(f.DirEjecutables(), "/opt/dlx/");
    EXPECT_EQ(f.TamPila(), 16);
    EXPECT_EQ(f.TamBloqueMemoria(), 128);
    EXPECT_EQ(f.TamMemoria(), 64);  // not a number: the default, after its box
    EXPECT_EQ(f.LatenciaPantalla(), 40);
    EXPECT_EQ(f.TamBloque(), 32);
    EXPECT_EQ(f.ColorVentana(), 0xC0C0C0);
    EXPECT_EQ(f.Ficheros(), std::vector<std::string>{dentro});
    EXPECT_EQ(
        avisos->Textos(),
        std::vector<std::string>{"Valor no válido en [Memoria Principal] Tam_memoria. Se toma el valor por defecto."});
  }
  // No question at the end, and the file as it was.
  EXPECT_EQ(avisos->Textos().size(), 1u);
  // The default taken for Tam_memoria does not count as a change, so the "x" is still in the file.
  EXPECT_EQ(LeeFichero(FRuta), texto);

  // Written on purpose: its keys change, every other line stays.
  {
    pasrin::TFichIni f("KESU.ini");
    f.LeeConfiguracion();
    EXPECT_TRUE(f.EscribeConfiguracion());
  }
  const std::string t = LeeFichero(FRuta);
  // Tam_memoria=x has become 64 and the Fich2 that did not exist is now "*", while sections and
  // keys that a new file would not have are kept with their values.
  for (const char* trozo :
       {"Tam_memoria=64\n", "TAm_bloque=128\n", "[Pantalla]\nLatencia=40\nRetardo_hardware=3\n",
        "[Teclado]\nLatencia=12\n", "cable_bus_activo=123456\n", "[Propia]\nclave=valor\n", "Fich2=*\n"})
    EXPECT_NE(t.find(trozo), std::string::npos) << trozo;
  EXPECT_NE(t.find("Fich1=" + dentro + "\n"), std::string::npos);
}
