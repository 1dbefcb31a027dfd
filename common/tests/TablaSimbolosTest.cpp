/*
 * Checks the symbol table: its hash, inserts and deletes, the reading of its file section, the
 * record layout, and the conversion to labels. Sections are assembled byte by byte, so a test can
 * give counts and lengths that do not match the contents. The fast search is compared with a slow
 * model written here, which hashes a key character by character and walks its bucket, and both
 * must return the very same element. Keys ignore the case of a-z and count only up to a limit of
 * 100.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <sstream>

#include "ListaEtiquetas.h"
#include "TablaSimbolos.h"

using namespace FlagSimbolo;

namespace {
// A symbol section: magic, count, then the records as given.
std::string Seccion(const char* magia, uint32_t cuenta, const std::vector<std::vector<uint8_t>>& registros) {
  // Takes exactly four characters of the mark. The count is written as given, low byte first, and
  // need not match the records, which lets a test announce more than it supplies.
  std::string s(magia, 4);
  for (int k = 0; k < 4; ++k) s.push_back(static_cast<char>(cuenta >> (8 * k)));
  for (const auto& r : registros) s.append(r.begin(), r.end());
  return s;
}

// Low byte first: 0x100 becomes 00 01 00 00. The caller must leave four bytes from o on.
void Pon32(std::vector<uint8_t>& r, size_t o, uint32_t v) {
  for (int k = 0; k < 4; ++k) r[o + k] = static_cast<uint8_t>(v >> (8 * k));
}

std::vector<uint8_t> Registro(uint8_t largo, const std::string& nombre, const std::string& salida, int32_t valor,
                              uint16_t flags, int32_t fichero, int32_t aux1, int32_t aux2) {
  // Filling with 0xCC makes the bytes between fields nonzero, so a reader that takes one of them
  // for part of a field gives a wrong value.
  std::vector<uint8_t> r(84, 0xCC);
  // The length is separate from the name, so a test can store one above the 30 bytes available.
  r[0] = largo;
  // The cut at 30 keeps the name in bytes 1 to 30, clear of the second length at 31. The output
  // name has no such cut here, so callers must pass a short one.
  std::memcpy(&r[1], nombre.data(), std::min<size_t>(nombre.size(), 30));
  r[31] = static_cast<uint8_t>(salida.size());
  std::memcpy(&r[32], salida.data(), salida.size());
  Pon32(r, 64, static_cast<uint32_t>(valor));
  r[68] = static_cast<uint8_t>(flags);
  r[69] = static_cast<uint8_t>(flags >> 8);
  Pon32(r, 72, static_cast<uint32_t>(fichero));
  Pon32(r, 76, static_cast<uint32_t>(aux1));
  Pon32(r, 80, static_cast<uint32_t>(aux2));
  return r;
}

// Gathers the elements bucket by bucket, so the result follows the hash and not the order of
// insertion. The cast holds because these tables contain only TSimbolo elements.
std::vector<const TSimbolo*> Todos(const TTablaSimbolos& t) {
  std::vector<const TSimbolo*> r;
  for (const auto& c : t.FCubetas)
    for (auto* e : c) r.push_back(static_cast<const TSimbolo*>(e));
  return r;
}
}  // namespace

TEST(TablaSimbolos, Hash) {
  TTablaSimbolos t;
  // "AB" gives 0x41 * 16 + 0x42 = 0x452, which is 1106, and "ab" gives the same. For the eight
  // Z's, 0x0FFFFFFA is 268435450, and its remainder by 4001 is 358, so the divisor is one less
  // than the number of buckets.
  struct Caso {
    std::string clave;
    int32_t hash, cubeta;
  } casos[] = {{"AB", 0x452, 1106},
               {"ab", 0x452, 1106},
               {"ZZZZZZZZ", 0x0FFFFFFA, 358},
               {"", 0, 0},
               {"\xC3\xB1", 0xF1, 0xF1}};  // "ñ" hashes by its Latin-1 code and is not upper-cased
  for (const auto& c : casos) {
    EXPECT_EQ(t.Hash(c.clave), c.hash) << c.clave;
    EXPECT_EQ(t.Cubeta(c.clave), c.cubeta) << c.clave;
  }
  std::string largo(100, 'q');
  EXPECT_EQ(t.Hash(largo + "XYZ"), t.Hash(largo));  // only the first 100 characters count
  // The top four bits are cleared at each step, so the result stays below 2^28 and is never
  // negative as an int32_t.
  for (const std::string& k : {largo, std::string(37, '\xFF'), std::string("zzzzzzzzzzzzzzzzzzzzz")})
    EXPECT_LT(t.Hash(k), 0x10000000);
  EXPECT_EQ(t.FCubetas.size(), 4002u);
}

TEST(TablaSimbolos, InsertKeepsDuplicatesAndCutsNames) {
  TTablaSimbolos t;
  TSimbolo* a = t.InsertaSimbolo("bucle", TEXT | DEF, 1, "bucle", 0x60, 0, 0);
  // The same key in another case is no replacement: both symbols stay in one bucket, the older
  // first, which is the one a search must return.
  TSimbolo* b = t.InsertaSimbolo("BUCLE", DATA, 2, "otro", 0x80, 5, 6);
  EXPECT_EQ(t.FNumElementos, 2);
  const auto& cubeta = t.FCubetas[static_cast<size_t>(t.Cubeta("bucle"))];
  ASSERT_EQ(cubeta.size(), 2u);
  EXPECT_EQ(cubeta[0], a);
  EXPECT_EQ(cubeta[1], b);
  EXPECT_EQ(b->FNombreSalida, "otro");
  EXPECT_EQ(b->FAux2, 6);

  std::string n40 = std::string(30, 'x') + "0123456789";
  TSimbolo* c = t.InsertaSimbolo(n40, 0, 0, n40, 0, 0, 0);
  EXPECT_EQ(c->FNombre, std::string(30, 'x'));
  EXPECT_EQ(c->FNombreSalida, std::string(30, 'x'));
  EXPECT_EQ(c->GetClave(), c->FNombre);
  // "año" takes 4 bytes in UTF-8 but is 3 characters. This shorter constructor uses the name as
  // output name too and leaves the value at 0.
  TSimbolo d("año", LABEL, 3);  // cut by characters, not bytes
  EXPECT_EQ(d.FNombre, "año");
  EXPECT_EQ(d.FNombreSalida, "año");
  EXPECT_EQ(d.FValor, 0);
}

TEST(TablaSimbolos, ReadsTheSymbolSection) {
  std::string nombre30(30, 'n');
  std::string s = Seccion("KESU", 3,
                          {Registro(4, "main", "_main", 0x100, TEXT | GLOBAL | DEF, 0, 7, -8),
                           Registro(30, nombre30, "x", -4, STACK, 2, 0, 0),
                           // A length byte above the capacity is taken as 30.
                           Registro(200, "\xE1rbol" + std::string(25, 'z'), "\xE1rbol", 12, DATA, 1, 0, 0)});
  // The four bytes after the section must stay unread, since whatever follows in a file is read
  // from that position.
  std::istringstream f(s + "tail");
  TLectorBinario l(f);
  TTablaSimbolos t;
  t.LeeDeFichero(l);
  EXPECT_EQ(l.Restantes(), 4u);
  EXPECT_EQ(t.FNumElementos, 3);
  auto todos = Todos(t);
  // Searches by output name, because the bucket order says nothing about the order in the file.
  auto busca = [&](const std::string& salida) -> const TSimbolo* {
    for (auto* x : todos)
      if (x->FNombreSalida == salida) return x;
    return nullptr;
  };
  const TSimbolo* m = busca("_main");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->FNombre, "main");
  EXPECT_EQ(m->FValor, 0x100);
  EXPECT_EQ(m->FFlags, TEXT | GLOBAL | DEF);
  EXPECT_EQ(m->FAux1, 7);
  EXPECT_EQ(m->FAux2, -8);
  const TSimbolo* x = busca("x");
  ASSERT_TRUE(x);
  EXPECT_EQ(x->FNombre, nombre30);
  EXPECT_EQ(x->FValor, -4);
  EXPECT_EQ(x->FFichero, 2);
  const TSimbolo* a = busca("árbol");  // Latin-1 in the file, UTF-8 here
  ASSERT_TRUE(a);
  // Five characters and 25 more make the 30 that the capped length allows, though they take 31
  // bytes once converted to UTF-8.
  EXPECT_EQ(a->FNombre, "árbol" + std::string(25, 'z'));

  std::istringstream vacia(Seccion("KESU", 0, {}));
  TLectorBinario lv(vacia);
  TTablaSimbolos tv;
  tv.LeeDeFichero(lv);
  EXPECT_EQ(tv.FNumElementos, 0);
  TListaEtiquetas e;
  tv.AEtiquetas(e);
  EXPECT_EQ(e.Count(), 0);
}

TEST(TablaSimbolos, RefusesABadSection) {
  // Two records would need 168 bytes and only 84 follow; the huge count must be refused before any
  // memory is reserved for it or any symbol added.
  struct Caso {
    const char* nombre;
    std::string bytes;
  } casos[] = {{"bad magic", Seccion("KESO", 0, {})},
               {"count past the file", Seccion("KESU", 2, {Registro(1, "a", "a", 0, 0, 0, 0, 0)})},
               {"huge count", Seccion("KESU", 0xFFFFFFFF, {})}};
  for (const auto& c : casos) {
    std::istringstream f(c.bytes);
    TLectorBinario l(f);
    TTablaSimbolos t;
    try {
      t.LeeDeFichero(l);
      ADD_FAILURE() << c.nombre;
    } catch (const EEtiFichNoValido& e) {
      EXPECT_EQ(e.Message(), "Fichero No valido") << c.nombre;
    }
    EXPECT_EQ(t.FNumElementos, 0) << c.nombre;
  }
  // Three bytes do not even complete the mark, so this ends as a read error and not as an invalid
  // file.
  std::istringstream corto("KES");
  TLectorBinario l(corto);
  TTablaSimbolos t;
  EXPECT_THROW(t.LeeDeFichero(l), EReadError);
}

TEST(TablaSimbolos, RecordLayoutRoundTrip) {
  TSimbolo r("", 0, 0);
  r.FNombre = std::string(30, 'a');
  r.FNombreSalida = "sal";
  r.FValor = -2;
  r.FFlags = CONST | UNK;
  r.FFichero = 3;
  r.FAux1 = 0x01020304;
  r.FAux2 = 9;
  std::vector<uint8_t> b(84, 0xCC);
  // The buffer starts out full of 0xCC to show which bytes the writer touches. A 30-character name
  // ends at byte 30, right before the second length at 31.
  TRegistroSimbolo::Escribe(r, b.data());
  EXPECT_EQ(b[0], 30);
  EXPECT_EQ(b[30], 'a');
  EXPECT_EQ(b[31], 3);
  EXPECT_EQ(b[62], 0xCC);  // bytes no field covers are left alone
  // -2 is 0xFFFFFFFE, so its low byte comes first. The two flags together make 0x0480, stored as
  // 0x80 and then 0x04.
  EXPECT_EQ(b[64], 0xFE);
  EXPECT_EQ(b[68], 0x80);
  EXPECT_EQ(b[69], 0x04);
  EXPECT_EQ(b[76], 0x04);
  TSimbolo s("", 0, 0);
  TRegistroSimbolo::Lee(b.data(), s);
  EXPECT_EQ(s.FNombre, r.FNombre);
  EXPECT_EQ(s.FNombreSalida, "sal");
  EXPECT_EQ(s.FValor, -2);
  EXPECT_EQ(s.FFlags, r.FFlags);
  EXPECT_EQ(s.FAux1, r.FAux1);
}

TEST(TablaSimbolos, ToLabels) {
  TTablaSimbolos t;
  // With both flags set the label comes out as kind 2, so TEXT takes precedence over DATA. Symbols
  // with none of the three zone flags, such as the constant, become kind 3.
  t.InsertaSimbolo("ambos", TEXT | DATA, 0, "ambos", 0x300, 0, 0);
  t.InsertaSimbolo("dato", DATA | LABEL, 0, "dato_s", 0x200, 0, 0);
  t.InsertaSimbolo("pila", STACK, 0, "pila", 0x100, 0, 0);
  t.InsertaSimbolo("cte", CONST, 0, "cte", 0x400, 0, 0);
  TListaEtiquetas e;
  // A label already in the list must remain: the conversion adds to the list and does not empty
  // it.
  e.Anade("previa", 0x50, 2);
  t.AEtiquetas(e);
  ASSERT_EQ(e.Count(), 5);
  struct Esperado {
    const char* nombre;
    uint32_t valor;
    // The order is by value, not by insertion, and the label carries the output name: "dato"
    // appears as "dato_s".
    uint8_t tipo;
  } esperados[] = {
      {"previa", 0x50, 2}, {"pila", 0x100, 0}, {"dato_s", 0x200, 1}, {"ambos", 0x300, 2}, {"cte", 0x400, 3}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(e.Items(i)->FNombre, esperados[i].nombre);
    EXPECT_EQ(e.Items(i)->FValor, esperados[i].valor);
    EXPECT_EQ(e.Items(i)->FTipo, esperados[i].tipo);
  }
}

namespace {
// The hash as defined: every character of the first 100 Latin-1 ones, 4 bits
// at a time, the top four bits cleared whenever they are set.
int32_t HashDefinido(const std::string& clave) {
  // Converting first makes the limit of 100 count characters and not UTF-8 bytes.
  std::string latin1 = Utf8ALatin1(clave);
  uint32_t h = 0;
  for (size_t i = 0; i < std::min<size_t>(latin1.size(), 100); ++i) {
    auto c = static_cast<unsigned char>(latin1[i]);
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
    // The product may pass 32 bits and wrap, which does no harm: only the low 28 bits are kept
    // anyway.
    h = h * 16 + c;
    if (h & 0xF0000000u) h &= 0x0FFFFFFFu;
  }
  return static_cast<int32_t>(h);
}

// The comparison takes the first 100 bytes, while the hash takes the first 100 Latin-1 characters.
// Two texts can therefore be equal here and still lie in different buckets, where a search for one
// does not find the other.
bool MismaClave(const std::string& a, const std::string& b) {
  std::string x = a.substr(0, 100), y = b.substr(0, 100);
  for (auto* t : {&x, &y})
    for (char& c : *t)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return x == y;
}

// Busca as defined: the first element of the key's bucket under that key.
const THashElement* BuscaEnCubeta(const TTablaSimbolos& t, const std::string& clave) {
  // The walk goes in insertion order, so among duplicates the oldest is the answer.
  for (const THashElement* e : t.FCubetas[static_cast<size_t>(HashDefinido(clave) % t.FTamano)])
    if (MismaClave(e->GetClave(), clave)) return e;
  return nullptr;
}

// Keys that meet the index's corners: case, the 100-byte limit, non-ASCII
// characters whose Latin-1 form reaches past byte 100, and many keys ending
// in the same 7 characters (one bucket).
std::vector<std::string> ClavesDePrueba() {
  // The signs around the letters are here for a reason: '@' and '`', like '[' and '{', differ by
  // 0x20 just as 'A' and 'a' do, so a conversion that merely flips that bit would wrongly join
  // them.
  std::vector<std::string> claves = {"",          "a",  "A",  "ab", "AB", "aB",   "bucle_000", "BUCLE_000",
                                     "bucle_001", "x@", "X`", "[",  "{",  "\x7F", "a\0b",      "a"};
  // A literal converted to a string stops at its first zero byte, so element 14 would be just "a".
  // The explicit length of 3 keeps the zero inside the key.
  claves[14] = std::string("a\0b", 3);
  for (const char* alto : {"x\xE1", "x\xC1", "X\xC1", "\xE2\x82\xAC", "\xC2\x82\xAC"}) claves.push_back(alto);
  // With 100 characters already used, none of these endings counts, so all five are one and the
  // same key.
  std::string cien(100, 'k');
  for (const char* fin : {"", "1", "2", "XYZ", "xyz"}) claves.push_back(cien + fin);
  std::string enes;
  for (int i = 0; i < 60; ++i) enes += "\xC3\xB1";  // 120 bytes, 60 characters
  claves.push_back(enes + "a");
  claves.push_back(enes + "b");  // same first 100 bytes, other bucket
  claves.push_back(enes);
  // All forty end in "mun_000" and share a bucket, so they can be told apart only by comparing the
  // whole key.
  for (int i = 0; i < 40; ++i) claves.push_back("v" + std::to_string(i) + "_comun_000");
  return claves;
}
}  // namespace

// Each later character multiplies the hash by 16, so after seven more a character has been shifted
// by 16^7 = 2^28 and falls out of the 28 bits kept. The last seven of the counted characters
// therefore decide the result.
TEST(TablaSimbolos, HashOfTheLastSevenCharactersIsTheDefinedOne) {
  TTablaSimbolos t;
  std::mt19937 azar(7);
  std::vector<std::string> claves = ClavesDePrueba();
  for (int i = 0; i < 2000; ++i) {
    std::string k(azar() % 130, ' ');
    // About a third of the bytes are 0x80 or above, often not valid UTF-8, and the lengths of 0 to
    // 129 pass the limit of 100.
    for (char& c : k) c = static_cast<char>(azar() % 3 == 0 ? 0x80 + azar() % 128 : 0x20 + azar() % 96);
    claves.push_back(k);
  }
  for (const std::string& k : claves) EXPECT_EQ(t.Hash(k), HashDefinido(k)) << k;
}

TEST(TablaSimbolos, IndexAgreesWithTheBucketsThroughInsertsAndDeletes) {
  // Random inserts (duplicates too) and deletes; after each step every key
  // is found exactly as a walk of its bucket finds it.
  std::vector<std::string> claves = ClavesDePrueba();
  std::mt19937 azar(11);
  TTablaSimbolos t;
  for (int paso = 0; paso < 3000; ++paso) {
    const std::string& k = claves[azar() % claves.size()];
    if (azar() % 3 == 0) {
      // The expected elements are collected before Quita takes them out of the bucket. It must
      // return all duplicates of the key, in bucket order.
      std::vector<const THashElement*> esperados;
      for (const THashElement* e : t.FCubetas[static_cast<size_t>(HashDefinido(k) % t.FTamano)])
        if (MismaClave(e->GetClave(), k)) esperados.push_back(e);
      int antes = t.FNumElementos;
      std::vector<THashElement*> quitados = t.Quita(k);
      ASSERT_EQ(std::vector<const THashElement*>(quitados.begin(), quitados.end()), esperados) << k;
      EXPECT_EQ(t.FNumElementos, antes - static_cast<int>(esperados.size()));
    } else {
      // Keys past 30 characters keep them whole, as the assembler does.
      auto s = std::make_unique<TSimbolo>(k, k, 0, 0, paso, 0, 0);
      // The table takes ownership, and the pointer s is empty afterwards.
      t.Anade(std::move(s));
    }
    // Pointers are compared, not names, so finding a different duplicate of the same key counts as
    // an error.
    ASSERT_EQ(t.Busca(k), BuscaEnCubeta(t, k)) << "paso " << paso << ": " << k;
    // Every 50 steps all the keys are looked up, which also catches a change that harmed some key
    // other than the one just used.
    for (size_t c = 0; paso % 50 == 0 && c < claves.size(); ++c)
      ASSERT_EQ(t.Busca(claves[c]), BuscaEnCubeta(t, claves[c])) << "paso " << paso << ": " << claves[c];
  }
}

TEST(TablaSimbolos, ManyDeletesKeepTheRestFound) {
  // Keys come and go far more often than the table grows: the index drops
  // the records of the keys gone and still finds the ones that stay.
  TTablaSimbolos t;
  // The pointers are kept to prove at the end that the same objects are found, not equal copies.
  std::vector<TSimbolo*> fijos;
  for (int i = 0; i < 300; ++i) fijos.push_back(t.InsertaSimbolo("fijo" + std::to_string(i), 0, 0, "f", i, 0, 0));
  for (int i = 0; i < 30000; ++i) {
    // The number i at the end makes each key unique, so exactly one element is removed each time:
    // step 1000 uses "va3_1000".
    std::string k = "va" + std::to_string(i % 997) + "_" + std::to_string(i);
    t.InsertaSimbolo(k, 0, 0, k, i, 0, 0);
    // The search before the delete runs only on every 50th step, so most keys go without ever
    // having been looked up.
    ASSERT_TRUE(i % 50 != 0 || t.Busca(k));
    ASSERT_EQ(t.Quita(k).size(), 1u);
    ASSERT_EQ(t.Busca(k), nullptr);
  }
  EXPECT_EQ(t.FNumElementos, 300);
  for (int i = 0; i < 300; ++i) EXPECT_EQ(t.Busca("FIJO" + std::to_string(i)), fijos[i]);
}

TEST(TablaSimbolos, KeyOfAPrefixIsTheKeyOfTheShorterText) {
  // The assembler looks a name up under name + "_NNN" and then under the
  // name; the second key is cut from the first.
  TTablaSimbolos t;
  std::string cien(100, 'q');
  // The lengths 7, 8 and 9 surround the size of one 8-byte word. With 97 characters the suffix
  // passes the limit of 100 and is cut, and the last two names already fill the limit alone.
  for (const std::string& nombre :
       {std::string(""), std::string("a"), std::string("bUcLe"), std::string("octetos"), std::string("ocho_car"),
        std::string("nueve_car"), std::string(97, 'z'), cien, cien + "mas"}) {
    THashList::TClave local = t.Clave(nombre, "_012");
    // In plain ASCII each byte is one character, so cutting the key by bytes also cuts it by
    // characters.
    ASSERT_TRUE(THashList::EsAscii(local));
    THashList::TClave corta = THashList::Prefijo(local, nombre.size());
    THashList::TClave directa = t.Clave(nombre);
    EXPECT_EQ(corta.FLargo, directa.FLargo) << nombre;
    EXPECT_EQ(corta.FHuella, directa.FHuella) << nombre;
    // Only the words in use are compared: 8 bytes take one word, 9 take two and an empty key none.
    // The bytes cut from the last word must be zero again, or it would differ from the direct key.
    EXPECT_TRUE(std::equal(corta.FPalabras, corta.FPalabras + (corta.FLargo + 7) / 8, directa.FPalabras)) << nombre;
  }
}

TEST(TablaSimbolos, KeyOfTwoPartsIsTheKeyOfTheWholeText) {
  TTablaSimbolos t;
  std::mt19937 azar(3);
  for (int i = 0; i < 3000; ++i) {
    std::string texto(azar() % 112, ' ');
    // Three quarters of the bytes run from 'a' to '~', four past 'z', so signs just above the
    // letters are tested; the rest can be any byte, zero included.
    for (char& c : texto) c = static_cast<char>(azar() % 4 == 0 ? azar() % 256 : 'a' + azar() % 30);
    // The cut may be at either end, leaving one part empty, or in the middle of a multi-byte
    // character, and the key must not depend on it.
    size_t corte = azar() % (texto.size() + 1);
    THashList::TClave partes = t.Clave(std::string_view(texto).substr(0, corte), std::string_view(texto).substr(corte));
    THashList::TClave entera = t.Clave(texto);
    ASSERT_EQ(partes.FLargo, std::min<size_t>(texto.size(), 100));
    ASSERT_EQ(partes.FLargo, entera.FLargo);
    ASSERT_TRUE(std::equal(partes.FPalabras, partes.FPalabras + (partes.FLargo + 7) / 8, entera.FPalabras)) << texto;
    ASSERT_EQ(partes.FCubeta, entera.FCubeta);
    ASSERT_EQ(partes.FHuella, entera.FHuella);
    // The compared bytes are the text's first 100, a-z upper-cased, zero-padded.
    std::string esperado = texto.substr(0, 100);
    for (char& c : esperado)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // Rounds the length up to a multiple of 8, so 9 becomes 16 and 100 becomes 104, to match the
    // zero-padded words of the key.
    esperado.resize((esperado.size() + 7) / 8 * 8, '\0');
    ASSERT_EQ(std::memcmp(entera.FPalabras, esperado.data(), esperado.size()), 0) << texto;
  }
}
