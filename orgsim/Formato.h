#pragma once
// The value-format choices: how the format dialog's controls react, what a
// value field shows, and which glyph its format button carries.
#include <cstdint>
#include <string>

#include "PresentacionDato.h"
#include "Word.h"

// The state of the format dialog, independent of its widgets.
class TEstadoFormato {
public:
  enum TOpcion : uint8_t { Binario, Hexadecimal, Natural, Entero, ASCII, Octal };

  void SetPresentacion(TPresentacionDato p);
  // 8, 16 or 32 choose the group's first, second or third item.
  void SetAgrupaBits(uint8_t g);
  // Fewer than 32 bits leave no choice of grouping.
  void SetBits(uint8_t n);
  void SetPresenBinario(bool permitido) { FPresenBinario = permitido; }

  // Clicks.
  void Pulsa(TOpcion opcion);
  void EligeGrupo(int indice);  // 0 "8 bits", 1 "16 bits", 2 "32 bits"
  void PulsaAjustar(bool marcado);

  // "Numero de bits": three blanks and the number.
  std::string TextoBits() const { return "   " + std::to_string(FBits); }

  TPresentacionDato FPresentacion = tpdEntero;
  uint8_t FAgrupaBits = 32;
  uint8_t FBits = 32;
  TOpcion FOpcion = Entero;      // the checked choice
  int FGrupo = 2;                // the chosen grouping item
  bool FGrupoHabilitado = true;  // the grouping choices
  bool FAjustar = true;          // "Quitar ceros a la izquierda"
  bool FAjustarHabilitado = false;
  bool FPresenBinario = true;  // "Binario" may be chosen
};

// The text of a value field: the system form with bitsDatos valid bits when
// fewer bits are valid than the word has and it shows hexadecimal, else the
// word's own text.
std::string TextoCampoValor(const TWord& palabra, uint8_t bitsDatos);

// The picture name of a value field's format button: by presentation, with
// "_DISABLED" when the field is disabled; tpdSistema keeps the current one.
std::string GlifoFormato(TPresentacionDato p, bool habilitado, const std::string& actual);
