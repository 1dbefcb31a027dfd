#include <gtest/gtest.h>

#include "Montador.h"
#include "TablaInstrucciones.h"

using V = std::vector<std::string>;

namespace {

// The instruction as _main at 0x60, then trap 0.
Montador Programa(const std::function<void(TParser&)>& instruccion, int32_t texto = -1) {
  return Montador({[=](TParser& p) {
    p.SeccionTexto(texto, texto >= 0);
    ConEtiqueta(p, "_main", [&] { instruccion(p); });
    p.InstruccionTrap(I("trap"), 0);
  }});
}

}  // namespace

TEST(Codificacion, WordOfEveryForm) {
  struct Caso {
    const char* texto;
    std::function<void(TParser&)> instruccion;
    uint32_t palabra;
    V avisos;
  } casos[] = {
      {"add r1, r2, r3", [](TParser& p) { p.InstruccionR(I("add"), 1, 2, 3); }, 0x00430820, {}},
      {"sgeu r31, r0, r7", [](TParser& p) { p.InstruccionR(I("sgeu"), 31, 0, 7); }, 0x0007F815, {}},
      {"addi r1, r2, 5", [](TParser& p) { p.InstruccionI(I("addi"), 1, 2, 5); }, 0x20410005, {}},
      {"slli r1, r2, 3", [](TParser& p) { p.InstruccionI(I("slli"), 1, 2, 3); }, 0x004008C0, {}},
      {"srai r4, r5, 31", [](TParser& p) { p.InstruccionI(I("srai"), 4, 5, 31); }, 0x00A027C3, {}},
      {"add r1, r2, 5", [](TParser& p) { p.InstruccionRInmediata(I("add"), 1, 2, 5); }, 0x20410005,
       {"Aviso: El formato incorrecto. Cambiando add por addi", "Aviso: El formato incorrecto. Cambiando add por addi"}},
      {"sll r1, r2, 2", [](TParser& p) { p.InstruccionRInmediata(I("sll"), 1, 2, 2); }, 0x00400880,
       {"Aviso: El formato incorrecto. Cambiando sll por slli", "Aviso: El formato incorrecto. Cambiando sll por slli"}},
      {"addi r1, r2, -1", [](TParser& p) { p.InstruccionI(I("addi"), 1, 2, -1); }, 0x2041FFFF,
       {"Aviso: 0xFFFFFFFF truncado a 0x0000FFFF"}},
      {"lhi r4, 0x1234", [](TParser& p) { p.InstruccionLhi(I("lhi"), 4, 0x1234); }, 0x3C041234, {}},
      {"nop", [](TParser& p) { p.InstruccionNop(); }, 0x00000000, {}},
      {"trap 6", [](TParser& p) { p.InstruccionTrap(I("trap"), 6); }, 0x44000006,
       {"Aviso: Solo TRAP 0 permitido para SUBLDX. Cambiando repertorio a DLXInt"}},
      {"iret", [](TParser& p) { p.InstruccionSistema(I("iret")); }, 0x78000000, {}},
      {"cli", [](TParser& p) { p.InstruccionSistema(I("cli")); }, 0x58000000, {}},
      {"lw r3, 8(r2)", [](TParser& p) { p.InstruccionCarga(I("lw"), 3, 2, 8); }, 0x8C430008, {}},
      {"lbu r3, 0xFFFF", [](TParser& p) { p.InstruccionCarga(I("lbu"), 3, 0, 0xFFFF); }, 0x9003FFFF, {}},
      {"lh r1, -2(r4)", [](TParser& p) { p.InstruccionCarga(I("lh"), 1, 4, -2); }, 0x8481FFFE,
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
    Montador m = Programa(c.instruccion);
    ASSERT_TRUE(m.Monta()) << c.texto << " " << testing::PrintToString(m.FMensajes);
    EXPECT_EQ(m.Palabra(0x60), c.palabra) << c.texto;
    EXPECT_EQ(m.Palabra(0x64), 0x44000000u) << c.texto;
    EXPECT_EQ(m.Diagnosticos(), c.avisos) << c.texto;
  }
}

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
    ConEtiqueta(p, "_main", [&] { p.InstruccionBranch(I("bnez"), 1, p.ValorIdentificador("lejos")); });
    p.InstruccionTrap(I("trap"), 0);
    p.SeccionDatos(0x30000, true);
    ConEtiqueta(p, "lejos", [&] { Datos(p, &TParser::DirectivaWord, {1}); });
  }});
  ASSERT_TRUE(m.Monta(0x100000)) << testing::PrintToString(m.FMensajes);
  EXPECT_EQ(m.Palabra(0x60), 0x1420BFE8u);
  EXPECT_EQ(m.Diagnosticos(), V{"Aviso: 0x0000BFE8 truncado a 0x0000BFE8"});
}

