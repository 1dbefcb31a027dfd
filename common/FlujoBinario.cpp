/*
 * Converts between raw little-endian bytes and typed fields, with text held as UTF-8 in memory and
 * Latin-1 in the file. The reader measures the stream once and charges each read against that
 * total, so a false length fails before memory is allocated. The writer works in reserve and
 * commit pairs: Reserva hands out room, Escritos says how much was used, and the bytes stay in
 * memory or pass through a fixed buffer. With a stream, Termina must come last, or the tail of the
 * buffer is not written.
 */
#include "FlujoBinario.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <ostream>

#include "Excepciones.h"

std::string Latin1AUtf8(const std::string& latin1) {
  std::string r;
  r.reserve(latin1.size());
  for (unsigned char c : latin1) {
    if (c < 0x80) {
      r.push_back(static_cast<char>(c));
    } else {
      // Codes from 0x80 to 0xFF need two bytes: 0xE9 gives 0xC3 (0xC0 | 3) and then 0xA9 (0x80 |
      // 0x29).
      r.push_back(static_cast<char>(0xC0 | (c >> 6)));
      r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return r;
}

namespace {
// Decodes one UTF-8 character at i (advancing i); a malformed byte counts as
// one character of its own.
uint32_t SiguienteCaracter(const std::string& s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  size_t largo = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  // Covers a stray continuation byte and a sequence cut off by the end of the text, so the loop
  // below stays inside s.
  if (largo == 0 || i + largo > s.size()) {
    ++i;
    return 0xFFFD;
  }
  // The shift strips the length bits of the lead byte: for two bytes the mask is 0x1F, so C3 A9
  // starts with 3 and ends as (3 << 6) | 0x29 = 0xE9.
  uint32_t v = largo == 1 ? c : c & (0x7F >> largo);
  for (size_t k = 1; k < largo; ++k) {
    unsigned char d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xC0) != 0x80) {
      // Only the lead byte is skipped, so a valid character right after it is still decoded.
      ++i;
      return 0xFFFD;
    }
    v = (v << 6) | (d & 0x3F);
  }
  i += largo;
  return v;
}
}  // namespace

std::string Utf8ALatin1(const std::string& utf8) {
  std::string r;
  r.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    uint32_t c = SiguienteCaracter(utf8, i);
    // The 0xFFFD that stands for a malformed byte is above 0xFF too, so it also becomes '?'.
    r.push_back(c <= 0xFF ? static_cast<char>(c) : '?');
  }
  return r;
}

// Steps over whole characters and cuts at the byte index reached, so a multi-byte sequence is not
// split. A text shorter than n comes back whole.
std::string CortaCaracteres(const std::string& utf8, size_t n) {
  size_t i = 0;
  for (size_t k = 0; k < n && i < utf8.size(); ++k) SiguienteCaracter(utf8, i);
  return utf8.substr(0, i);
}

TLectorBinario::TLectorBinario(std::istream& flujo) : FFlujo(flujo), FRestantes(0) {
  auto inicio = FFlujo.tellg();
  // A stream that cannot tell its position leaves the count at 0, and any read of one byte or more
  // then throws.
  if (inicio < 0) return;
  FFlujo.seekg(0, std::ios::end);
  auto fin = FFlujo.tellg();
  FFlujo.seekg(inicio);
  if (fin > inicio) FRestantes = static_cast<uint64_t>(fin - inicio);
}

void TLectorBinario::LeeBytes(void* destino, size_t n) {
  // Checked before the stream is touched: a refused read consumes nothing and the count stays
  // right.
  if (n > FRestantes) throw EReadError("Error de lectura del fichero");
  if (n == 0) return;
  FFlujo.read(static_cast<char*>(destino), static_cast<std::streamsize>(n));
  if (static_cast<size_t>(FFlujo.gcount()) != n) {
    // The stream gave less than it measured, so its position no longer matches the count; zero
    // makes later reads fail as well.
    FRestantes = 0;
    throw EReadError("Error de lectura del fichero");
  }
  FRestantes -= n;
}

std::vector<uint8_t> TLectorBinario::LeeBytes(size_t n) {
  // Repeats the check of the other overload because the vector is allocated before that one runs.
  if (n > FRestantes) throw EReadError("Error de lectura del fichero");
  std::vector<uint8_t> r(n);
  LeeBytes(r.data(), n);
  return r;
}

uint8_t TLectorBinario::LeeU8() {
  uint8_t b;
  LeeBytes(&b, 1);
  return b;
}

uint16_t TLectorBinario::LeeU16() {
  uint8_t b[2];
  LeeBytes(b, 2);
  return LeeU16En(b);
}

