#include <gtest/gtest.h>

#include <array>
#include <string>

#include "FlujoBinario.h"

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
      {"bucle", "\x05" "bucle", "bucle"},
      {"abcdefghij", "\x08" "abcdefgh", "abcdefgh"},  // cut to the capacity
      {"a\xC3\xB1o", "\x03" "a\xF1o", "a\xC3\xB1o"},  // ñ as one Latin-1 byte
      {"x\xE2\x82\xAC", "\x02" "x?", "x?"},           // no Latin-1 form
      {"\xC3\xA1\xC3\xA9\xC3\xAD\xC3\xB3\xC3\xBA\xC3\xBC\xC3\xB1\xC3\x91\xC3\x81",  // cut after conversion
       "\x08" "\xE1\xE9\xED\xF3\xFA\xFC\xF1\xD1", "\xC3\xA1\xC3\xA9\xC3\xAD\xC3\xB3\xC3\xBA\xC3\xBC\xC3\xB1\xC3\x91"},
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
