/*
 * Checks how instructions are encoded, which diagnostics they give and how the mnemonic table is
 * searched. The tests parse no source text: they hand Montador functions that call the parser's
 * actions directly, as the grammar would, and it runs them in each pass. Most tests then call
 * Monta for the whole assembly and compare words, messages or symbol values. Those about the state
 * after the first pass call IniciaPasada(1) and yyparse themselves.
 */
#include <gtest/gtest.h>

#include <set>

#include "Montador.h"
#include "TablaInstrucciones.h"

using V = std::vector<std::string>;

namespace {

// The instruction as _main at 0x60, then trap 0.
Montador Programa(const std::function<void(TParser&)>& instruccion, int32_t texto = -1) {
  // The function is captured by copy because the Montador returned outlives the argument, which is
  // a temporary when a caller passes a lambda. With the default -1 the section gets no explicit
  // address, and the tests find the code at 0x60.
  return Montador({[=](TParser& p) {
    p.SeccionTexto(texto, texto >= 0);
    ConEtiqueta(p, "_main", [&] { instruccion(p); });
    p.InstruccionTrap(I("trap"), 0);
  }});
}

}  // namespace

// Example of a register form: add r1, r2, r3 puts 2 in bits 25-21 (0x00400000), 3 in bits 20-16
// (0x00030000), 1 in bits 15-11 (0x0800) and function 0x20, which gives 0x00430820. Immediate
// forms put the destination in bits 20-16 instead, as in addi r1, r2, 5, which gives 0x20410005.
TEST(Codificacion, WordOfEveryForm) {
  struct Caso {
    const char* texto;
    std::function<void(TParser&)> instruccion;
    // Jumps hold a distance in words from the instruction itself: from 0x60, j 0x160 stores 0x100
    // / 4 = 0x40, and j 0x50 stores -4 in 26 bits, 0x3FFFFFC.
    uint32_t palabra;
    // Messages in the order they are given. A replaced mnemonic is reported in both passes and so
    // is listed twice, while a truncated value is listed once.
    V avisos;
  } casos[] = {
      {"add r1, r2, r3", [](TParser& p) { p.InstruccionR(I("add"), 1, 2, 3); }, 0x00430820, {}},
      {"sgeu r31, r0, r7", [](TParser& p) { p.InstruccionR(I("sgeu"), 31, 0, 7); }, 0x0007F815, {}},
      {"addi r1, r2, 5", [](TParser& p) { p.InstruccionI(I("addi"), 1, 2, 5); }, 0x20410005, {}},
      {"slli r1, r2, 3", [](TParser& p) { p.InstruccionI(I("slli"), 1, 2, 3); }, 0x004008C0, {}},
      {"srai r4, r5, 31", [](TParser& p) { p.InstruccionI(I("srai"), 4, 5, 31); }, 0x00A027C3, {}},
      {"add r1, r2, 5",
       [](TParser& p) { p.InstruccionRInmediata(I("add"), 1, 2, 5); },
       0x20410005,
       {"Aviso: El formato incorrecto. Cambiando add por addi",
        "Aviso: El formato incorrecto. Cambiando add por addi"}},
      {"sll r1, r2, 2",
       [](TParser& p) { p.InstruccionRInmediata(I("sll"), 1, 2, 2); },
       0x00400880,
       {"Aviso: El formato incorrecto. Cambiando sll por slli",
        "Aviso: El formato incorrecto. Cambiando sll por slli"}},
      {"addi r1, r2, -1",
       [](TParser& p) { p.InstruccionI(I("addi"), 1, 2, -1); },
       0x2041FFFF,
       {"Aviso: 0xFFFFFFFF truncado a 0x0000FFFF"}},
      {"lhi r4, 0x1234", [](TParser& p) { p.InstruccionLhi(I("lhi"), 4, 0x1234); }, 0x3C041234, {}},
      {"nop", [](TParser& p) { p.InstruccionNop(); }, 0x00000000, {}},
      {"trap 6",
       [](TParser& p) { p.InstruccionTrap(I("trap"), 6); },
       0x44000006,
       {"Aviso: Solo TRAP 0 permitido para SUBLDX. Cambiando repertorio a DLXInt"}},
      {"iret", [](TParser& p) { p.InstruccionSistema(I("iret")); }, 0x78000000, {}},
      {"cli", [](TParser& p) { p.InstruccionSistema(I("cli")); }, 0x58000000, {}},
      {"lw r3, 8(r2)", [](TParser& p) { p.InstruccionCarga(I("lw"), 3, 2, 8); }, 0x8C430008, {}},
      {"lbu r3, 0xFFFF", [](TParser& p) { p.InstruccionCarga(I("lbu"), 3, 0, 0xFFFF); }, 0x9003FFFF, {}},
      {"lh r1, -2(r4)",
       [](TParser& p) { p.InstruccionCarga(I("lh"), 1, 4, -2); },
       0x8481FFFE,
       {"Aviso: Direccion -2 fuera de rango 0..65535", "Aviso: 0xFFFFFFFE truncado a 0x0000FFFE"}},
      {"sw 4(r5), r6", [](TParser& p) { p.InstruccionAlmacena(I("sw"), 5, 4, 6); }, 0xACA60004, {}},
      {"jr r31", [](TParser& p) { p.InstruccionJr(I("jr"), 31); }, 0x4BE00000, {}},
      {"jalr r2", [](TParser& p) { p.InstruccionJr(I("jalr"), 2); }, 0x4C400000, {}},
      {"j 0x160", [](TParser& p) { p.InstruccionSalto(I("j"), 0x160); }, 0x08000040, {}},
      {"jal 0x60", [](TParser& p) { p.InstruccionSalto(I("jal"), 0x60); }, 0x0C000000, {}},
      {"j 0x50", [](TParser& p) { p.InstruccionSalto(I("j"), 0x50); }, 0x0BFFFFFC, {}},
      {"beqz r1, 0x50", [](TParser& p) { p.InstruccionBranch(I("beqz"), 1, 0x50); }, 0x1020FFFC, {}},
      {"bnez r2, 0x7E", [](TParser& p) { p.InstruccionBranch(I("bnez"), 2, 0x7E); }, 0x14400007, {}},
  };
  for (auto& c : casos) {
    // A new Montador for each case keeps messages and symbols from carrying over to the next.
    Montador m = Programa(c.instruccion);
    // A failed ASSERT ends the whole test, so later cases do not run; the EXPECT checks below let
    // the loop go on.
    ASSERT_TRUE(m.Monta()) << c.texto << " " << testing::PrintToString(m.FMensajes);
    EXPECT_EQ(m.Palabra(0x60), c.palabra) << c.texto;
    // Finding the trap right at 0x64 shows that the instruction under test took exactly one word,
    // also when its mnemonic was replaced.
    EXPECT_EQ(m.Palabra(0x64), 0x44000000u) << c.texto;
    EXPECT_EQ(m.Diagnosticos(), c.avisos) << c.texto;
  }
}

