/*
 * Checks the two functions that step a control unit: TransicionCCorto gives the next state for a
 * state and an opcode, and SalidaCCorto the control lines raised in that same step. Tables of
 * cases fix each function alone, and one test walks both from state 0 until an instruction
 * completes, which fixes the cycles per opcode. Opcodes that a state does not serve are refused by
 * the outputs, while unknown states fail in both functions.
 */
#include <gtest/gtest.h>

#include "Dobles.h"
#include "Excepciones.h"
#include "FuncionesCCorto.h"

namespace {

struct CasoTransicion {
  int32_t estado, codop, siguiente;
  // An instruction that ends sets completada and returns to state 0. Opcode 17 in state 1 also
  // returns to 0 but sets fin instead, so the next state alone cannot tell the two apart.
  bool completada, fin;
};

TEST(FuncionesCCorto, SiguienteEstado) {
  const CasoTransicion casos[] = {
      {0, 0, 1, false, false},  {0, 17, 1, false, false}, {0, 63, 1, false, false}, {1, 4, 0, true, false},
      {1, 5, 0, true, false},   {1, 17, 0, false, true},  {1, 0, 2, false, false},  {1, 35, 2, false, false},
      {1, 43, 2, false, false}, {1, 8, 2, false, false},  // outside the subset: refused by the outputs in this state
      {2, 0, 3, false, false},  {2, 35, 3, false, false}, {2, 8, 3, false, false},  {3, 35, 4, false, false},
      {3, 0, 0, true, false},   {3, 43, 0, true, false},  {3, 8, 0, true, false},   {4, 35, 0, true, false},
      {4, 0, 0, true, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "estado " << c.estado << " codop " << c.codop);
    auto t = TransicionCCorto(c.estado, c.codop);
    EXPECT_EQ(t.Siguiente, c.siguiente);
    EXPECT_EQ(t.Completada, c.completada);
    EXPECT_EQ(t.Fin, c.fin);
  }
}

TEST(FuncionesCCorto, CiclosPorInstruccion) {
  // Opcode 35 walks 0, 1, 2, 3, 4 and back to 0, five steps; opcode 0 leaves from state 3, so
  // four, and opcode 4 from state 1, so two.
  const struct { int32_t codop, ciclos; } casos[] = {{4, 2}, {5, 2}, {0, 4}, {43, 4}, {35, 5}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "codop " << c.codop);
    int32_t estado = 0, ciclos = 0;
    TTransicionCCorto t;
    do {
      SalidaCCorto(estado, c.codop, 0);  // every step of the walk has outputs
      t = TransicionCCorto(estado, c.codop);
      estado = t.Siguiente;
      // The limit of 10 below turns a walk that never completes into a failed check instead of an
      // endless loop.
      ++ciclos;
    } while (!t.Completada && ciclos < 10);
    EXPECT_EQ(ciclos, c.ciclos);
    EXPECT_EQ(estado, 0);
  }
}

struct CasoSalida {
  // cero decides the jump of opcodes 4 and 5 in opposite ways: 4 jumps when it is 1, 5 when it is
  // 0.
  int32_t estado, codop, cero;
  uint16_t lineas;
  bool salto;
};

TEST(FuncionesCCorto, LineasDeControl) {
  const CasoSalida casos[] = {
      {0, 0, 0, LineaMIrd | LineaIRwr, false},
      {0, 63, 1, LineaMIrd | LineaIRwr, false},
      {1, 35, 0, LineaRAwr | LineaRBwr | LineaALUMUX, false},
      {1, 43, 1, LineaRAwr | LineaRBwr | LineaALUMUX, false},
      {1, 0, 0, LineaRAwr | LineaRBwr, false},
      {1, 4, 1, LineaPCwr | LineaSUMPCMUX, true},
      {1, 4, 0, LineaPCwr, false},
      {1, 5, 0, LineaPCwr | LineaSUMPCMUX, true},
      {1, 5, 1, LineaPCwr, false},
      {2, 0, 0, LineaRTwr, false},
      {2, 35, 0, LineaDMARwr, false},
      {2, 43, 0, LineaDMARwr | LineaMDRwr, false},
      {3, 0, 1, LineaBRwr | LineaPCwr, false},
      {3, 35, 0, LineaMDrd | LineaRMDwr, false},
      {3, 43, 0, LineaMDwr | LineaPCwr, false},
      {4, 35, 0, LineaBRMUX | LineaDIRMUX | LineaBRwr | LineaPCwr, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "estado " << c.estado << " codop " << c.codop << " cero " << c.cero);
    auto s = SalidaCCorto(c.estado, c.codop, c.cero);
    // The whole mask is compared, so an extra line fails as much as an absent one.
    EXPECT_EQ(s.Lineas, c.lineas);
    EXPECT_EQ(s.SaltoTomado, c.salto);
  }
  // Outputs 13 to 16 latch RA, RB, RT and RMD.
  EXPECT_EQ(LineaRAwr, 1u << 12);
  // Output n is bit n - 1, so output 16 is bit 15, the top of the uint16_t mask.
  EXPECT_EQ(LineaRMDwr, 1u << 15);
}

TEST(FuncionesCCorto, CodigosYEstadosErroneos) {
  // An opcode a state does not serve comes from the user's program, in every state.
  const struct {
    // State 4 with opcode 0 is refused here although TransicionCCorto accepts the pair and
    // completes.
    int32_t estado, codop;
    const char* mensaje;
  } usuario[] = {
      {1, 8, "Estado UC (1) con C.O. erroneo (8)"},   {1, 17, "Estado UC (1) con C.O. erroneo (17)"},
      {2, 4, "Estado UC (2) con C.O. erroneo (4)"},   {3, 5, "Estado UC (3) con C.O. erroneo (5)"},
      {4, 43, "Estado UC (4) con C.O. erroneo (43)"}, {4, 0, "Estado UC (4) con C.O. erroneo (0)"},
  };
  for (const auto& c : usuario)
    EXPECT_EQ(TextoDeError<EFalloUsuario>([&] { SalidaCCorto(c.estado, c.codop, 0); }), c.mensaje);
  // A state the unit never reaches is an internal fault, from either function.
  EXPECT_EQ(TextoDeError<EFalloInterno>([] { TransicionCCorto(5, 0); }), "Estado UC erroneo (5)");
  EXPECT_EQ(TextoDeError<EFalloInterno>([] { TransicionCCorto(-1, 35); }), "Estado UC erroneo (-1)");
  EXPECT_EQ(TextoDeError<EFalloInterno>([] { SalidaCCorto(5, 35, 0); }), "Estado UC erroneo (5)");
  EXPECT_EQ(TextoDeError<EFalloInterno>([] { SalidaCCorto(7, 0, 0); }), "Estado UC erroneo (7)");
}

}  // namespace
