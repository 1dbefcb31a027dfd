/*
 * Checks the state table and the control lines of a unit whose instructions end in two or three
 * steps: TransicionCLargo moves the state and SalidaCLargo gives the lines raised in it. Opcodes
 * outside the subset pass through the transitions and are refused by the outputs as a user error,
 * whereas the states tried outside 0 to 2 give an internal error.
 */
#include <gtest/gtest.h>

#include "Excepciones.h"
#include "FuncionesCLargo.h"

namespace {

struct CasoTransicion {
  int32_t estado, codop, siguiente;
  // Opcode 17 sets fin and leaves completada false, even though SalidaCLargo refuses it in state 1
  // just like opcode 8.
  bool completada, fin;
};

TEST(FuncionesCLargo, SiguienteEstado) {
  const CasoTransicion casos[] = {
      {0, 0, 1, false, false}, {0, 17, 1, false, false}, {0, 63, 1, false, false}, {1, 0, 0, true, false},
      {1, 4, 0, true, false},  {1, 5, 0, true, false},   {1, 35, 2, false, false}, {1, 43, 2, false, false},
      {1, 17, 0, false, true}, {1, 8, 0, true, false},  // outside the subset: one step, refused by the outputs
      {2, 35, 0, true, false}, {2, 43, 0, true, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "estado " << c.estado << " codop " << c.codop);
    auto t = TransicionCLargo(c.estado, c.codop);
    EXPECT_EQ(t.Siguiente, c.siguiente);
    EXPECT_EQ(t.Completada, c.completada);
    EXPECT_EQ(t.Fin, c.fin);
  }
}

struct CasoSalida {
  // For opcodes 4 and 5 LineaPCwr is raised whatever cero is; a taken jump differs by the
  // LineaSUMPCMUX selector and by salto.
  int32_t estado, codop, cero;
  uint16_t lineas;
  bool salto;
};

TEST(FuncionesCLargo, LineasDeControl) {
  const CasoSalida casos[] = {
      {0, 0, 0, LineaMIrd | LineaIRwr, false},
      {0, 43, 1, LineaMIrd | LineaIRwr, false},
      {1, 0, 0, LineaBRwr | LineaPCwr, false},
      {1, 4, 1, LineaPCwr | LineaSUMPCMUX, true},
      {1, 4, 0, LineaPCwr, false},
      {1, 5, 0, LineaPCwr | LineaSUMPCMUX, true},
      {1, 5, 1, LineaPCwr, false},
      {1, 35, 0, LineaALUMUX | LineaDMARwr, false},
      {1, 43, 0, LineaALUMUX | LineaDMARwr | LineaMDRwr, false},
      {2, 35, 0, LineaMDrd | LineaBRMUX | LineaBRwr | LineaDIRMUX | LineaPCwr, false},
      {2, 43, 0, LineaMDwr | LineaPCwr, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "estado " << c.estado << " codop " << c.codop << " cero " << c.cero);
    auto s = SalidaCLargo(c.estado, c.codop, c.cero);
    EXPECT_EQ(s.Lineas, c.lineas);
    EXPECT_EQ(s.SaltoTomado, c.salto);
  }
  // Output 4 is the PC adder's selector and output 12 the instruction memory's read.
  EXPECT_EQ(LineaSUMPCMUX, 1u << 3);
  EXPECT_EQ(LineaMIrd, 1u << 11);
}

// Runs f and returns the text of the E it throws. An exception of an unrelated type is not caught
// and fails the test, so the kind of fault is checked as well as its text.
template <class E, class F>
std::string Mensaje(F f) {
  try {
    f();
  } catch (const E& e) {
    return e.Message();
  }
  // Differs from each expected message, so a call that throws nothing fails the comparison.
  return "no exception";
}

TEST(FuncionesCLargo, CodigosYEstadosErroneos) {
  // Opcodes outside the subset come from the user's program.
  EXPECT_EQ(Mensaje<EFalloUsuario>([] { SalidaCLargo(1, 8, 0); }), "Estado UC (1) con C.O. erroneo (8)");
  EXPECT_EQ(Mensaje<EFalloUsuario>([] { SalidaCLargo(2, 0, 0); }), "Estado UC (2) con C.O. erroneo (0)");
  EXPECT_EQ(Mensaje<EFalloUsuario>([] { SalidaCLargo(1, 17, 0); }), "Estado UC (1) con C.O. erroneo (17)");
  // A state the unit never reaches is an internal fault.
  EXPECT_EQ(Mensaje<EFalloInterno>([] { SalidaCLargo(3, 0, 0); }), "Estado UC erroneo (3)");
  EXPECT_EQ(Mensaje<EFalloInterno>([] { TransicionCLargo(-1, 0); }), "Estado UC erroneo (-1)");
}

}  // namespace