TEST(Codificacion, EveryMnemonicAgainstHandEncodedWords) {
  // One program from 0x100, one line per mnemonic; every word below is worked
  // out by hand from the field layout (opcode 31-26, rs1 25-21, bits 20-16,
  // rd 15-11, shift 10-6, function 5-0), not from the instruction table.
  // Register operands: rd r3, rs1 r4, rs2 r5; immediates 0x1234.
  struct Linea {
    // The text up to the first space must be the mnemonic itself, since the coverage check at the
    // end cuts it there.
    const char* texto;
    std::function<void(TParser&)> instruccion;
    uint32_t palabra;
  };
  // These helpers fix the operands so that a line needs just the mnemonic. For add, rs1 4, rs2 5
  // and rd 3 give 0x00800000 + 0x00050000 + 0x1800 + 0x20 = 0x00851820.
  auto R = [](const char* m) { return [=](TParser& p) { p.InstruccionR(I(m), 3, 4, 5); }; };
  // The destination r3 goes in bits 20-16 and r4 in bits 25-21, so the words share the low part
  // 0x00831234, except for the shifts.
  auto Inm = [](const char* m, int32_t v) { return [=](TParser& p) { p.InstruccionI(I(m), 3, 4, v); }; };
  auto Carga = [](const char* m) { return [=](TParser& p) { p.InstruccionCarga(I(m), 3, 4, 0x40); }; };
  // A store takes base, offset and source register, where a load takes destination, base and
  // offset. Both end in the same fields, so lw and sw share the low 26 bits 0x0830040 and differ
  // in the opcode.
  auto Almacena = [](const char* m) { return [=](TParser& p) { p.InstruccionAlmacena(I(m), 4, 0x40, 3); }; };
  auto Sistema = [](const char* m) { return [=](TParser& p) { p.InstruccionSistema(I(m)); }; };
  // The position of a line fixes its address, so a line inserted before the branches and jumps
  // would change their expected words. The sixth line, at 0x114, aims at 0x10F: -5 / 4 truncates
  // to -1, stored as 0xFFFF, where rounding down would give -2. The fifth, at 0x110, aims 3 bytes
  // ahead and stores 0.
  const std::vector<Linea> lineas = {
      // Branch and jump offsets count words from the instruction's own address
      // (0x100, 0x104, ...), truncated toward zero.
      {"beqz r4, 0x120", [](TParser& p) { p.InstruccionBranch(I("beqz"), 4, 0x120); }, 0x10800008},
      {"bnez r4, 0xF0", [](TParser& p) { p.InstruccionBranch(I("bnez"), 4, 0xF0); }, 0x1480FFFB},
      {"j 0x20C", [](TParser& p) { p.InstruccionSalto(I("j"), 0x20C); }, 0x08000041},
      {"jal 0x100", [](TParser& p) { p.InstruccionSalto(I("jal"), 0x100); }, 0x0FFFFFFD},
      {"bnez r4, 0x113", [](TParser& p) { p.InstruccionBranch(I("bnez"), 4, 0x113); }, 0x14800000},
      {"beqz r4, 0x10F", [](TParser& p) { p.InstruccionBranch(I("beqz"), 4, 0x10F); }, 0x1080FFFF},
      {"j 0x115", [](TParser& p) { p.InstruccionSalto(I("j"), 0x115); }, 0x08000000},
      {"addi", Inm("addi", 0x1234), 0x20831234},
      {"addui", Inm("addui", 0x1234), 0x24831234},
      {"subi", Inm("subi", 0x1234), 0x28831234},
      {"subui", Inm("subui", 0x1234), 0x2C831234},
      {"andi", Inm("andi", 0x1234), 0x30831234},
      {"ori", Inm("ori", 0x1234), 0x34831234},
      {"xori", Inm("xori", 0x1234), 0x38831234},
      {"lhi r3, 0xBEEF", [](TParser& p) { p.InstruccionLhi(I("lhi"), 3, 0xBEEF); }, 0x3C03BEEF},
      {"trap 0x2A", [](TParser& p) { p.InstruccionTrap(I("trap"), 0x2A); }, 0x4400002A},
      {"jr r4", [](TParser& p) { p.InstruccionJr(I("jr"), 4); }, 0x48800000},
      {"jalr r4", [](TParser& p) { p.InstruccionJr(I("jalr"), 4); }, 0x4C800000},
      {"seqi", Inm("seqi", 0x1234), 0x60831234},
      {"snei", Inm("snei", 0x1234), 0x64831234},
      {"slti", Inm("slti", 0x1234), 0x68831234},
      {"sgti", Inm("sgti", 0x1234), 0x6C831234},
      {"slei", Inm("slei", 0x1234), 0x70831234},
      {"sgei", Inm("sgei", 0x1234), 0x74831234},
      {"lb", Carga("lb"), 0x80830040},
      {"lh", Carga("lh"), 0x84830040},
      {"lw", Carga("lw"), 0x8C830040},
      {"lbu", Carga("lbu"), 0x90830040},
      {"lhu", Carga("lhu"), 0x94830040},
      {"sb", Almacena("sb"), 0xA0830040},
      {"sh", Almacena("sh"), 0xA4830040},
      {"sw", Almacena("sw"), 0xAC830040},
      {"sequi", Inm("sequi", 0x1234), 0xC0831234},
      {"sneui", Inm("sneui", 0x1234), 0xC4831234},
      {"sltui", Inm("sltui", 0x1234), 0xC8831234},
      {"sgtui", Inm("sgtui", 0x1234), 0xCC831234},
      {"sleui", Inm("sleui", 0x1234), 0xD0831234},
      {"sgeui", Inm("sgeui", 0x1234), 0xD4831234},
      // Immediate shifts: R layout, amount 17 in bits 10-6, bits 20-16 clear.
      {"slli r3, r4, 17", Inm("slli", 17), 0x00801C40},
      {"srli r3, r4, 17", Inm("srli", 17), 0x00801C42},
      {"srai r3, r4, 17", Inm("srai", 17), 0x00801C43},
      {"sll", R("sll"), 0x00851804},
      {"srl", R("srl"), 0x00851806},
      {"sra", R("sra"), 0x00851807},
      {"sequ", R("sequ"), 0x00851810},
      {"sneu", R("sneu"), 0x00851811},
      {"sltu", R("sltu"), 0x00851812},
      {"sgtu", R("sgtu"), 0x00851813},
      {"sleu", R("sleu"), 0x00851814},
      {"sgeu", R("sgeu"), 0x00851815},
      {"add", R("add"), 0x00851820},
      {"sub", R("sub"), 0x00851822},
      {"and", R("and"), 0x00851824},
      {"or", R("or"), 0x00851825},
      {"xor", R("xor"), 0x00851826},
      {"seq", R("seq"), 0x00851828},
      {"sne", R("sne"), 0x00851829},
      {"slt", R("slt"), 0x0085182A},
      {"sgt", R("sgt"), 0x0085182B},
      {"sle", R("sle"), 0x0085182C},
      {"sge", R("sge"), 0x0085182D},
      {"lwa", Carga("lwa"), 0xD8830040},
      {"swa", Almacena("swa"), 0xDC830040},
      {"iret", Sistema("iret"), 0x78000000},
      {"cli", Sistema("cli"), 0x58000000},
      {"sti", Sistema("sti"), 0x5C000000},
      {"nop", [](TParser& p) { p.InstruccionNop(); }, 0x00000000},
      // A register mnemonic with an immediate operand takes its immediate form.
      {"sra r3, r4, 17", [](TParser& p) { p.InstruccionRInmediata(I("sra"), 3, 4, 17); }, 0x00801C43},
      {"sgeu r3, r4, 0x1234", [](TParser& p) { p.InstruccionRInmediata(I("sgeu"), 3, 4, 0x1234); }, 0xD4831234},
      {"trap 0", [](TParser& p) { p.InstruccionTrap(I("trap"), 0); }, 0x44000000},
  };
  // The function runs again in each pass and has to issue the same instructions both times. It
  // refers to lineas without copying it, which is fine as the vector lives until the end of the
  // test.
  Montador m({[&](TParser& p) {
    p.SeccionTexto(0x100, true);
    // The label on the first instruction avoids the notice about a missing _main, which would
    // otherwise join the expected messages.
    ConEtiqueta(p, "_main", [&] { lineas[0].instruccion(p); });
    for (size_t i = 1; i < lineas.size(); ++i) lineas[i].instruccion(p);
  }});
  ASSERT_TRUE(m.Monta()) << testing::PrintToString(m.FMensajes);
  for (size_t i = 0; i < lineas.size(); ++i)
    EXPECT_EQ(m.Palabra(static_cast<int32_t>(0x100 + 4 * i)), lineas[i].palabra)
        << lineas[i].texto << " at 0x" << std::hex << 0x100 + 4 * i;
  // Every mnemonic of the table has its line.
  std::set<std::string> vistos;
  // Where a text has no space, find gives npos and substr keeps it whole. Repeated mnemonics, such
  // as the two lines for sra, merge in the set.
  for (const auto& l : lineas) {
    std::string t = l.texto;
    vistos.insert(t.substr(0, t.find(' ')));
  }
  // The check goes from the table to the lines, not the other way: nop has a line but no table
  // entry, and that is accepted.
  for (const auto& e : TablaInstrucciones) EXPECT_EQ(vistos.count(e.Mnemonico), 1u) << e.Mnemonico;
  const char* sra = "Aviso: El formato incorrecto. Cambiando sra por srai";
  const char* sgeu = "Aviso: El formato incorrecto. Cambiando sgeu por sgeui";
  // The order is that of the program within each pass. The line trap 0x2A adds no notice, because
  // addi and others before it have already left the subset.
  EXPECT_EQ(m.Diagnosticos(), (V{sra, sgeu, sra, sgeu}));  // once in each pass
}