uint32_t TLectorBinario::LeeU32() {
  uint8_t b[4];
  LeeBytes(b, 4);
  return LeeU32En(b);
}

std::string TLectorBinario::LeeCadenaLarga() {
  uint32_t largo = LeeU32();
  if (largo > FRestantes) throw EReadError("Error de lectura del fichero");
  std::string latin1(largo, '\0');
  LeeBytes(latin1.data(), largo);
  return Latin1AUtf8(latin1);
}

TEscritorBinario::TEscritorBinario(std::ostream& destino) : FDestino(&destino), FBytes(kTrozo) {}

// The slow path of Reserva. In memory it grows the vector by n; with a stream it empties the
// buffer and starts again at its beginning. The start is kept as an index because growing the
// vector may move its bytes, which also ends the use of pointers from earlier reservations.
uint8_t* TEscritorBinario::ReservaFuera(size_t n) {
  if (!FDestino) {
    FInicioReserva = FBytes.size();
    FBytes.resize(FInicioReserva + n);
    return FBytes.data() + FInicioReserva;
  }
  if (n > kTrozo) throw EFalloInterno("TEscritorBinario.Reserva");
  Vacia();
  FInicioReserva = 0;
  return FBytes.data();
}

// Drops the reserved bytes that were not used: 10 reserved and 4 written leave the vector 4 bytes
// longer.
void TEscritorBinario::EscritosEnMemoria(size_t n) { FBytes.resize(FInicioReserva + n); }

void TEscritorBinario::Vacia() {
  FDestino->write(reinterpret_cast<const char*>(FBytes.data()), static_cast<std::streamsize>(FLleno));
  FLleno = 0;
}

void TEscritorBinario::Termina() {
  if (!FDestino) return;
  Vacia();
  FDestino->flush();
}

void TEscritorBinario::EscribeU8(uint8_t v) {
  *Reserva(1) = v;
  Escritos(1);
}

void TEscritorBinario::EscribeU16(uint16_t v) {
  EscribeU16En(Reserva(2), v);
  Escritos(2);
}

void TEscritorBinario::EscribeU32(uint32_t v) {
  EscribeU32En(Reserva(4), v);
  Escritos(4);
}

void TEscritorBinario::EscribeBytes(const void* origen, size_t n) {
  const uint8_t* p = static_cast<const uint8_t*>(origen);
  // Reserva takes at most kTrozo into a stream, so 150000 bytes go as 65536, 65536 and 18928.
  for (size_t k = 0; k < n;) {
    const size_t trozo = std::min(n - k, kTrozo);
    std::memcpy(Reserva(trozo), p + k, trozo);
    Escritos(trozo);
    k += trozo;
  }
}

void TEscritorBinario::EscribeCeros(size_t n) {
  for (size_t k = 0; k < n;) {
    const size_t trozo = std::min(n - k, kTrozo);
    std::memset(Reserva(trozo), 0, trozo);
    Escritos(trozo);
    k += trozo;
  }
}

void TEscritorBinario::EscribeCadenaLarga(const std::string& utf8) {
  // Converted first because the length counts Latin-1 bytes: an accented letter takes two bytes in
  // UTF-8 but counts as 1 here.
  std::string latin1 = Utf8ALatin1(utf8);
  EscribeU32(static_cast<uint32_t>(latin1.size()));
  EscribeBytes(latin1.data(), latin1.size());
}

std::string LeeCadenaCortaEn(const uint8_t* p, uint8_t capacidad) {
  uint8_t largo = p[0] > capacidad ? capacidad : p[0];
  return Latin1AUtf8(std::string(reinterpret_cast<const char*>(p + 1), largo));
}

void EscribeCadenaCortaEn(uint8_t* p, uint8_t capacidad, const std::string& utf8) {
  // Names are nearly always plain ASCII, the same bytes in both encodings.
  if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    const size_t n = std::min<size_t>(utf8.size(), capacidad);
    p[0] = static_cast<uint8_t>(n);
    std::memcpy(p + 1, utf8.data(), n);
    return;
  }
  std::string latin1 = Utf8ALatin1(utf8);
  // The cut comes after the conversion, when one byte is one character, so the capacity counts
  // characters.
  if (latin1.size() > capacidad) latin1.resize(capacidad);
  p[0] = static_cast<uint8_t>(latin1.size());
  std::memcpy(p + 1, latin1.data(), latin1.size());
}

// Needs four readable bytes at p. MagiaKES has no closing zero, so it is compared by length and
// not as a C string.
bool EsMagiaKES(const uint8_t* p) { return std::memcmp(p, MagiaKES, 4) == 0; }
