#pragma once
// Fields of fixed-size binary records: little-endian integers and Latin-1
// strings with a leading length byte. Texts are UTF-8 inside the program.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FlujoBinario.h"

// The text conversions are common's (FlujoBinario.h); this one takes a buffer.
std::string Latin1AUtf8(const uint8_t* bytes, size_t cuenta);
// The first n characters (not bytes) of a UTF-8 text.
std::string PrimerosCaracteres(const std::string& texto, size_t n);

int32_t LeeI32(const uint8_t* p);
uint16_t LeeU16(const uint8_t* p);
void EscribeI32(uint8_t* p, int32_t valor);
void EscribeU16(uint8_t* p, uint16_t valor);

// A string field of capacity n takes n + 1 bytes: the length, then the text.
// A length byte above the capacity is taken as the capacity.
std::string LeeCadena(const uint8_t* campo, size_t capacidad);
// Texts longer than the capacity are cut; bytes after the text are left as they were.
void EscribeCadena(uint8_t* campo, size_t capacidad, const std::string& texto);
