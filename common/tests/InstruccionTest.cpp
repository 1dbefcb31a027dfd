/*
 * Checks how 32-bit instruction words are split into fields, changed field by field, classified
 * and turned into text, and how the instruction table is searched and its uses counted. The
 * helpers pack fields into words, so most cases pair a built word with the literal result expected
 * from it. The table and its counters are shared by the tests, which is why its fixture resets
 * them. The lookup and disassembly cases also hand the instruction a label list, from which
 * addresses are given names.
 */
#include <gtest/gtest.h>

#include <set>

#include "Instruccion.h"
#include "ListaEtiquetas.h"
#include "TablaInstrucciones.h"

namespace {

// Only the immediate is masked, so a negative one can be passed as its low 16 bits. The opcode
// must stay below 64 and the registers below 32, or their bits run into the neighbouring field.
// TipoI(8, 2, 1, 0xFFFC) gives 0x2041FFFC.
uint32_t TipoI(uint32_t op, uint32_t rs1, uint32_t rs2, uint32_t inm) {
  return op << 26 | rs1 << 21 | rs2 << 16 | (inm & 0xFFFF);
}
// The opcode stays 0. The last argument fills the low 11 bits: the function code in the lower six
// and, for shifts, the amount in the upper five, as in 3u << 6 | 2. It is not masked, so anything
// above 0x7FF would spill into rd.
uint32_t TipoR(uint32_t rs1, uint32_t rs2, uint32_t rd, uint32_t fn11) {
  return rs1 << 21 | rs2 << 16 | rd << 11 | fn11;
}
// Converting to unsigned before masking keeps the low 26 bits of the two's complement form:
// TipoJ(2, -1) is 0x0BFFFFFF.
uint32_t TipoJ(uint32_t op, int32_t desp) { return op << 26 | (static_cast<uint32_t>(desp) & 0x3FFFFFF); }

class TablaInstruccionesTest : public ::testing::Test {
protected:
  // Counts left by another test would break the check that every entry starts at zero, so the
  // result must not depend on the order in which tests run.
  void SetUp() override { BorraContadoresInstrucciones(); }
  void TearDown() override { BorraContadoresInstrucciones(); }
};

}  // namespace

TEST_F(TablaInstruccionesTest, Lookup) {
  struct {
    uint32_t op, fn;
    // A null mnemonic marks a pair of codes that the lookup must refuse.
    const char* mnemonico;
  } casos[] = {
      {0, 0, "slli"},  {0, 3, "srai"},   {0, 32, "add"},  {0, 45, "sge"},   {8, 0, "addi"},
      {8, 32, "addi"},  // the function only counts for opcode 0
      {17, 0, "trap"}, {35, 7, "lw"},    {55, 0, "swa"},  {30, 0, "iret"},  {23, 0, "sti"},
      {0, 1, nullptr}, {0, 63, nullptr}, {1, 0, nullptr}, {63, 0, nullptr}, {16, 0, nullptr},
  };
  for (auto& c : casos) {
    TInfoInstruccion e{};
    bool hay = BuscaInstruccion(c.op, c.fn, e);
    EXPECT_EQ(hay, c.mnemonico != nullptr) << c.op << "/" << c.fn;
    // EXPECT_EQ does not stop the case, so the names are compared only if an entry was both found
    // and expected; a mismatch is then reported just once.
    if (hay && c.mnemonico) {
      EXPECT_STREQ(e.Mnemonico, c.mnemonico) << c.op << "/" << c.fn;
    }
  }
}

// Guards against one entry hiding another: if two entries with different mnemonics answered to the
// same codes, the lookup could return only one of them and the other would fail here.
TEST_F(TablaInstruccionesTest, EveryEntryIsReachedByItsOwnCodes) {
  std::set<std::string> subdlx;
  for (const auto& t : TablaInstrucciones) {
    TInfoInstruccion e{};
    ASSERT_TRUE(BuscaInstruccion(t.CodigoOp, t.Funcion, e)) << t.Mnemonico;
    EXPECT_STREQ(e.Mnemonico, t.Mnemonico);
    EXPECT_EQ(t.Contador, 0u);
    if (t.SubDLX) subdlx.insert(t.Mnemonico);
  }
  // Comparing sets makes the position of the marked entries in the table irrelevant, but adding or
  // removing a mark requires changing this list.
  EXPECT_EQ(subdlx, (std::set<std::string>{"beqz", "bnez", "trap", "lw", "sw", "sltu", "add", "sub", "slt"}));
}

