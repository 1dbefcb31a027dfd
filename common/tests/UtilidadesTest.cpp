/*
 * Checks the text and number helpers: cutting strings, splitting fields, testing characters, and
 * converting between text, numbers and bytes. The conversions report bad input in different ways,
 * and the tests pin down which does what: StrToInt and ValorHexa throw EConvertError, TextoAEntero
 * shows an error box and returns 0, and ValidaNumero returns a code.
 */
#include <gtest/gtest.h>

#include "Avisos.h"
#include "Excepciones.h"
#include "Utilidades.h"

TEST(Utilidades, TextCutting) {
  // Asking for more than the string holds gives an empty text here, while Derecha returns the
  // whole string.
  EXPECT_EQ(Izquierda("abc", 4), "");
  EXPECT_EQ(Izquierda("abc", 2), "ab");
  EXPECT_EQ(Derecha("abc", 4), "abc");
  EXPECT_EQ(Derecha("abc", 2), "bc");
}

TEST(Utilidades, QuitaExtension) {
  struct {
    const char* in;
    const char* out;
  } casos[] = {{"C:\\dir.x\\file", "C:\\dir.x\\file"},
               {"/home/a.b/file", "/home/a.b/file"},
               {"file.tar.gz", "file.tar"},
               {"prog", "prog"},
               {".profile", ".profile"},
               {"/d/prog.s", "/d/prog"},
               {"", ""}};
  for (auto& c : casos) EXPECT_EQ(QuitaExtension(c.in), c.out) << c.in;
}

TEST(Utilidades, SiguienteCampo) {
  // Positions count from 1. The blank is dropped from "ab", and pos moves past the separator at 4
  // to 5. The last field has no separator, so pos ends at 7, two past the length of 5.
  int pos = 1;
  EXPECT_EQ(SiguienteCampo("a b;c", pos, ';'), "ab");
  EXPECT_EQ(pos, 5);
  EXPECT_EQ(SiguienteCampo("a b;c", pos, ';'), "c");
  EXPECT_EQ(pos, 7);
}

TEST(Utilidades, CharacterTests) {
  EXPECT_TRUE(EsDigitoHexa('f'));
  EXPECT_FALSE(EsDigitoHexa('g'));
  EXPECT_TRUE(EsBlanco(""));
  EXPECT_TRUE(EsBlanco("   "));
  EXPECT_FALSE(EsBlanco(" x"));
  EXPECT_TRUE(EsBinario("0101"));
  EXPECT_FALSE(EsBinario("012"));
  EXPECT_TRUE(EsDecimal("123"));
  EXPECT_FALSE(EsDecimal("-1"));
}

TEST(Utilidades, HexBinaryConversions) {
  EXPECT_EQ(ValorHexa('B'), 11);
  // Lower case is refused here, so a digit accepted by EsDigitoHexa can still throw.
  EXPECT_THROW(ValorHexa('b'), EConvertError);
  EXPECT_EQ(HexaDerecha(0x12ABCDEF, 3), "DEF");
  EXPECT_EQ(HexaDerecha(0x1, 8), "00000001");
  EXPECT_EQ(HexaDerecha(0x1, 0), "");
  EXPECT_EQ(BinarioAEntero("101"), 5u);
}

TEST(Utilidades, TextoAEntero) {
  GuionAvisos guion;
  EXPECT_EQ(TextoAEntero("0x10"), 16);
  EXPECT_EQ(TextoAEntero("0XfF"), 255);
  EXPECT_EQ(TextoAEntero("-12"), -12);
  // Eight hexadecimal digits are taken as a bit pattern, hence -1.
  EXPECT_EQ(TextoAEntero("0xFFFFFFFF"), -1);
  EXPECT_TRUE(guion->FCajas.empty());
  EXPECT_EQ(TextoAEntero("12a"), 0);
  EXPECT_EQ(TextoAEntero("0x"), 0);
  EXPECT_EQ(TextoAEntero("99999999999"), 0);
  ASSERT_EQ(guion->FCajas.size(), 3u);
  EXPECT_EQ(guion->FCajas[0].texto, "El valor 12a no es válido.");
  EXPECT_EQ(guion->FCajas[0].tipo, TipoAviso::Error);
}

TEST(Utilidades, ValidaNumero) {
  struct {
    const char* t;
    int32_t lo, hi;
    // 0 is out of range, 1 is not a number, 2 does not fit in 32 bits, and 3 is valid. A minus
    // sign gives 1 even when the range admits negatives.
    int r;
  } casos[] = {{"0x1F", 0, 100, 3},
               {"0x", 0, 100, 1},
               {"-5", -10, 10, 1},
               {"99999999999", 0, 100, 2},
               {"200", 0, 100, 0},
               {"", 0, 1, 1},
               {"0xG1", 0, 100, 1},
               {"12a", 0, 100, 1},
               {"0x123456789", 0, 100, 2},
               {"0xFFFFFFFF", -1, 0, 3},
               {"2147483647", 0, 2147483647, 3},
               {"2147483648", 0, 100, 2}};
  for (auto& c : casos) EXPECT_EQ(ValidaNumero(c.t, c.lo, c.hi), c.r) << c.t;
}

TEST(Utilidades, BytesInDlxOrder) {
  uint8_t a, b, c, d;
  EnteroABytes(0x11223344, a, b, c, d);
  EXPECT_EQ(a, 0x11);
  EXPECT_EQ(d, 0x44);
  EXPECT_EQ(BytesAEntero(0xDE, 0xAD, 0xBE, 0xEF), 0xDEADBEEFu);
  // The result must be unsigned: as a signed 16-bit value it would be -255 and the comparison
  // would fail.
  EXPECT_EQ(BytesAMediaPalabra(0xFF, 0x01), 0xFF01);
}

TEST(Utilidades, StrToInt) {
  EXPECT_EQ(StrToInt("-2147483648"), INT32_MIN);
  EXPECT_EQ(StrToInt("$1A"), 26);
  EXPECT_THROW(StrToInt("2147483648"), EConvertError);
  EXPECT_THROW(StrToInt(""), EConvertError);
  EXPECT_EQ(DireccionHexa(0xabc), "0x00000ABC");
}
