/*
 * Converts between text and numbers, and cuts, tests and formats strings. The numeric parsers
 * build on one another: TextoAEntero and ValidaNumero check the form of the text, then rely on
 * StrToInt and HexaAEntero, whose EConvertError they turn into a message or a result code.
 * Hexadecimal input is taken as a 32-bit pattern and may come out negative, while decimal input
 * must fit a signed 32-bit integer.
 */
#include "Utilidades.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "Avisos.h"
#include "Excepcion.h"

std::string Izquierda(const std::string& texto, int n) {
  // Asking for more than there is gives an empty string, whereas Derecha gives the whole text:
  // with "abc" and 5 the results are "" and "abc".
  if (n < 0 || static_cast<size_t>(n) > texto.size()) return {};
  return texto.substr(0, n);
}

std::string Derecha(const std::string& texto, int n) {
  if (n < 0) return {};
  if (static_cast<size_t>(n) >= texto.size()) return texto;
  return texto.substr(texto.size() - n);
}

// Positions count from 1, and spaces are dropped even inside a field. For "a, b" with ',' the
// calls give "a" and position 3, then "b" and position 6. The end is largo + 2 so that it differs
// from largo + 1, which is left after a final delimiter and still yields one empty field.
std::string SiguienteCampo(const std::string& texto, int& posicion, char delimitador) {
  std::string campo;
  int largo = static_cast<int>(texto.size());
  int i = posicion < 1 ? 1 : posicion;
  for (; i <= largo; ++i) {
    char c = texto[i - 1];
    if (c == delimitador) {
      posicion = i + 1;
      return campo;
    }
    if (c != ' ') campo += c;
  }
  posicion = largo + 2;
  return campo;
}

std::string QuitaExtension(const std::string& fichero) {
  // Scan back towards the second character; a separator first means no extension.
  for (size_t i = fichero.size(); i >= 2; --i) {
    char c = fichero[i - 1];
    if (c == '/' || c == '\\') break;
    if (c == '.') return fichero.substr(0, i - 1);
  }
  return fichero;
}

bool EsDigitoHexa(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

bool EsDigitoDecimal(char c) { return c >= '0' && c <= '9'; }

// Only spaces count as blank, a tab does not; empty text is blank.
bool EsBlanco(const std::string& texto) {
  for (char c : texto)
    if (c != ' ') return false;
  return true;
}

bool EsBinario(const std::string& texto) {
  for (char c : texto)
    if (c != '0' && c != '1') return false;
  return true;
}

// Empty text passes and a sign does not, so callers test for emptiness and strip the sign
// themselves.
bool EsDecimal(const std::string& texto) {
  for (char c : texto)
    if (!EsDigitoDecimal(c)) return false;
  return true;
}

// Takes upper-case letters only: 'a' throws even though EsDigitoHexa accepts it.
int ValorHexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  throw EConvertError(std::string(1, c) + " no es un valor hexadecimal válido.");
}

std::string HexaDerecha(uint32_t valor, int n) {
  char buf[9];
  std::snprintf(buf, sizeof buf, "%08X", valor);
  if (n < 0) n = 0;
  if (n > 8) n = 8;
  // Skips the first 8 - n digits: 0x12345678 with n = 4 gives "5678". The clamp keeps the pointer
  // inside the buffer.
  return std::string(buf + 8 - n);
}

uint32_t BinarioAEntero(const std::string& texto) {
  uint32_t v = 0;
  size_t n = texto.size() < 255 ? texto.size() : 255;
  // Any character other than '1' counts as 0, and beyond 32 digits the earliest bits are shifted
  // out. "101" goes through 1, 2 and 5.
  for (size_t i = 0; i < n; ++i) v = (v << 1) | (texto[i] == '1' ? 1u : 0u);
  return v;
}

uint32_t HexaAEntero(const std::string& digitos) {
  std::string d = digitos;
  size_t i = 0;
  while (i + 1 < d.size() && d[i] == '0') ++i;  // leading zeros do not count
  d = d.substr(i);
  // The limit applies after the leading zeros are gone, so "0000000012" is accepted, while nine
  // significant digits would overflow 32 bits.
  if (d.empty() || d.size() > 8) throw EConvertError("'" + digitos + "' is not a valid integer value");
  uint32_t v = 0;
  for (char c : d) {
    if (!EsDigitoHexa(c)) throw EConvertError("'" + digitos + "' is not a valid integer value");
    // Setting bit 0x20 maps 'A' to 'a', so one subtraction serves both cases.
    int x = (c <= '9') ? c - '0' : ((c | 0x20) - 'a' + 10);
    v = (v << 4) | static_cast<uint32_t>(x);
  }
  return v;
}