// The distance is (0x60 - 0x30000) / 4 = -0xBFE8, or 0xFFFF4018 in 32 bits. The field keeps
// 0x4018, whose sign bit is clear, so the word would branch forward.
TEST(Codificacion, BranchOffsetsBeyondSixteenBitsWarn) {
  // Code at 0x30000 branching back to 0x60 is 49128 words away.
  Montador m = Programa([](TParser& p) { p.InstruccionBranch(I("beqz"), 1, 0x60); }, 0x30000);
  ASSERT_TRUE(m.Monta(0x100000));
  EXPECT_EQ(m.Palabra(0x30000), 0x10204018u);
  EXPECT_EQ(m.Diagnosticos(), V{"Aviso: 0xFFFF4018 truncado a 0x00004018"});
}

TEST(Codificacion, ForwardBranchOffsetsBeyondSixteenBitsWarn) {
  // A forward reference is 0 in pass 1, so only pass 2 sees that the data
  // label at 0x30000 lies 49128 words ahead: the bits fit the field, but the
  // processor reads them as a negative offset.
  Montador m({[](TParser& p) {
    p.SeccionTexto(0x60, true);
    // The identifier is looked up inside the function so that each pass asks for its value again;
    // a value taken once beforehand could not change between passes.
    ConEtiqueta(p, "_main", [&] { p.InstruccionBranch(I("bnez"), 1, p.ValorIdentificador("lejos")); });
    p.InstruccionTrap(I("trap"), 0);
    p.SeccionDatos(0x30000, true);
    ConEtiqueta(p, "lejos", [&] { Datos(p, &TParser::DirectivaWord, {1}); });
  }});
  ASSERT_TRUE(m.Monta(0x100000)) << testing::PrintToString(m.FMensajes);
  EXPECT_EQ(m.Palabra(0x60), 0x1420BFE8u);
  // Both numbers in the message are equal because no bits are lost: (0x30000 - 0x60) / 4 = 0xBFE8
  // fits in 16 bits but is above 0x7FFF, the largest positive offset.
  EXPECT_EQ(m.Diagnosticos(), V{"Aviso: 0x0000BFE8 truncado a 0x0000BFE8"});
}

