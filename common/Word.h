#pragma once
// A 32-bit value with its width, valid bits, grouping and presentation: the one
// place that turns values into the texts shown by wires, registers and memories.
#include <array>
#include <cstdint>
#include <string>

#include "Excepcion.h"
#include "PresentacionDato.h"

KESU_EXCEPCION(EFDNumBits, Exception);
KESU_EXCEPCION(EFDAgrupaBits, Exception);

class TWord {
public:
  uint32_t FValor = 0;
  uint8_t FNumBits = 32;     // 1 to 32; wider words are shown as 32 bits
  uint8_t FBitsDatos = 0;    // driven low bits, used by the system form only
  uint8_t FAgrupaBits = 32;  // 8, 16 or 32: grouping of 32-bit decimal texts
  TPresentacionDato FPresentacion = tpdHexaAjustado;

  // The text by the presentation. Raises EFDNumBits / EFDAgrupaBits (Valida)
  // for every presentation but tpdSistema.
  std::string GetTexto() const;
  // GetTexto cut at each blank into at most four texts, blanks left out;
  // missing texts are empty.
  std::array<std::string, 4> GetGrupos() const;
  // "0x", one "z" per full nibble of undriven bits, then the value in hexadecimal.
  std::string GetTextoSistema() const;
  void Valida() const;
};

// The tpdHexaAjustado text of a 32-bit value.
std::string TextoHexaAjustado(uint32_t valor);
