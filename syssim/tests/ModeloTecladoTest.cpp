/*
 * Exercises TModeloTeclado, the model behind a keyboard drawn on the screen. A click is resolved
 * to a row and then to a key, and the key to a Latin-1 code that depends on the key clicked before
 * it and on the caps lock. Centro turns key numbers back into points, so the tests take the same
 * path as a mouse click. PulsaCaracter is the other way in, for characters typed on the real
 * keyboard, and shares the modifier and the history with Pulsa.
 */
#include "ModeloTeclado.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
struct Punto {
  int32_t x, y;
};

// The middle of key n on the picture.
Punto Centro(int32_t n) {
  // Keys and rows are numbered from 1, because 0 means none, while the tables are indexed from 0.
  // So n must lie in 1..kNumTeclas.
  const TTecla& k = TablaTeclas[size_t(n - 1)];
  const TFilaTeclado& f = FilasTeclado[size_t(FilaDeTecla(n) - 1)];
  return {(k.Izquierda + k.Derecha) / 2, (f.Arriba + f.Abajo) / 2};
}

// These are key numbers, counted along the rows, and not character codes: kA is 30, while the code
// it delivers is 0x61 or 0x41.
enum Tecla : int32_t {
  kRetroceso = 14,
  kTab = 15,
  kQ = 16,
  kIntro = 28,
  kBloqMayus = 29,
  kA = 30,
  kEnye = 39,
  kShiftIzq = 43,
  kShiftDer = 55,
  kControl = 56,
  kAlt = 57,
  kEspacio = 58,
  kAltGr = 59,
  k2 = 3,
};

TEST(ModeloTeclado, LaTablaCubreCadaFilaConSusTeclasEnOrden) {
  int32_t siguiente = 1;
  for (int32_t f = 1; f <= kNumFilasTeclado; ++f) {
    const TTeclasFila& t = TeclasFila[size_t(f - 1)];
    // The first key of a row must follow the last of the row before, so no key number is skipped
    // or repeated.
    EXPECT_EQ(t.Primera, siguiente);
    for (int32_t n = t.Primera; n < t.Primera + t.Teclas; ++n) {
      EXPECT_EQ(FilaDeTecla(n), f);
      EXPECT_EQ(BuscaTecla(f, Centro(n).x), n) << n;
      EXPECT_EQ(BuscaFila(Centro(n).y), f);
    }
    siguiente += t.Teclas;
  }
  EXPECT_EQ(siguiente, kNumTeclas + 1);
}

TEST(ModeloTeclado, FilasConSusBordesYTeclasSinEllos) {
  // A row includes its edges: y from 1 to 22 is row 1, 23 already belongs to row 2, and 0 and 107
  // lie outside.
  EXPECT_EQ(BuscaFila(0), 0);
  EXPECT_EQ(BuscaFila(1), 1);
  EXPECT_EQ(BuscaFila(22), 1);
  EXPECT_EQ(BuscaFila(23), 2);
  EXPECT_EQ(BuscaFila(106), 5);
  EXPECT_EQ(BuscaFila(107), 0);
  // A key's own borders press nothing: 21 ends key 1, 22 starts key 2.
  EXPECT_EQ(BuscaTecla(1, 20), 1);
  EXPECT_EQ(BuscaTecla(1, 21), 0);
  EXPECT_EQ(BuscaTecla(1, 22), 0);
  EXPECT_EQ(BuscaTecla(1, 23), 2);
  for (int32_t x = 30; x <= 55; ++x) EXPECT_EQ(BuscaTecla(5, x), 0) << x;
  // Row 0 is what BuscaFila returns for a miss, and it yields key 0, so the two searches can be
  // chained.
  EXPECT_EQ(BuscaTecla(0, 100), 0);
}

// Keys clicked in order, and the codes handed to the controller.
struct Caso {
  const char* nombre;
  std::vector<int32_t> teclas;
  std::vector<uint8_t> entregados;
};