// The limits depend on the instruction: addi takes a signed 16-bit value and addui an unsigned
// one, lhi accepts either reading (-32768 to 65535), and shifts accept 0 to 31.
TEST(Codificacion, PassOneRangeErrors) {
  struct Caso {
    const char* texto;
    std::function<void(TParser&)> instruccion;
    std::string error;
    // Bytes the code zone has advanced despite the error. An immediate out of range still reserves
    // its word, so 4; the other rejected instructions reserve nothing.
    int32_t reservados;
  } casos[] = {
      {"addi r1, r2, 40000", [](TParser& p) { p.InstruccionI(I("addi"), 1, 2, 40000); },
       "Error: Valor 40000 fuera de rango -32768..32767", 4},
      {"addi r1, r2, -32769", [](TParser& p) { p.InstruccionI(I("addi"), 1, 2, -32769); },
       "Error: Valor -32769 fuera de rango -32768..32767", 4},
      {"addui r1, r2, -1", [](TParser& p) { p.InstruccionI(I("addui"), 1, 2, -1); },
       "Error: Valor -1 fuera de rango 0..65535", 4},
      {"slli r1, r2, 32", [](TParser& p) { p.InstruccionI(I("slli"), 1, 2, 32); },
       "Error: Desplazamiento excede limite de palabra 0..31", 0},
      {"srli r1, r2, -1", [](TParser& p) { p.InstruccionI(I("srli"), 1, 2, -1); },
       "Error: Desplazamiento excede limite de palabra 0..31", 0},
      {"lhi r1, 70000", [](TParser& p) { p.InstruccionLhi(I("lhi"), 1, 70000); }, "Error: Valor 70000 fuera de rango",
       0},
      {"lhi r1, -32769", [](TParser& p) { p.InstruccionLhi(I("lhi"), 1, -32769); },
       "Error: Valor -32769 fuera de rango", 0},
      {"beqz r1, 65536", [](TParser& p) { p.InstruccionBranch(I("beqz"), 1, 65536); },
       "Error: Desplazamineto de salto 65536 fuera de rango", 0},
      {"two registers of format 3", [](TParser& p) { p.InstruccionRR(I("add")); }, "Error: Instruccion no implementada",
       0},
  };
  for (auto& c : casos) {
    Montador m({[&](TParser& p) {
      p.SeccionTexto(0, false);
      c.instruccion(p);
    }});
    EXPECT_FALSE(m.Monta()) << c.texto;
    // Exactly one message is expected, so the error must not be repeated by a later pass.
    EXPECT_EQ(m.Diagnosticos(), V{c.error}) << c.texto;
    EXPECT_EQ(m.FImagen.DireccionActual(TipoBloque::Codigo), c.reservados) << c.texto;
  }
  // The accepted edges.
  Montador bordes({[](TParser& p) {
    // Each instruction here uses a limit that is still valid; one step further is an error in the
    // cases above, such as -32769 for addi or 32 for slli.
    p.SeccionTexto(0, false);
    p.InstruccionI(I("addi"), 1, 2, -32768);
    p.InstruccionI(I("addui"), 1, 2, 65535);
    p.InstruccionLhi(I("lhi"), 1, 65535);
    p.InstruccionLhi(I("lhi"), 1, -32768);
    p.InstruccionBranch(I("bnez"), 1, -32768);
    p.InstruccionI(I("slli"), 1, 2, 31);
  }});
  // This runs the first pass alone, with no words compared afterwards: the checks are the error
  // count and the space reserved.
  bordes.IniciaPasada(1);
  bordes.yyparse();
  EXPECT_EQ(bordes.FErrores, 0);
  // Six accepted instructions of 4 bytes make 24; one that was rejected without reserving its word
  // would lower the sum.
  EXPECT_EQ(bordes.FImagen.DireccionActual(TipoBloque::Codigo), 24);
}

