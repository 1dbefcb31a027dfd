#pragma once
#include <cstdint>

// The nine ways a value can be shown. Stored as one byte in organisation files
// and formats, so the order and the underlying type are fixed.
enum TPresentacionDato : uint8_t {
  tpdHexa = 0,             // hexadecimal with all digits
  tpdOctal = 1,            // octal
  tpdHexaAjustado = 2,     // hexadecimal without leading zeros
  tpdNatural = 3,          // unsigned decimal
  tpdEntero = 4,           // signed decimal (two's complement)
  tpdASCII = 5,            // characters
  tpdBinario = 6,          // binary with all digits
  tpdBinarioAjustado = 7,  // binary without leading zeros
  tpdSistema = 8,          // hexadecimal of the valid bits, "z" for the undriven ones
};
