// The compiler library with the stand-in preprocessor and compiler of
// tests/data, called as Pasrin calls it: through its loader, from a private
// current directory.
#include <gtest/gtest.h>
#include <dlfcn.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>

#include "BibliotecaRanvotek.h"
#include "CarpetaLlamada.h"
#include "CarpetaPrueba.h"
#include "LlamadaCompilador.h"
#include "Utilidades.h"

namespace fs = std::filesystem;

namespace {

class Ranvotek : public ::testing::Test {
protected:
  void SetUp() override {
    // A fatal failure here skips the test body, which would otherwise call through a null pointer.
    ASSERT_NE(biblioteca.Gcc(), nullptr);
    // Private folders of the library and of the call go here, to be counted.
    fs::create_directories(temporal);
    // Kept as a copy, since setenv may invalidate what getenv returned. Empty stands for "not
    // set", and TearDown then removes the variable.
    anteriorTmp = getenv("TMPDIR") ? getenv("TMPDIR") : "";
    setenv("TMPDIR", temporal.c_str(), 1);
    PonCompiladores(carpeta.Dir() + "bin/");
  }
  void TearDown() override {
    if (anteriorTmp.empty())
      unsetenv("TMPDIR");
    else
      setenv("TMPDIR", anteriorTmp.c_str(), 1);
  }
  // The two stand-ins, copied into dir.
  void PonCompiladores(const std::string& dir) {
    // bin is also the directory Traduce hands to the library, so a test that calls this again
    // moves the whole run to the new place.
    bin = dir;
    fs::create_directories(bin);
    for (const char* p : {"cppw32", "cc1w32"})
      fs::copy_file(std::string(KESU_TEST_DATA) + "/" + p, bin + p, fs::copy_options::overwrite_existing);
  }
  std::string Fuente(const std::string& nombre, const std::string& texto) {
    fs::create_directories(fs::path(carpeta.Dir() + nombre).parent_path());
    return carpeta.Escribe(nombre, texto);
  }
  // One call; the messages it left, in mensajes.
  int32_t Traduce(const std::vector<std::string>& fuentes) {
    LlamadaCompilador llamada(fuentes, 32);
    TCarpetaLlamada privada;
    // gcc returns only 0 or 1, so -99 shows a call that never took place.
    int32_t r = -99;
    EXPECT_TRUE(privada.Ejecuta([&] { r = biblioteca.Gcc()(bin.c_str(), llamada.Argc(), llamada.Argv()); }));
    // Read while privada is alive: its folder, with the message file in it, goes at the end of
    // this function.
    mensajes = LeeFichero(privada.Mensajes());
    return r;
  }
  static std::string Programa(int valor) {
    return "; Traducido por el cc1w32 de prueba (pila de 32 KB).\n"
           "        .data\n"
           "valor:  .word   " +
           std::to_string(valor) +
           "\n"
           "        .text\n"
           "_main:  lw      r1, valor\n"
           "        trap    0\n";
  }
  // What is left in the temporary directory and beside the sources but the sources and their ".s".
  std::vector<std::string> Sobrantes() const {
    std::vector<std::string> r;
    // The walk includes the temporary directory, so a forgotten ".i" is listed, and so is a
    // half-placed ".a.s.XXXXXX", whose extension is its random ending. A ".s" left there would
    // pass, which is why tests also check that temporal is empty.
    for (auto& e : fs::recursive_directory_iterator(carpeta.FRuta)) {
      std::string n = e.path().string();
      if (n.starts_with(bin) || e.is_directory()) continue;
      std::string ext = e.path().extension().string();
      if (ext != ".c" && ext != ".s") r.push_back(n);
    }
    return r;
  }

  // Declared before temporal, whose initial value is taken from it.
  CarpetaPrueba carpeta{"kesu_ranvotek"};
  std::string temporal = carpeta.Dir() + "tmp/";
  std::string anteriorTmp;
  std::string bin;
  std::string mensajes;
  TBibliotecaRanvotek biblioteca{KESU_DLXBIN_DIR};
};

}  // namespace

