/*
 * Keeps row formats in a list searched from the front, with the object's own fields as the answer
 * for keys without an entry. AnadeFormato appends without looking for a duplicate, so a second
 * entry with the same keys stays hidden behind the first.
 */
#include "FormatoElemento.h"

#include <algorithm>

bool TFormatoElemento::ObtenFormato(uint32_t clave1, uint32_t clave2, uint8_t& bits, uint8_t& agrupaBits,
                                    TPresentacionDato& presentacion) const {
  for (const auto& f : FLista)
    if (f.FClave1 == clave1 && f.FClave2 == clave2) {
      bits = f.FBits;
      agrupaBits = f.FAgrupaBits;
      presentacion = f.FPresentacion;
      return true;
    }
  // The outputs are filled in this case too, so a caller can use them without testing the result.
  bits = FBits;
  agrupaBits = FAgrupaBits;
  presentacion = FPresentacion;
  return false;
}

void TFormatoElemento::FijaFormato(uint32_t clave1, uint32_t clave2, uint8_t, uint8_t agrupaBits,
                                   TPresentacionDato presentacion) {
  auto i = std::find_if(FLista.begin(), FLista.end(),
                        [&](const TFormatoIndividual& f) { return f.FClave1 == clave1 && f.FClave2 == clave2; });
  if (i != FLista.end()) FLista.erase(i);
  AnadeFormato(clave1, clave2, FBits, agrupaBits, presentacion);
}

void TFormatoElemento::AnadeFormato(uint32_t clave1, uint32_t clave2, uint8_t bits, uint8_t agrupaBits,
                                    TPresentacionDato presentacion) {
  FLista.push_back({clave1, clave2, bits, agrupaBits, presentacion});
}

void TFormatoElemento::Cambia(bool todos, uint32_t clave, TPresentacionDato presentacion, uint8_t agrupaBits) {
  if (!todos) {
    // The second key is 0, so only a lookup with clave2 0 finds this entry.
    FijaFormato(clave, 0, FBits, agrupaBits, presentacion);
    return;
  }
  FPresentacion = presentacion;
  FAgrupaBits = agrupaBits;
  // Without this the old entries would go on overriding the new defaults.
  Limpia();
}
