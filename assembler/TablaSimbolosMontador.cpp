/*
 * Adds symbols to the assembler's hashed table, looks them up, removes and relocates them, and
 * prints them as a report. Key operations go through the table's own methods, while whole-table
 * passes walk the buckets in FCubetas or the list in FSimbolos, both of which hold the same
 * symbols. ResuelveGlobales combines search, insertion and removal to re-enter a source's
 * unresolved names under their output names. The report has a single writer, which the file and
 * the in-memory variants both call, so the two give the same bytes.
 */
#include "TablaSimbolosMontador.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <memory>
#include <string_view>

#include "Utilidades.h"

namespace {

// The cast is unchecked, so the table may hold nothing but TSimbolo elements. A null pointer stays
// null, which lets BuscaSimbolo pass on a failed search.
TSimbolo* Simbolo(THashElement* e) { return static_cast<TSimbolo*>(e); }

}  // namespace

// The table takes ownership of the new symbol; the pointer returned is for access and must not be
// deleted by the caller.
TSimbolo* InsertaSimboloEntero(TTablaSimbolos& tabla, const std::string& clave, uint16_t flags, int32_t fichero,
                               const std::string& salida, int32_t valor, int32_t aux1, int32_t aux2) {
  return tabla.Anade(std::make_unique<TSimbolo>(clave, salida, flags, fichero, valor, aux1, aux2));
}

TSimbolo* BuscaSimbolo(const TTablaSimbolos& tabla, std::string_view clave) { return Simbolo(tabla.Busca(clave)); }

// Several symbols can share a key, so Quita gives back a list and its size is the result: 0 when
// nothing matched.
int BorraSimbolo(TTablaSimbolos& tabla, std::string_view clave) {
  std::vector<THashElement*> quitados = tabla.Quita(clave);
  tabla.Libera(quitados);
  return static_cast<int>(quitados.size());
}

// Both views are cut before the sizes are compared, so keys of 120 and 130 bytes with the same
// first 100 count as equal. The size test also has to come before std::equal, which reads as many
// characters from b as a has. Bytes outside a-z, accented letters among them, must match exactly.
bool MismaClaveComparada(std::string_view a, std::string_view b) {
  a = a.substr(0, 100);
  b = b.substr(0, 100);
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto mayuscula = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
           return mayuscula(x) == mayuscula(y);
         });
}

void ResuelveGlobales(TTablaSimbolos& tabla) {
  using namespace FlagSimbolo;
  auto pendiente = [](const TSimbolo* s) { return s && (s->FFlags & UNK) && !(s->FFlags & GLOBAL); };
  // Keys first, in bucket order: the copies are GLOBAL and are never taken.
  std::vector<std::string> claves;
  // Inserting and removing while walking the buckets would invalidate these iterators, hence the
  // separate list of keys.
  for (const auto& cubeta : tabla.FCubetas)
    for (THashElement* e : cubeta)
      if (pendiente(Simbolo(e))) claves.push_back(e->GetClave());
  for (const std::string& clave : claves) {
    TSimbolo* s = BuscaSimbolo(tabla, clave);
    // A key is listed once per pending symbol, so a repeated one may already have been removed or
    // marked GLOBAL by an earlier turn.
    if (!pendiente(s)) continue;
    // Here a copy would fall under the same key, and BorraSimbolo would take it out together with
    // the original; setting the flag in place avoids that.
    if (MismaClaveComparada(clave, s->FNombreSalida)) {
      s->FFlags |= GLOBAL;  // already under its plain name
      continue;
    }
    // The copy reads its fields from s, so it has to be made before BorraSimbolo takes s out of
    // the table.
    InsertaSimboloEntero(tabla, s->FNombreSalida, s->FFlags | GLOBAL, s->FFichero, s->FNombreSalida, s->FValor,
                         s->FAux1, s->FAux2);
    BorraSimbolo(tabla, clave);
  }
}

// Names are appended without clearing the vector, and the result counts just the ones added by
// this call.
int NoDefinidos(const TTablaSimbolos& tabla, std::vector<std::string>& nombres) {
  int n = 0;
  for (const auto& cubeta : tabla.FCubetas)
    for (THashElement* e : cubeta)
      if (!(Simbolo(e)->FFlags & FlagSimbolo::DEF)) {
        nombres.push_back(Simbolo(e)->FNombreSalida);
        ++n;
      }
  return n;
}

// The sum is done unsigned so that it wraps instead of overflowing a signed value; a negative
// displacement works too: 0x70 with -0x10 gives 0x60.
void Reubica(TTablaSimbolos& tabla, uint16_t bitZona, int32_t bloque, int32_t desplazamiento) {
  for (const auto& s : tabla.FSimbolos)
    if ((s->FFlags & bitZona) && s->FAux1 == bloque)
      s->FValor = static_cast<int32_t>(static_cast<uint32_t>(s->FValor) + static_cast<uint32_t>(desplazamiento));
}

