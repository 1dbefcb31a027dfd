/*
 * Checks how a source file becomes a call to the external assembler: the output path, the argument
 * vector and the result drawn from the exit code. A fake assembler in FDirEjecutables is steered
 * by environment variables: one names the file where it writes its arguments, the other picks how
 * it exits.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CarpetaPrueba.h"
#include "Entorno.h"
#include "Montador.h"

namespace {

class Montador : public ::testing::Test {
protected:
  void SetUp() override {
    ReiniciaEntorno();
    Entorno.FDirEjecutables = KESU_MONTADOR_FALSO_DIR;
    Entorno.FDirTemporal = FDir + "tmp/";
    Entorno.FTamMemoria = 64;
    Entorno.FTamPila = 32;
    setenv("KESU_MONTADOR_REGISTRO", (FDir + "argv.txt").c_str(), 1);
  }
  // The variables belong to the process, so they would otherwise reach the tests that run after
  // this one.
  void TearDown() override {
    unsetenv("KESU_MONTADOR_REGISTRO");
    unsetenv("KESU_MONTADOR_SALIDA");
  }
  // Must come before FDir, which is initialised from it.
  CarpetaPrueba FCarpeta{"kesu_montador"};
  const std::string FDir = FCarpeta.Dir();
};

// The last extension of the name is the one replaced, so doble.ext.s keeps .ext, and the dot in
// the directory v1.2 does not count.
TEST_F(Montador, TheProgramFileGoesToTheTemporaryDirectory) {
  struct {
    const char* fuente;
    const char* programa;
  } casos[] = {
      {"/home/ana/src/prog.s", "prog.kes"},
      {"prog.asm", "prog.kes"},
      {"/home/ana/v1.2/sin_extension", "sin_extension.kes"},
      {"/home/ana/doble.ext.s", "doble.ext.kes"},
  };
  for (auto& c : casos) EXPECT_EQ(ProgramaDeFuente(c.fuente), Entorno.FDirTemporal + c.programa) << c.fuente;
}

TEST_F(Montador, ArgumentsAreAVectorWithTheSourceMadeAbsolute) {
  auto dirActual = std::filesystem::current_path();
  // The relative name is resolved from the current directory, so the test moves to its own and
  // goes back before comparing.
  std::filesystem::current_path(FDir);
  std::ofstream(FDir + "mi prog.s") << "";
  // A name that a shell would split or expand reaches the assembler as it is.
  auto a = ArgumentosMontador("mi prog.s", Entorno.FDirTemporal + "mi prog.kes");
  std::filesystem::current_path(dirActual);
  // The sizes are multiplied by 1024: 64 gives 65536 and 32 gives 32768.
  std::vector<std::string> esperado{"-in",        FDir + "mi prog.s",
                                    "-out",       Entorno.FDirTemporal + "mi prog.kes",
                                    "-dirtmp",    Entorno.FDirTemporal,
                                    "-mem",       "65536",
                                    "-stacksize", "32768"};
  EXPECT_EQ(a, esperado);
}

TEST_F(Montador, ExitCodesGiveTheirResult) {
  struct {
    const char* salida;
    TResultadoMontaje resultado;
  } casos[] = {
      {"0", TResultadoMontaje::Correcto},       {"254", TResultadoMontaje::ConErrores},
      {"255", TResultadoMontaje::NoEjecutable}, {"senal", TResultadoMontaje::NoEjecutable},
      {"3", TResultadoMontaje::Otro},
  };
  for (auto& c : casos) {
    setenv("KESU_MONTADOR_SALIDA", c.salida, 1);
    EXPECT_EQ(Monta("/src/prog$(x).s", "/tmp/out.kes"), c.resultado) << c.salida;
  }
  // The file holds one call although the loop made five, so a new call replaces the last. $(x)
  // arrives unexpanded, as no shell handles the arguments.
  EXPECT_EQ(LeeFichero(FDir + "argv.txt"), "-in\n/src/prog$(x).s\n-out\n/tmp/out.kes\n-dirtmp\n" +
                                               Entorno.FDirTemporal + "\n-mem\n65536\n-stacksize\n32768\n");

  // An assembler that cannot be started gives the same result as exit code 255.
  Entorno.FDirEjecutables = FDir + "no_existe/";  // cannot start
  EXPECT_EQ(Monta("/src/prog.s", "/tmp/out.kes"), TResultadoMontaje::NoEjecutable);
}

TEST_F(Montador, MissingAssemblerMessageNamesTheDirectory) {
  Entorno.FDirEjecutables = "/opt/kesu/dlxbin/";
  EXPECT_EQ(RutaMontador(), "/opt/kesu/dlxbin/montador");
  EXPECT_EQ(TextoFaltaEjecutable("montador"),
            "Falta alguno de los ficheros binarios necesarios para la compilacion.\n"
            "Compruebe que montador se encuentra en el directorio de ejecutables\n"
            "auxiliares /opt/kesu/dlxbin/");
}

}  // namespace
