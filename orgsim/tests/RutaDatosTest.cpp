/*
 * Drives single datapath elements through wires, with no simulator around them, and checks the
 * values, the waiting, the faults, the painting and the windows. A test puts values on the input
 * and control wires, calls Execute for combinational work or ClockEdge for latching, and then
 * looks at which wires still hold a value. Elements also report through the global Entorno, so its
 * state has to be renewed between tests. The instruction counters are global too, and the test
 * that counts clears them itself.
 */
#include <gtest/gtest.h>

#include "Avisos.h"
#include "DibujoSobreFondo.h"
#include "Dobles.h"
#include "EOALU.h"
#include "EOAdapALU.h"
#include "EOBR.h"
#include "EOES.h"
#include "EOEVAL.h"
#include "EORegIR.h"
#include "EOSUmador.h"
#include "Excepciones.h"
#include "Instruccion.h"
#include "MontajeElemento.h"
#include "TablaInstrucciones.h"

namespace {

// Entorno is reset on both sides of each test: FNoListo, FValorR14 and the window colour would
// otherwise leak into the next one.
class RutaDatos : public ::testing::Test {
protected:
  void SetUp() override { ReiniciaEntorno(); }
  void TearDown() override { ReiniciaEntorno(); }
  GuionVentanasRutaDatos FVentanas;
};

// A combinational element, the values on its inputs and controls, and what output 1 must hold.
struct Caso {
  const char* nombre;
  // Builds a new element for each use, so one row can serve several mounts without carrying state
  // over.
  Montaje::Fabrica fabrica;
  uint8_t entradas, controles;
  std::vector<uint32_t> valoresEntrada, valoresControl;
  uint32_t salida;
};

// Hides the element's class behind the common factory type, which lets rows of one table build
// different classes.
template <class E>
Montaje::Fabrica De() {
  return [](TSuperficie* s, const TConfEO& c) { return std::make_unique<E>(s, c); };
}

// The numbers sit on edges. The adder wraps at 32 bits: 0xFFFFFFFC + 8 gives 4. SLT compares with
// sign, so 0xFFFFFFFF is -1, less than 0, and gives 1. SRA copies the sign bit: 0x80000000 shifted
// by 4 gives 0xF8000000. In ADAPALU a 1 on the second input overrides the function field: 34 gives
// 1 with a 0 there, but 0 with a 1.
std::vector<Caso> Casos() {
  return {
      {"ES", De<TEOES>(), 1, 0, {0xFFFF8000}, {}, 0xFFFF8000},
      {"EVAL 0", De<TEOEVAL>(), 1, 0, {0}, {}, 1},
      {"EVAL 5", De<TEOEVAL>(), 1, 0, {5}, {}, 0},
      {"EVAL negative", De<TEOEVAL>(), 1, 0, {0x80000000}, {}, 0},
      {"SUM", De<TEOSUmador>(), 2, 0, {0xFFFFFFFC, 8}, {}, 4},
      {"ADAPALU SUB", De<TEOAdapALU>(), 2, 0, {34, 0}, {}, 1},
      {"ADAPALU SW with SUB field", De<TEOAdapALU>(), 2, 0, {34, 1}, {}, 0},
      {"ADAPALU AND", De<TEOAdapALU>(), 2, 0, {36, 0}, {}, 0},
      {"ADAPALU SLTU", De<TEOAdapALU>(), 2, 0, {0x12, 0}, {}, 3},
      {"ALU ADD", De<TEOALU>(), 2, 1, {0x7FFFFFFF, 1}, {0}, 0x80000000},
      {"ALU SUB", De<TEOALU>(), 2, 1, {0, 1}, {1}, 0xFFFFFFFF},
      {"ALU SLT", De<TEOALU>(), 2, 1, {0xFFFFFFFF, 0}, {2}, 1},
      {"ALU SRA", De<TEOALU>(), 2, 1, {0x80000000, 4}, {8}, 0xF8000000},
  };
}

}  // namespace

