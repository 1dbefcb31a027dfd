#include "CamposRegistro.h"

#include <algorithm>

std::string Latin1AUtf8(const uint8_t* bytes, size_t cuenta) {
  std::string r;
  r.reserve(cuenta);
  for (size_t i = 0; i < cuenta; ++i) {
    uint8_t c = bytes[i];
    if (c < 0x80) {
      r += char(c);
    } else {
      r += char(0xC0 | (c >> 6));
      r += char(0x80 | (c & 0x3F));
    }
  }
  return r;
}

namespace {
// Length of the UTF-8 sequence that starts with byte c (1 for a stray byte).
size_t LargoSecuencia(unsigned char c) {
  if (c >= 0xF0 && c < 0xF8) return 4;
  if (c >= 0xE0) return c < 0xF0 ? 3 : 1;
  if (c >= 0xC0) return 2;
  return 1;
}
}  // namespace

std::string Utf8ALatin1(const std::string& texto) {
  std::string r;
  for (size_t i = 0; i < texto.size();) {
    unsigned char c = texto[i];
    size_t n = std::min(LargoSecuencia(c), texto.size() - i);
    if (n == 1) {
      r += c < 0x80 ? char(c) : '?';
    } else if (n == 2 && (c == 0xC2 || c == 0xC3)) {
      r += char(((c & 0x03) << 6) | (static_cast<unsigned char>(texto[i + 1]) & 0x3F));
    } else {
      r += '?';
    }
    i += n;
  }
  return r;
}

std::string PrimerosCaracteres(const std::string& texto, size_t n) {
  size_t i = 0;
  for (size_t k = 0; k < n && i < texto.size(); ++k)
    i += std::min(LargoSecuencia(static_cast<unsigned char>(texto[i])), texto.size() - i);
  return texto.substr(0, i);
}

int32_t LeeI32(const uint8_t* p) {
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
  if (l.size() > capacidad) l.resize(capacidad);
  campo[0] = uint8_t(l.size());
  std::copy(l.begin(), l.end(), campo + 1);
}