TEST(ModeloTeclado, CodigosPorLaTeclaAnteriorYBloqMayus) {
  // A modifier acts on the next key only: Shift, a, a gives 0x41 and then 0x61. Caps lock
  // persists, and Shift inverts it for one key, giving 0x61 and then 0x41. Tab and Retroceso count
  // as the previous key as well, so the a right after them delivers nothing and the second one is
  // normal again. A combination whose code is 0 is not delivered.
  const Caso casos[] = {
      {"Shift y a, luego a", {kShiftIzq, kA, kA}, {0x41, 0x61}},
      {"Shift derecho", {kShiftDer, kEnye}, {0xD1}},
      {"Bloq Mayus y a", {kBloqMayus, kA, kA}, {0x41, 0x41}},
      {"Bloq Mayus, Shift y a", {kBloqMayus, kShiftIzq, kA, kA}, {0x61, 0x41}},
      {"Bloq Mayus dos veces", {kBloqMayus, kBloqMayus, kA}, {0x61}},
      {"AltGr y 2, AltGr y q", {kAltGr, k2, kAltGr, kQ}, {0x40, 0x20}},
      {"tras Tab nada", {kTab, kA, kA}, {0x61}},
      {"tras Retroceso nada", {kRetroceso, kA}, {}},
      {"Intro, Tab y Retroceso no entregan", {kIntro, kTab, kRetroceso, 42}, {}},
      {"tras Intro la tecla normal", {kIntro, kA}, {0x61}},
      {"tras Intro con Bloq Mayus nada", {kBloqMayus, kIntro, kA}, {}},
      {"Control y Alt no cambian la tecla", {kControl, kA, kAlt, kA}, {0x61, 0x61}},
      {"espacio", {kEspacio}, {0x20}},
      {"el guion con AltGr da 0", {kAltGr, 54}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new model for each case, since caps lock and the previous key would otherwise carry over.
    TModeloTeclado m;
    std::vector<uint8_t> entregados;
    for (int32_t t : c.teclas) {
      const Punto p = Centro(t);
      const auto r = m.Pulsa(p.x, p.y);
      EXPECT_EQ(r.Tecla, t);
      if (r.Entregada) entregados.push_back(r.Codigo);
    }
    EXPECT_EQ(entregados, c.entregados);
    EXPECT_EQ(m.FHistorial, std::string(c.entregados.begin(), c.entregados.end()));
  }
}

TEST(ModeloTeclado, UnPuntoFueraDeLasTeclasNoCambiaNada) {
  TModeloTeclado m;
  const Punto s = Centro(kShiftIzq);
  m.Pulsa(s.x, s.y);
  // The points are the key borders at x 21 and 22, the empty stretch at x 40, and two heights
  // outside the rows.
  for (Punto p : {Punto{21, 10}, Punto{22, 10}, Punto{40, 95}, Punto{100, 0}, Punto{100, 110}}) {
    const auto r = m.Pulsa(p.x, p.y);
    EXPECT_EQ(r.Tecla, 0);
    EXPECT_FALSE(r.Entregada);
  }
  // The Shift still counts; only its latched picture was released.
  EXPECT_EQ(m.FModificador, ctShiftIzquierdo);
  EXPECT_EQ(m.FTeclaModificador, 0);
  const Punto a = Centro(kA);
  EXPECT_EQ(m.Pulsa(a.x, a.y).Codigo, 0x41);
}

TEST(ModeloTeclado, ElModificadorQuedaMarcadoHastaLaTeclaSiguiente) {
  TModeloTeclado m;
  const Punto g = Centro(kAltGr), a = Centro(kA);
  auto r = m.Pulsa(g.x, g.y);
  EXPECT_EQ(r.Liberada, 0);
  EXPECT_EQ(m.FTeclaModificador, kAltGr);
  r = m.Pulsa(a.x, a.y);
  // Liberada names the key whose latched picture this click released; it was 0 for the first
  // click, as nothing was latched yet.
  EXPECT_EQ(r.Liberada, kAltGr);
  EXPECT_EQ(m.FTeclaModificador, 0);
}

TEST(ModeloTeclado, ElHistorialGuardaLos45UltimosEnLatin1) {
  TModeloTeclado m;
  for (int i = 0; i < 45; ++i) m.AnadeHistorial(uint8_t('a' + i % 26));
  EXPECT_EQ(m.FHistorial.size(), 45u);
  m.AnadeHistorial(0xF1);
  EXPECT_EQ(m.FHistorial.size(), 45u);
  // The 46th character pushes out the oldest, the 'a' from i = 0, and leaves 'b' in front.
  EXPECT_EQ(m.FHistorial.front(), 'b');
  // FHistorial keeps one byte per character, but Historial() returns UTF-8, where ñ takes two
  // bytes; hence the last two are compared.
  EXPECT_EQ(m.Historial().substr(m.Historial().size() - 2), "ñ");
  TModeloTeclado n;
  for (uint8_t c : {0xF1, 0xE7, 0xBF, 0xBA, 0xA8}) n.AnadeHistorial(c);
  EXPECT_EQ(n.Historial(), "ñç¿º¨");
}

TEST(ModeloTeclado, UnCaracterDelTecladoRealSueltaElModificadorYSigueElCaminoDeUnClic) {
  TModeloTeclado m;
  const Punto s = Centro(kShiftIzq);
  m.Pulsa(s.x, s.y);
  auto r = m.PulsaCaracter(0xF1);
  EXPECT_EQ(r.Liberada, kShiftIzq);
  EXPECT_EQ(r.Tecla, kEnye);
  EXPECT_TRUE(r.Entregada);
  EXPECT_EQ(r.Codigo, 0xF1);  // the desktop's character, not the latched Shift's
  EXPECT_EQ(m.FModificador, ctOrdinaria);
  // A character is shown on the key that carries it, with no modifier click needed: '@' is on the
  // 2 key and 'A' on the a key.
  EXPECT_EQ(m.PulsaCaracter('@').Tecla, k2);
  EXPECT_EQ(m.PulsaCaracter('A').Tecla, kA);
  r = m.PulsaCaracter(0x0D);
  EXPECT_FALSE(r.Entregada);
  EXPECT_EQ(m.Historial(), "ñ@A");
  // A key the picture lacks is handed on all the same.
  r = m.PulsaCaracter(0xE9);
  EXPECT_EQ(r.Tecla, 0);
  EXPECT_TRUE(r.Entregada);
}
}  // namespace
