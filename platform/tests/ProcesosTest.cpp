/*
 * Runs a small child program through Procesos and checks its exit status, its arguments, its
 * redirected output and the report of how it ended. What the child does is chosen by its first
 * argument, so each test reads the effect from the status or from a file in a scratch folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "CarpetaPrueba.h"
#include "Procesos.h"

namespace {
const std::string kHijo = KESU_HIJO_PRUEBA;
}

// A status above 127 has 256 taken away: 254 gives -2 and 128 gives -128. A -1 can therefore mean
// exit 255, a signal or a failed start; Ejecuta is what tells them apart.
TEST(Procesos, ExitStatusIsSignedEightBits) {
  struct {
    std::vector<std::string> argumentos;
    int esperado;
  } casos[] = {
      {{"0"}, 0},    {{"3"}, 3},    {{"127"}, 127},  {{"128"}, -128},
      {{"254"}, -2}, {{"255"}, -1}, {{"senal"}, -1},  // killed by a signal
      {{}, 0},
  };
  for (auto& c : casos)
    EXPECT_EQ(Procesos::EjecutaYEspera(kHijo, c.argumentos), c.esperado)
        << (c.argumentos.empty() ? "" : c.argumentos[0]);
}

TEST(Procesos, ProgramsThatCannotStartGiveMinusOne) {
  // A missing path, an empty one, a directory and a plain text file.
  const char* malos[] = {"/no/existe/montador", "", "/tmp", "/etc/hostname"};
  for (const char* p : malos) {
    EXPECT_EQ(Procesos::EjecutaYEspera(p, {"0"}), -1) << p;
    EXPECT_FALSE(Procesos::Lanza(p, {})) << p;
  }
  EXPECT_TRUE(Procesos::Lanza(kHijo, {"0"}));
}

TEST(Procesos, ArgumentsReachTheChildUntouched) {
  CarpetaPrueba carpeta("kesu_hijo");
  std::string salida = carpeta.Dir() + "argv.txt";
  // The child uses up "7" as its exit code and salida as its file, so the list it writes starts at
  // "-in". The empty last argument shows as the final blank line.
  std::vector<std::string> argumentos = {"7", salida, "-in", "a b.s", "$(rm -rf x);|&", "\"q\"", ""};
  EXPECT_EQ(Procesos::EjecutaYEspera(kHijo, argumentos), 7);
  EXPECT_EQ(LeeFichero(salida), "-in\na b.s\n$(rm -rf x);|&\n\"q\"\n\n");
}

TEST(Procesos, BothStreamsAreAppendedInOrderToTheGivenFile) {
  CarpetaPrueba carpeta("kesu_hijo");
  std::string salida = carpeta.Escribe("dlxlst.out", "antes\n");
  Procesos::TFinProceso fin = Procesos::Ejecuta(kHijo, {"flujos"}, salida);
  EXPECT_EQ(fin.FTipo, Procesos::TFinProceso::Salida);
  EXPECT_EQ(fin.FCodigo, 3);
  // The second run adds to the file instead of emptying it.
  fin = Procesos::Ejecuta(kHijo, {"flujos"}, salida);
  EXPECT_EQ(LeeFichero(salida), "antes\nuno\ndos\ntres\nuno\ndos\ntres\n");
}

TEST(Procesos, HowAChildEndedIsTold) {
  CarpetaPrueba carpeta("kesu_hijo");
  Procesos::TFinProceso fin = Procesos::Ejecuta(kHijo, {"senal"});
  EXPECT_EQ(fin.FTipo, Procesos::TFinProceso::Senal);
  EXPECT_EQ(fin.FCodigo, 9);
  EXPECT_FALSE(fin.Correcto());
  fin = Procesos::Ejecuta("/no/existe", {}, carpeta.Dir() + "out");
  EXPECT_EQ(fin.FTipo, Procesos::TFinProceso::NoArranca);
  // A program that cannot start leaves no empty output file behind.
  EXPECT_FALSE(carpeta.Existe("out"));
  EXPECT_TRUE(Procesos::Ejecuta(kHijo, {"0"}).Correcto());
  // An output file that cannot be opened: the child does not start.
  EXPECT_EQ(Procesos::Ejecuta(kHijo, {"0"}, carpeta.Dir() + "no/hay/out").FTipo, Procesos::TFinProceso::NoArranca);
}
