/*
 * Table-driven checks of three calculations: the ALU operation, the choice of its operation code
 * from an instruction's function field, and the sign extension of a 16-bit immediate. Each test
 * walks a local array of inputs and expected results in one loop, so a new case is one more row.
 * Values are uint32_t bit patterns, so -1 is written 0xFFFFFFFF.
 */
#include <gtest/gtest.h>

#include "CalculoALU.h"
#include "Excepciones.h"

TEST(CalculoALU, EveryFunctionWithItsEdgeCases) {
  struct {
    // In the arithmetic right shift an amount of 40 moves the bits by 40 mod 32 = 8, so 0x40000000
    // gives 0x00400000, yet with the sign bit set the fill covers the whole word and 0x80000000
    // gives 0xFFFFFFFF.
    uint32_t op, a, b, r;
  } casos[] = {
      {faSuma, 0x7FFFFFFF, 1, 0x80000000},  // overflow is not reported
      {faSuma, 0xFFFFFFFF, 1, 0},
      {faResta, 0, 1, 0xFFFFFFFF},
      {faResta, 0x80000000, 1, 0x7FFFFFFF},
      {faMenor, 0xFFFFFFFF, 0, 1},  // -1 < 0 signed
      {faMenorSinSigno, 0xFFFFFFFF, 0, 0},
      {faMenor, 5, 5, 0},
      {faMenorSinSigno, 4, 5, 1},
      {faY, 0xF0F0F0F0, 0xFF00FF00, 0xF000F000},
      {faO, 0xF0F0F0F0, 0x0F000000, 0xFFF0F0F0},
      {faOExclusivo, 0xFFFF0000, 0xFF00FF00, 0x00FFFF00},
      {faDesplazaIzquierda, 1, 33, 2},  // shift amount mod 32
      {faDesplazaIzquierda, 0x80000001, 1, 2},
      {faDesplazaIzquierda, 7, 0, 7},
      {faDesplazaDerechaLogico, 0x80000000, 32, 0x80000000},
      {faDesplazaDerechaLogico, 0x80000000, 31, 1},
      {faDesplazaDerechaAritmetico, 0x80000000, 4, 0xF8000000},
      {faDesplazaDerechaAritmetico, 0x80000000, 40, 0xFFFFFFFF},
      {faDesplazaDerechaAritmetico, 0x40000000, 40, 0x00400000},
      {faDesplazaDerechaAritmetico, 0x80000000, 0, 0x80000000},
      {faDesplazaDerechaAritmetico, 0xFFFFFFF0, 31, 0xFFFFFFFF},
      {faDesplazaDerechaAritmetico, 0x7FFFFFFF, 31, 0},
      // b negative as a signed number: a logical shift by b mod 32, no sign fill
      {faDesplazaDerechaAritmetico, 0x80000000, 0xFFFFFFFC, 0x00000008},
      {faIgual, 3, 3, 1},
      {faIgual, 3, 4, 0},
      {faDistinto, 3, 4, 1},
      {faDistinto, 0, 0, 0},
      {faMenorIgual, 0xFFFFFFFF, 0xFFFFFFFF, 1},
      {faMenorIgual, 0, 0xFFFFFFFF, 0},
      {faMenorIgualSinSigno, 0, 0xFFFFFFFF, 1},
      {faMenorIgualSinSigno, 0xFFFFFFFF, 0, 0},
  };
  for (auto& c : casos) EXPECT_EQ(OperacionALU(c.op, c.a, c.b), c.r) << "op " << c.op << " a " << c.a << " b " << c.b;
}

TEST(CalculoALU, CodesOutsideTheTableAreAFaultOfTheProgram) {
  struct {
    uint32_t op;
    const char* texto;
  } casos[] = {
      {14, "Funcion de ALU incorrecta (14)"},
      {15, "Funcion de ALU incorrecta (15)"},
      {0xFFFFFFFF, "Funcion de ALU incorrecta (-1)"},
  };
  for (auto& c : casos) {
    try {
      OperacionALU(c.op, 1, 2);
      // Reached only when nothing was thrown, which would otherwise let the row pass.
      ADD_FAILURE() << c.op;
    } catch (const EFalloUsuario& e) {
      // The text carries the code as a signed decimal, so 0xFFFFFFFF must read -1.
      EXPECT_EQ(e.Message(), c.texto);
    }
  }
}

TEST(CalculoALU, ControlAdapterAddsForLoadsStoresAndUnknownFunctions) {
  struct {
    uint32_t funcion, bit, codigo;
  } casos[] = {
      {0x20, 0, faSuma},          {0x22, 0, faResta}, {0x2A, 0, faMenor},
      {0x12, 0, faMenorSinSigno}, {0x22, 1, faSuma},  // LW/SW: the displacement is added whatever the field holds
      {0x2A, 1, faSuma},          {0x24, 0, faSuma},  // AND is not decoded by the adapter
      {0x00, 0, faSuma},
  };
  // A bit of 1 overrides the function field: 0x22 gives faResta with 0 but faSuma with 1.
  for (auto& c : casos) EXPECT_EQ(CodigoFuncionALU(c.funcion, c.bit), c.codigo) << c.funcion << "/" << c.bit;
}

TEST(CalculoALU, SignExtensionOfTheImmediate) {
  struct {
    uint32_t v, r;
  } casos[] = {
      {0x7FFF, 0x00007FFF},
      {0x8000, 0xFFFF8000},
      {0xFFFF, 0xFFFFFFFF},
      {0x12340005, 0x00000005},  // bits above 15 are dropped
  };
  // Bit 15 fills the upper half: 0x8000 becomes 0xFFFF8000, while 0x7FFF is unchanged.
  for (auto& c : casos) EXPECT_EQ(ExtiendeSigno16(c.v), c.r) << c.v;
}
