#pragma once
// Per-row presentation of the inspection windows: defaults, and entries keyed
// by row (and, in the memory windows, column) that override them.
#include <cstdint>
#include <vector>

#include "PresentacionDato.h"

struct TFormatoIndividual {
  uint32_t FClave1 = 0;
  uint32_t FClave2 = 0;
  uint8_t FBits = 32;
  uint8_t FAgrupaBits = 32;
  TPresentacionDato FPresentacion = tpdHexa;
};

class TFormatoElemento {
public:
  // The first entry with both keys, true; without one the defaults, false.
  bool ObtenFormato(uint32_t clave1, uint32_t clave2, uint8_t& bits, uint8_t& agrupaBits,
                    TPresentacionDato& presentacion) const;
  // Replaces the entry of the keys by one with the default width and the given
  // grouping and presentation (the bits given are not used).
  void FijaFormato(uint32_t clave1, uint32_t clave2, uint8_t bits, uint8_t agrupaBits, TPresentacionDato presentacion);
  void AnadeFormato(uint32_t clave1, uint32_t clave2, uint8_t bits, uint8_t agrupaBits, TPresentacionDato presentacion);
  void Limpia() { FLista.clear(); }
  // A format chosen for every row (new defaults, the per-row entries dropped)
  // or for the row of the key.
  void Cambia(bool todos, uint32_t clave, TPresentacionDato presentacion, uint8_t agrupaBits);
  int Count() const { return static_cast<int>(FLista.size()); }

  uint8_t FBits = 32;
  uint8_t FAgrupaBits = 32;
  TPresentacionDato FPresentacion = tpdHexa;

private:
  std::vector<TFormatoIndividual> FLista;
};
