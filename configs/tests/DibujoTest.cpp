#include <gtest/gtest-spi.h>

#include "Dibujo.h"

namespace {

// Two boxes: a register with two outputs, and an element with one input and
// one control port.
Organizacion DosCajas() {
  Organizacion o;
  o.elementos = {{1, 3, 10, 10, 20, 20, 1, 2, 0}, {2, 6, 100, 10, 20, 20, 1, 1, 1}};
  o.cables = {{1, 1, 1, 1, 2, 1, 2, 1}, {2, 1, 2, 1, 2, 1, 0, 1}};
  return o;
}

TEST(DibujoTest, SeAdmitenElBordeDelOrigenYElFinDeUnControlDentroDeSuDestino) {
  auto o = DosCajas();
  o.segmentos = {{1, 29, 20, 110, 20, 1, 0},   // starts on the source's own right edge
                 {1, 110, 20, 110, 25, 3, 1},  // a control stub reaching into its destination
                 {2, 29, 12, 60, 12, 1, 0},    // the source's edge again
                 {2, 60, 12, 60, 5, 2, 0},
                 {2, 60, 5, 99, 5, 1, 1}};
  CompruebaDibujo(o, "dos cajas");
}

TEST(DibujoTest, CualquierOtroPuntoDentroDeUnaCajaSeRechaza) {
  struct Caso {
    SegmentoLeido segmento;
    const char* que;
  };
  const Caso casos[] = {
      {{2, 0, 15, 60, 15, 1, 0}, "wire 2 crosses the box of element 1"},     // through its own source
      {{2, 100, 12, 130, 12, 1, 0}, "wire 2 crosses the box of element 2"},  // from another box's edge
      {{1, 105, 0, 105, 35, 3, 0}, "wire 1 crosses the box of element 2"},   // a control wire right through
      {{2, 110, 0, 110, 15, 3, 0}, "wire 2 crosses the box of element 2"},   // into a box not by control
  };
  for (const auto& c : casos) {
    auto o = DosCajas();
    o.segmentos = {c.segmento};
    EXPECT_NONFATAL_FAILURE(CompruebaDibujo(o, "dos cajas"), c.que);
  }
}

}  // namespace