TEST_F(RutaDatos, CombinationalElementsConsumeTheirInputsAndDriveTheOutput) {
  for (const Caso& c : Casos()) {
    Montaje m(c.fabrica, ConfPrueba(0, c.entradas, 1, c.controles));
    for (size_t i = 0; i < c.valoresEntrada.size(); ++i) Montaje::Pon(m.Entrada(int(i + 1)), c.valoresEntrada[i]);
    for (size_t i = 0; i < c.valoresControl.size(); ++i) Montaje::Pon(m.Control(int(i + 1)), c.valoresControl[i]);
    m.FElemento->Execute();
    EXPECT_TRUE(m.FElemento->FEjecutado) << c.nombre;
    // Holds only while no earlier row has raised FNoListo, since the loop does not clear it.
    EXPECT_EQ(Entorno.FNoListo, 0) << c.nombre;
    EXPECT_TRUE(m.Salida(1)->TieneValor()) << c.nombre;
    EXPECT_EQ(m.Salida(1)->FValor, c.salida) << c.nombre;
    // Consumed wires must end up empty, as a value left behind would look like a fresh one to the
    // next Execute.
    for (int i = 1; i <= c.entradas; ++i) EXPECT_FALSE(m.Entrada(i)->TieneValor()) << c.nombre << " input " << i;
    for (int i = 1; i <= c.controles; ++i) EXPECT_FALSE(m.Control(i)->TieneValor()) << c.nombre;
  }
}

// Leaves out each port in turn, controls included. An element has to check all its ports before it
// takes a value from one; taking them one by one would lose the early ones when a later one is
// missing.
TEST_F(RutaDatos, AnElementWithAMissingInputWaitsAndConsumesNothing) {
  for (const Caso& c : Casos()) {
    const int puertos = c.entradas + c.controles;
    for (int falta = 0; falta < puertos; ++falta) {
      // Each pass raises the flag, so without this reset the check after Execute would succeed on
      // the previous pass's value.
      Entorno.FNoListo = 0;
      Montaje m(c.fabrica, ConfPrueba(0, c.entradas, 1, c.controles));
      std::vector<TWire*> todos;
      for (int i = 1; i <= c.entradas; ++i) todos.push_back(m.Entrada(i));
      for (int i = 1; i <= c.controles; ++i) todos.push_back(m.Control(i));
      // The value 1 plays no part in the result: the element must stop before it computes.
      for (int i = 0; i < puertos; ++i)
        if (i != falta) Montaje::Pon(todos[size_t(i)], 1);
      m.FElemento->Execute();
      EXPECT_EQ(Entorno.FNoListo, 1) << c.nombre << " missing " << falta;
      EXPECT_FALSE(m.FElemento->FEjecutado) << c.nombre;
      EXPECT_FALSE(m.Salida(1)->TieneValor()) << c.nombre;
      for (int i = 0; i < puertos; ++i)
        EXPECT_EQ(todos[size_t(i)]->TieneValor(), i != falta) << c.nombre << " port " << i;
    }
  }
}

TEST_F(RutaDatos, AluCodeOutsideTheTableIsAFaultOfTheProgram) {
  auto m = Montaje::De<TEOALU>(ConfPrueba(tteALU, 2, 1, 1));
  Montaje::Pon(m.Entrada(1), 1);
  Montaje::Pon(m.Entrada(2), 2);
  // All ports are filled, so the element cannot merely wait and the code itself has to be refused.
  Montaje::Pon(m.Control(1), 14);
  EXPECT_EQ(TextoDeError<EFalloUsuario>([&] { m.FElemento->Execute(); }), "Funcion de ALU incorrecta (14)");
  EXPECT_FALSE(m.FElemento->FEjecutado);
}

