/*
 * Checks how a 32-bit value is turned into text according to its width in bits, its presentation
 * and its grouping. GetTexto gives the whole text, GetGrupos cuts it at the blanks into four
 * strings, and GetTextoSistema marks the bits that are not driven. Tables of cases fix the exact
 * texts, and a sweep over the widths 1 to 32 checks text lengths and extreme values. A width or
 * grouping of 0 is an error in every presentation except the system one.
 */
#include <gtest/gtest.h>

#include "Word.h"

namespace {

// Sets the fields without checking them, so tests can also build words with a width or grouping of
// 0.
TWord Palabra(uint32_t valor, uint8_t bits, TPresentacionDato p, uint8_t agrupa = 32, uint8_t datos = 0) {
  TWord w;
  w.FValor = valor;
  w.FNumBits = bits;
  w.FAgrupaBits = agrupa;
  w.FPresentacion = p;
  w.FBitsDatos = datos;
  return w;
}

struct Caso {
  uint32_t valor;
  uint8_t bits;
  TPresentacionDato presentacion;
  uint8_t agrupa;
  const char* texto;
};

}  // namespace

TEST(Word, NewWordIsZeroIn32BitsAdjustedHex) {
  TWord w;
  EXPECT_EQ(w.FValor, 0u);
  EXPECT_EQ(w.FNumBits, 32);
  EXPECT_EQ(w.FBitsDatos, 0);
  EXPECT_EQ(w.FAgrupaBits, 32);
  EXPECT_EQ(w.FPresentacion, tpdHexaAjustado);
  EXPECT_EQ(w.GetTexto(), "0x0");
  // The loops below step through the presentations by number, from tpdHexa to tpdSistema, and
  // store them in a uint8_t.
  static_assert(sizeof(TPresentacionDato) == 1 && tpdSistema == 8);
}

