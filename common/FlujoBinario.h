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

// Writes the bytes of a file: into memory, or into a stream through a fixed
// buffer, so that what a large file costs does not grow with it. Larger
// pieces are written by the callers in parts of at most kTrozo bytes.
class TEscritorBinario {
public:
  static constexpr size_t kTrozo = 64 * 1024;

  // The bytes are kept in memory (Bytes()).
  TEscritorBinario() = default;
  // The bytes go to the stream; Termina() writes what the buffer still holds.
  explicit TEscritorBinario(std::ostream& destino);
  TEscritorBinario(const TEscritorBinario&) = delete;
  TEscritorBinario& operator=(const TEscritorBinario&) = delete;

  // Room for n more bytes (at most kTrozo); Escritos then says how many of
  // them were written. The room holds no defined values.
  uint8_t* Reserva(size_t n) {
    if (!FDestino || FLleno + n > kTrozo) return ReservaFuera(n);
    FInicioReserva = FLleno;
    return FBytes.data() + FLleno;
  }
  void Escritos(size_t n) {
    if (!FDestino) return EscritosEnMemoria(n);
    FLleno = FInicioReserva + n;
  }
  char* ReservaTexto(size_t n) { return reinterpret_cast<char*>(Reserva(n)); }

  void EscribeU8(uint8_t v);
  void EscribeU16(uint16_t v);
  void EscribeU32(uint32_t v);
  void EscribeI32(int32_t v) { EscribeU32(static_cast<uint32_t>(v)); }
  void EscribeBytes(const void* origen, size_t n);
  void EscribeCeros(size_t n);
  // A u32 length and the text as Latin-1 characters.
  void EscribeCadenaLarga(const std::string& utf8);

  // Into a stream: the rest of the buffer goes out and the stream is flushed;
  // the caller checks the stream.
  void Termina();
  // In memory: everything written.
  const std::vector<uint8_t>& Bytes() const { return FBytes; }
  std::vector<uint8_t>& Bytes() { return FBytes; }

private:
  // Reserva in memory, or with the buffer to be emptied first.
  uint8_t* ReservaFuera(size_t n);
  void EscritosEnMemoria(size_t n);
  void Vacia();
  std::ostream* FDestino = nullptr;
  // In memory: every byte; into a stream: the buffer, of kTrozo bytes.
  std::vector<uint8_t> FBytes;
  size_t FLleno = 0;  // into a stream: bytes of the buffer in use
  size_t FInicioReserva = 0;
};

// Little-endian fields inside a fixed-size record buffer.
inline uint16_t LeeU16En(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t LeeU32En(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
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