TEST_F(RutaDatos, AluAndAdderPaintTheirOliveBackgroundInTheWindowColour) {
  // Adds the colour-swapping interface to the recording canvas. The plain LienzoGuion further down
  // lacks it, which shows that the element chooses its way of painting by what the canvas offers.
  struct LienzoFondo : LienzoGuion, ILienzoFondo {
    void DibujoSustituido(int32_t x, int32_t y, const std::string& n, int32_t w, int32_t h, TColor de,
                          TColor a) override {
      // Colours are written as blue, green, red: 008080 is blue 0, green 80, red 80, which is
      // olive.
      FLlamadas.push_back(Formato("S %d,%d %s %dx%d #%06X->#%06X", x, y, n.c_str(), w, h, unsigned(de), unsigned(a)));
    }
  };
  for (auto fabrica : {De<TEOALU>(), De<TEOSUmador>()}) {
    // Both elements get the same name, size and type number, so one list of expected calls serves
    // the two.
    Montaje m(fabrica, ConfPrueba(tteALU, 2, 1, 1, "ALU"));
    Entorno.FColorVentana = 0x123456;
    LienzoFondo l;
    m.FElemento->Paint(l);
    Entorno.FColorVentana = 0xABCDEF;  // a later colour reaches the next paint
    m.FElemento->Paint(l);
    EXPECT_EQ(l.FLlamadas,
              (std::vector<std::string>{"S 0,0 ALU 40x40 #008080->#123456", "S 0,0 ALU 40x40 #008080->#ABCDEF"}));
    LienzoGuion simple;  // a canvas that cannot swap colours gets the picture as it is
    m.FElemento->Paint(simple);
    EXPECT_EQ(simple.FLlamadas, std::vector<std::string>{"D 0,0 ALU 40x40"});
  }
}

// ADDI r3, r1, -2: opcode 8, rs1 1, rs2 (rd of I type) 3, immediate 0xFFFE.
constexpr uint32_t ADDI = (8u << 26) | (1u << 21) | (3u << 16) | 0xFFFEu;
// SUB r5, r6, r7: opcode 0, function 0x22.
constexpr uint32_t SUB = (6u << 21) | (7u << 16) | (5u << 11) | 0x22u;

TEST_F(RutaDatos, InstructionRegisterLatchesCountsAndDrivesItsFields) {
  // The counters belong to the shared instruction table, so counts left by other tests would spoil
  // the exact values below.
  BorraContadoresInstrucciones();
  auto m = Montaje::De<TEORegIR>(ConfPrueba(tteIR, 1, 7, 1, "IR"));
  auto& ir = m.Como<TEORegIR>();

  // Control 1 at 0: nothing is latched and nothing is consumed.
  Montaje::Pon(m.Entrada(1), ADDI);
  Montaje::Pon(m.Control(1), 0);
  ir.ClockEdge();
  EXPECT_EQ(ir.GetValor(), 0u);
  // The word stays on the wire, and the next edge latches it without its being put there again.
  EXPECT_TRUE(m.Entrada(1)->TieneValor());
  EXPECT_TRUE(m.Control(1)->TieneValor());

  Montaje::Pon(m.Control(1), 1);
  ir.ClockEdge();
  EXPECT_EQ(ir.GetValor(), ADDI);
  EXPECT_FALSE(m.Entrada(1)->TieneValor());
  EXPECT_FALSE(m.Control(1)->TieneValor());
  TInfoInstruccion addi{};
  ASSERT_TRUE(BuscaInstruccion(8, 0, addi));
  // Exactly 1 after two edges: the edge with the control at 0 must not count.
  EXPECT_EQ(addi.Contador, 1u);

  ir.Execute();
  EXPECT_TRUE(ir.FEjecutado);
  // Every field is cut from the word whatever its format, so an I-type word also gives a function
  // and an rd. From the immediate 0xFFFE, the low six bits are 0x3E and bits 11 to 15 are 0x1F,
  // while the sixth output carries it sign-extended as 0xFFFFFFFE.
  const uint32_t esperado[] = {8, 0x3E, 1, 3, 0x1F, 0xFFFFFFFE, 0};
  for (int i = 1; i <= 7; ++i) {
    EXPECT_TRUE(m.Salida(i)->TieneValor()) << i;
    EXPECT_EQ(m.Salida(i)->FValor, esperado[i - 1]) << i;
  }

  Montaje::Pon(m.Entrada(1), SUB);
  Montaje::Pon(m.Control(1), 1);
  ir.ClockEdge();
  TInfoInstruccion sub{};
  // With opcode 0 the function field selects the entry, so 0x22 is needed to find SUB.
  ASSERT_TRUE(BuscaInstruccion(0, 0x22, sub));
  EXPECT_EQ(sub.Contador, 1u);
  BorraContadoresInstrucciones();
}