TEST_F(TablaInstruccionesTest, UseCounters) {
  EXPECT_TRUE(CuentaInstruccion(0, 32));
  EXPECT_TRUE(CuentaInstruccion(0, 32));
  // Function 9 is ignored because the opcode is not 0, so this use is counted on the same entry
  // that the lookup of 4/0 finds below.
  EXPECT_TRUE(CuentaInstruccion(4, 9));
  EXPECT_FALSE(CuentaInstruccion(0, 1));
  TInfoInstruccion e{};
  ASSERT_TRUE(BuscaInstruccion(0, 32, e));
  EXPECT_EQ(e.Contador, 2u);
  ASSERT_TRUE(BuscaInstruccion(4, 0, e));
  EXPECT_EQ(e.Contador, 1u);
  BorraContadoresInstrucciones();
  for (const auto& t : TablaInstrucciones) EXPECT_EQ(t.Contador, 0u) << t.Mnemonico;
}

TEST(Instruccion, FieldGetters) {
  struct {
    // The fields overlap: bit26 is the lowest opcode bit, rd and fn11 together cover the
    // immediate, and fn is the low six bits of fn11 (0x678 gives 0x38). The immediate is expected
    // unsigned, while the displacement is sign-extended from bit 25.
    uint32_t palabra, op, bit26, rs1, rs2, rd, inm, fn, fn11;
    int32_t desp;
  } casos[] = {
      {0xFFFFFFFF, 63, 1, 31, 31, 31, 0xFFFF, 63, 0x7FF, -1},
      // 000100 10001 10100 01010 11001 111000; bit 25 is set
      {0x12345678, 4, 0, 17, 20, 10, 0x5678, 0x38, 0x678, 0x02345678 - 0x04000000},
      {0x02000000, 0, 0, 16, 0, 0, 0, 0, 0, -33554432},
      {0x01FFFFFF, 0, 0, 15, 31, 31, 0xFFFF, 63, 0x7FF, 33554431},
      {0xFC000000, 63, 1, 0, 0, 0, 0, 0, 0, 0},
  };
  for (auto& c : casos) {
    TInstruccion i(c.palabra);
    SCOPED_TRACE(testing::Message() << std::hex << c.palabra);
    EXPECT_EQ(i.GetCodigoOp(), c.op);
    EXPECT_EQ(i.GetBit26(), c.bit26);
    EXPECT_EQ(i.GetRs1(), c.rs1);
    EXPECT_EQ(i.GetRs2(), c.rs2);
    EXPECT_EQ(i.GetRd(), c.rd);
    EXPECT_EQ(i.GetInmediato(), c.inm);
    EXPECT_EQ(i.GetFuncion(), c.fn);
    EXPECT_EQ(i.GetFuncion11(), c.fn11);
    EXPECT_EQ(i.GetDesplazamiento(), c.desp);
  }
}

// Each setter runs on a word of all zeros and on one of all ones. The first shows stray bits being
// set, the second shows old bits that were not cleared: SetRs1(5) must give 0x00A00000 and
// 0xFCBFFFFF. SetFuncion11 is special, since 32 over all ones turns the low 11 bits from 0x7FF
// into 0x7E0, leaving the upper five standing.
TEST(Instruccion, SettersReplaceOneFieldOnly) {
  struct {
    void (TInstruccion::*set)(uint32_t);
    uint32_t valor;
    uint32_t desde0;
    uint32_t desde1;
  } casos[] = {
      {&TInstruccion::SetCodigoOp, 0x2B, 0xAC000000, 0xAFFFFFFF},
      {&TInstruccion::SetCodigoOp, 0xFF, 0xFC000000, 0xFFFFFFFF},  // extra bits dropped
      {&TInstruccion::SetRs1, 5, 0x00A00000, 0xFCBFFFFF},
      {&TInstruccion::SetRs2, 0x21, 0x00010000, 0xFFE1FFFF},
      {&TInstruccion::SetRd, 31, 0x0000F800, 0xFFFFFFFF},
      {&TInstruccion::SetRd, 0, 0x00000000, 0xFFFF07FF},
      {&TInstruccion::SetInmediato, static_cast<uint32_t>(-4), 0x0000FFFC, 0xFFFFFFFC},
      {&TInstruccion::SetDesplazamiento, static_cast<uint32_t>(-1), 0x03FFFFFF, 0xFFFFFFFF},
      {&TInstruccion::SetDesplazamiento, 64, 0x00000040, 0xFC000040},
      {&TInstruccion::SetFuncion11, 32, 0x00000020, 0xFFFFFFE0},
  };
  for (auto& c : casos) {
    TInstruccion a(0), b(0xFFFFFFFF);
    (a.*c.set)(c.valor);
    (b.*c.set)(c.valor);
    EXPECT_EQ(a.GetPalabra(), c.desde0) << std::hex << c.valor;
    EXPECT_EQ(b.GetPalabra(), c.desde1) << std::hex << c.valor;
  }
  // The function code set after the shift amount keeps the shift amount.
  TInstruccion s;
  s.SetFuncion11(3u << 6);
  s.SetFuncion11(2);
  EXPECT_EQ(s.GetFuncion11(), (3u << 6) | 2u);
}

