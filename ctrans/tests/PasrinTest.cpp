/*
 * Tests the three pieces around a compiler call, without the window or the library.
 * LlamadaCompilador builds argc and argv, TCarpetaLlamada gives the call a current directory of
 * its own, and LeeMensajes and ClasificaMensaje turn the "dlxlst.out" left there into lines and
 * classes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "CarpetaLlamada.h"
#include "CarpetaPrueba.h"
#include "LlamadaCompilador.h"
#include "MensajesCompilador.h"

namespace fs = std::filesystem;

TEST(LlamadaCompilador, GccTheSourcesInOrderAndTheStackOption) {
  LlamadaCompilador l({"/d/b.c", "/d/a.c"}, 32);
  ASSERT_EQ(l.Argc(), 4);
  EXPECT_EQ(l.FTextos, (std::vector<std::string>{"gcc", "/d/b.c", "/d/a.c", "-Ystacksize-32"}));
  for (int i = 0; i < 4; ++i) EXPECT_STREQ(l.Argv()[i], l.FTextos[i].c_str());
  // The array ends in a null pointer at index Argc, as argv does in C.
  EXPECT_EQ(l.Argv()[4], nullptr);

  // Names as the dialog may give them: made absolute, so none reads as an option.
  const std::string aqui = fs::current_path().string();
  // Absolute names matter for a second reason: the call runs in another current directory, where
  // "dir/../y.c" would lead elsewhere.
  LlamadaCompilador r({"-x.c", "dir/../y.c"}, 0);
  EXPECT_EQ(r.FTextos, (std::vector<std::string>{"gcc", aqui + "/-x.c", aqui + "/y.c", "-Ystacksize-0"}));
  EXPECT_EQ(LlamadaCompilador({}, 64).FTextos, (std::vector<std::string>{"gcc", "-Ystacksize-64"}));
}

TEST(LlamadaCompilador, ManySourcesAndLongNamesGoWhole) {
  std::vector<std::string> fuentes;
  for (int i = 0; i < 150; ++i) fuentes.push_back("/" + std::string(300, 'a') + std::to_string(i) + ".c");
  LlamadaCompilador l(fuentes, 32);
  // "gcc", 150 sources and the option make 152, so the last source is at index 150.
  ASSERT_EQ(l.Argc(), 152);
  EXPECT_EQ(std::string(l.Argv()[150]), fuentes[149]);
}

TEST(MensajesCompilador, WarningsBeforeErrorsAndTheRestPlain) {
  struct {
    const char* linea;
    TClaseMensaje clase;
  } casos[] = {
      {"a.c:3: Warning: sin usar", TClaseMensaje::Aviso}, {"a.c:5: Error: falta ';'", TClaseMensaje::Error},
      {"Error: Warning: ambos", TClaseMensaje::Aviso},    {"warning: minúsculas", TClaseMensaje::Normal},
      {"Error sin dos puntos", TClaseMensaje::Normal},    {"", TClaseMensaje::Normal},
  };
  // "Error: Warning: ambos" holds both marks and counts as a warning. Case and colon matter:
  // "warning:" and "Error sin dos puntos" are plain.
  for (auto& c : casos) EXPECT_EQ(ClasificaMensaje(c.linea), c.clase) << c.linea;
}

TEST(MensajesCompilador, LinesWithoutTheirEnds) {
  CarpetaPrueba carpeta("kesu_pasrin");
  std::vector<std::string> lineas{"viejo"};
  // A failed read also empties the list, so lines of an earlier run cannot be shown again.
  EXPECT_FALSE(LeeMensajes(carpeta.Dir() + "dlxlst.out", lineas));
  EXPECT_TRUE(lineas.empty());
  EXPECT_FALSE(LeeMensajes(carpeta.Dir(), lineas));
  carpeta.Escribe("dlxlst.out", "uno\r\ndos\n\ntres \xe9");
  EXPECT_TRUE(LeeMensajes(carpeta.Dir() + "dlxlst.out", lineas));
  // "\r\n" and "\n" both go, the empty line stays, the last line needs no end, and the byte \xe9
  // passes unconverted.
  EXPECT_EQ(lineas, (std::vector<std::string>{"uno", "dos", "", "tres \xe9"}));
}

TEST(CarpetaLlamada, APrivateCurrentDirectoryForTheCallOnly) {
  CarpetaPrueba tmp("kesu_pasrin");
  const char* anterior = getenv("TMPDIR");
  // Copied before setenv, which may invalidate the pointer getenv gave.
  std::string guardado = anterior ? anterior : "";
  setenv("TMPDIR", tmp.Dir().c_str(), 1);
  const fs::path antes = fs::current_path();
  std::string ruta;
  {
    TCarpetaLlamada c;
    ruta = c.Ruta();
    ASSERT_FALSE(ruta.empty());
    EXPECT_TRUE(ruta.starts_with(tmp.Dir()));
    EXPECT_EQ(ruta.back(), '/');
    struct stat st {};
    ASSERT_EQ(stat(ruta.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(c.Mensajes(), ruta + "dlxlst.out");

    fs::path durante;
    // The relative name written inside the call must land in the private folder, where Mensajes()
    // looks for it.
    EXPECT_TRUE(c.Ejecuta([&] {
      durante = fs::current_path();
      EscribeFichero("dlxlst.out", "x");
    }));
    EXPECT_EQ(durante.string() + "/", ruta);
    EXPECT_EQ(fs::current_path(), antes);
    EXPECT_EQ(LeeFichero(c.Mensajes()), "x");
    // A call that throws goes back too.
    EXPECT_THROW(c.Ejecuta([] { throw std::runtime_error("x"); }), std::runtime_error);
    EXPECT_EQ(fs::current_path(), antes);
  }
  EXPECT_FALSE(fs::exists(ruta));
  if (anterior)
    setenv("TMPDIR", guardado.c_str(), 1);
  else
    unsetenv("TMPDIR");
}