TEST(Word, EveryPresentation) {
  // Hexadecimal rounds the width up to whole digits: 5 bits take two, so 0xFFFFFFFF gives FF.
  // Signed decimal takes the top bit of the width as sign: 0x1E in 5 bits is 30 - 32 = -2, but a
  // single bit stays 1. Characters round up to whole bytes, so 12 bits show two. At 32 bits,
  // groupings of 8, 16 and 32 are shown and others give an empty text; signed groups of 8 or 16
  // end in a blank, natural ones do not.
  const Caso casos[] = {
      // hexadecimal: digits of the width, bits above the width but inside the last digit kept
      {0x5A, 12, tpdHexa, 32, "0x05A"},
      {0xFFFFFFFF, 5, tpdHexa, 32, "0xFF"},
      {0, 32, tpdHexa, 32, "0x00000000"},
      {0x5A, 12, tpdHexaAjustado, 32, "0x5A"},
      {0, 12, tpdHexaAjustado, 32, "0x0"},
      {0x80000000, 32, tpdHexaAjustado, 32, "0x80000000"},
      // binary: exactly the width
      {6, 5, tpdBinario, 32, "00110"},
      {0xFF, 5, tpdBinario, 32, "11111"},
      {1, 1, tpdBinario, 32, "1"},
      {0x80000001, 32, tpdBinario, 32, "10000000000000000000000000000001"},
      {6, 5, tpdBinarioAjustado, 32, "110"},
      {0, 5, tpdBinarioAjustado, 32, "0"},
      // octal: "0" before the digits
      {8, 32, tpdOctal, 32, "010"},
      {0, 32, tpdOctal, 32, "00"},
      {0x3F, 6, tpdOctal, 32, "077"},
      {0xFF, 6, tpdOctal, 32, "077"},
      {0xFFFFFFFF, 32, tpdOctal, 32, "037777777777"},
      // characters: codes 33 to 122 as letters, others as their two digits
      {0x41420A7A, 32, tpdASCII, 32, "A B 0A z"},
      {0x20417E41, 32, tpdASCII, 32, "20 A 7E A"},
      {0x4121, 12, tpdASCII, 32, "A !"},
      {0x141, 4, tpdASCII, 32, "A"},
      // narrow decimal
      {0x1E, 5, tpdNatural, 32, "30"},
      {0xFF, 5, tpdNatural, 8, "31"},
      {0x1E, 5, tpdEntero, 32, "-2"},
      {0x10, 5, tpdEntero, 32, "-16"},
      {0x0F, 5, tpdEntero, 32, "15"},
      {1, 1, tpdEntero, 32, "1"},
      {0, 1, tpdEntero, 32, "0"},
      {0x40000000, 31, tpdEntero, 32, "-1073741824"},
      {0x7FFFFFFF, 31, tpdNatural, 32, "2147483647"},
      // 32-bit decimal by grouping
      {0xFF000102, 32, tpdNatural, 8, "255 0 1 2"},
      {0xFFFFFFFF, 32, tpdNatural, 16, "65535 65535"},
      {0xFFFFFFFF, 32, tpdNatural, 32, "4294967295"},
      {0xFFFFFFFF, 32, tpdNatural, 7, ""},
      {0xFF000102, 32, tpdEntero, 8, "-1 0 1 2 "},
      {0xFFFFFFFF, 32, tpdEntero, 16, "-1 -1 "},
      {0x80007FFF, 32, tpdEntero, 16, "-32768 32767 "},
      {0xFFFFFFFF, 32, tpdEntero, 32, "-1"},
      {0x80000000, 32, tpdEntero, 32, "-2147483648"},
      {0xFFFFFFFF, 32, tpdEntero, 12, ""},
      // wider than 32 bits is shown as 32
      {0xFFFFFFFF, 40, tpdBinarioAjustado, 32, "11111111111111111111111111111111"},
      {0xFFFFFFFF, 255, tpdEntero, 32, "-1"},
      // a presentation byte no format has (a damaged file) renders nothing
      {0x5A, 8, static_cast<TPresentacionDato>(200), 32, ""},
  };
  for (const Caso& c : casos) {
    // The casts to int matter: a uint8_t would be printed as a character.
    EXPECT_EQ(Palabra(c.valor, c.bits, c.presentacion, c.agrupa).GetTexto(), c.texto)
        << "valor " << std::hex << c.valor << std::dec << " bits " << int(c.bits) << " presentacion "
        << int(c.presentacion) << " agrupa " << int(c.agrupa);
  }
}

// Each four undriven bits give one "z": (32 - 8) / 4 = 6 of them before 3C. With no driven bits
// there are eight, and the value still shows one digit. More driven bits than the width must count
// as none undriven, not as a negative number.
TEST(Word, SystemFormMarksUndrivenNibbles) {
  struct {
    uint32_t valor;
    uint8_t bits, datos;
    const char* texto;
  } casos[] = {
      {0x3C, 32, 8, "0xzzzzzz3C"},
      {0x05, 32, 8, "0xzzzzzz05"},
      {0x3C, 32, 32, "0x0000003C"},
      {0x1234, 32, 8, "0xzzzzzz1234"},  // a value wider than its driven bits keeps its digits
      {3, 4, 2, "0x3"},                 // fewer than four undriven bits give no "z"
      {0, 32, 0, "0xzzzzzzzz0"},
      {0xAB, 8, 40, "0xAB"},  // more driven bits than the width
      {0, 0, 0, "0x0"},       // no width check in this form
  };
  for (const auto& c : casos) {
    TWord w = Palabra(c.valor, c.bits, tpdHexa, 32, c.datos);
    EXPECT_EQ(w.GetTextoSistema(), c.texto) << c.texto;
    // The same text must come through GetTexto, and a grouping of 0 is accepted in this
    // presentation.
    w.FPresentacion = tpdSistema;
    w.FAgrupaBits = 0;
    EXPECT_EQ(w.GetTexto(), c.texto) << c.texto;
  }
}