TEST_F(RutaDatos, InstructionRegisterWithSixOutputsDrivesNoSeventh) {
  // The number of outputs comes from the configuration. With six wires connected, Execute must
  // complete without reaching for a seventh.
  auto m = Montaje::De<TEORegIR>(ConfPrueba(tteIR, 1, 6, 1, "IR"));
  auto& ir = m.Como<TEORegIR>();
  ir.SetValor(0x04000000);  // bit 26 set
  EXPECT_NO_THROW(ir.Execute());
  EXPECT_EQ(m.Salida(1)->FValor, 1u);
  EXPECT_TRUE(ir.FEjecutado);
}

TEST_F(RutaDatos, InstructionRegisterDetailsOpenTheInstructionDialog) {
  GuionDialogos dialogos;
  auto m = Montaje::De<TEORegIR>(ConfPrueba(tteIR, 1, 7, 1, "IR"));
  auto& ir = m.Como<TEORegIR>();
  ir.SetValor(ADDI);
  ir.ShowPopup(0, 5, 5);
  ASSERT_TRUE(ir.FPopup);
  ASSERT_EQ(ir.FPopup->Items.size(), 2u);
  EXPECT_EQ(ir.FPopup->Items[0].Caption, "Contenido");
  EXPECT_EQ(ir.FPopup->Items[1].Caption, "¿Qué es esto?");
  for (auto& i : ir.FPopup->Items) EXPECT_EQ(i.HelpContext, 33);

  ir.FPopup->Elige("Contenido");  // the recording dialog closes with "&Salir"
  ASSERT_EQ(dialogos->FRegistros.size(), 1u);
  EXPECT_TRUE(dialogos->FRegistros[0].Detalles);
  // Closing with "&Salir" must stop at the register dialog.
  EXPECT_TRUE(FVentanas->FDialogosIr.empty());

  // Closed with "&Detalles": the instruction dialog follows with the word's fields.
  struct ConDetalles : DialogosGuion {
    // The base call still records the dialog; "|| true" then turns its answer into the one that
    // asks for details.
    bool Registro(TSuperficie* v, const TDatosRegistroDlg& d) override { return DialogosGuion::Registro(v, d) || true; }
  };
  // Takes the place of the earlier dialogs for the rest of the test, so the same menu entry now
  // goes on to the second dialog.
  Guion<IDialogosOrg, ConDetalles, &InstalaDialogosOrg> detalles;
  ir.FPopup->Elige("Contenido");
  ASSERT_EQ(FVentanas->FDialogosIr.size(), 1u);
  EXPECT_EQ(FVentanas->FDialogosIr[0].Valor, ADDI);
  EXPECT_EQ(FVentanas->FDialogosIr[0].Rs1, 1u);
  EXPECT_EQ(FVentanas->FDialogosIr[0].Caption, "Detalles del IR (Instruction Register)");

  EXPECT_EQ(ir.DatosDetalles().Tipo, 0);
  EXPECT_TRUE(ir.DatosDetalles().ConInmediato);
  // The dialog gets the raw 16 bits, unlike the sixth output, which extends the sign.
  EXPECT_EQ(ir.DatosDetalles().InmediatoOFuncion, 0xFFFEu);
  ir.SetValor(SUB);
  TDatosIrDlg d = ir.DatosDetalles();
  EXPECT_EQ(d.Tipo, 1);
  EXPECT_FALSE(d.ConInmediato);
  // For an R-type word the same member holds the function field instead of an immediate.
  EXPECT_EQ(d.InmediatoOFuncion, 0x22u);
  EXPECT_EQ(d.Rd, 5u);
  EXPECT_EQ(d.Instruccion, TInstruccion(SUB).Desensambla());
}