TEST(Codificacion, SubsetFlagAndEndOfProgram) {
  struct Caso {
    const char* texto;
    std::function<void(TParser&)> instrucciones;
    // Stays 1 while the program uses subset instructions alone; one nop or addi is enough to clear
    // it.
    Flag subDLX;
    // Set by trap 0. The case with trap 5 expects 0, so another trap number does not mark the end
    // of the program.
    Flag fin;
    int avisos;
  } casos[] = {
      {"subset only",
       [](TParser& p) {
         // These four, with trap 0 as the last, must leave the flag set and give no notice.
         p.InstruccionR(I("add"), 1, 2, 3);
         p.InstruccionCarga(I("lw"), 1, 2, 0);
         p.InstruccionBranch(I("beqz"), 1, 0);
         p.InstruccionTrap(I("trap"), 0);
       },
       1, 1, 0},
      {"nop leaves the subset", [](TParser& p) { p.InstruccionNop(); }, 0, 0, 0},
      {"addi leaves the subset", [](TParser& p) { p.InstruccionI(I("addi"), 1, 1, 1); }, 0, 0, 0},
      {"trap 5 twice warns once",
       [](TParser& p) {
         // The first trap 5 leaves the subset and gives the notice; the second finds the subset
         // already left and adds none, so the count is 1.
         p.InstruccionTrap(I("trap"), 5);
         p.InstruccionTrap(I("trap"), 5);
       },
       0, 0, 1},
  };
  for (auto& c : casos) {
    Montador m({[&](TParser& p) {
      p.SeccionTexto(0, false);
      c.instrucciones(p);
    }});
    // Flags and counters are read straight after the first pass, so the expected number of notices
    // is that of one pass.
    m.IniciaPasada(1);
    m.yyparse();
    EXPECT_EQ(m.FSubDLX, c.subDLX) << c.texto;
    EXPECT_EQ(m.FFinPrograma, c.fin) << c.texto;
    EXPECT_EQ(m.FAvisos, c.avisos) << c.texto;
  }
}

