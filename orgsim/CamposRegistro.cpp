/*
 * Turns the bytes of fixed-size records into integers and UTF-8 strings and back, one byte at a
 * time, so neither the host's byte order nor alignment matters.
 */
#include "CamposRegistro.h"

#include <algorithm>

std::string Latin1AUtf8(const uint8_t* bytes, size_t cuenta) {
  return Latin1AUtf8(std::string(reinterpret_cast<const char*>(bytes), cuenta));
}

std::string PrimerosCaracteres(const std::string& texto, size_t n) { return CortaCaracteres(texto, n); }

int32_t LeeI32(const uint8_t* p) {
  // Bytes are widened before shifting, so a high p[3] never shifts into a signed int's sign bit;
  // FE FF FF FF gives -2.
  return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

uint16_t LeeU16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

void EscribeI32(uint8_t* p, int32_t valor) {
  uint32_t v = uint32_t(valor);
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

void EscribeU16(uint8_t* p, uint16_t valor) {
  p[0] = uint8_t(valor);
  p[1] = uint8_t(valor >> 8);
}

std::string LeeCadena(const uint8_t* campo, size_t capacidad) {
  return Latin1AUtf8(campo + 1, std::min<size_t>(campo[0], capacidad));
}

void EscribeCadena(uint8_t* campo, size_t capacidad, const std::string& texto) {
  std::string l = Utf8ALatin1(texto);
  // Cut after conversion: one Latin-1 character is one byte, so none is split.
  if (l.size() > capacidad) l.resize(capacidad);
  campo[0] = uint8_t(l.size());
  std::copy(l.begin(), l.end(), campo + 1);
}