// Opcode 0 alone does not decide the type: the immediate shifts (functions 0, 2 and 3) give type 0
// and share format 1 with opcode 8, while function 32 gives type 1. Format 13 is expected for
// codes the table does not know, whether the opcode or the function is the unknown part.
TEST(Instruccion, TipoYFormato) {
  struct {
    uint32_t palabra;
    int tipo;
    int formato;
  } casos[] = {
      {TipoJ(2, 0), 2, 8},         {TipoJ(3, 0), 2, 9},         {TipoJ(17, 0), 2, 6},       {TipoJ(22, 0), 2, 12},
      {TipoJ(23, 0), 2, 12},       {TipoJ(30, 0), 2, 12},       {TipoR(0, 0, 0, 0), 0, 1},  {TipoR(0, 0, 0, 2), 0, 1},
      {TipoR(0, 0, 0, 3), 0, 1},   {TipoR(1, 2, 3, 32), 1, 0},  {TipoR(1, 2, 3, 1), 1, 13}, {TipoI(8, 0, 0, 0), 0, 1},
      {TipoI(15, 0, 0, 0), 0, 2},  {TipoI(35, 0, 0, 0), 0, 4},  {TipoI(43, 0, 0, 0), 0, 5}, {TipoI(4, 0, 0, 0), 0, 7},
      {TipoI(18, 0, 0, 0), 0, 10}, {TipoI(63, 0, 0, 0), 0, 13},
  };
  for (auto& c : casos) {
    TInstruccion i(c.palabra);
    EXPECT_EQ(i.GetTipo(), c.tipo) << std::hex << c.palabra;
    EXPECT_EQ(i.GetFormato(), c.formato) << std::hex << c.palabra;
  }
}

// Names come back in upper case, whatever case they were added in. No match, or an instruction
// built without a list, gives an empty string.
TEST(Instruccion, BuscaEtiqueta) {
  TListaEtiquetas l;
  l.Anade("codigo", 0x40, 2);
  l.Anade("dato", 0x40, 1);
  l.Anade("otro", 0x40, 1);
  l.Anade("solo", 0x80, 0);
  TInstruccion i(0, &l);
  EXPECT_EQ(i.BuscaEtiqueta(0x40, 1), "DATO");  // first of the kind, in list order
  EXPECT_EQ(i.BuscaEtiqueta(0x40, 2), "CODIGO");
  EXPECT_EQ(i.BuscaEtiqueta(0x80, 1), "SOLO");  // any kind when none of that kind
  EXPECT_EQ(i.BuscaEtiqueta(0x81, 1), "");
  EXPECT_EQ(TInstruccion(0).BuscaEtiqueta(0x40, 1), "");
}