int32_t StrToInt(const std::string& texto) {
  auto error = [&] { return EConvertError("'" + texto + "' is not a valid integer value"); };
  size_t i = 0;
  while (i < texto.size() && texto[i] == ' ') ++i;
  bool negativo = false;
  if (i < texto.size() && (texto[i] == '-' || texto[i] == '+')) {
    negativo = texto[i] == '-';
    ++i;
  }
  std::string resto = texto.substr(i);
  if (!resto.empty() && resto[0] == '$') {
    uint32_t v = HexaAEntero(resto.substr(1));
    // Negation is done unsigned, where it wraps: "$FFFFFFFF" gives -1, and so does "-$1".
    return static_cast<int32_t>(negativo ? 0u - v : v);
  }
  if (resto.size() > 2 && resto[0] == '0' && (resto[1] == 'x' || resto[1] == 'X')) {
    uint32_t v = HexaAEntero(resto.substr(2));
    return static_cast<int32_t>(negativo ? 0u - v : v);
  }
  if (resto.empty() || !EsDecimal(resto)) throw error();
  int64_t v = 0;
  for (char c : resto) {
    v = v * 10 + (c - '0');
    // Stopping here keeps long digit strings from overflowing v. 2147483648 must pass, since it is
    // valid after a minus sign; the check after the loop rejects it when positive.
    if (v > 2147483648LL) throw error();
  }
  if (negativo) v = -v;
  if (v > 2147483647LL || v < -2147483648LL) throw error();
  return static_cast<int32_t>(v);
}

int32_t TextoAEntero(const std::string& texto) {
  try {
    if (texto.size() >= 2 && texto[0] == '0' && (texto[1] == 'x' || texto[1] == 'X'))
      return static_cast<int32_t>(HexaAEntero(texto.substr(2)));
    std::string d = (!texto.empty() && texto[0] == '-') ? texto.substr(1) : texto;
    // Stricter than StrToInt: leading spaces, '+', '$' and a signed "0x" are refused here before
    // it is called.
    if (d.empty() || !EsDecimal(d)) throw EConvertError(texto);
    return StrToInt(texto);
  } catch (const EConvertError&) {
    Avisos().Error("El valor " + texto + " no es válido.");
    // The caller also gets 0 for a valid "0", so only the message tells them apart.
    return 0;
  }
}

// Returns 1 for malformed text, 2 for a value too large to convert, 0 for one outside the limits
// and 3 for one within them. A sign is malformed, so "-5" gives 1. "0xFFFFFFFF" is compared as -1,
// while "4294967295" gives 2.
int ValidaNumero(const std::string& texto, int32_t minimo, int32_t maximo) {
  if (texto.empty()) return 1;
  bool hexa = texto.size() >= 2 && texto[0] == '0' && (texto[1] == 'x' || texto[1] == 'X');
  int32_t valor;
  try {
    if (hexa) {
      if (texto.size() < 3) return 1;
      for (size_t i = 2; i < texto.size(); ++i)
        if (!EsDigitoHexa(texto[i])) return 1;
      valor = static_cast<int32_t>(HexaAEntero(texto.substr(2)));
    } else {
      if (!EsDecimal(texto)) return 1;
      valor = StrToInt(texto);
    }
  } catch (const EConvertError&) {
    return 2;
  }
  return (minimo <= valor && valor <= maximo) ? 3 : 0;
}

// The most significant byte comes first: 0x12345678 gives 0x12, 0x34, 0x56, 0x78. BytesAEntero
// reverses it.
void EnteroABytes(uint32_t valor, uint8_t& b0, uint8_t& b1, uint8_t& b2, uint8_t& b3) {
  b0 = static_cast<uint8_t>(valor >> 24);
  b1 = static_cast<uint8_t>(valor >> 16);
  b2 = static_cast<uint8_t>(valor >> 8);
  b3 = static_cast<uint8_t>(valor);
}

uint32_t BytesAEntero(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
  // Each byte is widened before shifting; as a plain int, a high byte of 0x80 or more would be
  // shifted into the sign bit.
  return (uint32_t{b0} << 24) | (uint32_t{b1} << 16) | (uint32_t{b2} << 8) | uint32_t{b3};
}

uint16_t BytesAMediaPalabra(uint8_t alto, uint8_t bajo) { return static_cast<uint16_t>((alto << 8) | bajo); }

std::string Formato(const char* formato, ...) {
  va_list args;
  va_start(args, formato);
  va_list copia;
  va_copy(copia, args);
  // The first pass only measures the text. It uses up its argument list, so it works on a copy and
  // leaves args for the second pass.
  int n = std::vsnprintf(nullptr, 0, formato, copia);
  va_end(copia);
  std::string r;
  if (n > 0) {
    // One extra byte holds the terminator vsnprintf writes; the string is then built without it.
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), formato, args);
    r.assign(buf.data(), static_cast<size_t>(n));
  }
  va_end(args);
  return r;
}

std::string DireccionHexa(uint32_t valor) { return Formato("0x%08X", valor); }

// Bytes outside a-z are left alone, so multi-byte UTF-8 characters stay intact.
std::string MayusculasAscii(std::string texto) {
  for (char& c : texto)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return texto;
}