TEST(Codificacion, PassOneRangeErrors) {
  struct Caso {
    const char* texto;
    std::function<void(TParser&)> instruccion;
    std::string error;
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
      {"lhi r1, 70000", [](TParser& p) { p.InstruccionLhi(I("lhi"), 1, 70000); }, "Error: Valor 70000 fuera de rango", 0},
      {"lhi r1, -32769", [](TParser& p) { p.InstruccionLhi(I("lhi"), 1, -32769); }, "Error: Valor -32769 fuera de rango",
       0},
      {"beqz r1, 65536", [](TParser& p) { p.InstruccionBranch(I("beqz"), 1, 65536); },
       "Error: Desplazamineto de salto 65536 fuera de rango", 0},
      {"two registers of format 3", [](TParser& p) { p.InstruccionRR(I("add")); }, "Error: Instruccion no implementada", 0},
  };
  for (auto& c : casos) {
    Montador m({[&](TParser& p) {
      p.SeccionTexto(0, false);
      c.instruccion(p);
    }});
    EXPECT_FALSE(m.Monta()) << c.texto;
    EXPECT_EQ(m.Diagnosticos(), V{c.error}) << c.texto;
    EXPECT_EQ(m.FImagen.DireccionActual(TipoBloque::Codigo), c.reservados) << c.texto;
  }
  // The accepted edges.
  Montador bordes({[](TParser& p) {
    p.SeccionTexto(0, false);
    p.InstruccionI(I("addi"), 1, 2, -32768);
    p.InstruccionI(I("addui"), 1, 2, 65535);
    p.InstruccionLhi(I("lhi"), 1, 65535);
    p.InstruccionLhi(I("lhi"), 1, -32768);
    p.InstruccionBranch(I("bnez"), 1, -32768);
    p.InstruccionI(I("slli"), 1, 2, 31);
  }});
  bordes.IniciaPasada(1);
  bordes.yyparse();
  EXPECT_EQ(bordes.FErrores, 0);
  EXPECT_EQ(bordes.FImagen.DireccionActual(TipoBloque::Codigo), 24);
}

TEST(Codificacion, SubsetFlagAndEndOfProgram) {
  struct Caso {
    const char* texto;
    std::function<void(TParser&)> instrucciones;
    Flag subDLX;
    Flag fin;
    int avisos;
  } casos[] = {
      {"subset only", [](TParser& p) {
         p.InstruccionR(I("add"), 1, 2, 3);
         p.InstruccionCarga(I("lw"), 1, 2, 0);
         p.InstruccionBranch(I("beqz"), 1, 0);
         p.InstruccionTrap(I("trap"), 0);
       }, 1, 1, 0},
      {"nop leaves the subset", [](TParser& p) { p.InstruccionNop(); }, 0, 0, 0},
      {"addi leaves the subset", [](TParser& p) { p.InstruccionI(I("addi"), 1, 1, 1); }, 0, 0, 0},
      {"trap 5 twice warns once", [](TParser& p) {
         p.InstruccionTrap(I("trap"), 5);
         p.InstruccionTrap(I("trap"), 5);
       }, 0, 0, 1},
  };
  for (auto& c : casos) {
    Montador m({[&](TParser& p) {
      p.SeccionTexto(0, false);
      c.instrucciones(p);
    }});
    m.IniciaPasada(1);
    m.yyparse();
    EXPECT_EQ(m.FSubDLX, c.subDLX) << c.texto;
    EXPECT_EQ(m.FFinPrograma, c.fin) << c.texto;
    EXPECT_EQ(m.FAvisos, c.avisos) << c.texto;
  }
}

TEST(Codificacion, InstructionsAlwaysGoToTheCodeZone) {
  Montador m({[](TParser& p) {
    p.SeccionDatos(0, false);
    Datos(p, &TParser::DirectivaWord, {7});
    ConEtiqueta(p, "l", [&] { p.InstruccionR(I("add"), 1, 2, 3); });
    p.InstruccionTrap(I("trap"), 0);
  }});
  ASSERT_TRUE(m.Monta());
  EXPECT_EQ(m.Palabra(0x60), 0x00430820u);
  EXPECT_EQ(m.Palabra(0x64), 0x44000000u);
  EXPECT_EQ(m.Byte(0x6F), 7);  // data [0x6C, 0x70)
  EXPECT_EQ(m.Valor("l"), 0x70);  // a label takes the address of its section's zone
  EXPECT_EQ(m.Diagnosticos(), V{"Aviso: No se ha definido el inicio de programa (_main)."});
}

TEST(Codificacion, MnemonicLookups) {
  EXPECT_EQ(IndiceMnemonico("ADD"), 48);
  EXPECT_EQ(IndiceMnemonico("sti"), 63);
  EXPECT_EQ(IndiceMnemonico("nop"), -1);
  // Every register-register entry has the immediate form named with an "i" more.
  int formas = 0;
  for (int i = 1; i <= NumInstrucciones; ++i) {
    int inmediata = IndiceFormaInmediata(i);
    if (TablaInstrucciones[i - 1].Formato != 0) {
      EXPECT_EQ(inmediata, i);
      continue;
    }
    ++formas;
    EXPECT_EQ(std::string(TablaInstrucciones[inmediata - 1].Mnemonico),
              std::string(TablaInstrucciones[i - 1].Mnemonico) + "i");
  }
  EXPECT_EQ(formas, 20);
}
