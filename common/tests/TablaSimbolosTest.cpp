#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "ListaEtiquetas.h"
#include "TablaSimbolos.h"

using namespace FlagSimbolo;

namespace {
// A symbol section: magic, count, then the records as given.
std::string Seccion(const char* magia, uint32_t cuenta, const std::vector<std::vector<uint8_t>>& registros) {
  std::string s(magia, 4);
  for (int k = 0; k < 4; ++k) s.push_back(static_cast<char>(cuenta >> (8 * k)));
  for (const auto& r : registros) s.append(r.begin(), r.end());
  return s;
}

void Pon32(std::vector<uint8_t>& r, size_t o, uint32_t v) {
  for (int k = 0; k < 4; ++k) r[o + k] = static_cast<uint8_t>(v >> (8 * k));
}

std::vector<uint8_t> Registro(uint8_t largo, const std::string& nombre, const std::string& salida, int32_t valor,
                              uint16_t flags, int32_t fichero, int32_t aux1, int32_t aux2) {
  std::vector<uint8_t> r(84, 0xCC);
  r[0] = largo;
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

std::vector<const TSimbolo*> Todos(const TTablaSimbolos& t) {
  std::vector<const TSimbolo*> r;
  for (const auto& c : t.FCubetas)
    for (auto* e : c) r.push_back(static_cast<const TSimbolo*>(e));
  return r;
}
}  // namespace

TEST(TablaSimbolos, Hash) {
  TTablaSimbolos t;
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
  for (const std::string& k : {largo, std::string(37, '\xFF'), std::string("zzzzzzzzzzzzzzzzzzzzz")})
    EXPECT_LT(t.Hash(k), 0x10000000);
  EXPECT_EQ(t.FCubetas.size(), 4002u);
}

TEST(TablaSimbolos, InsertKeepsDuplicatesAndCutsNames) {
  TTablaSimbolos t;
  TSimbolo* a = t.InsertaSimbolo("bucle", TEXT | DEF, 1, "bucle", 0x60, 0, 0);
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
  std::istringstream f(s + "tail");
  TLectorBinario l(f);
  TTablaSimbolos t;
  t.LeeDeFichero(l);
  EXPECT_EQ(l.Restantes(), 4u);
  EXPECT_EQ(t.FNumElementos, 3);
  auto todos = Todos(t);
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
  TRegistroSimbolo::Escribe(r, b.data());
  EXPECT_EQ(b[0], 30);
  EXPECT_EQ(b[30], 'a');
  EXPECT_EQ(b[31], 3);
  EXPECT_EQ(b[62], 0xCC);  // bytes no field covers are left alone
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
  t.InsertaSimbolo("ambos", TEXT | DATA, 0, "ambos", 0x300, 0, 0);
  t.InsertaSimbolo("dato", DATA | LABEL, 0, "dato_s", 0x200, 0, 0);
  t.InsertaSimbolo("pila", STACK, 0, "pila", 0x100, 0, 0);
  t.InsertaSimbolo("cte", CONST, 0, "cte", 0x400, 0, 0);
  TListaEtiquetas e;
  e.Anade("previa", 0x50, 2);
  t.AEtiquetas(e);
  ASSERT_EQ(e.Count(), 5);
  struct Esperado {
    const char* nombre;
    uint32_t valor;
    uint8_t tipo;
  } esperados[] = {{"previa", 0x50, 2}, {"pila", 0x100, 0}, {"dato_s", 0x200, 1}, {"ambos", 0x300, 2}, {"cte", 0x400, 3}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(e.Items(i)->FNombre, esperados[i].nombre);
    EXPECT_EQ(e.Items(i)->FValor, esperados[i].valor);
    EXPECT_EQ(e.Items(i)->FTipo, esperados[i].tipo);
  }
}
