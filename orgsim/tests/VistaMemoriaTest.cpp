/*
 * Checks the cells, listings and row arithmetic of the instruction and data memory windows. A view
 * stores no memory: it reads words through FLee, asks FZona whether an address may be shown, and
 * takes marks, labels and cached words from the objects it points to. The fixture owns the word
 * map and the two lists, so a view must not be used after it, and a change to them shows at the
 * next call to Celda. The PC and R14 come from the global Entorno, which is reset around each
 * test.
 */
#include <gtest/gtest.h>

#include <map>

#include "Entorno.h"
#include "Instruccion.h"
#include "ListaBreakPoint.h"
#include "ListaEtiquetas.h"
#include "VistaMemoria.h"
#include "Word.h"

namespace {
class VistaMemoria : public ::testing::Test {
protected:
  void SetUp() override {
    ReiniciaEntorno();
    FPalabras = {
        {0x100, 0x20010005}, {0x104, 0x44000000}, {0x1000, 0x41424344}, {0x1004, 0x20202020}, {0x1008, 0x80FF3031}};
    FEtiquetas.Anade("main", 0x100, 2);
    FEtiquetas.Anade("tabla", 0x1000, 1);
  }
  void TearDown() override { ReiniciaEntorno(); }
  template <class V>
  void Prepara(V& v, int32_t inicio, int32_t fin) {
    v.FLee = [this](uint32_t a) {
      auto i = FPalabras.find(a);
      // An address missing from the map makes the read fail, which lets a test see how a view
      // draws an unreadable word.
      if (i == FPalabras.end()) throw std::runtime_error("fuera");
      return i->second;
    };
    // The zone includes inicio and excludes fin. Widening to 64 bits keeps an address with its top
    // bit set from turning negative in the comparison.
    v.FZona = [inicio, fin](uint32_t a) { return int64_t(a) >= inicio && int64_t(a) < fin; };
    v.FLista = &FLista;
    v.FEtiquetas = &FEtiquetas;
    // This sets the rows of the grid; FZona is separate, so a test can make the grid larger than
    // the readable zone.
    v.SetZona(inicio, fin);
  }
  std::map<uint32_t, uint32_t> FPalabras;
  TListaBreakPoint FLista;
  TListaEtiquetas FEtiquetas;
};
}  // namespace

TEST_F(VistaMemoria, RowsAndWindowHeight) {
  // Rows are the bytes divided by 4, rounded up: 0x29 is 41 bytes, hence 11 rows. The height
  // allows one extra row and stops at 385, which 22 and 1000 rows both reach; an empty zone still
  // gets 17 + 20 = 37.
  struct {
    int32_t inicio, fin, filas, alto;
  } casos[] = {
      {0x1000, 0x1028, 10, 212},  // 11 x 385 / 22 = 192.5, truncated, plus 20
      {0x1000, 0x1029, 11, 230},  // a partial last word is a row
      {0x1000, 0x102B, 11, 230}, {0, 88, 22, 385}, {0, 4000, 1000, 385}, {0x100, 0x100, 0, 37},
  };
  for (auto& c : casos) {
    TVistaMemoriaDatos v;
    v.SetZona(c.inicio, c.fin);
    EXPECT_EQ(v.Filas(), c.filas) << c.fin;
    EXPECT_EQ(v.Alto(), c.alto) << c.fin;
  }
  TVistaMemoriaDatos v;
  v.SetZona(0x1000, 0x1028);
  EXPECT_EQ(v.FilaDe(0x1008), 2);
  // An address inside a word belongs to that word's row: 10 / 4 gives 2.
  EXPECT_EQ(v.FilaDe(0x100A), 2);
  EXPECT_EQ(v.FilaDe(0x1028), -1);
  EXPECT_EQ(v.FilaDe(0xFFC), -1);
  v.SeleccionaFila(9);
  v.SeleccionaFila(10);
  EXPECT_EQ(v.FFilaSel, 9);
}