TEST_F(RutaDatos, RegisterBankReadsTwoRegistersAndWritesAtTheClockEdge) {
  auto m = Montaje::De<TEOBR>(ConfPrueba(tteBR, 4, 2, 1, "BR"));
  auto& br = m.Como<TEOBR>();
  br.SetRegistro(3, 30);
  // Register 31 is the last valid number, and its all-ones value shows that no bits are lost on
  // reading.
  br.SetRegistro(31, 0xFFFFFFFF);
  Montaje::Pon(m.Entrada(1), 3);
  Montaje::Pon(m.Entrada(2), 31);
  br.Execute();
  EXPECT_TRUE(br.FEjecutado);
  EXPECT_EQ(m.Salida(1)->FValor, 30u);
  EXPECT_EQ(m.Salida(2)->FValor, 0xFFFFFFFFu);

  // Rows build on one another: r0, r7 and r14 are the bank's contents after that row, including
  // what earlier rows wrote. The row without write enable leaves its wires full, so it has to come
  // last.
  struct {
    uint32_t control, n, valor;
    uint32_t r0, r7, r14;
  } casos[] = {
      {1, 7, 77, 0, 77, 0},
      {1, 0, 99, 0, 77, 0},  // R0 is never written through the datapath
      {1, 14, 0x8000, 0, 77, 0x8000},
      {0, 7, 5, 0, 77, 0x8000},  // no write enable: nothing changes
  };
  for (auto& c : casos) {
    Montaje::Pon(m.Entrada(3), c.n);
    Montaje::Pon(m.Entrada(4), c.valor);
    Montaje::Pon(m.Control(1), c.control);
    br.ClockEdge();
    EXPECT_EQ(br.GetRegistro(0), c.r0);
    EXPECT_EQ(br.GetRegistro(7), c.r7);
    EXPECT_EQ(br.GetRegistro(14), c.r14);
    // Entorno keeps a copy of R14 that must follow each change, whether by clock edge, window or
    // Reset.
    EXPECT_EQ(Entorno.FValorR14, c.r14);
    // Without the write enable the write port is left alone.
    EXPECT_EQ(m.Entrada(3)->TieneValor(), c.control == 0);
    // The write to R0 also empties both wires: the write is dropped, but its values are consumed.
    EXPECT_EQ(m.Entrada(4)->TieneValor(), c.control == 0);
  }

  br.Reset();
  for (int i = 0; i < 32; ++i) EXPECT_EQ(br.GetRegistro(i), 0u);
  EXPECT_EQ(Entorno.FValorR14, 0u);
}