TEST_F(Ranvotek, EachSourceGetsItsAssemblyBesideIt) {
  std::string a = Fuente("src/a.c", "int main() { return 5; } /* VALOR=5 */\n");
  std::string b = Fuente("src/b.c", "int f;\n");
  EXPECT_EQ(Traduce({a, b}), 0);
  EXPECT_EQ(carpeta.Lee("src/a.s"), Programa(5));
  EXPECT_EQ(carpeta.Lee("src/b.s"), Programa(0));
  EXPECT_EQ(mensajes, "");
  EXPECT_TRUE(Sobrantes().empty());
  EXPECT_TRUE(fs::is_empty(temporal));
}

TEST_F(Ranvotek, AFailedStepKeepsTheOlderAssemblyAndTheOtherSourcesGoOn) {
  // The first source fails in the preprocessor and the third in the compiler, with a good one
  // between them: b.s must appear although the call as a whole returns 1.
  std::string a = Fuente("src/a.c", "CPP_FALLA\n");
  std::string b = Fuente("src/b.c", "VALOR=2\n");
  std::string c = Fuente("src/c.c", "CC1_FALLA\n");
  carpeta.Escribe("src/a.s", "antiguo a\n");
  carpeta.Escribe("src/c.s", "antiguo c\n");
  EXPECT_EQ(Traduce({a, b, c}), 1);
  // A failed step never reaches the rename that replaces the ".s", so the earlier text is still
  // whole.
  EXPECT_EQ(carpeta.Lee("src/a.s"), "antiguo a\n");
  EXPECT_EQ(carpeta.Lee("src/b.s"), Programa(2));
  EXPECT_EQ(carpeta.Lee("src/c.s"), "antiguo c\n");
  // Both streams of both programs, in the order written.
  EXPECT_EQ(mensajes, a + ":1: Error: #include sin cerrar\n"
                          "prueba.c:3: Warning: la variable 'x' no se usa\n"
                          "prueba.c:5: Error: falta ';' antes de '}'\n");
  EXPECT_TRUE(Sobrantes().empty());
  EXPECT_TRUE(fs::is_empty(temporal));
}

TEST_F(Ranvotek, AProgramThatCannotRunOrIsKilledLeavesAnErrorLine) {
  std::string f = Fuente("src/f.c", "VALOR=1\n");
  std::string senal = Fuente("src/senal.c", "CC1_SENAL\n");
  // Each case spoils one thing, then names the source to translate and the only line expected in
  // the messages. Without cppw32 the compiler is not tried, so that case leaves one line too.
  struct {
    const char* caso;
    std::function<void()> prepara;
    std::string fuente;
    std::string linea;
  } casos[] = {
      {"falta cc1w32", [&] { fs::remove(bin + "cc1w32"); }, f, "Error: no se ha podido ejecutar " + bin + "cc1w32\n"},
      {"cppw32 sin permiso",
       [&] {
         fs::permissions(bin + "cppw32", fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                         fs::perm_options::remove);
       },
       f, "Error: no se ha podido ejecutar " + bin + "cppw32\n"},
      {"cc1w32 muerto", [] {}, senal, "Error: " + bin + "cc1w32 ha terminado por la señal 9\n"},
  };
  for (auto& c : casos) {
    // Undoes the case before: the deleted cc1w32 is copied again, and the next line gives cppw32
    // back its execute permission.
    PonCompiladores(bin);
    fs::permissions(bin + "cppw32", fs::perms::owner_all, fs::perm_options::add);
    c.prepara();
    EXPECT_EQ(Traduce({c.fuente}), 1) << c.caso;
    EXPECT_EQ(mensajes, c.linea) << c.caso;
    // No ".s" was there beforehand, so one found now would come from the failed run.
    EXPECT_FALSE(fs::exists(QuitaExtension(c.fuente) + ".s")) << c.caso;
  }
  EXPECT_TRUE(fs::is_empty(temporal));
}

TEST_F(Ranvotek, SourcesOfOneBaseNameAndManySourcesEachGetTheirOwn) {
  // Both would be x.i and x.s in the library's folder if it used base names; there they are 0.i
  // and 1.i, and each result goes back beside its own source.
  std::vector<std::string> fuentes = {Fuente("uno/x.c", "VALOR=1\n"), Fuente("dos/x.c", "VALOR=2\n")};
  // The values run from 10 to 129, apart from the 1 and 2 above, so an assembly given to the wrong
  // source shows up.
  for (int i = 0; i < 120; ++i)
    fuentes.push_back(Fuente("muchos/f" + std::to_string(i) + ".c", "VALOR=" + std::to_string(i + 10) + "\n"));
  EXPECT_EQ(Traduce(fuentes), 0);
  EXPECT_EQ(carpeta.Lee("uno/x.s"), Programa(1));
  EXPECT_EQ(carpeta.Lee("dos/x.s"), Programa(2));
  for (int i = 0; i < 120; ++i) EXPECT_EQ(carpeta.Lee("muchos/f" + std::to_string(i) + ".s"), Programa(i + 10)) << i;
}

