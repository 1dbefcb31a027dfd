#pragma once
// Fields of fixed-size binary records under the names the record code uses:
// little-endian integers and Latin-1 strings with a leading length byte, all
// of them common's (FlujoBinario.h). Texts are UTF-8 inside the program.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FlujoBinario.h"

// The first n characters (not bytes) of a UTF-8 text.
inline std::string PrimerosCaracteres(const std::string& texto, size_t n) { return CortaCaracteres(texto, n); }

inline int32_t LeeI32(const uint8_t* p) { return static_cast<int32_t>(LeeU32En(p)); }
// A point of a drawing. A damaged file may hold any 32-bit number; taken
// within 2^28 pixels of the origin (far beyond any drawing), the sums and
// differences that place boxes, segments and labels cannot overflow.
inline constexpr int32_t kLimiteCoordenada = 1 << 28;
inline int32_t LeeCoordenada(const uint8_t* p) {
  const int32_t v = LeeI32(p);
  return v < -kLimiteCoordenada ? -kLimiteCoordenada : v > kLimiteCoordenada ? kLimiteCoordenada : v;
}
inline uint16_t LeeU16(const uint8_t* p) { return LeeU16En(p); }
inline void EscribeI32(uint8_t* p, int32_t valor) { EscribeU32En(p, static_cast<uint32_t>(valor)); }
inline void EscribeU16(uint8_t* p, uint16_t valor) { EscribeU16En(p, valor); }

// A string field of capacity n (at most 255) takes n + 1 bytes: the length,
// then the text. A length byte above the capacity is taken as the capacity.
inline std::string LeeCadena(const uint8_t* campo, size_t capacidad) {
  return LeeCadenaCortaEn(campo, static_cast<uint8_t>(capacidad));
}
// Texts longer than the capacity are cut. The rest of the field is cleared, so
// that a record's bytes depend on its own texts only and whole files compare.
inline void EscribeCadena(uint8_t* campo, size_t capacidad, const std::string& texto) {
  EscribeCadenaCortaEn(campo, static_cast<uint8_t>(capacidad), texto);
  const size_t largo = campo[0];
  std::fill(campo + 1 + largo, campo + 1 + capacidad, uint8_t{0});
}
