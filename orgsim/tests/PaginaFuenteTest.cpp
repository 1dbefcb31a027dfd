/*
 * Reads small source texts back from disk and checks the lines, title and read flag they yield,
 * then checks the texts of the state window without a screen. Each reading case creates its path
 * in the temporary directory, reads it through LeePaginaFuente and removes it, so cases can share
 * a name.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "PaginaFuente.h"
#include "VentanasSinPantalla.h"

namespace {
// Binary mode keeps "\r\n" and the single byte 0xF1 exactly as given. The temporary stream closes
// at the end of its statement, so the bytes are on disk before the path is returned.
std::string Escribe(const std::string& nombre, const std::string& bytes) {
  std::string ruta = (std::filesystem::temp_directory_path() / nombre).string();
  std::ofstream(ruta, std::ios::binary) << bytes;
  return ruta;
}
}  // namespace

TEST(PaginaFuente, LinesWithoutCarriageReturnsAndTheNameWithoutDirectory) {
  struct {
    const char* bytes;
    std::vector<std::string> lineas;
  } casos[] = {
      {"add r1,r2,r3\r\ntrap 0\r\n", {"add r1,r2,r3", "trap 0"}},
      {"a\nb", {"a", "b"}},
      {"", {}},
      {"\n\n", {"", ""}},
      {"; a\xF1o\n", {"; a\xC3\xB1o"}},      // Latin-1 becomes UTF-8
      {"; a\xC3\xB1o\n", {"; a\xC3\xB1o"}},  // UTF-8 stays
  };
  for (auto& c : casos) {
    std::string ruta = Escribe("kesu_pagina_fuente.s", c.bytes);
    TPaginaFuente p = LeePaginaFuente(ruta);
    EXPECT_TRUE(p.Leido);
    EXPECT_EQ(p.Titulo, "kesu_pagina_fuente.s");
    EXPECT_EQ(p.Lineas, c.lineas) << c.bytes;
    std::remove(ruta.c_str());
  }
}

TEST(PaginaFuente, AFileThatCannotBeReadSaysSo) {
  // A pipe would block the read for ever: it is refused like a directory.
  std::string tuberia = (std::filesystem::temp_directory_path() / "kesu_pagina_fuente_tuberia.s").string();
  // mkfifo fails on a path that exists, so a pipe left by an interrupted run has to go first.
  std::remove(tuberia.c_str());
  ASSERT_EQ(mkfifo(tuberia.c_str(), 0600), 0);
  for (std::string ruta :
       {std::string("/nonexistent/dir/prog.s"), std::filesystem::temp_directory_path().string(), tuberia}) {
    TPaginaFuente p = LeePaginaFuente(ruta);
    EXPECT_FALSE(p.Leido);
    EXPECT_EQ(p.Lineas, std::vector<std::string>{"No se puede leer el fichero " + ruta});
  }
  std::remove(tuberia.c_str());
  EXPECT_EQ(LeePaginaFuente("/nonexistent/dir/prog.s").Titulo, "prog.s");
}

TEST(VentanasSinPantalla, StateWindowTexts) {
  TEstadoEjecucionSinPantalla e;
  EXPECT_EQ(e.m_lbCiclo, "0");
  EXPECT_EQ(e.m_lbInstruccion, "0");
  EXPECT_EQ(e.m_lbPC, "0x00000000");
  e.SetCiclo(123456);
  e.SetPC(0xABCDEF12u);
  EXPECT_EQ(e.m_lbCiclo, "123456");
  EXPECT_EQ(e.m_lbPC, "0xABCDEF12");
}