TEST(Codificacion, InstructionsAlwaysGoToTheCodeZone) {
  Montador m({[](TParser& p) {
    // No text section is ever opened, so the add and the trap are issued while the data section is
    // current.
    p.SeccionDatos(0, false);
    Datos(p, &TParser::DirectivaWord, {7});
    ConEtiqueta(p, "l", [&] { p.InstruccionR(I("add"), 1, 2, 3); });
    p.InstruccionTrap(I("trap"), 0);
  }});
  ASSERT_TRUE(m.Monta());
  // The instructions land at 0x60 and 0x64 in the code zone, although the label just before the
  // add belongs to the data zone.
  EXPECT_EQ(m.Palabra(0x60), 0x00430820u);
  EXPECT_EQ(m.Palabra(0x64), 0x44000000u);
  // The word is stored with its most significant byte first, so the 7 is in the last of its four
  // bytes, 0x6C + 3.
  EXPECT_EQ(m.Byte(0x6F), 7);     // data [0x6C, 0x70)
  EXPECT_EQ(m.Valor("l"), 0x70);  // a label takes the address of its section's zone
  // A missing _main gives a notice and not an error, which is why Monta succeeds above.
  EXPECT_EQ(m.Diagnosticos(), V{"Aviso: No se ha definido el inicio de programa (_main)."});
}

