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

TEST(Procesos, ExitStatusIsSignedEightBits) {
  struct {
    std::vector<std::string> argumentos;
    int esperado;
  } casos[] = {
      {{"0"}, 0}, {{"3"}, 3}, {{"127"}, 127}, {{"128"}, -128}, {{"254"}, -2}, {{"255"}, -1},
      {{"senal"}, -1},  // killed by a signal
      {{}, 0},
  };
  for (auto& c : casos)
    EXPECT_EQ(Procesos::EjecutaYEspera(kHijo, c.argumentos), c.esperado)
        << (c.argumentos.empty() ? "" : c.argumentos[0]);
}

TEST(Procesos, ProgramsThatCannotStartGiveMinusOne) {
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
  std::vector<std::string> argumentos = {"7", salida, "-in", "a b.s", "$(rm -rf x);|&", "\"q\"", ""};
  EXPECT_EQ(Procesos::EjecutaYEspera(kHijo, argumentos), 7);
  EXPECT_EQ(LeeFichero(salida), "-in\na b.s\n$(rm -rf x);|&\n\"q\"\n\n");
}
