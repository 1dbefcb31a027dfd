/*
 * Appends fixed-size binary records to a file. The caller fills the derived object's buffer with
 * the Pon functions at offsets it must keep inside the record, then EscribeRegistro writes all
 * FTam bytes. Texts pass through Utf8ALatin1 first, so each character takes one byte.
 */
#include "FicheroRegistros.h"

#include <cerrno>
#include <cstring>

#include "Excepcion.h"

TFRegistrosBase::TFRegistrosBase(const std::string& nombre, size_t tamRegistro)
    : FNombre(nombre), FTam(tamRegistro) {
  FFichero = std::fopen(nombre.c_str(), "wb");
  FEstado = FFichero ? 0 : 1;
}

TFRegistrosBase::~TFRegistrosBase() {
  if (FFichero) std::fclose(FFichero);
}

bool TFRegistrosBase::EscribeRegistro() {
  if (!PuedeEscribir()) return false;
  // Item size 1 makes the result a byte count, so a partly written record also raises.
  if (std::fwrite(Buffer(), 1, FTam, FFichero) != FTam)
    throw EInOutError(FNombre + ": " + std::strerror(errno));
  return true;
}

void TFRegistrosBase::Cierra() {
  if (!FFichero) return;
  FILE* f = FFichero;
  // Cleared before fclose, so that after a throw the destructor doesn't close the same stream
  // again.
  FFichero = nullptr;
  if (std::fclose(f) != 0) throw EInOutError(FNombre + ": " + std::strerror(errno));
}

void PonU8(uint8_t* registro, size_t offset, uint8_t valor) { registro[offset] = valor; }

void PonU16(uint8_t* registro, size_t offset, uint16_t valor) {
  registro[offset] = static_cast<uint8_t>(valor);
  registro[offset + 1] = static_cast<uint8_t>(valor >> 8);
}

void PonI32(uint8_t* registro, size_t offset, int32_t valor) {
  const auto v = static_cast<uint32_t>(valor);
  for (int k = 0; k < 4; ++k) registro[offset + k] = static_cast<uint8_t>(v >> (8 * k));
}

std::string Utf8ALatin1(const std::string& texto) {
  std::string salida;
  for (size_t i = 0; i < texto.size();) {
    const auto c = static_cast<unsigned char>(texto[i]);
    uint32_t cp;
    size_t largo;
    if (c < 0x80) {
      cp = c, largo = 1;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F, largo = 2;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F, largo = 3;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07, largo = 4;
    } else {
      // A byte that can't start a sequence, such as a lone 0x80, costs one '?' and decoding
      // resumes at the next byte.
      salida += '?';
      ++i;
      continue;
    }
    if (i + largo > texto.size()) {
      salida += '?';
      break;
    }
    for (size_t k = 1; k < largo; ++k) cp = (cp << 6) | (static_cast<unsigned char>(texto[i + k]) & 0x3F);
    salida += cp <= 0xFF ? static_cast<char>(cp) : '?';
    i += largo;
  }
  return salida;
}

void PonCadena(uint8_t* registro, size_t offset, size_t capacidad, const std::string& texto) {
  std::string latin1 = Utf8ALatin1(texto);
  // Cut after conversion, so capacidad counts characters; the field takes capacidad + 1 bytes with
  // its length.
  if (latin1.size() > capacidad) latin1.resize(capacidad);
  registro[offset] = static_cast<uint8_t>(latin1.size());
  std::memcpy(registro + offset + 1, latin1.data(), latin1.size());
}
