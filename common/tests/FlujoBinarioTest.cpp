#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>

#include "FlujoBinario.h"
#include "Vector.h"

// A short string field: length byte, then the Latin-1 bytes cut to the
// capacity; whatever follows in the field is left as it was. Reading it back
// gives the text as UTF-8 again.
TEST(FlujoBinarioTest, ShortStringFieldsHoldLatin1CutToTheirCapacity) {
  struct Caso {
    std::string utf8;
    std::string bytes;  // length byte and contents
    std::string leido;
  };
  const Caso casos[] = {
      {"", std::string(1, '\0'), ""},
      {"bucle",
       "\x05"
       "bucle",
       "bucle"},
      {"abcdefghij",
       "\x08"
       "abcdefgh",
       "abcdefgh"},  // cut to the capacity
      {"a\xC3\xB1o",
       "\x03"
       "a\xF1o",
       "a\xC3\xB1o"},  // ñ as one Latin-1 byte
      {"x\xE2\x82\xAC",
       "\x02"
       "x?",
       "x?"},                                                                       // no Latin-1 form
      {"\xC3\xA1\xC3\xA9\xC3\xAD\xC3\xB3\xC3\xBA\xC3\xBC\xC3\xB1\xC3\x91\xC3\x81",  // cut after conversion
       "\x08"
       "\xE1\xE9\xED\xF3\xFA\xFC\xF1\xD1",
       "\xC3\xA1\xC3\xA9\xC3\xAD\xC3\xB3\xC3\xBA\xC3\xBC\xC3\xB1\xC3\x91"},
  };
  for (const auto& c : casos) {
    std::array<uint8_t, 12> campo;
    campo.fill(0xEE);
    EscribeCadenaCortaEn(campo.data(), 8, c.utf8);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(campo.data()), c.bytes.size()), c.bytes) << c.utf8;
    for (size_t i = c.bytes.size(); i < campo.size(); ++i) EXPECT_EQ(campo[i], 0xEE) << c.utf8;
    EXPECT_EQ(LeeCadenaCortaEn(campo.data(), 8), c.leido) << c.utf8;
  }
}

// Into a stream the bytes go through a fixed buffer: the same bytes as in
// memory, for pieces on both sides of the buffer's size and vectors many
// times its size, and only what the buffer holds is kept at a time.
TEST(FlujoBinarioTest, StreamWriterGivesTheBytesOfTheMemoryWriter) {
  const size_t t = TEscritorBinario::kTrozo;
  std::string grande(3 * t + 5, 'g');
  for (size_t i = 0; i < grande.size(); ++i) grande[i] = static_cast<char>(i * 31);
  TVectorBytes bytes(100, static_cast<int32_t>(100 + 2 * t));
  bytes.EscribeByte(101, 7);
  bytes.EscribeByte(static_cast<int32_t>(100 + 2 * t), 9);
  TVectorMemoriaEnteros palabras(0, static_cast<int32_t>(t + 3));
  palabras.EscribePalabra(4, 0x11223344);
  auto escribe = [&](TEscritorBinario& e) {
    e.EscribeU8(1);
    e.EscribeU16(0x0203);
    for (size_t n : {t - 7, t, t + 1}) e.EscribeBytes(grande.data(), n);
    e.EscribeCeros(t + 2);
    e.EscribeCadenaLarga("añil");
    char* p = e.ReservaTexto(t);
    std::fill_n(p, 10, 'x');
    e.Escritos(3);
    e.EscribeU32(0xA1B2C3D4);
    bytes.EscribeEnFichero(e);
    palabras.EscribeEnFichero(e);
  };
  TEscritorBinario memoria;
  escribe(memoria);
  std::ostringstream salida;
  TEscritorBinario flujo(salida);
  escribe(flujo);
  // No more than the buffer is held back.
  EXPECT_GE(salida.str().size() + t, memoria.Bytes().size());
  flujo.Termina();
  const std::string esperado(memoria.Bytes().begin(), memoria.Bytes().end());
  EXPECT_EQ(esperado.size(), 1 + 2 + (3 * t - 6) + (t + 2) + (4 + 4) + 3 + 4 + (16 + 2 * t + 1) + (16 + 4 * (t + 4)));
  EXPECT_TRUE(salida.str() == esperado);
}