// The search ignores case and gives positions counted from 1, with -1 for a name that is not in
// the table; nop is such a name.
TEST(Codificacion, MnemonicLookups) {
  EXPECT_EQ(IndiceMnemonico("ADD"), 48);
  EXPECT_EQ(IndiceMnemonico("sti"), 63);
  EXPECT_EQ(IndiceMnemonico("nop"), -1);
  // Every register-register entry has the immediate form named with an "i" more.
  int formas = 0;
  // Positions start at 1 while the array starts at 0, so entry i is read as TablaInstrucciones[i -
  // 1].
  for (int i = 1; i <= NumInstrucciones; ++i) {
    int inmediata = IndiceFormaInmediata(i);
    if (TablaInstrucciones[i - 1].Formato != 0) {
      // An entry of another format has no immediate form to change to, and the lookup returns the
      // entry itself.
      EXPECT_EQ(inmediata, i);
      continue;
    }
    ++formas;
    // For example, the position given for add must hold addi, and the one for sgeu must hold
    // sgeui.
    EXPECT_EQ(std::string(TablaInstrucciones[inmediata - 1].Mnemonico),
              std::string(TablaInstrucciones[i - 1].Mnemonico) + "i");
  }
  // The total keeps the loop from passing without having compared names: 3 shifts, 6 unsigned and
  // 6 signed comparisons, and add, sub, and, or, xor make 20.
  EXPECT_EQ(formas, 20);
}
