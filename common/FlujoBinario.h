#pragma once
// Field-by-field reading and writing of the binary files (little-endian),
// with the Latin-1 short and length-prefixed strings they carry. A reader
// always knows how many bytes are left, so callers check every length and
// count against it before they allocate.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "Excepcion.h"

// A read past the end of the stream (the class library's read error).
KESU_EXCEPCION(EReadError, Exception);

// Latin-1 bytes to UTF-8 text and back; characters outside Latin-1 become '?'.
std::string Latin1AUtf8(const std::string& latin1);
std::string Utf8ALatin1(const std::string& utf8);
// The text cut to at most n characters (counted as Latin-1 characters).
std::string CortaCaracteres(const std::string& utf8, size_t n);

class TLectorBinario {
public:
  // Reads from the stream's current position to its end.
  explicit TLectorBinario(std::istream& flujo);
  TLectorBinario(const TLectorBinario&) = delete;
  TLectorBinario& operator=(const TLectorBinario&) = delete;

  // Bytes still to be read.
  uint64_t Restantes() const { return FRestantes; }
  // True when at least n more bytes are there (n may be any 64-bit count).
  bool Quedan(uint64_t n) const { return n <= FRestantes; }

  uint8_t LeeU8();
  uint16_t LeeU16();
  uint32_t LeeU32();
  int32_t LeeI32() { return static_cast<int32_t>(LeeU32()); }
  // Exactly n bytes into destino; EReadError when fewer are left.
  void LeeBytes(void* destino, size_t n);
  std::vector<uint8_t> LeeBytes(size_t n);
  // A u32 length and that many Latin-1 characters, as UTF-8. A length beyond
  // what is left raises EReadError before anything is allocated.
  std::string LeeCadenaLarga();

private:
  std::istream& FFlujo;
  uint64_t FRestantes;
};

// Collects the bytes of a file in memory; the owner writes them out at once.
class TEscritorBinario {
public:
  void EscribeU8(uint8_t v) { FBytes.push_back(v); }
  void EscribeU16(uint16_t v);
  void EscribeU32(uint32_t v);
  void EscribeI32(int32_t v) { EscribeU32(static_cast<uint32_t>(v)); }
  void EscribeBytes(const void* origen, size_t n);
  void EscribeCeros(size_t n) { FBytes.insert(FBytes.end(), n, 0); }
  // A u32 length and the text as Latin-1 characters.
  void EscribeCadenaLarga(const std::string& utf8);
  const std::vector<uint8_t>& Bytes() const { return FBytes; }
  std::vector<uint8_t>& Bytes() { return FBytes; }

private:
  std::vector<uint8_t> FBytes;
};

// Little-endian fields inside a fixed-size record buffer.
inline uint16_t LeeU16En(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t LeeU32En(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline void EscribeU16En(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
inline void EscribeU32En(uint8_t* p, uint32_t v) {
  for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(v >> (8 * k));
}
// A short string of the given capacity at p (length byte, then the
// characters): a length byte above the capacity is taken as the capacity.
std::string LeeCadenaCortaEn(const uint8_t* p, uint8_t capacidad);
// Writes the text, cut to the capacity, as a short string at p; the bytes
// after the characters are left as they are.
void EscribeCadenaCortaEn(uint8_t* p, uint8_t capacidad, const std::string& utf8);

// The four bytes that open a program file and each of its sections.
inline constexpr char MagiaKES[4] = {'K', 'E', 'S', 'U'};
bool EsMagiaKES(const uint8_t* p);
