#pragma once
// The assembler's operations on the symbol table: insertion with whole keys,
// search and deletion by key, resolution of the names a source left
// unresolved, relocation and the symbol report.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "FlujoBinario.h"
#include "TablaSimbolos.h"

// Inserts a symbol keeping its key and output name whole (the program file's
// records cut them to 30 characters; lookups in memory use the whole key).
TSimbolo* InsertaSimboloEntero(TTablaSimbolos& tabla, const std::string& clave, uint16_t flags, int32_t fichero,
                               const std::string& salida, int32_t valor, int32_t aux1 = 0, int32_t aux2 = 0);
// First symbol of the key's bucket whose key equals the given one, ignoring case.
TSimbolo* BuscaSimbolo(const TTablaSimbolos& tabla, std::string_view clave);
// Removes every symbol under the key; returns how many.
int BorraSimbolo(TTablaSimbolos& tabla, std::string_view clave);
// Keys the table takes for one: the first 100 bytes, a-z in either case.
bool MismaClaveComparada(std::string_view a, std::string_view b);
// A name used and not defined by a source becomes a global reference under
// its plain name.
void ResuelveGlobales(TTablaSimbolos& tabla);
// Output names of the symbols without DEF, bucket by bucket.
int NoDefinidos(const TTablaSimbolos& tabla, std::vector<std::string>& nombres);
// Adds the displacement to every symbol with the zone bit that belongs to
// the block (FAux1 == bloque).
void Reubica(TTablaSimbolos& tabla, uint16_t bitZona, int32_t bloque, int32_t desplazamiento);
// The symbol report ("simbolos.txt"), written in pieces.
void EscribeInformeSimbolos(TEscritorBinario& flujo, const TTablaSimbolos& tabla);
std::string TextoInformeSimbolos(const TTablaSimbolos& tabla);
void InformeSimbolos(const TTablaSimbolos& tabla, const std::string& fichero);

// Eight and two upper-case hexadecimal digits at p; return the end. The
// reports write them in place, item by item.
inline char* EscribeHexa2(char* p, uint8_t valor) {
  static constexpr char kDigitos[] = "0123456789ABCDEF";
  p[0] = kDigitos[valor >> 4];
  p[1] = kDigitos[valor & 15];
  return p + 2;
}
inline char* EscribeHexa8(char* p, uint32_t valor) {
  for (int k = 7; k >= 0; --k) *p++ = "0123456789ABCDEF"[(valor >> (4 * k)) & 15];
  return p;
}
// Writes a report through a fixed buffer, replacing the file; EInOutError
// when it cannot be written.
void EscribeInforme(const std::string& fichero, const std::function<void(TEscritorBinario&)>& escribe);
// What the writer gives, as a text in memory.
std::string TextoEscrito(const std::function<void(TEscritorBinario&)>& escribe);
inline void EscribeTexto(TEscritorBinario& flujo, std::string_view texto) {
  flujo.EscribeBytes(texto.data(), texto.size());
}
