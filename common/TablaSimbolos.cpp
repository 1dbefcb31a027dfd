/*
 * Stores symbols by name in hash buckets, and moves them between the program file's 84-byte
 * records, memory and a list of labels. A name first becomes a TClave, holding its compared bytes,
 * length and hash, so that one key can serve several operations. Inserta puts the element in its
 * bucket and then in TIndiceClaves, which answers lookups without walking buckets. TTablaSimbolos
 * owns the symbols while buckets and index hold plain pointers, so a symbol must leave through
 * Quita before Libera destroys it. Inicializar must have made the buckets before an insertion.
 */
#include "TablaSimbolos.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <stdexcept>

#include "Avisos.h"
#include "ListaEtiquetas.h"

namespace {
// Hash-list failures are told in a plain box; some of them end the program.
void FalloCritico(const std::string& texto, bool termina) {
  // The message comes first because std::exit does not return; with termina false the caller
  // simply goes on.
  Avisos().Mensaje(texto);
  if (termina) std::exit(1);
}

// Hash and comparison must cut keys at the same length, or two keys that compare equal could fall
// in different buckets.
constexpr size_t kLargoComparado = TIndiceClaves::kLargo;
// kAltos picks the top bit of each byte in a word; multiplying kUnos by a value below 256 repeats
// that value in all eight bytes.
constexpr uint64_t kAltos = 0x8080808080808080u;
constexpr uint64_t kUnos = 0x0101010101010101u;

// Eight bytes, a-z upper-cased: bytes 0x61..0x7A with the top bit clear lose 0x20.
inline uint64_t Mayusculas(uint64_t w) {
  // Clearing the top bits first keeps each byte's sum below 0x100, so no carry reaches its
  // neighbour. The first sum sets the top bit from 'a' upwards and the second from just past 'z'.
  // For 'b' (0x62) they give 0x81 and 0x67, so 0x80 survives the mask, becomes 0x20 when shifted
  // by 2, and the XOR leaves 0x42, 'B'.
  uint64_t bajos = w & ~kAltos;
  uint64_t desdeA = bajos + kUnos * (0x80 - 'a');
  uint64_t trasZ = bajos + kUnos * (0x80 - 'z' - 1);
  return w ^ ((desdeA & ~trasZ & ~w & kAltos) >> 2);
}

// n bytes (at most 100) without a call for the few a key has.
inline void CopiaCorta(unsigned char* d, const char* s, size_t n) {
  // The tail is copied as a block that may overlap the earlier ones, so nothing is written past d
  // + n. With n = 13 the loop copies bytes 0-7 and the last memcpy bytes 5-12.
  if (n >= 8) {
    for (size_t i = 0; i + 8 <= n; i += 8) std::memcpy(d + i, s + i, 8);
    std::memcpy(d + n - 8, s + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(d, s, 4);
    std::memcpy(d + n - 4, s + n - 4, 4);
  } else if (n > 0) {
    // First, middle and last cover lengths 1 to 3 without a loop: n = 2 writes positions 0, 1 and
    // 1, n = 3 writes 0, 1 and 2.
    d[0] = static_cast<unsigned char>(s[0]);
    d[n / 2] = static_cast<unsigned char>(s[n / 2]);
    d[n - 1] = static_cast<unsigned char>(s[n - 1]);
  }
}

// Folds the 128-bit product by XOR of its halves, so the high bits of both factors also bear on
// the result.
inline uint64_t Mezcla(uint64_t a, uint64_t b) {
  unsigned __int128 r = static_cast<unsigned __int128>(a) * b;
  return static_cast<uint64_t>(r) ^ static_cast<uint64_t>(r >> 64);
}

// The length seeds the hash because zero padding hides it: a key and the same key followed by a
// NUL byte can have equal words. Padding must be zero here, as whole words are mixed.
inline uint64_t HuellaDe(const uint64_t* palabras, uint32_t largo) {
  uint64_t h = Mezcla(largo ^ 0xa0761d6478bd642fu, 0xe7037ed1a0b428dbu);
  for (size_t k = 0; k < (largo + 7) / 8; ++k) h = Mezcla(palabras[k] ^ 0x8ebc6af09c88c6e3u, h ^ 0x589965cc75374cc3u);
  return h;
}

// Each step is h = (h * 16 + c) mod 2^28, so only the last 7 characters
// still count.
uint32_t HashUltimos(const unsigned char* c, size_t n) {
  // Each step shifts by 4 bits, so a character with seven or more after it has moved past bit 27
  // and the mask drops it. "AB" gives 0x41 * 16 + 0x42 = 0x452.
  uint32_t h = 0;
  for (size_t i = n > 7 ? n - 7 : 0; i < n; ++i) h = h * 16 + c[i];
  return h & 0x0FFFFFFFu;
}

// The first 100 characters (bytes), a-z upper-cased.
uint32_t HashCaracteres(std::string_view c) {
  // Cuts to 100 first and only then takes the last 7, so for a long text characters 94 to 100
  // decide, not its real ending.
  unsigned char ultimos[7];
  size_t n = std::min(c.size(), kLargoComparado);
  size_t m = std::min<size_t>(n, 7);
  for (size_t i = 0; i < m; ++i) {
    auto b = static_cast<unsigned char>(c[n - m + i]);
    ultimos[i] = b >= 'a' && b <= 'z' ? static_cast<unsigned char>(b - 'a' + 'A') : b;
  }
  return HashUltimos(ultimos, m);
}

// A record's second word: length, then bucket.
inline uint64_t Cabecera(uint32_t largo, int32_t cubeta) {
  return largo | uint64_t{static_cast<uint32_t>(cubeta)} << 32;
}
}  // namespace

// ---------------------------------------------------------------- index

inline bool TIndiceClaves::Coincide(uint32_t registro, const TClave& clave) const {
  // For an ASCII key the record's bucket is masked out and compared as 0, since the search key
  // carries only -1. Length and bucket share one word, so a single comparison rejects most
  // different keys before their bytes are read.
  const uint64_t* r = &FRegistros[registro];
  // An ASCII key's bucket follows from its bytes; any other's must be the same too.
  uint64_t cabecera = clave.FCubeta < 0 ? r[1] & 0xFFFFFFFFu : r[1];
  if (cabecera != Cabecera(clave.FLargo, clave.FCubeta < 0 ? 0 : clave.FCubeta)) return false;
  for (size_t k = 0; k < (clave.FLargo + 7) / 8; ++k)
    if (r[kCabecera + k] != clave.FPalabras[k]) return false;
  return true;
}

// Probes linearly from the low bits of the mark. The table must have slots, their number must be a
// power of two for the mask to work, and at least one must be empty or a search for an absent key
// would not end; Anade's load limit provides that.
inline size_t TIndiceClaves::Ranura(const TClave& clave) const {
  auto marca = static_cast<uint32_t>(clave.FHuella >> 32);
  size_t i = marca & FMascara;
  while (FRanuras[i].FRegistro != kVacia && !(FRanuras[i].FMarca == marca && Coincide(FRanuras[i].FRegistro, clave)))
    i = (i + 1) & FMascara;
  return i;
}

THashElement* TIndiceClaves::Busca(const TClave& clave) const {
  // An index that has had no insertion since it was emptied has no slots, and Ranura cannot run on
  // it.
  if (FRanuras.empty()) return nullptr;
  const TRanura& r = FRanuras[Ranura(clave)];
  return r.FRegistro == kVacia ? nullptr : reinterpret_cast<THashElement*>(FRegistros[r.FRegistro]);
}

void TIndiceClaves::Anade(const TClave& clave, int32_t cubeta, THashElement* elemento) {
  // At most 7 slots in 10 taken; the keys taken out go when there are as
  // many words of them as of the keys still in.
  if ((FOcupadas + 1) * 10 > FRanuras.size() * 7) Agranda(std::max<size_t>(FRanuras.size() * 2, 256));
  if (FRegistros.size() > 2 * FPalabrasVivas + 4096) Compacta();
  size_t i = Ranura(clave);
  // A repeated key only raises the count in its record; the first element stays the one Busca
  // returns.
  if (FRanuras[i].FRegistro != kVacia)
    ++FRegistros[FRanuras[i].FRegistro + 2];
  else
    Coloca(i, clave, cubeta, elemento, 1);
}

void TIndiceClaves::Coloca(size_t ranura, const TClave& clave, int32_t cubeta, THashElement* elemento,
                           uint64_t cuantos) {
  // Appends the record and points the slot at it. The caller must have found that slot with Ranura
  // after the last change to the table.
  size_t palabras = (clave.FLargo + 7) / 8;
  size_t r = FRegistros.size();
  // Offsets are kept in 32 bits and kVacia marks an empty slot, so a record has to start below
  // that value.
  if (r + kCabecera + palabras >= kVacia) throw std::length_error("TIndiceClaves");
  FRanuras[ranura] = {static_cast<uint32_t>(clave.FHuella >> 32), static_cast<uint32_t>(r)};
  uint64_t registro[kCabecera + std::size(TClave{}.FPalabras)] = {reinterpret_cast<uintptr_t>(elemento),
                                                                  Cabecera(clave.FLargo, cubeta), cuantos};
  std::copy_n(clave.FPalabras, palabras, registro + kCabecera);
  FRegistros.insert(FRegistros.end(), registro, registro + kCabecera + palabras);
  FPalabrasVivas += kCabecera + palabras;
  ++FOcupadas;
}

THashElement* TIndiceClaves::Quita(const TClave& clave, uint64_t& cuantos) {
  cuantos = 0;
  if (FRanuras.empty()) return nullptr;
  size_t hueco = Ranura(clave);
  if (FRanuras[hueco].FRegistro == kVacia) return nullptr;
  // The record stays in the array with a zero element pointer, which is how Compacta knows to skip
  // it; its length word must remain so that the walk can step over it.
  uint64_t* r = &FRegistros[FRanuras[hueco].FRegistro];
  auto* primero = reinterpret_cast<THashElement*>(r[0]);
  cuantos = r[2];
  r[0] = 0;
  FPalabrasVivas -= kCabecera + (clave.FLargo + 7) / 8;
  --FOcupadas;
  // Linear probing without tombstones: later keys of the run move back
  // into the hole unless their own slot lies after it.
  for (size_t j = (hueco + 1) & FMascara; FRanuras[j].FRegistro != kVacia; j = (j + 1) & FMascara) {
    size_t propia = FRanuras[j].FMarca & FMascara;
    // A key may move back only if its own slot is not between the hole and its present place,
    // counting round the end. With a hole at 5, a key at 6 whose slot is 5 moves and leaves the
    // hole at 6; a key at 7 whose slot is 7 stays. Without this, searches would stop at the hole
    // and miss later keys.
    bool movible = hueco <= j ? (propia <= hueco || propia > j) : (propia <= hueco && propia > j);
    if (movible) {
      FRanuras[hueco] = FRanuras[j];
      hueco = j;
    }
  }
  FRanuras[hueco].FRegistro = kVacia;
  return primero;
}

void TIndiceClaves::Vacia() {
  FRanuras.clear();
  FMascara = 0;
  FOcupadas = 0;
  FRegistros.clear();
  FPalabrasVivas = 0;
}

void TIndiceClaves::Agranda(size_t ranuras) {
  // Only slots are rebuilt: the stored mark gives the new place, so neither keys nor records are
  // read. The new size has to be a power of two.
  std::vector<TRanura> viejas(ranuras, TRanura{0, kVacia});
  viejas.swap(FRanuras);
  FMascara = ranuras - 1;
  // The keys are all different: each goes to the first free slot from its own.
  for (const TRanura& r : viejas) {
    if (r.FRegistro == kVacia) continue;
    size_t i = r.FMarca & FMascara;
    while (FRanuras[i].FRegistro != kVacia) i = (i + 1) & FMascara;
    FRanuras[i] = r;
  }
}

void TIndiceClaves::Compacta() {
  std::vector<uint64_t> viejos;
  viejos.swap(FRegistros);
  // Slots and both counters restart from zero because Coloca counts each surviving record again.
  FRanuras.assign(FRanuras.size(), TRanura{0, kVacia});
  FOcupadas = 0;
  FPalabrasVivas = 0;
  TClave clave;
  for (size_t r = 0; r < viejos.size();) {
    // The length is read for dead records as well, since it tells where the next one starts.
    clave.FLargo = static_cast<uint32_t>(viejos[r + 1]);
    clave.FCubeta = static_cast<int32_t>(viejos[r + 1] >> 32);
    size_t palabras = (clave.FLargo + 7) / 8;
    if (viejos[r] != 0) {
      std::copy_n(&viejos[r + kCabecera], palabras, clave.FPalabras);
      // Records keep no hash, so it is computed again from the stored words, which are already
      // upper-cased and padded.
      clave.FHuella = HuellaDe(clave.FPalabras, clave.FLargo);
      Coloca(Ranura(clave), clave, clave.FCubeta, reinterpret_cast<THashElement*>(viejos[r]), viejos[r + 2]);
    }
    r += kCabecera + palabras;
  }
}

// ---------------------------------------------------------------- hash list

THashList::THashList(int32_t tamano) : FTamano(tamano) {
  // A failure here is only told, and construction ends normally; a later Inserta that finds no
  // bucket ends the program.
  try {
    Inicializar();
  } catch (const std::exception&) {
    FalloCritico("Error critico en THashList.Inicializar.Create", false);
  }
}

// In a TTablaSimbolos the owned symbols are destroyed before this runs, so the buckets must be
// dropped without following their pointers.
THashList::~THashList() { FCubetas.clear(); }

void THashList::Inicializar() {
  Limpiar();
  FCubetas.resize(static_cast<size_t>(FTamano) + 1);
  FNumElementos = 0;
}

void THashList::Limpiar() {
  // Buckets and index are emptied together, or Busca would return elements no longer listed. No
  // buckets remain, so Inicializar has to run before the next insertion.
  FCubetas.clear();
  FIndice.Vacia();
  ++FVersion;
}

int32_t THashList::Hash(std::string_view clave) const {
  size_t n = std::min(clave.size(), kLargoComparado);
  // Where the first 100 bytes are ASCII they are the first 100 Latin-1 characters.
  if (std::all_of(clave.begin(), clave.begin() + static_cast<ptrdiff_t>(n),
                  [](char b) { return static_cast<unsigned char>(b) < 0x80; }))
    return static_cast<int32_t>(HashCaracteres(clave));
  // The whole text is converted, not just 100 bytes, because the limit counts characters here and
  // one may take two bytes in UTF-8.
  return static_cast<int32_t>(HashCaracteres(Utf8ALatin1(std::string(clave))));
}

THashList::TClave THashList::Clave(std::string_view inicio, std::string_view fin) const {
  TClave k;
  size_t n = std::min(inicio.size(), kLargoComparado);
  // The 100-byte limit covers both parts together, so fin gets only the room inicio leaves.
  size_t m = std::min(fin.size(), kLargoComparado - n);
  k.FLargo = static_cast<uint32_t>(n + m);
  size_t palabras = (k.FLargo + 7) / 8;
  alignas(8) unsigned char bytes[kLargoComparado + 8];
  // Only the last word can be partly filled, so clearing it is enough to make the padding zero.
  if (palabras > 0) std::memset(bytes + 8 * (palabras - 1), 0, 8);
  CopiaCorta(bytes, inicio.data(), n);
  CopiaCorta(bytes + n, fin.data(), m);
  uint64_t altos = 0;
  for (size_t i = 0; i < palabras; ++i) {
    uint64_t w;
    std::memcpy(&w, bytes + 8 * i, 8);
    // Gathers the top bits of all bytes, so one test after the loop tells whether the key is
    // ASCII.
    altos |= w;
    k.FPalabras[i] = Mayusculas(w);
  }
  // Past 100 bytes a non-ASCII key's Latin-1 characters may still count.
  k.FCubeta = altos & kAltos ? Cubeta(std::string(inicio) + std::string(fin)) : -1;
  k.FHuella = HuellaDe(k.FPalabras, k.FLargo);
  return k;
}

THashList::TClave THashList::Prefijo(const TClave& clave, size_t n) {
  TClave k;
  k.FLargo = static_cast<uint32_t>(std::min<size_t>(n, clave.FLargo));
  size_t palabras = (k.FLargo + 7) / 8;
  std::copy_n(clave.FPalabras, palabras, k.FPalabras);
  // Clears the bytes past the prefix, which equality and hash rely on. For length 11 three bytes
  // remain in the second word: the shift is 40 and the mask 0xFFFFFF, the first three bytes in
  // little-endian order.
  if (k.FLargo % 8 != 0) k.FPalabras[palabras - 1] &= ~uint64_t{0} >> (64 - 8 * (k.FLargo % 8));
  k.FCubeta = -1;
  k.FHuella = HuellaDe(k.FPalabras, k.FLargo);
  return k;
}

int32_t THashList::CubetaDe(const TClave& clave) const {
  if (clave.FCubeta >= 0) return clave.FCubeta;
  // The words hold the upper-cased bytes in order; the last 7 decide.
  auto* bytes = reinterpret_cast<const unsigned char*>(clave.FPalabras);
  // Must agree with Cubeta for the same text, or an element would lie in a bucket other than the
  // one Cubeta names.
  return static_cast<int32_t>(HashUltimos(bytes, clave.FLargo) % static_cast<uint32_t>(FTamano));
}

void THashList::Inserta(THashElement* elemento) { Inserta(elemento, Clave(elemento->GetClave())); }

void THashList::Inserta(THashElement* elemento, const TClave& clave) {
  int32_t cubeta = CubetaDe(clave);
  try {
    // The bounds check turns a table without buckets into an exception. Any exception in this
    // block ends the program, so no run continues with an element in the bucket but not in the
    // index.
    auto& lista = FCubetas.at(static_cast<size_t>(cubeta));
    if (lista.empty()) lista.reserve(4);
    lista.push_back(elemento);
    ++FNumElementos;
    ++FVersion;
    FIndice.Anade(clave, cubeta, elemento);
  } catch (const std::exception&) {
    FalloCritico("Error Critico al insertar simbolo: Clave =" + elemento->GetClave() + " pos=" + std::to_string(cubeta),
                 true);
  }
}

std::vector<THashElement*> THashList::Quita(std::string_view clave) {
  TClave k = Clave(clave);
  uint64_t cuantos;
  // The index goes first, as its count decides whether one element can be erased directly or the
  // bucket must be searched. The version rises even when the key was not there.
  THashElement* primero = FIndice.Quita(k, cuantos);
  auto& lista = FCubetas[static_cast<size_t>(CubetaDe(k))];
  std::vector<THashElement*> quitados;
  ++FVersion;
  // Most keys are in their bucket once: that one element goes, found by address.
  if (cuantos == 1) {
    if (auto i = std::find(lista.begin(), lista.end(), primero); i != lista.end()) {
      lista.erase(i);
      quitados.push_back(primero);
      --FNumElementos;
      return quitados;
    }
  }
  // Reached for repeated keys, absent keys, or when the bucket no longer holds the element. Keys
  // are rebuilt and compared by length and words; the bucket needs no test, as all these elements
  // share it.
  std::erase_if(lista, [&](THashElement* e) {
    TClave otra = Clave(e->GetClave());
    bool misma =
        otra.FLargo == k.FLargo && std::equal(otra.FPalabras, otra.FPalabras + (k.FLargo + 7) / 8, k.FPalabras);
    if (misma) quitados.push_back(e);
    return misma;
  });
  FNumElementos -= static_cast<int32_t>(quitados.size());
  return quitados;
}

// FNombreSalida copies the already cut FNombre, which works because FNombre is declared before it.
TSimbolo::TSimbolo(const std::string& clave, uint16_t flags, int32_t fichero)
    : FNombre(CortaCaracteres(clave, 30)), FNombreSalida(FNombre), FFlags(flags), FFichero(fichero) {}

// Each name occupies 31 bytes, one more than its capacity, so the second starts at 31. The numbers
// start at 64, and the flags take two bytes at 68 before the next field at 72. Escribe must use
// the same offsets.
void TRegistroSimbolo::Lee(const uint8_t* r, TSimbolo& s) {
  s.FNombre = LeeCadenaCortaEn(r, kCapacidadNombre);
  s.FNombreSalida = LeeCadenaCortaEn(r + 31, kCapacidadNombre);
  s.FValor = static_cast<int32_t>(LeeU32En(r + 64));
  s.FFlags = LeeU16En(r + 68);
  s.FFichero = static_cast<int32_t>(LeeU32En(r + 72));
  s.FAux1 = static_cast<int32_t>(LeeU32En(r + 76));
  s.FAux2 = static_cast<int32_t>(LeeU32En(r + 80));
}

void TRegistroSimbolo::Escribe(const TSimbolo& s, uint8_t* r) {
  EscribeCadenaCortaEn(r, kCapacidadNombre, s.FNombre);
  EscribeCadenaCortaEn(r + 31, kCapacidadNombre, s.FNombreSalida);
  EscribeU32En(r + 64, static_cast<uint32_t>(s.FValor));
  EscribeU16En(r + 68, s.FFlags);
  EscribeU32En(r + 72, static_cast<uint32_t>(s.FFichero));
  EscribeU32En(r + 76, static_cast<uint32_t>(s.FAux1));
  EscribeU32En(r + 80, static_cast<uint32_t>(s.FAux2));
}

// 4001 is prime, so all seven hashed characters influence the bucket; with 4096 only the last
// three would.
TTablaSimbolos::TTablaSimbolos() : THashList(kCubetas) {}

TSimbolo* TTablaSimbolos::Anade(std::unique_ptr<TSimbolo> simbolo) {
  // The key is made in its own statement because the name can no longer be reached through simbolo
  // once it is moved.
  TClave clave = Clave(simbolo->FNombre);
  return Anade(std::move(simbolo), clave);
}

TSimbolo* TTablaSimbolos::Anade(std::unique_ptr<TSimbolo> simbolo, const TClave& clave) {
  TSimbolo* s = simbolo.get();
#ifndef NDEBUG
  // Debug builds check that the caller's key really is that of the name; a wrong one would file
  // the symbol where its own name does not find it.
  TClave propia = Clave(s->FNombre);
  assert(propia.FLargo == clave.FLargo && propia.FCubeta == clave.FCubeta &&
         std::equal(propia.FPalabras, propia.FPalabras + (propia.FLargo + 7) / 8, clave.FPalabras));
#endif
  // The position is the size before the push, the index the symbol is about to take.
  s->FPosicion = FSimbolos.size();
  FSimbolos.push_back(std::move(simbolo));
  Inserta(s, clave);
  return s;
}

void TTablaSimbolos::Libera(const std::vector<THashElement*>& quitados) {
  for (THashElement* e : quitados) {
    auto* s = dynamic_cast<TSimbolo*>(e);
    if (!s) continue;
    size_t i = s->FPosicion;
    // FPosicion is a hint that is checked against the list; if it is stale the symbol is searched
    // for, and one that this list does not own is skipped.
    if (i >= FSimbolos.size() || FSimbolos[i].get() != s) {
      auto j = std::find_if(FSimbolos.begin(), FSimbolos.end(), [s](const auto& p) { return p.get() == s; });
      if (j == FSimbolos.end()) continue;
      i = static_cast<size_t>(j - FSimbolos.begin());
    }
    // Removal costs one swap: taking index 1 out of five moves the symbol at 4 to 1 and corrects
    // its position. For the last symbol the swap changes nothing.
    std::swap(FSimbolos[i], FSimbolos.back());
    FSimbolos[i]->FPosicion = i;
    FSimbolos.pop_back();
  }
}

TSimbolo* TTablaSimbolos::InsertaSimbolo(const std::string& nombre, uint16_t flags, int32_t fichero,
                                         const std::string& nombreSalida, int32_t valor, int32_t aux1, int32_t aux2) {
  // The key comes from the cut name, so two names alike in their first 30 characters become
  // duplicates; both are kept and Busca gives the first.
  return Anade(std::make_unique<TSimbolo>(CortaCaracteres(nombre, 30), CortaCaracteres(nombreSalida, 30), flags,
                                          fichero, valor, aux1, aux2));
}

void TTablaSimbolos::LeeDeFichero(TLectorBinario& flujo) {
  uint8_t cabecera[8];
  flujo.LeeBytes(cabecera, sizeof cabecera);
  if (!EsMagiaKES(cabecera)) throw EEtiFichNoValido("Fichero No valido");
  uint32_t numero = LeeU32En(cabecera + 4);
  // The product is taken in 64 bits: 60,000,000 records need 5,040,000,000 bytes, which 32 bits
  // would wrap to 745,032,704. Checking before the loop leaves the table untouched when the count
  // is too large.
  if (!flujo.Quedan(uint64_t{numero} * TRegistroSimbolo::kTamano)) throw EEtiFichNoValido("Fichero No valido");
  uint8_t registro[TRegistroSimbolo::kTamano];
  for (uint32_t k = 0; k < numero; ++k) {
    flujo.LeeBytes(registro, sizeof registro);
    TSimbolo r("", 0, 0);
    TRegistroSimbolo::Lee(registro, r);
    // Records are added to whatever the table already holds.
    InsertaSimbolo(r.FNombre, r.FFlags, r.FFichero, r.FNombreSalida, r.FValor, r.FAux1, r.FAux2);
  }
}

void TTablaSimbolos::AEtiquetas(TListaEtiquetas& etiquetas) const {
  for (const auto& cubeta : FCubetas) {
    for (const THashElement* e : cubeta) {
      const auto* s = dynamic_cast<const TSimbolo*>(e);
      if (!s) continue;
      // The first matching flag wins: a symbol with both TEXT and DATA becomes type 2.
      uint8_t tipo = (s->FFlags & FlagSimbolo::TEXT)    ? 2
                     : (s->FFlags & FlagSimbolo::DATA)  ? 1
                     : (s->FFlags & FlagSimbolo::STACK) ? 0
                                                        : 3;
      etiquetas.Anade(s->FNombreSalida, static_cast<uint32_t>(s->FValor), tipo);
    }
  }
  // Buckets are visited in hash order, so the labels need sorting once all are added.
  etiquetas.Ordena();
}