TEST_F(RutaDatos, RegisterBankWaitsForBothNumbersAndRefusesBadOnes) {
  auto m = Montaje::De<TEOBR>(ConfPrueba(tteBR, 4, 2, 1, "BR"));
  auto& br = m.Como<TEOBR>();
  // Only one of the two numbers is present, so the bank must wait and keep it.
  Montaje::Pon(m.Entrada(1), 4);
  br.Execute();
  EXPECT_EQ(Entorno.FNoListo, 1);
  EXPECT_TRUE(m.Entrada(1)->TieneValor());
  EXPECT_FALSE(br.FEjecutado);

  struct {
    // Both numbers are printed with sign, so 0xFFFFFFFF appears as -1. A bad one on either side
    // refuses the whole read.
    uint32_t a, b;
    const char* texto;
  } malos[] = {
      {32, 0, "Numero de registro incorrecto (32/0)"},
      {1, 0xFFFFFFFF, "Numero de registro incorrecto (1/-1)"},
  };
  for (auto& c : malos) {
    Montaje::Pon(m.Entrada(1), c.a);
    Montaje::Pon(m.Entrada(2), c.b);
    EXPECT_EQ(TextoDeError<EFalloInterno>([&] { br.Execute(); }), c.texto);
  }
  EXPECT_EQ(TextoDeError<EFalloInterno>([&] { br.GetRegistro(32); }), "Numero de registro incorrecto (32)");
  EXPECT_EQ(TextoDeError<EFalloInterno>([&] { br.SetRegistro(-1, 0); }), "Numero de registro incorrecto (-1)");
  br.SetRegistro(0, 5);  // the bank itself accepts R0: the datapath and the windows keep it unwritten
  EXPECT_EQ(br.GetRegistro(0), 5u);
}

TEST_F(RutaDatos, RegisterBankWindowsAndMenu) {
  auto m = Montaje::De<TEOBR>(ConfPrueba(tteBR, 4, 2, 1, "BR"));
  auto& br = m.Como<TEOBR>();
  // The constructor opens the first window, minimised.
  ASSERT_EQ(br.Ventanas().Count(), 1);
  auto* v1 = static_cast<TVentanaSinPantalla*>(br.Ventanas().GetVentana(0));
  EXPECT_EQ(v1->FClase, TVentanaSinPantalla::BancoRegistros);
  EXPECT_TRUE(v1->FMinimizada);
  EXPECT_EQ(v1->FBR.TituloCorto, "BR #1");
  EXPECT_EQ(v1->FBR.Titulo, "Banco de Registros #1");
  EXPECT_EQ(v1->FPropietario, &m.FVentana);

  // The window reads and writes through the bank.
  v1->FBR.Escribe(14, 0x40);
  EXPECT_EQ(br.GetRegistro(14), 0x40u);
  EXPECT_EQ(Entorno.FValorR14, 0x40u);
  EXPECT_EQ(v1->FBR.Lee(14), 0x40u);

  br.ShowPopup(0, 1, 1);
  ASSERT_EQ(br.FPopup->Items.size(), 4u);
  EXPECT_EQ(br.FPopup->Items[0].Caption, "Abrir Nueva ventana");
  EXPECT_EQ(br.FPopup->Items[1].Caption, "Cerrar todas las ventanas");
  EXPECT_TRUE(br.FPopup->Items[1].Enabled);
  EXPECT_EQ(br.FPopup->Items[2].Caption, "-");
  EXPECT_EQ(br.FPopup->Items[3].Caption, "¿Qué es esto?");
  // Windows opened from the menu are numbered on from the first and, unlike that one, are not
  // minimised.
  br.FPopup->Elige("Abrir Nueva ventana");
  ASSERT_EQ(br.Ventanas().Abiertas(), 2);
  auto* v2 = static_cast<TVentanaSinPantalla*>(br.Ventanas().GetVentana(1));
  EXPECT_EQ(v2->FBR.Titulo, "Banco de Registros #2");
  EXPECT_FALSE(v2->FMinimizada);

  // The first window may already have been refreshed, so its count is compared with a starting
  // value. The second has had no refresh before Reset and must show exactly one.
  const int antes = v1->FRefrescos;
  br.Reset();
  EXPECT_EQ(v1->FRefrescos, antes + 1);
  EXPECT_EQ(v2->FRefrescos, 1);

  br.FPopup->Elige("Cerrar todas las ventanas");
  EXPECT_EQ(br.Ventanas().Count(), 0);
  // The menu has to be opened again, as the enabled state of its entries is settled when ShowPopup
  // builds it.
  br.ShowPopup(0, 1, 1);
  EXPECT_FALSE(br.FPopup->Items[1].Enabled);
}
