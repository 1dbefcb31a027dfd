/*
 * Checks which environment variable decides the configuration directory, and how an INI file is
 * loaded, changed and saved. The fixture gives its tests a scratch folder and a file path inside
 * it, while the directory test works on the process's real environment and puts it back at its
 * end. The saving tests compare the whole file, so a change in spacing or line ends fails them
 * too.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "CarpetaPrueba.h"
#include "FicheroIni.h"

namespace fs = std::filesystem;

namespace {
class FicheroIniTest : public ::testing::Test {
protected:
  CarpetaPrueba FCarpeta{"kesu_ini"};
  // Built from FCarpeta, and FRuta from this, so the three members must stay in this order.
  const std::string FDir = FCarpeta.Dir();
  const std::string FRuta = FDir + "KESU.ini";
};
}  // namespace

TEST(DirectorioConfiguracion, FollowsTheEnvironment) {
  // An empty variable counts as an unset one: with both of the first two empty, the fourth case
  // falls through to HOME.
  struct {
    const char *kesu, *xdg, *home, *esperado;
  } casos[] = {
      {"/etc/k", "/x", "/h", "/etc/k/"},
      {"/etc/k/", nullptr, "/h", "/etc/k/"},
      {nullptr, "/x", "/h", "/x/kesu/"},
      {"", "", "/h", "/h/.config/kesu/"},
      {nullptr, nullptr, "/h/", "/h/.config/kesu/"},
  };
  // Keeps a copy, since the pointer getenv gives may not outlive a later setenv, and tells an
  // unset variable from an empty one.
  auto guarda = [](const char* n) {
    const char* v = getenv(n);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  auto pon = [](const char* n, const char* v) { v ? setenv(n, v, 1) : unsetenv(n); };
  auto k = guarda("KESU_CONFIG_DIR"), x = guarda("XDG_CONFIG_HOME"), h = guarda("HOME");
  for (auto& c : casos) {
    pon("KESU_CONFIG_DIR", c.kesu);
    pon("XDG_CONFIG_HOME", c.xdg);
    pon("HOME", c.home);
    EXPECT_EQ(DirectorioConfiguracion(), c.esperado);
  }
  // Reached even after a failed case, because EXPECT_EQ does not leave the function.
  pon("KESU_CONFIG_DIR", k ? k->c_str() : nullptr);
  pon("XDG_CONFIG_HOME", x ? x->c_str() : nullptr);
  pon("HOME", h ? h->c_str() : nullptr);
}

TEST_F(FicheroIniTest, IniKeepsWhatItDoesNotTouch) {
  EscribeFichero(FRuta,
                 "; hecho a mano\r\n[Memoria Principal]\r\nTAm_bloque = 8\r\nTam_memoria=64\r\n\r\n"
                 "[Otra Seccion]\r\nruta=C:\\kesu\\tmp\\\r\n");
  FicheroIni ini;
  ASSERT_TRUE(ini.Carga(FRuta));
  EXPECT_EQ(ini.Lee("memoria principal", "TAM_MEMORIA"), "64");  // names ignore case
  EXPECT_EQ(ini.Lee("Otra Seccion", "ruta"), "C:\\kesu\\tmp\\");
  EXPECT_EQ(ini.Lee("Otra Seccion", "falta"), std::nullopt);
  EXPECT_EQ(ini.LeeTexto("Falta", "x", "def"), "def");
  ini.Escribe("Memoria Principal", "Tam_memoria", "128");
  ini.Escribe("Memoria Principal", "Tam_pila", "16");
  ini.Escribe("Nueva", "k", "v");
  ASSERT_TRUE(ini.Guarda(FRuta));
  // Line ends come back as LF, the new key goes before the blank line that ends its section, and a
  // new section gets a blank line before it.
  EXPECT_EQ(LeeFichero(FRuta),
            "; hecho a mano\n[Memoria Principal]\nTAm_bloque = 8\nTam_memoria=128\nTam_pila=16\n\n"
            "[Otra Seccion]\nruta=C:\\kesu\\tmp\\\n\n[Nueva]\nk=v\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(FDir), fs::directory_iterator{}), 1);  // no temporary left
}

TEST_F(FicheroIniTest, IniCreatesTheDirectoryAndReportsAFailedWrite) {
  FicheroIni ini;
  EXPECT_FALSE(ini.Carga(FDir + "no/existe.ini"));
  // The failed load leaves the object usable.
  ini.Escribe("S", "k", "v");
  EXPECT_TRUE(ini.Guarda(FDir + "a/b/KESU.ini"));
  EXPECT_EQ(LeeFichero(FDir + "a/b/KESU.ini"), "[S]\nk=v\n");
  EscribeFichero(FDir + "fichero", "x");
  EXPECT_FALSE(ini.Guarda(FDir + "fichero/KESU.ini"));  // the directory is a file
  EXPECT_EQ(LeeFichero(FDir + "fichero"), "x");
}