TEST_F(VistaMemoria, InstructionRowsMarkThePcAndBreakpoints) {
  TVistaMemoriaInstrucciones v;
  Prepara(v, 0x100, 0x108);
  v.SetZona(0x100, 0x10C);  // one more row than the zone holds
  Entorno.FValorPC = 0x104;
  FLista.Anade(0x100, false, TBreakPoint::Instruccion);  // any entry, enabled or not, is drawn
  using V = TVistaMemoriaInstrucciones;
  EXPECT_EQ(v.Celda(0, V::ColPC), "");
  EXPECT_EQ(v.Celda(1, V::ColPC), "FLECHA");
  EXPECT_EQ(v.Celda(0, V::ColBreak), "STOP");
  EXPECT_EQ(v.Celda(0, V::ColDireccion), TextoHexaAjustado(0x100));
  EXPECT_EQ(v.Celda(0, V::ColPalabra), "20010005");
  EXPECT_EQ(v.Celda(0, V::ColEtiqueta), "MAIN:");
  EXPECT_EQ(v.Celda(0, V::ColDesensamblado), TInstruccion(0x20010005, &FEtiquetas).DesensamblaEtiquetado(0x100));
  // Outside the zone: the address and question marks.
  EXPECT_EQ(v.Celda(2, V::ColDireccion), TextoHexaAjustado(0x108));
  EXPECT_EQ(v.Celda(2, V::ColDesensamblado), "????????");
  EXPECT_EQ(v.Celda(2, V::ColPalabra), "");

  // Toggling twice leaves the list as it was; the main window is asked to redraw each time.
  int redibujos = 0;
  InstalaRedibujo([&] { ++redibujos; });
  // ConmutaMarca acts on the selected row, here address 0x100 + 4, so the selection has to come
  // first.
  v.SeleccionaFila(1);
  v.ConmutaMarca(TBreakPoint::Instruccion);
  ASSERT_EQ(FLista.Count(), 2);
  EXPECT_EQ(FLista.Items(1)->FDireccion, 0x104u);
  EXPECT_TRUE(FLista.Items(1)->FActivo);
  // The second toggle removes the entry instead of disabling it, and the disabled one at 0x100 is
  // untouched.
  v.ConmutaMarca(TBreakPoint::Instruccion);
  EXPECT_EQ(FLista.Count(), 1);
  EXPECT_EQ(redibujos, 2);
  // The installed routine holds a reference to the local counter, so it must be removed before the
  // test returns.
  InstalaRedibujo(nullptr);

  auto l = v.LineasImpresion();
  // The grid has three rows but only the two inside the zone are printed.
  ASSERT_EQ(l.size(), 6u + 2 + 1);
  EXPECT_EQ(l[1], "                      MEMORIA DE INSTRUCCIONES");
  EXPECT_EQ(l[6].substr(0, 26), "0x100       0x20010005    ");
  EXPECT_EQ(l[6].substr(26, 20), "MAIN:               ");
}

TEST_F(VistaMemoria, DataValuesInTheirFormats) {
  TVistaMemoriaDatos v;
  Prepara(v, 0x1000, 0x100C);
  v.FFormato.FPresentacion = tpdASCII;
  using V = TVistaMemoriaDatos;
  EXPECT_EQ(v.Celda(0, V::ColValor), "41 42 43 44    ABCD");
  EXPECT_EQ(v.Celda(1, V::ColValor), "20 20 20 20    ....");  // a blank lies below 0x30
  // 0x80 and 0xFF are drawn as dots; 0x30 and 0x31 are the characters 0 and 1.
  EXPECT_EQ(v.Celda(2, V::ColValor), "80 FF 30 31    ..01");
  EXPECT_EQ(v.Celda(0, V::ColEtiqueta), "TABLA:");
  v.FFormato.FPresentacion = tpdEntero;
  v.FFormato.FAgrupaBits = 8;
  EXPECT_EQ(v.Celda(0, V::ColValor), "65  66  67  68");
  // An entry keyed by the word's address wins over the general format, for that word alone.
  v.FFormato.FijaFormato(0x1000, 0, 32, 32, tpdHexa);
  EXPECT_EQ(v.Celda(0, V::ColValor).substr(0, 2), "0x");
  EXPECT_EQ(v.Celda(3, V::ColValor), "????????");
  EXPECT_EQ(v.Celda(3, V::ColEtiqueta), "");

  // Watches: drawn when the first entry at the address is enabled; the stack pointer in a stack window.
  FLista.Anade(0x1004, false, TBreakPoint::WatchDatos);
  // The second, enabled entry at 0x1004 does not count because the first one found is disabled.
  // The instruction window differs: there a disabled entry is drawn too.
  FLista.Anade(0x1004, true, TBreakPoint::WatchDatos);
  FLista.Anade(0x1008, true, TBreakPoint::WatchDatos);
  EXPECT_EQ(v.Celda(1, V::ColWatch), "");
  EXPECT_EQ(v.Celda(2, V::ColWatch), "STOP");
  // R14 points at row 2, but its arrow appears only once FPila makes this a stack window.
  Entorno.FValorR14 = 0x1008;
  EXPECT_EQ(v.Celda(2, V::ColPila), "");
  v.FPila = true;
  EXPECT_EQ(v.Celda(2, V::ColPila), "FLECHA_R14");

  // A stack window toggles stack watches.
  v.SeleccionaFila(0);
  v.ConmutaMarca(TBreakPoint::WatchPila);
  EXPECT_EQ(FLista.Items(FLista.Count() - 1)->FTipo, TBreakPoint::WatchPila);

  v.FPila = false;
  auto l = v.LineasImpresion();
  ASSERT_EQ(l.size(), 6u + 3 + 1);
  EXPECT_EQ(l[1], "                  MEMORIA DE DATOS");
}

