/*
 * Runs TFichIni against a real KESU.ini in a private directory and checks what it reads, corrects,
 * asks and writes back. A GuionAvisos stands in for the message boxes: answers queued in
 * FRespuestas are consumed by the questions, and FCajas and Textos() keep what was shown. The
 * usual path is to write a file, construct the object, call LeeConfiguracion, look at the values,
 * then save or discard. Closing a changed object asks whether to save, and the destructor does
 * this too, so several tests put the object in a block and look at the file after it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Avisos.h"
#include "CarpetaPrueba.h"
#include "FichIni.h"
#include "Terminacion.h"

namespace fs = std::filesystem;

namespace {
// A settings directory of its own for every test.
class FichIniTest : public ::testing::Test {
protected:
  // Set before a test body builds its TFichIni, whose path comes from this directory whatever name
  // it is given.
  void SetUp() override { setenv("KESU_CONFIG_DIR", FDir.c_str(), 1); }
  void TearDown() override { unsetenv("KESU_CONFIG_DIR"); }
  CarpetaPrueba FCarpeta{"kesu_ini"};
  const std::string FDir = FCarpeta.Dir();
  const std::string FRuta = FDir + "KESU.ini";
};

const char* const kPreguntaGuardar = "La configuración actual ha cambiado. ¿Desea guardar los cambios en ";
}  // namespace

TEST_F(FichIniTest, MissingFileAsksAndNoEndsTheProgram) {
  GuionAvisos guion;
  GuionTerminacion fin;
  // Queued before the construction, because the constructor itself asks.
  guion->FRespuestas.push_back(RespuestaAviso::No);
  EXPECT_THROW(TFichIni("/otro/dir/KESU.ini"), EProgramaTerminado);
  ASSERT_EQ(guion->Textos().size(), 1u);
  // The question names the file in the settings directory, not the /otro/dir of the argument.
  EXPECT_EQ(guion->Textos()[0], "No existe el fichero de configuracion " + FRuta + ". Se tomarán valores por defecto.");
  EXPECT_EQ(guion->FCajas[0].botones, BotonesAviso::SiNo);
}

TEST_F(FichIniTest, NewFileTakesDefaultsAndOffersToSaveThem) {
  GuionAvisos guion;
  std::string cwd = fs::current_path().string();
  {
    TFichIni f("C:\\ignorado/KESU.ini");  // any directory in the name is ignored
    EXPECT_EQ(f.Ruta(), FRuta);
    EXPECT_TRUE(f.Nuevo());
    // No file has been saved yet, so the defaults themselves count as unsaved changes; this is
    // what raises the question at the end.
    EXPECT_TRUE(f.Modificado());
    f.LeeConfiguracion();
    EXPECT_EQ(f.DirTemporal(), cwd + "/tmp/");
    EXPECT_EQ(f.DirDatos(), cwd + "/datos/");
    EXPECT_EQ(f.DirAyuda(), cwd + "/help/");
    EXPECT_EQ(f.DirMicrocodigo(), cwd + "/microcodigo/");
    EXPECT_EQ(f.DirEjecutables(), cwd + "/dlxbin/");
    int32_t enteros[] = {f.TamMemoria(),
                         f.TamPila(),
                         f.LatenciaRafaga(),
                         f.LatenciaMemoria(),
                         f.LatenciaPantalla(),
                         f.RetardoHardware(),
                         f.NumBloques(),
                         f.TamBloque(),
                         f.LatenciaTeclado(),
                         f.CiclosIrq(),
                         f.Cilindros(),
                         f.Caras(),
                         f.Sectores(),
                         f.BytesPorSector(),
                         f.LatenciaDisco(),
                         f.TransferenciaDisco(),
                         f.PosicionamientoDisco()};
    int32_t esperados[] = {64, 32, 10, 15, 15, 0, 32, 32, 10, 1, 8, 2, 4, 256, 10, 50, 15};
    for (size_t i = 0; i < std::size(esperados); ++i) EXPECT_EQ(enteros[i], esperados[i]) << i;
    EXPECT_EQ(f.FicheroDisco(), "hd.dat");
    EXPECT_EQ(f.DLXint(), 0);
    EXPECT_EQ(f.CicloLargo(), 1);
    EXPECT_EQ(f.Cableada(), 1);
    TColor colores[] = {f.ColorDatosActivo(),     f.ColorDatosInactivo(), f.ColorControlActivo(),
                        f.ColorControlInactivo(), f.ColorBusActivo(),     f.ColorBusInactivo(),
                        f.ColorCortocircuito(),   f.ColorEtiqueta(),      f.ColorVentana()};
    TColor coloresEsperados[] = {0x0000FF, 0xFF0000, 0x0000FF, 0xFF0000, 0x0000FF,
                                 0xFF0000, 0x00FFFF, 0xFFFF00, 0x808080};
    for (size_t i = 0; i < std::size(colores); ++i) EXPECT_EQ(colores[i], coloresEsperados[i]) << i;
    EXPECT_TRUE(f.Ficheros().empty());
  }
  // Only the two questions; the end-of-session one was answered Yes by default.
  ASSERT_EQ(guion->Textos().size(), 2u);
  EXPECT_EQ(guion->Textos()[1], kPreguntaGuardar + FRuta + "?");
  // The destructor at the end of the block has written the file by now.
  std::string t = LeeFichero(FRuta);
  // A text of several lines also checks the order of its keys. The first one stops at "=" because
  // the path depends on the current directory. An unused recent-file slot is written as "*".
  for (const char* linea :
       {"[Directorio]\ndirectorio_temporal=", "[Memoria Principal]\nTam_memoria=64\nTam_pila=32\n",
        "[Pantalla]\nLatencia=15\n", "[Teclado]\nLatencia=10\n", "[Temporizador del sistema]\nciclos_para_irq=1\n",
        "fichero=hd.dat\n", "[Procesador]\nTipo_procesador=SubDLX\nruta_datos=ciclo_largo\nunidad_control=cableada\n",
        "[Colores]\ncable_datos_activo=0000FF\n", "ventana_elementos=808080\n",
        "[Ficheros]\nFich1=*\nFich2=*\nFich3=*\nFich4=*\n"})
    EXPECT_NE(t.find(linea), std::string::npos) << linea;
}

TEST_F(FichIniTest, EveryKeyRoundTrips) {
  GuionAvisos guion;
  std::string fichero = FDir + "prog.s";
  // The recent file has to exist: reading drops the ones that do not.
  EscribeFichero(fichero, "");
  {
    TFichIni f("KESU.ini");
    f.LeeConfiguracion();
    // Every value from here on differs from its default, so a key that was not written or not read
    // back would show. They also lie inside the accepted ranges, or the second object would
    // replace them with defaults.
    f.SetDirTemporal("/t/");
    f.SetDirDatos("/d/");
    f.SetDirAyuda("/a/");
    f.SetDirMicrocodigo("/m/");
    f.SetDirEjecutables("/e/");
    f.SetTamMemoria(100);
    f.SetTamPila(2);
    f.SetLatenciaRafaga(3);
    f.SetLatenciaMemoria(4);
    f.SetLatenciaPantalla(5);
    f.SetRetardoHardware(6);
    f.SetNumBloques(64);
    f.SetTamBloque(8);
    f.SetLatenciaTeclado(9);
    f.SetCiclosIrq(10);
    f.SetCilindros(11);
    f.SetCaras(4);
    f.SetSectores(7);
    f.SetBytesPorSector(512);
    f.SetFicheroDisco("otro.dat");
    f.SetLatenciaDisco(15);
    f.SetTransferenciaDisco(16);
    f.SetPosicionamientoDisco(17);
    f.SetDLXint(1);
    f.SetCicloLargo(0);
    f.SetCableada(0);
    f.SetColorDatosActivo(0x010203);
    f.SetColorDatosInactivo(0x040506);
    f.SetColorControlActivo(0x0708A9);
    f.SetColorControlInactivo(0xABCDEF);
    // A small value shows the padding: the file holds 000001, six digits.
    f.SetColorBusActivo(0x000001);
    f.SetColorBusInactivo(0x100000);
    f.SetColorCortocircuito(0x123456);
    f.SetColorVentana(0x654321);
    f.SetColorEtiqueta(0xFEDCBA);
    f.SetFicheros({fichero});
    // A successful save clears Modificado, so the end of the block asks nothing and the question
    // count below stays at one.
    EXPECT_TRUE(f.EscribeConfiguracion());
    EXPECT_FALSE(f.Modificado());
  }
  std::string t = LeeFichero(FRuta);
  for (const char* linea : {"Tipo_procesador=DLXInt\nruta_datos=ciclo_corto\nunidad_control=microprogramada\n",
                            "cable_control_activo=0708A9\n", "cable_bus_activo=000001\n", "posicionamiento=17\n",
                            "directorio_temporal=/t/\n"})
    EXPECT_NE(t.find(linea), std::string::npos) << linea;
  EXPECT_NE(t.find("Fich1=" + fichero + "\nFich2=*\n"), std::string::npos);

  TFichIni g("KESU.ini");
  EXPECT_FALSE(g.Nuevo());
  EXPECT_FALSE(g.Modificado());
  g.LeeConfiguracion();
  EXPECT_EQ(g.DirTemporal(), "/t/");
  EXPECT_EQ(g.DirDatos(), "/d/");
  EXPECT_EQ(g.DirAyuda(), "/a/");
  EXPECT_EQ(g.DirMicrocodigo(), "/m/");
  EXPECT_EQ(g.DirEjecutables(), "/e/");
  int32_t enteros[] = {g.TamMemoria(),
                       g.TamPila(),
                       g.LatenciaRafaga(),
                       g.LatenciaMemoria(),
                       g.LatenciaPantalla(),
                       g.RetardoHardware(),
                       g.NumBloques(),
                       g.TamBloque(),
                       g.LatenciaTeclado(),
                       g.CiclosIrq(),
                       g.Cilindros(),
                       g.Caras(),
                       g.Sectores(),
                       g.BytesPorSector(),
                       g.LatenciaDisco(),
                       g.TransferenciaDisco(),
                       g.PosicionamientoDisco()};
  int32_t esperados[] = {100, 2, 3, 4, 5, 6, 64, 8, 9, 10, 11, 4, 7, 512, 15, 16, 17};
  for (size_t i = 0; i < std::size(esperados); ++i) EXPECT_EQ(enteros[i], esperados[i]) << i;
  EXPECT_EQ(g.FicheroDisco(), "otro.dat");
  EXPECT_EQ(g.DLXint(), 1);
  EXPECT_EQ(g.CicloLargo(), 0);
  EXPECT_EQ(g.Cableada(), 0);
  TColor colores[] = {g.ColorDatosActivo(),     g.ColorDatosInactivo(), g.ColorControlActivo(),
                      g.ColorControlInactivo(), g.ColorBusActivo(),     g.ColorBusInactivo(),
                      g.ColorCortocircuito(),   g.ColorVentana(),       g.ColorEtiqueta()};
  TColor coloresEsperados[] = {0x010203, 0x040506, 0x0708A9, 0xABCDEF, 0x000001,
                               0x100000, 0x123456, 0x654321, 0xFEDCBA};
  for (size_t i = 0; i < std::size(colores); ++i) EXPECT_EQ(colores[i], coloresEsperados[i]) << i;
  EXPECT_EQ(g.Ficheros(), std::vector<std::string>{fichero});
  g.Cierra();
  EXPECT_EQ(guion->Textos().size(), 1u);  // only the missing-file question of the first object
}

TEST_F(FichIniTest, TextFormsAsRead) {
  GuionAvisos guion;
  std::string cwd = fs::current_path().string();
  // Texts as they stand in the file and the directory expected from them: relative ones are
  // resolved from the current directory, "." and ".." are folded and the result ends in one "/".
  // So a/../b/./c becomes cwd + /b/c/.
  struct {
    const char *clave, *valor;
    std::string esperado;
  } directorios[] = {
      {"directorio_temporal", "/var/temp", "/var/temp/"},
      {"directorio_datos", "./datos/", cwd + "/datos/"},
      {"directorio_ayuda", "", cwd + "/"},  // empty still ends in "/"
      {"directorio_microcodigo", "a/../b/./c", cwd + "/b/c/"},
      {"directorio_ejecutables_auxiliares", "/", "/"},
  };
  // Each flag has one exact text that moves it from its default; other text gives the default,
  // with no box. DLXInt gives 1 but dlxint gives 0.
  struct {
    const char *tipo, *ruta, *uc;
    Flag dlxint, largo, cableada;
  } procesadores[] = {
      {"DLXInt", "ciclo_corto", "microprogramada", 1, 0, 0},
      {"dlxint", "CICLO_CORTO", "Microprogramada", 0, 1, 1},  // compared with case
      {"otro", "", "x", 0, 1, 1},
  };
  for (auto& p : procesadores) {
    std::string t = "[Directorio]\n";
    for (auto& d : directorios) t += std::string(d.clave) + "=" + d.valor + "\n";
    t += std::string("[Procesador]\nTipo_procesador=") + p.tipo + "\nruta_datos=" + p.ruta +
         "\nunidad_control=" + p.uc + "\n";
    EscribeFichero(FRuta, t);
    TFichIni f("KESU.ini");
    f.LeeConfiguracion();
    EXPECT_EQ(f.DLXint(), p.dlxint) << p.tipo;
    EXPECT_EQ(f.CicloLargo(), p.largo) << p.ruta;
    EXPECT_EQ(f.Cableada(), p.cableada) << p.uc;
    const std::string* leidos[] = {&f.DirTemporal(), &f.DirDatos(), &f.DirAyuda(), &f.DirMicrocodigo(),
                                   &f.DirEjecutables()};
    for (size_t i = 0; i < std::size(directorios); ++i) EXPECT_EQ(*leidos[i], directorios[i].esperado) << i;
    // Completing a directory does not count as a change, although the text in the file differs
    // from the value held.
    EXPECT_FALSE(f.Modificado());
  }
  EXPECT_TRUE(guion->Textos().empty());
}

TEST_F(FichIniTest, BadNumbersTakeTheirDefaultWithOneBoxEach) {
  GuionAvisos guion;
  // 64k is refused whole, not read as 64; as the default is 64 too, only the box tells the
  // difference. $0F is taken as hexadecimal, 15. Colours are hexadecimal with no prefix, in either
  // letter case: 0000fe is 0xFE.
  EscribeFichero(FRuta,
                 "[Memoria Principal]\nTam_memoria=64k\nTam_pila=\nLatencia_rafaga=$0F\n"
                 "[Colores]\ncable_datos_activo=zz\ncable_bus_activo=0000fe\n[Teclado]\nLatencia=7\n");
  TFichIni f("KESU.ini");
  f.LeeConfiguracion();
  EXPECT_EQ(f.TamMemoria(), 64);
  EXPECT_EQ(f.TamPila(), 32);
  EXPECT_EQ(f.LatenciaRafaga(), 15);
  EXPECT_EQ(f.ColorDatosActivo(), 0x0000FF);
  EXPECT_EQ(f.ColorBusActivo(), 0xFE);
  EXPECT_EQ(f.LatenciaTeclado(), 7);  // the program goes on reading
  std::vector<std::string> esperados = {
      "Valor no válido en [Memoria Principal] Tam_memoria. Se toma el valor por defecto.",
      "Valor no válido en [Memoria Principal] Tam_pila. Se toma el valor por defecto.",
      "Valor no válido en [Colores] cable_datos_activo. Se toma el valor por defecto."};
  EXPECT_EQ(guion->Textos(), esperados);
  EXPECT_EQ(guion->FCajas[0].tipo, TipoAviso::Error);
}

// Values the system configuration dialog would not let through take their
// default with the box, so a session never runs on them nor writes them back.
TEST_F(FichIniTest, ValuesOutsideTheDialogsRangesTakeTheirDefault) {
  // A row is one key written alone in a file, the getter that shows it, and the value expected.
  // Many rows come in pairs around a limit: Tam_memoria takes 4000 and refuses 4001. Not every key
  // has a plain range: caras refuses 3 and takes 4, with 2 as its default.
  struct {
    const char *seccion, *clave, *valor;
    int32_t (TFichIni::*campo)() const;
    int32_t leido;  // -1000: the default, after the box
  } casos[] = {
      {"Memoria Principal", "Tam_memoria", "0", &TFichIni::TamMemoria, -1000},
      {"Memoria Principal", "Tam_memoria", "-64", &TFichIni::TamMemoria, -1000},
      {"Memoria Principal", "Tam_memoria", "2097152", &TFichIni::TamMemoria, -1000},
      {"Memoria Principal", "Tam_memoria", "4001", &TFichIni::TamMemoria, -1000},
      {"Memoria Principal", "Tam_memoria", "4000", &TFichIni::TamMemoria, 4000},
      {"Memoria Principal", "Tam_memoria", "1", &TFichIni::TamMemoria, 1},
      {"Memoria Principal", "Tam_pila", "0", &TFichIni::TamPila, 0},
      {"Memoria Principal", "Tam_pila", "-1", &TFichIni::TamPila, -1000},
      {"Memoria Principal", "Tam_pila", "64", &TFichIni::TamPila, 64},  // as large as the memory
      {"Memoria Principal", "Tam_pila", "65", &TFichIni::TamPila, -1000},
      {"Memoria Principal", "Latencia_rafaga", "1", &TFichIni::LatenciaRafaga, -1000},
      {"Memoria Principal", "Latencia_rafaga", "20", &TFichIni::LatenciaRafaga, 20},
      {"Memoria Principal", "Latencia_memoria", "31", &TFichIni::LatenciaMemoria, -1000},
      {"Memoria Principal", "Latencia_memoria", "2", &TFichIni::LatenciaMemoria, 2},
      {"Pantalla", "Latencia", "120", &TFichIni::LatenciaPantalla, 120},
      {"Pantalla", "Latencia", "121", &TFichIni::LatenciaPantalla, -1000},
      {"Pantalla", "Retardo_hardware", "101", &TFichIni::RetardoHardware, -1000},
      {"Pantalla", "Retardo_hardware", "100", &TFichIni::RetardoHardware, 100},
      {"Memoria Cache", "NumBloques", "48", &TFichIni::NumBloques, -1000},
      {"Memoria Cache", "NumBloques", "16", &TFichIni::NumBloques, -1000},
      {"Memoria Cache", "NumBloques", "1024", &TFichIni::NumBloques, 1024},
      {"Memoria Cache", "TamBloque", "256", &TFichIni::TamBloque, -1000},
      {"Memoria Cache", "TamBloque", "4", &TFichIni::TamBloque, 4},
      {"Teclado", "Latencia", "0", &TFichIni::LatenciaTeclado, -1000},
      {"Temporizador del sistema", "ciclos_para_irq", "300", &TFichIni::CiclosIrq, -1000},
      {"Temporizador del sistema", "ciclos_para_irq", "21", &TFichIni::CiclosIrq, -1000},
      {"Temporizador del sistema", "ciclos_para_irq", "0", &TFichIni::CiclosIrq, 0},
      {"Temporizador del sistema", "ciclos_para_irq", "20", &TFichIni::CiclosIrq, 20},
      {"Disco duro", "cilindros", "41", &TFichIni::Cilindros, -1000},
      {"Disco duro", "caras", "3", &TFichIni::Caras, -1000},
      {"Disco duro", "caras", "4", &TFichIni::Caras, 4},
      {"Disco duro", "sectores", "1", &TFichIni::Sectores, -1000},
      {"Disco duro", "bytes_por_sector", "300", &TFichIni::BytesPorSector, -1000},
      {"Disco duro", "bytes_por_sector", "8192", &TFichIni::BytesPorSector, -1000},
      {"Disco duro", "bytes_por_sector", "2", &TFichIni::BytesPorSector, 2},
      {"Disco duro", "latencia", "0", &TFichIni::LatenciaDisco, 0},
      {"Disco duro", "latencia", "-1", &TFichIni::LatenciaDisco, -1000},  // the dialog takes digits only
      {"Disco duro", "posicionamiento", "2147483647", &TFichIni::PosicionamientoDisco, 2147483647},
      {"Disco duro", "transferencia", "-50", &TFichIni::TransferenciaDisco, -1000},
  };
  GuionAvisos guion;
  EscribeFichero(FRuta, "");
  // Read from an empty file, this object holds the default of each key and gives the rows marked
  // -1000 their expected value.
  TFichIni defecto("KESU.ini");
  defecto.LeeConfiguracion();
  for (auto& c : casos) {
    guion->FCajas.clear();
    // The value line ends in two CRs and a newline, so each row also checks that stray CRs do not
    // spoil a number.
    EscribeFichero(FRuta, std::string("[") + c.seccion + "]\r\n" + c.clave + "=" + c.valor + "\r\r\n");
    TFichIni f("KESU.ini");
    f.LeeConfiguracion();
    bool porDefecto = c.leido == -1000;
    EXPECT_EQ((f.*c.campo)(), porDefecto ? (defecto.*c.campo)() : c.leido) << c.clave << "=" << c.valor;
    std::vector<std::string> cajas;
    if (porDefecto)
      cajas.push_back(std::string("Valor no válido en [") + c.seccion + "] " + c.clave +
                      ". Se toma el valor por defecto.");
    // An accepted value expects no box at all. With Tam_memoria=1 the default stack of 32 is
    // larger than the memory, but its key is absent and nothing is reported.
    EXPECT_EQ(guion->Textos(), cajas) << c.clave << "=" << c.valor;
    // Replacing a refused value does not mark the settings as changed, so the file would not be
    // rewritten for that alone.
    EXPECT_FALSE(f.Modificado());
    f.LiberaSinGuardar();
  }
  defecto.LiberaSinGuardar();

  // The stack is measured against the memory size as read, corrected or not.
  EscribeFichero(FRuta, "[Memoria Principal]\nTam_memoria=16\nTam_pila=16\n");
  TFichIni f("KESU.ini");
  f.LeeConfiguracion();
  EXPECT_EQ(f.TamPila(), 16);
  // 9000 is refused and becomes 64. The stack of 100 fits in 9000 but not in 64, so its default of
  // 32 proves that the corrected size is the one compared. The same object is used again:
  // LeeConfiguracion reads the file anew.
  EscribeFichero(FRuta, "[Memoria Principal]\nTam_memoria=9000\nTam_pila=100\n");
  f.LeeConfiguracion();
  EXPECT_EQ(f.TamMemoria(), 64);
  EXPECT_EQ(f.TamPila(), 32);
  f.LiberaSinGuardar();
}

// A text value read from a line ending in several CRs keeps none of them, so
// a save writes back the same text.
TEST_F(FichIniTest, TrailingCarriageReturnsLeaveTextValues) {
  GuionAvisos guion;
  // One, two and three CRs before the newline, on headers as well as values.
  EscribeFichero(FRuta,
                 "[Disco duro]\r\r\nfichero=disco.img\r\r\n[Directorio]\r\n"
                 "directorio_temporal=/var/kesu\r\r\r\n");
  {
    TFichIni f("KESU.ini");
    f.LeeConfiguracion();
    EXPECT_EQ(f.FicheroDisco(), "disco.img");
    EXPECT_EQ(f.DirTemporal(), "/var/kesu/");
    f.SetTamMemoria(100);
    ASSERT_TRUE(f.EscribeConfiguracion());
  }
  std::string t = LeeFichero(FRuta);
  EXPECT_EQ(t.find('\r'), std::string::npos);
  EXPECT_NE(t.find("[Disco duro]\nfichero=disco.img\n"), std::string::npos);
  // Written back in its completed form, with the final "/" that the line read did not have.
  EXPECT_NE(t.find("directorio_temporal=/var/kesu/\n"), std::string::npos);
  EXPECT_TRUE(guion->Textos().empty());
}

TEST_F(FichIniTest, RecentFiles) {
  GuionAvisos guion;
  std::string a = FDir + "a.s", A = FDir + "A.s", b = FDir + "b.kes";
  for (auto& f : {a, A, b}) EscribeFichero(f, "");
  // falta.s does not exist and the second a repeats the first. b exists, yet it is absent from the
  // result below: only Fich1 to Fich4 are read.
  EscribeFichero(FRuta, "[Ficheros]\nFich1=" + FDir + "falta.s\nFich2=" + a + "\nFich3=" + a + "\nFich4=" + A +
                            "\nFich5=" + b + "\n");
  TFichIni f("KESU.ini");
  f.LeeConfiguracion();
  EXPECT_EQ(f.Ficheros(), (std::vector<std::string>{a, A}));  // missing and repeated dropped; case counts

  // Each list is compared with the one the previous row left, the first with the list just loaded:
  // {a, A} changes nothing, then {A, a} does.
  struct {
    std::vector<std::string> lista;
    bool cambia;
  } casos[] = {
      {{a, A}, false}, {{A, a}, true},                                     // order counts
      {{A, a}, false}, {{A, a, b}, true}, {{A, FDir + "B.kes", a}, true},  // other letter case is another file
      {{b}, true},
  };
  for (auto& c : casos) {
    // Saving clears Modificado, so what the check sees comes from SetFicheros alone.
    f.EscribeConfiguracion();
    f.SetFicheros(c.lista);
    EXPECT_EQ(f.Modificado(), c.cambia) << c.lista.size();
    // B.kes was not created: the setter takes names without looking for the files, unlike the
    // read.
    EXPECT_EQ(f.Ficheros(), c.lista);
  }
  // While the settings count as changed any list is taken.
  f.SetTamMemoria(1);
  f.SetFicheros({a});
  EXPECT_EQ(f.Ficheros(), std::vector<std::string>{a});
  ASSERT_TRUE(f.EscribeConfiguracion());
  std::string t = LeeFichero(FRuta);
  // The list has one name, so slots 2 to 4 are cleared to "*"; Fich5 is outside the four slots and
  // keeps its line.
  EXPECT_NE(t.find("Fich1=" + a + "\nFich2=*\nFich3=*\nFich4=*\nFich5=" + b + "\n"), std::string::npos);
  f.LiberaSinGuardar();
  EXPECT_TRUE(f.Ficheros().empty());
}

TEST_F(FichIniTest, SettersMarkOnlyRealChangesAndWriteKeepsOtherKeys) {
  GuionAvisos guion;
  // The line TAm_bloque=8 and the [Pasrin] section must come through the save unchanged, and a
  // value that ends in a backslash must not be joined to what follows.
  EscribeFichero(FRuta, "[Memoria Principal]\nTAm_bloque=8\nLatencia_rafaga=10\n[Pasrin]\nx=\\y\\\n");
  {
    TFichIni f("KESU.ini");
    f.LeeConfiguracion();
    // These setters get the values already held, here the defaults, so they leave the settings
    // unchanged.
    f.SetTamMemoria(64);
    f.SetDirTemporal(f.DirTemporal());
    f.SetDLXint(0);
    f.SetColorVentana(0x808080);
    EXPECT_FALSE(f.Modificado());
    f.SetLatenciaRafaga(12);
    EXPECT_TRUE(f.Modificado());
    // Waits for the question asked by the destructor at the end of the block.
    guion->FRespuestas.push_back(RespuestaAviso::Si);
  }
  std::string t = LeeFichero(FRuta);
  // rfind from position 0 matches only at the start of the file. Latencia_rafaga is updated in its
  // place and Tam_memoria, which the file did not have, is added after the keys present.
  EXPECT_EQ(t.rfind("[Memoria Principal]\nTAm_bloque=8\nLatencia_rafaga=12\nTam_memoria=64\n", 0), 0u);
  EXPECT_NE(t.find("[Pasrin]\nx=\\y\\\n"), std::string::npos);
  ASSERT_EQ(guion->Textos().size(), 1u);
  EXPECT_EQ(guion->Textos()[0], kPreguntaGuardar + FRuta + "?");
}

TEST_F(FichIniTest, NoToTheSaveQuestionOrLiberaSinGuardarWriteNothing) {
  GuionAvisos guion;
  EscribeFichero(FRuta, "[Memoria Principal]\nTam_memoria=64\n");
  {
    TFichIni f("KESU.ini");
    f.SetTamMemoria(1);
    guion->FRespuestas.push_back(RespuestaAviso::No);
    f.Cierra();
    f.Cierra();  // asks once
  }
  {
    TFichIni f("KESU.ini");
    f.SetTamMemoria(2);
    // With the change discarded, the destructor has nothing to ask; the only question counted
    // below is the first object's.
    f.LiberaSinGuardar();
  }
  EXPECT_EQ(guion->Textos().size(), 1u);
  EXPECT_EQ(LeeFichero(FRuta), "[Memoria Principal]\nTam_memoria=64\n");
}

TEST_F(FichIniTest, FailedWriteIsReportedAndKeepsTheChange) {
  GuionAvisos guion;
  // The entry inside keeps the directory from being empty, so a save that moves a file over it
  // cannot succeed either.
  fs::create_directories(FRuta + "/ocupado");  // a directory stands where the file would go
  TFichIni f("KESU.ini");
  guion->FCajas.clear();
  f.LeeConfiguracion();
  EXPECT_FALSE(f.EscribeConfiguracion());
  EXPECT_TRUE(f.Modificado());
  ASSERT_EQ(guion->Textos().size(), 1u);
  EXPECT_EQ(guion->Textos()[0], "No se ha podido guardar la configuración en " + FRuta + ".");
  EXPECT_EQ(guion->FCajas[0].tipo, TipoAviso::Error);
  EXPECT_TRUE(fs::is_directory(FRuta + "/ocupado"));
  // Only the KESU.ini directory is in the folder: the failed save left no temporary file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(FDir), fs::directory_iterator{}), 1);
  // The change is still pending; without this the destructor would ask and try to save again.
  f.LiberaSinGuardar();
}