TEST(Word, GroupsSplitAtBlanks) {
  using G = std::array<std::string, 4>;
  // The text is "-1 0 1 2 ", and its final blank must not start a fifth group.
  EXPECT_EQ(Palabra(0xFF000102, 32, tpdEntero, 8).GetGrupos(), (G{"-1", "0", "1", "2"}));
  EXPECT_EQ(Palabra(0xFF000102, 32, tpdNatural, 8).GetGrupos(), (G{"255", "0", "1", "2"}));
  EXPECT_EQ(Palabra(0xFFFFFFFF, 32, tpdEntero, 16).GetGrupos(), (G{"-1", "-1", "", ""}));
  EXPECT_EQ(Palabra(0x41420A7A, 32, tpdASCII).GetGrupos(), (G{"A", "B", "0A", "z"}));
  EXPECT_EQ(Palabra(0x5A, 32, tpdHexa).GetGrupos(), (G{"0x0000005A", "", "", ""}));
  // A grouping of 5 renders an empty text, so all four groups are empty.
  EXPECT_EQ(Palabra(1, 32, tpdNatural, 5).GetGrupos(), (G{"", "", "", ""}));
}

TEST(Word, ZeroWidthOrGroupingIsRejected) {
  // Stops before tpdSistema, which accepts zeros. The width is tested first with a valid grouping,
  // then the grouping with a valid width, so each exception has a single cause.
  for (uint8_t p = tpdHexa; p < tpdSistema; ++p) {
    TWord w = Palabra(1, 0, static_cast<TPresentacionDato>(p));
    EXPECT_THROW(w.GetTexto(), EFDNumBits) << int(p);
    w.FNumBits = 8;
    w.FAgrupaBits = 0;
    EXPECT_THROW(w.GetTexto(), EFDAgrupaBits) << int(p);
  }
  try {
    Palabra(1, 0, tpdHexa).Valida();
    // Reached only if Valida did not throw.
    FAIL();
  } catch (const EFDNumBits& e) {
    EXPECT_STREQ(e.what(), "Dato representado con 0 bits");
    EXPECT_STREQ(e.ClassName(), "EFDNumBits");
  }
  try {
    Palabra(1, 8, tpdHexa, 0).Valida();
    FAIL();
  } catch (const EFDAgrupaBits& e) {
    EXPECT_STREQ(e.what(), "Dato con agrupacion de 0 bits");
  }
}

TEST(Word, EveryWidthRendersWithinItsDigits) {
  // All widths and presentations on extreme values: no sanitizer fault, and the
  // all-digit forms have exactly the width's digits.
  for (unsigned n = 1; n <= 32; ++n) {
    for (uint32_t v : {0u, 1u, 0x80000000u, 0xFFFFFFFFu, 0x55555555u}) {
      for (uint8_t p = tpdHexa; p <= tpdSistema; ++p) {
        for (uint8_t g : {8, 16, 32}) {
          TWord w = Palabra(v, static_cast<uint8_t>(n), static_cast<TPresentacionDato>(p), g, 0);
          // The results are ignored: the calls only have to finish without an exception or a
          // sanitizer report.
          w.GetTexto();
          w.GetGrupos();
        }
      }
      EXPECT_EQ(Palabra(v, n, tpdBinario).GetTexto().size(), n);
      // Two characters for "0x", plus the digits rounded up: 5 bits give 2 + (5 + 3) / 4 = 4.
      EXPECT_EQ(Palabra(v, n, tpdHexa).GetTexto().size(), 2 + (n + 3) / 4);
    }
    const std::string todos(n, '1');
    EXPECT_EQ(Palabra(0xFFFFFFFF, n, tpdBinarioAjustado).GetTexto(), todos);
    // All bits set is -1 at any width, except that a single bit has no sign.
    EXPECT_EQ(Palabra(0xFFFFFFFF, n, tpdEntero).GetTexto(), n == 1 ? "1" : "-1");
  }
}

TEST(Word, TextoHexaAjustado) {
  EXPECT_EQ(TextoHexaAjustado(0), "0x0");
  EXPECT_EQ(TextoHexaAjustado(0x00401000), "0x401000");
  EXPECT_EQ(TextoHexaAjustado(0xFFFFFFFF), "0xFFFFFFFF");
}
