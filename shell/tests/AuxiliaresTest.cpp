/*
 * Checks how LanzaAuxiliar starts a helper program, using shell scripts written into a temporary
 * executables directory. Test and script talk through files: the script writes "argumentos", waits
 * for "sigue" and creates "fin" as its last act. That order lets the test prove that the launch
 * returned while the script was still running.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "Auxiliares.h"
#include "Avisos.h"
#include "CarpetaPrueba.h"
#include "Entorno.h"

namespace {
namespace fs = std::filesystem;

class AuxiliaresTest : public ::testing::Test {
protected:
  void SetUp() override {
    ReiniciaEntorno();
    Entorno.FDirEjecutables = FDir + "dlxbin/";
    fs::create_directory(Entorno.FDirEjecutables);
  }
  // A stand-in that writes its argument count and its directory, then waits
  // for the test to let it end.
  void Suplente(const std::string& nombre, bool ejecutable = true) {
    const std::string ruta = Entorno.FDirEjecutables + nombre;
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before it is launched.
    std::ofstream(ruta) << "#!/bin/sh\n"
                        << "echo \"$#\" > '" << FDir << "argumentos'\n"
                        << "pwd >> '" << FDir << "argumentos'\n"
                        << "while [ ! -e '" << FDir << "sigue' ]; do sleep 0.02; done\n"
                        << ": > '" << FDir << "fin'\n";
    chmod(ruta.c_str(), ejecutable ? 0755 : 0644);
  }
  // Polls for up to 1000 * 10 ms, about ten seconds; the last look turns a timeout into false
  // instead of a hang.
  static bool Espera(const std::string& fichero) {
    for (int i = 0; i < 1000 && !fs::exists(fichero); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return fs::exists(fichero);
  }
  // Declared before FDir, which is initialised from it.
  CarpetaPrueba FCarpeta{"kesu_auxiliares"};
  const std::string FDir = FCarpeta.Dir();
  GuionAvisos FAvisos;
};

TEST_F(AuxiliaresTest, StartsWithoutArgumentsInTheCurrentDirectoryAndDoesNotWait) {
  for (const char* programa : {"montador", "pasrin"}) {
    // Leftovers of the previous round would spoil this one: an old "sigue" lets the script end at
    // once, and an old "fin" looks like its end.
    fs::remove(FDir + "sigue");
    fs::remove(FDir + "fin");
    fs::remove(FDir + "argumentos");
    Suplente(programa);
    // The stand-in cannot end before the test lets it: returning proves no wait.
    EXPECT_TRUE(LanzaAuxiliar(programa)) << programa;
    EXPECT_FALSE(fs::exists(FDir + "fin"));
    std::ofstream(FDir + "sigue") << "";
    // Once "fin" exists both lines of "argumentos" have been written, so they can be read without
    // a race.
    ASSERT_TRUE(Espera(FDir + "fin")) << programa;
    std::ifstream f(FDir + "argumentos");
    std::string n, dir;
    std::getline(f, n);
    std::getline(f, dir);
    EXPECT_EQ(n, "0");
    EXPECT_EQ(fs::path(dir), fs::current_path());
  }
  EXPECT_TRUE(FAvisos->FCajas.empty());
}

TEST_F(AuxiliaresTest, AMissingOrNonExecutableProgramIsNamedInAPlainBox) {
  // Only pasrin is written, without execute permission; montador does not exist at all. Both must
  // give the same box.
  Suplente("pasrin", false);
  for (const char* programa : {"montador", "pasrin"}) {
    FAvisos->FCajas.clear();
    EXPECT_FALSE(LanzaAuxiliar(programa));
    ASSERT_EQ(FAvisos->FCajas.size(), 1u);
    EXPECT_EQ(FAvisos->FCajas[0].tipo, TipoAviso::Simple);
    EXPECT_EQ(FAvisos->FCajas[0].texto,
              "Falta alguno de los ficheros binarios necesarios para la compilacion.\n"
              "Compruebe que " +
                  std::string(programa) +
                  " se encuentra en el directorio de ejecutables\n"
                  "auxiliares " +
                  Entorno.FDirEjecutables);
  }
  // The script writes this file first, so its absence shows that pasrin did not run.
  EXPECT_FALSE(fs::exists(FDir + "argumentos"));
}

}  // namespace