void EscribeInformeSimbolos(TEscritorBinario& flujo, const TTablaSimbolos& tabla) {
  // The order of this array, not the value of the bits, sets the order of the words in the report.
  static const struct {
    uint16_t bit;
    std::string_view palabra;
  } flags[] = {{FlagSimbolo::DATA, " DATA"},     {FlagSimbolo::STACK, " STACK"}, {FlagSimbolo::TEXT, " TEXT"},
               {FlagSimbolo::GLOBAL, " GLOBAL"}, {FlagSimbolo::LABEL, " LABEL"}, {FlagSimbolo::FUNC, " FUNC"},
               {FlagSimbolo::WORD, " WORD"},     {FlagSimbolo::CONST, " CONST"}, {FlagSimbolo::DEF, " DEF"},
               {FlagSimbolo::REF, " REF"},       {FlagSimbolo::UNK, " UNK"},     {FlagSimbolo::DELETED, " DELETED"}};
  const std::string asteriscos = "      " + std::string(57, '*') + "\n";
  EscribeTexto(flujo, asteriscos + "      *         Tabla de Símbolos. Compilador DLX-KESU.       *\n" +
                          "      *         ---------------------------------------       *\n" + asteriscos + "\n\n");
  // The fixed parts of a record are written in place into room for the
  // longest each can be (numbers, address and every flag word: about 190);
  // the names, of any length, between them.
  constexpr size_t kFijo = 256;
  char* p = nullptr;
  char* inicio = nullptr;
  // Each abre needs its cierra before a name is written, because EscribeTexto uses the same writer
  // and p points into its reserved room.
  auto abre = [&] { p = inicio = flujo.ReservaTexto(kFijo); };
  auto cierra = [&] { flujo.Escritos(static_cast<size_t>(p - inicio)); };
  auto pon = [&p](std::string_view texto) { p = std::copy(texto.begin(), texto.end(), p); };
  // Twenty-four characters hold the longest 64-bit number, 20 digits, so to_chars cannot run out
  // of room.
  auto numero = [&p](auto v) { p = std::to_chars(p, p + 24, v).ptr; };
  for (size_t b = 0; b < tabla.FCubetas.size(); ++b) {
    const auto& cubeta = tabla.FCubetas[b];
    for (size_t i = 0; i < cubeta.size(); ++i) {
      const TSimbolo* s = Simbolo(cubeta[i]);
      abre();
      pon("#Elemento ");
      numero(b);
      *p++ = ':';
      numero(i);
      pon("\n Nombre    : ");
      cierra();
      EscribeTexto(flujo, s->FNombre);
      abre();
      pon("\n OutName   : ");
      cierra();
      EscribeTexto(flujo, s->FNombreSalida);
      abre();
      pon("\n Direccion : 0x");
      // The same value appears as unsigned hexadecimal and as signed decimal: -1 is shown as
      // 0xFFFFFFFF and (-1).
      p = EscribeHexa8(p, static_cast<uint32_t>(s->FValor));
      pon("   (");
      numero(s->FValor);
      pon(")\n Flags     :");
      for (const auto& f : flags)
        if (s->FFlags & f.bit) pon(f.palabra);
      pon("\n\n");
      cierra();
    }
  }
}

std::string TextoInformeSimbolos(const TTablaSimbolos& tabla) {
  return TextoEscrito([&tabla](TEscritorBinario& flujo) { EscribeInformeSimbolos(flujo, tabla); });
}

void InformeSimbolos(const TTablaSimbolos& tabla, const std::string& fichero) {
  EscribeInforme(fichero, [&tabla](TEscritorBinario& flujo) { EscribeInformeSimbolos(flujo, tabla); });
}

// Opening with trunc empties the former report at once, so a write that fails later does not leave
// the old text in place.
void EscribeInforme(const std::string& fichero, const std::function<void(TEscritorBinario&)>& escribe) {
  std::ofstream f(fichero, std::ios::binary | std::ios::trunc);
  if (f) {
    TEscritorBinario flujo(f);
    escribe(flujo);
    flujo.Termina();
  }
  // Closing flushes what the stream still holds, so the test after it catches a failed opening, a
  // failed write and a failed last flush alike.
  if (f) f.close();
  if (!f) throw EInOutError("No se puede crear el fichero " + fichero);
}

// A writer made without a stream keeps its bytes in memory, from where they are copied into the
// string.
std::string TextoEscrito(const std::function<void(TEscritorBinario&)>& escribe) {
  TEscritorBinario flujo;
  escribe(flujo);
  const auto& bytes = flujo.Bytes();
  return std::string(bytes.begin(), bytes.end());
}
