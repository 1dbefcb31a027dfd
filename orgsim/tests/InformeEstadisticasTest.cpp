/*
 * Compares the lines that InformeEstadisticas builds from a program name, an instruction count, a
 * cycle count, a time in milliseconds and a table of use counters. Totals by group and individual
 * counts come from the table, while the CPI and the cycle time come from the three numbers. Tabla
 * prepares the counters for the tests that use the real instruction table; the last test passes a
 * small table of its own.
 */
#include "InformeEstadisticas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

using Lineas = std::vector<std::string>;

// The instruction table with the given use counters, every other one at 0.
std::array<TInfoInstruccion, NumInstrucciones> Tabla(std::initializer_list<std::pair<const char*, uint32_t>> usos) {
  // A copy, so setting counters does not alter the shared table that the next call starts from.
  auto t = TablaInstrucciones;
  for (auto& e : t) e.Contador = 0;
  for (auto [mnemonico, n] : usos) {
    // Mnemonics are C strings, so their text is compared and not their addresses.
    auto e = std::find_if(t.begin(), t.end(),
                          [&](const TInfoInstruccion& x) { return !std::strcmp(x.Mnemonico, mnemonico); });
    EXPECT_NE(e, t.end()) << mnemonico;
    // An unknown mnemonic has already failed the check above, but EXPECT_NE does not stop the
    // test, so the end iterator must not be written through.
    if (e != t.end()) e->Contador = n;
  }
  return t;
}

TEST(InformeEstadisticas, WithNoInstructionItIsThreeLines) {
  // The add counter is 4, yet a count of 0 or -1 is enough to select the short report.
  const auto t = Tabla({{"add", 4}});
  for (int32_t n : {0, -1})
    EXPECT_EQ(InformeEstadisticas("suma.s", n, 12, 5, t),
              (Lineas{"Nombre de programa: suma.s", "", "No se ha ejecutado ninguna instrucción."}));
}

// SLTU counts as SLT; TRAP is never listed; subset instructions that never ran
// are; the others only when they ran, two a line, the last one alone.
TEST(InformeEstadisticas, AFullReport) {
  // The order here does not matter, since the report follows the table. Memory accesses are lw 8 +
  // sw 1 = 9, arithmetic is add 17 + sub 5 + slt 1 + sltu 2 = 25, and jumps are beqz 11 + bnez 0 =
  // 11.
  const auto t = Tabla({{"beqz", 11},
                        {"lw", 8},
                        {"sw", 1},
                        {"sltu", 2},
                        {"add", 17},
                        {"sub", 5},
                        {"slt", 1},
                        {"trap", 1},
                        {"addi", 3},
                        {"lhi", 1},
                        {"or", 2}});
  // The counters add up to 52, so the 100 shown twice is the argument and not their sum. CPI is
  // 300 / 100 = 3.000 and the cycle time 300 / 150 = 2.000. A list line has four spaces, then each
  // mnemonic right-aligned in ten columns and each count in eight.
  EXPECT_EQ(InformeEstadisticas("suma.s", 100, 300, 150, t), (Lineas{
                                                                 "Nombre de programa: suma.s",
                                                                 "",
                                                                 "1) Número de instrucciones ejecutadas : 100",
                                                                 "    a)Accesos a memoria : 9",
                                                                 "        * Lecturas      : 8",
                                                                 "        * Escrituras    : 1",
                                                                 "",
                                                                 "    b) Aritméticas      : 25",
                                                                 "        * Suma  (add)   : 17",
                                                                 "        * Resta (sub)   : 5",
                                                                 "        * SLT           : 3",
                                                                 "",
                                                                 "    c) Saltos           : 11",
                                                                 "",
                                                                 "",
                                                                 "2) Recuento de instrucciones individuales.",
                                                                 "   *SUBDLX",
                                                                 "          beqz      11      bnez       0",
                                                                 "            lw       8        sw       1",
                                                                 "          sltu       2       add      17",
                                                                 "           sub       5       slt       1",
                                                                 "",
                                                                 "   *Otras",
                                                                 "          addi       3       lhi       1",
                                                                 "            or       2",
                                                                 "",
                                                                 "3) Medidas para 300 ciclos",
                                                                 "   * Tiempo de programa       [T] : 150",
                                                                 "   * Instrucciones ejecutadas [N] : 100",
                                                                 "",
                                                                 "   * CPI (C/N)                    : 3.000",
                                                                 "   * Tiempo ciclo (C/T)           : 2.000 ms",
                                                             }));
}

TEST(InformeEstadisticas, OnlySubsetInstructionsLeaveOtrasEmpty) {
  const Lineas l = InformeEstadisticas("p", 3, 7, 1, Tabla({{"add", 2}, {"trap", 1}}));
  // Found by its text, so the checks do not depend on how many lines come before it. trap did run,
  // but it adds no line under this heading.
  const auto otras = std::find(l.begin(), l.end(), "   *Otras");
  ASSERT_NE(otras, l.end());
  EXPECT_EQ(*(otras + 1), "");
  EXPECT_EQ(*(otras + 2), "3) Medidas para 7 ciclos");
  EXPECT_EQ(l.back(), "   * Tiempo ciclo (C/T)           : 7.000 ms");
}

// A run shorter than the clock's millisecond has no cycle time.
TEST(InformeEstadisticas, ARunOfNoMillisecondHasNoCycleTime) {
  const Lineas l = InformeEstadisticas("p", 3, 10, 0, Tabla({{"add", 3}}));
  // Guards the unsigned subtractions below, which would wrap on a shorter report.
  ASSERT_GE(l.size(), 3u);
  EXPECT_EQ(l[l.size() - 3], "");
  // 10 / 3 = 3.333 is still given; the division by 0 ms is what the dash replaces.
  EXPECT_EQ(l[l.size() - 2], "   * CPI (C/N)                    : 3.333");
  EXPECT_EQ(l.back(), "   * Tiempo ciclo (C/T)           : - ms");
}

// Any table: its subset entries in its order, a last one alone on a shorter
// line, a long mnemonic cut to ten characters.
TEST(InformeEstadisticas, ListsFollowTheTableGiven) {
  // The sixth value is the use count that the report prints: 4 for add, 7 for the long name, 0 for
  // lw.
  const TInfoInstruccion t[] = {
      {"add", FormatoInstruccion::R, 0, 0x20, 1, 4, 1, 0},
      {"muylargomnemonico", FormatoInstruccion::R, 0, 0x3F, 1, 7, 1, 0},
      {"trap", FormatoInstruccion::Trap, 0x11, 0, 1, 1, 1, 10},
      {"lw", FormatoInstruccion::Carga, 0x23, 0, 1, 0, 0, 8},
      {"xor", FormatoInstruccion::R, 0, 0x26, 0, 0, 1, 2},
  };
  const Lineas l = InformeEstadisticas("p", 12, 48, 6, t);
  const auto subdlx = std::find(l.begin(), l.end(), "   *SUBDLX");
  ASSERT_NE(subdlx, l.end());
  // The ten characters kept of the long mnemonic fill its column, so it touches the 4 before it.
  EXPECT_EQ(Lineas(subdlx + 1, subdlx + 5),
            (Lineas{"           add       4muylargomn       7", "            lw       0", "", "   *Otras"}));
  EXPECT_EQ(*(subdlx + 5), "");  // xor never ran
  EXPECT_EQ(l[3], "    a)Accesos a memoria : 0");
  // The 7 uses of the long mnemonic are not added here, although its format is R like that of add.
  EXPECT_EQ(l[7], "    b) Aritméticas      : 4");
}

}  // namespace