namespace {
// A cache holding the words it is given.
class TCacheFija : public ICache {
public:
  // A miss returns false and also clears palabra, so a view that ignored the result would show 0
  // instead of the word in memory.
  bool EstaEnCache(uint32_t direccion, uint32_t& palabra) const override {
    auto i = FPalabras.find(direccion);
    palabra = i == FPalabras.end() ? 0 : i->second;
    return i != FPalabras.end();
  }
  std::map<uint32_t, uint32_t> FPalabras;
};
}  // namespace

TEST_F(VistaMemoria, LogicalViewShowsWhatTheCacheHolds) {
  TCacheFija cache;
  // Each cached word differs from the one memory has at the same address, so the text shows which
  // source was used.
  cache.FPalabras = {{0x104, 0x20020007}, {0x1000, 0x11223344}};
  TVistaMemoriaInstrucciones mi;
  Prepara(mi, 0x100, 0x108);
  TVistaMemoriaDatos md;
  Prepara(md, 0x1000, 0x1008);
  using I = TVistaMemoriaInstrucciones;
  using D = TVistaMemoriaDatos;
  for (bool logica : {false, true}) {
    // The cache is attached in both rounds; FVistaLogica alone decides whether it is consulted.
    mi.FCache = md.FCache = &cache;
    mi.FVistaLogica = md.FVistaLogica = logica;
    const char* marca = logica ? "EN_CACHE" : "";
    SCOPED_TRACE(logica);
    // Cached: the mark, and the disassembly and the value of the cached word.
    EXPECT_EQ(mi.Celda(1, I::ColCache), marca);
    EXPECT_EQ(mi.Celda(1, I::ColDesensamblado),
              TInstruccion(logica ? 0x20020007 : 0x44000000, &FEtiquetas).DesensamblaEtiquetado(0x104));
    EXPECT_EQ(md.Celda(0, D::ColCache), marca);
    EXPECT_EQ(md.Celda(0, D::ColValor).substr(0, 10), logica ? "0x11223344" : "0x41424344");
    // Not cached: no mark, the word of memory.
    EXPECT_EQ(mi.Celda(0, I::ColCache), "");
    EXPECT_EQ(mi.Celda(0, I::ColDesensamblado), TInstruccion(0x20010005, &FEtiquetas).DesensamblaEtiquetado(0x100));
    EXPECT_EQ(md.Celda(1, D::ColCache), "");
    EXPECT_EQ(md.Celda(1, D::ColValor).substr(0, 10), "0x20202020");
    // The word column of the instruction window is memory's.
    EXPECT_EQ(mi.Celda(1, I::ColPalabra), "44000000");
  }
  // A word the cache holds is drawn even where memory cannot be read.
  FPalabras.erase(0x1000);
  // The logical view is still on from the last round of the loop, so the cached word hides the
  // failed read.
  EXPECT_EQ(md.Celda(0, D::ColValor).substr(0, 10), "0x11223344");
  md.FCache = nullptr;
  EXPECT_EQ(md.Celda(0, D::ColCache), "");
  // A failed read inside the zone gives zeros, unlike an address outside the zone, which gives
  // question marks.
  EXPECT_EQ(md.Celda(0, D::ColValor), "00000000");
}

TEST_F(VistaMemoria, GoToAddressTexts) {
  // An empty error text means success. Decimal 4100 is 0x1004 and falls in the range; abc is
  // refused because hexadecimal needs its 0x prefix.
  struct {
    const char* texto;
    const char* error;
    uint32_t direccion;
  } casos[] = {
      {"0x1004", "", 0x1004},
      {"4100", "", 4100},
      {"0x2000", "El valor 0x2000 fuera de rango", 0},
      {"abc", "El valor abc no válido como direccion", 0},
      {"99999999999", "El valor 99999999999 es demasiado grande", 0},
  };
  for (auto& c : casos) {
    uint32_t d = 0;
    EXPECT_EQ(ValidaDireccion(c.texto, 0x1000, 0x1010, d), c.error) << c.texto;
    if (!*c.error) {
      EXPECT_EQ(d, c.direccion);
    }
  }
}