TEST_F(Ranvotek, LongDirectoriesAndNamesWithBlanksQuotesAndDashesReachThePrograms) {
  std::string largo = carpeta.Dir();
  while (largo.size() < 300) largo += "directorio_de_ejecutables/";
  ASSERT_GE(largo.size(), 300u);
  PonCompiladores(largo);
  // Blanks, quotes and $(x) would be split or expanded if a shell read the command; the programs
  // must get the name as one argument, unaltered.
  std::string raro = Fuente("src/mi fuente 'a' \"b\" $(x).c", "VALOR=7\n");
  // The library takes an argument that begins with "-" for an option. This one arrives as an
  // absolute path, so it begins with "/" and is a source.
  std::string guion = Fuente("-o.c", "VALOR=8\n");
  EXPECT_EQ(Traduce({raro, guion}), 0) << mensajes;
  EXPECT_EQ(carpeta.Lee("src/mi fuente 'a' \"b\" $(x).s"), Programa(7));
  EXPECT_EQ(carpeta.Lee("-o.s"), Programa(8));
}

TEST_F(Ranvotek, OnlyGccLeavesTheLibraryAndBadCallsFail) {
  void* m = dlopen((std::string(KESU_DLXBIN_DIR) + TBibliotecaRanvotek::kNombre).c_str(), RTLD_NOW);
  ASSERT_NE(m, nullptr);
  EXPECT_NE(dlsym(m, "gcc"), nullptr);
  // QuitaExtension, and below it Procesos::Ejecuta, as the linker knows them. These names encode
  // the parameter types, so a changed signature needs a new string here or the check proves
  // nothing.
  EXPECT_EQ(dlsym(m, "_Z14QuitaExtensionRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE"), nullptr);
  EXPECT_EQ(
      dlsym(m, "_ZN8Procesos7EjecutaERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKSt6vectorIS5_SaIS5_EES7_"),
      nullptr);
  dlclose(m);
  // With argc 2 the null is read as a source and the call fails; with argc 1 only the program's
  // name is looked at.
  const char* nulos[] = {"gcc", nullptr};
  FuncionGcc gcc = biblioteca.Gcc();
  EXPECT_EQ(gcc(nullptr, 1, nulos), 1);
  EXPECT_EQ(gcc(bin.c_str(), 2, nulos), 1);
  EXPECT_EQ(gcc(bin.c_str(), 0, nulos), 1);
  EXPECT_EQ(gcc(bin.c_str(), 1, nullptr), 1);
  // No sources: nothing to do, all of it done.
  EXPECT_EQ(gcc(bin.c_str(), 1, nulos), 0);
}

TEST(BibliotecaRanvotek, AMissingLibraryOrOneWithoutGccGivesNoEntry) {
  CarpetaPrueba carpeta("kesu_ranvotek");
  EXPECT_EQ(TBibliotecaRanvotek(carpeta.Dir()).Gcc(), nullptr);
  // First there was no file, now there is one that cannot be loaded; both must end in a null
  // entry.
  carpeta.Escribe(TBibliotecaRanvotek::kNombre, "no es una biblioteca");
  EXPECT_EQ(TBibliotecaRanvotek(carpeta.FRuta.string()).Gcc(), nullptr);
  // A shared library, but another one.
  fs::copy_file(std::string(KESU_HOME_DIR) + "/libkesudib.so", carpeta.Dir() + TBibliotecaRanvotek::kNombre,
                fs::copy_options::overwrite_existing);
  EXPECT_EQ(TBibliotecaRanvotek(carpeta.Dir()).Gcc(), nullptr);
  // The same class finds the entry in the real library, so the nulls above come from the files and
  // not from the search.
  EXPECT_NE(TBibliotecaRanvotek(KESU_DLXBIN_DIR).Gcc(), nullptr);
}