TEST(Instruccion, Disassembly) {
  TListaEtiquetas l;
  l.Anade("bucle", 0xF0, 2);
  l.Anade("fin", 0x200, 2);
  l.Anade("dato", 0x300, 1);
  l.Anade("inicio", 0x10, 2);
  struct {
    uint32_t palabra;
    // Address of the word itself, from which branch and jump targets are worked out as dir + 4 *
    // displacement, with no extra 4 for the next instruction. A displacement of -4 at 0x100
    // reaches 0xF0 (BUCLE), and 64 reaches 0x200 (FIN).
    uint32_t dir;
    // Mnemonics with operands are padded to eight columns plus a space. A target or immediate
    // without a label is printed as a number, here the displacement as stored and not the address
    // it leads to.
    const char* etiquetado;
    // The plain form uses neither labels nor the address, and writes jump and trap operands as
    // eight hexadecimal digits, so -1 becomes 0xFFFFFFFF.
    const char* plano;
  } casos[] = {
      {0, 0, "NOP", "NOP"},
      {TipoR(0, 7, 0, 0), 0, "NOP", "NOP"},  // rs2 does not count
      {TipoR(0, 0, 0, 2), 0, "NOP", "NOP"},  // srli R0, R0, 0 too
      {TipoR(6, 0, 5, 3u << 6), 0, "SLLI     R5 , R6 , 3", "SLLI R5 , R6 , 3"},
      {TipoR(6, 0, 5, 31u << 6 | 3), 0, "SRAI     R5 , R6 , 31", "SRAI R5 , R6 , 31"},
      {TipoR(1, 2, 3, 32), 0, "ADD      R3 , R1 , R2", "ADD R3 , R1 , R2"},
      {TipoR(31, 0, 1, 0x2D), 0, "SGE      R1 , R31 , R0", "SGE R1 , R31 , R0"},
      {TipoI(8, 2, 1, 0xFFFC), 0, "ADDI     R1 , R2 , -4", "ADDI R1 , R2 , -4"},
      {TipoI(8, 2, 1, 0x20), 0, "ADDI     R1 , R2 , 0x0020", "ADDI R1 , R2 , 0x0020"},
      {TipoI(8, 0, 1, 0), 0, "ADDI     R1 , R0 , 0", "ADDI R1 , R0 , 0"},
      {TipoI(8, 0, 1, 0x300), 0, "ADDI     R1 , R0 , DATO", "ADDI R1 , R0 , 0x0300"},
      {TipoI(9, 0, 1, 0x8000), 0, "ADDUI    R1 , R0 , -32768", "ADDUI R1 , R0 , -32768"},
      {TipoI(15, 0, 4, 0x1234), 0, "LHI      R4 , 0x1234", "LHI R4 , 0x1234"},
      {TipoI(35, 29, 4, 8), 0, "LW       R4 , 0x0008(R29)", "LW R4 , 0x0008(R29)"},
      {TipoI(32, 0, 4, 0x300), 0, "LB       R4 , DATO(R0)", "LB R4 , 0x0300(R0)"},
      {TipoI(43, 30, 7, 0xFFFC), 0, "SW       -4(R30) , R7", "SW -4(R30) , R7"},
      {TipoJ(17, 0), 0, "TRAP     0", "TRAP 0x00000000"},
      {TipoJ(17, 6), 0, "TRAP     0x06", "TRAP 0x00000006"},
      {TipoJ(17, 0x100), 0, "TRAP     0x100", "TRAP 0x00000100"},
      {TipoI(4, 1, 0, 0xFFFC), 0x100, "BEQZ     R1 , BUCLE", "BEQZ R1 , -4"},
      {TipoI(5, 1, 0, 0xFFFC), 0x104, "BNEZ     R1 , -4", "BNEZ R1 , -4"},  // no label at the target
      {TipoI(5, 2, 0, 3), 0x104, "BNEZ     R2 , 0x0003", "BNEZ R2 , 0x0003"},
      {TipoJ(2, 64), 0x100, "J        FIN", "J 0x00000040"},
      {TipoJ(3, 64), 0x104, "JAL      0x0000040", "JAL 0x00000040"},
      {TipoJ(2, -1), 0x100, "J        -1", "J 0xFFFFFFFF"},
      {TipoJ(2, 8), 0xFFFFFFF0, "J        INICIO", "J 0x00000008"},  // the target wraps to 0x10
      {TipoJ(2, 0x1FFFFFF), 0xFFFFFFFC, "J        0x1FFFFFF", "J 0x01FFFFFF"},
      {TipoI(18, 31, 0, 0), 0, "JR       R31", "JR R31"},
      {TipoI(19, 4, 0, 0), 0, "JALR     R4", "JALR R4"},
      {TipoJ(30, 0), 0, "IRET    ", "IRET"},
      {TipoJ(22, 0), 0, "CLI     ", "CLI"},
      {TipoI(63, 1, 2, 3), 0, "???????", "???????"},
      {TipoR(1, 2, 3, 1), 0, "???????", "???????"},
  };
  for (auto& c : casos) {
    TInstruccion i(c.palabra, &l);
    EXPECT_EQ(i.DesensamblaEtiquetado(c.dir), c.etiquetado) << std::hex << c.palabra;
    EXPECT_EQ(i.Desensambla(), c.plano) << std::hex << c.palabra;
  }
  // Without a label list the labelled form falls back to the numbers.
  EXPECT_EQ(TInstruccion(TipoJ(2, 64)).DesensamblaEtiquetado(0x100), "J        0x0000040");
}
