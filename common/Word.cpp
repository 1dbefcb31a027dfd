#include "Word.h"

#include <charconv>

namespace {

const char kHexa[] = "0123456789ABCDEF";

// Low n bits set, n from 0 to 32 (64-bit shift: no undefined shift at 32).
inline uint32_t Mascara(unsigned n) { return static_cast<uint32_t>((uint64_t{1} << n) - 1); }

// Widths above 32 are shown as 32 bits.
inline unsigned Ancho(uint8_t bits) { return bits > 32 ? 32u : bits; }

// The last `digitos` (0 to 8) upper-case hexadecimal digits of v into p; returns the end.
char* Hexa(char* p, uint32_t v, unsigned digitos) {
  for (unsigned i = digitos; i-- > 0;) *p++ = kHexa[(v >> (4 * i)) & 0xF];
  return p;
}

// The `n` (0 to 32) low bits of v in binary into p; returns the end.
char* Binario(char* p, uint32_t v, unsigned n) {
  for (unsigned i = n; i-- > 0;) *p++ = static_cast<char>('0' + ((v >> i) & 1));
  return p;
}

// Skips leading '0' of [p, fin) keeping at least the last character.
template <typename P>
P SinCeros(P p, const char* fin) {
  while (fin - p > 1 && *p == '0') ++p;
  return p;
}

template <typename T>
char* Decimal(char* p, T v) {
  return std::to_chars(p, p + 24, v).ptr;
}

}  // namespace

void TWord::Valida() const {
  if (FNumBits == 0) throw EFDNumBits("Dato representado con 0 bits");
  if (FAgrupaBits == 0) throw EFDAgrupaBits("Dato con agrupacion de 0 bits");
}

std::string TWord::GetTexto() const {
  if (FPresentacion == tpdSistema) return GetTextoSistema();
  Valida();
  const unsigned n = Ancho(FNumBits);
  const unsigned d = (n + 3) / 4;  // hexadecimal digits of n bits
  const uint32_t v = FValor;
  const uint32_t vn = v & Mascara(n);
  char buf[72];
  char* p = buf;
  switch (FPresentacion) {
    case tpdHexa:
      *p++ = '0';
      *p++ = 'x';
      p = Hexa(p, v, d);
      return std::string(buf, p);
    case tpdHexaAjustado: {
      char dig[8];
      char* fin = Hexa(dig, v, d);
      std::string r = "0x";
      r.append(SinCeros(dig, fin), fin);
      return r;
    }
    case tpdBinario: p = Binario(p, vn, n); return std::string(buf, p);
    case tpdBinarioAjustado: p = Binario(p, vn, n); return std::string(SinCeros(buf, p), p);
    case tpdOctal:
      // "0" followed by the octal digits of the n low bits, without leading zeros.
      *p++ = '0';
      p = std::to_chars(p, p + 12, vn, 8).ptr;
      return std::string(buf, p);
    case tpdASCII: {
      const unsigned k = (d + 1) & ~1u;  // whole bytes
      for (unsigned i = k / 2; i-- > 0;) {
        const unsigned c = (v >> (8 * i)) & 0xFF;
        if (p != buf) *p++ = ' ';
        if (c >= 33 && c <= 122) {
          *p++ = static_cast<char>(c);
        } else {
          *p++ = kHexa[c >> 4];
          *p++ = kHexa[c & 0xF];
        }
      }
      return std::string(buf, p);
    }
    case tpdNatural:
      if (n < 32) return std::string(buf, Decimal(p, vn));
      switch (FAgrupaBits) {
        case 8:
          for (int i = 3; i >= 0; --i) {
            p = Decimal(p, (v >> (8 * i)) & 0xFFu);
            if (i) *p++ = ' ';
          }
          break;
        case 16:
          p = Decimal(p, v >> 16);
          *p++ = ' ';
          p = Decimal(p, v & 0xFFFFu);
          break;
        case 32: p = Decimal(p, v); break;
        default: break;
      }
      return std::string(buf, p);
    case tpdEntero:
      if (n == 1) return std::string(1, static_cast<char>('0' + (v & 1)));
      if (n < 32) {
        const bool negativo = (vn >> (n - 1)) & 1;
        const int64_t x = negativo ? -static_cast<int64_t>((~vn & Mascara(n)) + 1) : static_cast<int64_t>(vn);
        return std::string(buf, Decimal(p, x));
      }
      switch (FAgrupaBits) {
        case 8:
          for (int i = 3; i >= 0; --i) {
            p = Decimal(p, static_cast<int>(static_cast<int8_t>((v >> (8 * i)) & 0xFFu)));
            *p++ = ' ';
          }
          break;
        case 16:
          p = Decimal(p, static_cast<int>(static_cast<int16_t>(v >> 16)));
          *p++ = ' ';
          p = Decimal(p, static_cast<int>(static_cast<int16_t>(v & 0xFFFFu)));
          *p++ = ' ';
          break;
        case 32: p = Decimal(p, static_cast<int32_t>(v)); break;
        default: break;
      }
      return std::string(buf, p);
    case tpdSistema: break;
  }
  return std::string();
}

std::array<std::string, 4> TWord::GetGrupos() const {
  const std::string texto = GetTexto();
  std::array<std::string, 4> grupos;
  size_t g = 0, ini = 0;
  for (size_t i = 0; i <= texto.size() && g < grupos.size(); ++i) {
    if (i == texto.size() || texto[i] == ' ') {
      grupos[g++].assign(texto, ini, i - ini);
      ini = i + 1;
    }
  }
  return grupos;
}

std::string TWord::GetTextoSistema() const {
  const unsigned n = Ancho(FNumBits);
  const unsigned datos = FBitsDatos > n ? n : FBitsDatos;  // never more driven bits than the width
  const unsigned zetas = (n - datos) / 4;
  // The value with at least datos / 4 digits, and at least one.
  unsigned digitos = 1;
  while (digitos < 8 && (FValor >> (4 * digitos)) != 0) ++digitos;
  if (digitos < datos / 4) digitos = datos / 4;
  char buf[24];
  char* p = buf;
  *p++ = '0';
  *p++ = 'x';
  for (unsigned i = 0; i < zetas; ++i) *p++ = 'z';
  p = Hexa(p, FValor, digitos);
  return std::string(buf, p);
}

std::string TextoHexaAjustado(uint32_t valor) {
  TWord w;
  w.FValor = valor;
  w.FPresentacion = tpdHexaAjustado;
  return w.GetTexto();
}
