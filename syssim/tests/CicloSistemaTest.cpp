// The timings of the system cycle: hits, fills, device accesses, range
// commands, traps and interrupts, cycle by cycle.
#include "ProgramaDLXint.h"
#include "ListaBreakPoint.h"
#include "TablaInstrucciones.h"

using namespace dlx;

namespace {

class CicloSistema : public SistemaDLXint {};

TEST_F(CicloSistema, HitsTakeOneCycleAndLoadsAndStoresTwo) {
  Carga({ADDI(1, 0, 7), SW(int32_t(Datos), 0, 1), LW(2, int32_t(Datos), 0), ADD(3, 2, 1), TRAP(0)});
  Calienta(Codigo, 0x20);
  Calienta(Datos, 16);
  EXPECT_EQ(Instruccion(), 1);
  EXPECT_EQ(Instruccion(), 2);
  EXPECT_EQ(Instruccion(), 2);
  EXPECT_EQ(Instruccion(), 1);
  EXPECT_EQ(R(3), 14u);
  EXPECT_EQ(Entorno.FFallosCache, 0u);
  EXPECT_EQ(Entorno.FTraficoBus, 0u);  // hits put nothing on the system bus
  EXPECT_EQ(Ejecuta(), 1);
  EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::FinPrograma);
}

// 16-byte blocks, memory latency 2, burst latency 1: the miss ends cycle 1,
// the fill runs cycles 2 to 7, and cycle 8 serves the access and executes.
TEST_F(CicloSistema, AFetchMissFillsTheBlockInSevenCycles) {
  Carga({ADDI(1, 0, 7), TRAP(0)});
  EXPECT_EQ(Instruccion(), 8);
  EXPECT_EQ(R(1), 7u);
  EXPECT_EQ(Entorno.FFallosCache, 1u);
  EXPECT_EQ(Entorno.FAciertosCache, 1u);  // the access repeated after the fill
  EXPECT_EQ(Entorno.FTraficoBus, 16u);
  EXPECT_EQ(Entorno.FBloquesCopiados, 0u);
}

TEST_F(CicloSistema, AWriteMissAllocatesAndADirtyBlockIsCopiedBackBeforeItsReplacement) {
  // 0x2000 and 0x2200 share an index with 32 blocks of 16 bytes.
  Carga({ADDI(1, 0, 9), SW(int32_t(Datos), 0, 1), LW(2, int32_t(Datos + 0x200), 0), LW(3, int32_t(Datos), 0), TRAP(0)},
        std::vector<uint8_t>(0x210));
  Calienta(Codigo, 0x20);
  Ejecuta();
  EXPECT_TRUE(FAvisos->FCajas.empty());
  EXPECT_EQ(R(3), 9u);
  EXPECT_EQ(Entorno.FBloquesCopiados, 1u);  // 0x2000 went back; 0x2200 left clean
}

TEST_F(CicloSistema, AKeyboardLoadTakesThreeCyclesAndPutsSixteenBytesOnTheBus) {
  // The status register at 0xFFFFFF62, from r0 with a negative offset.
  Carga({LBU(2, int32_t(0xFF62) - 0x10000, 0), TRAP(0)});
  Calienta(Codigo, 0x20);
  FSim->Teclado()->PulsaTecla('a');
  // Fetch and execute; the access on the bus, counted down and read; the data to the CPU.
  EXPECT_EQ(Instruccion(), 3);
  EXPECT_EQ(R(2), 1u);  // status: a key waits
  EXPECT_EQ(Entorno.FTraficoBus, 16u);
}

TEST_F(CicloSistema, AStoreToTheControlRegisterRunsTheRangeOneBlockPerCycle) {
  // Range 0x2000..0x202F: three blocks.
  Carga({LHI(1, 0xFFFF), ORI(1, 1, 0x8FA0), ADDI(2, 0, int32_t(Datos)), SW(0, 1, 2), ADDI(2, 2, 0x2F), SW(4, 1, 2),
         ADDI(3, 0, 3), SB(8, 1, 3), TRAP(0)});
  Calienta(Codigo, 0x40);
  Calienta(Datos, 0x30);
  for (int i = 0; i < 7; ++i) Instruccion();
  const TListBloques& b = *FSim->MC()->Bloques();
  EXPECT_TRUE(b.Bloque(2).FValido);
  // The store's access, then one block a cycle, then the cycle that finds the range done.
  EXPECT_EQ(Instruccion(), 1 + 1 + 3 + 1);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(b.Bloque(i).FValido) << i;
  EXPECT_TRUE(b.Bloque(16).FValido);  // the code
}

// Command 2 copies each dirty block of the range back to main memory as it
// invalidates it; clean blocks go without a copy-back.
TEST_F(CicloSistema, CopyBackAndInvalidateLeavesTheStoresInMainMemory) {
  Carga({LHI(1, 0xFFFF), ORI(1, 1, 0x8FA0), ADDI(2, 0, int32_t(Datos)), SW(0, 1, 2), ADDI(2, 2, 0x2F), SW(4, 1, 2),
         ADDI(3, 0, 77), SW(int32_t(Datos) + 4, 0, 3), SW(int32_t(Datos) + 0x28, 0, 3), ADDI(3, 0, 2), SB(8, 1, 3),
         TRAP(0)},
        std::vector<uint8_t>(0x40));
  Calienta(Codigo, 0x40);
  Calienta(Datos, 0x30);
  Ejecuta();
  EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::FinPrograma);
  EXPECT_TRUE(FAvisos->FCajas.empty());
  const TListBloques& b = *FSim->MC()->Bloques();
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(b.Bloque(i).FValido) << i;
    EXPECT_FALSE(b.Bloque(i).FSucio) << i;
  }
  EXPECT_EQ(Entorno.FBloquesCopiados, 2u);  // blocks 0 and 2; block 1 was clean
  for (uint32_t a : {Datos + 4, Datos + 0x28}) {
    TVectorBytes bytes(0, 3);
    FSim->Memoria().LeeBloque(int32_t(a), 4, bytes);
    EXPECT_EQ(bytes.LeeByte(3), 77) << a;
  }
}

// A breakpoint stops at the fetch of its instruction and a watch at the access
// to its word; with every access a hit the instruction still completes in the
// cycle that stops.
TEST_F(CicloSistema, BreakpointsAndWatchesStopInTheCycleThatStillCompletes) {
  struct Caso {
    uint8_t tipo;
    uint32_t direccion;
    uint32_t pc;  // after the stop
    const char* mensaje;
  };
  const Caso casos[] = {
      {TBreakPoint::Instruccion, Codigo + 4, Codigo + 8, "BreakPoint en dirección 0x00000104"},
      {TBreakPoint::WatchDatos, Datos, Codigo + 12, "Watch en dirección 0x00002000"},
      {TBreakPoint::WatchPila, Pila + 0xFC, Codigo + 20, "Watch en dirección 0x000080FC"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    FAvisos->FCajas.clear();
    Carga(
        {ADDI(1, 0, 7), ADDI(2, 0, 8), SW(int32_t(Datos), 0, 1), ORI(14, 0, Pila + 0x100), I(0x37, 14, 2, 0), TRAP(0)});
    Calienta(Codigo, 0x20);
    Calienta(Datos, 16);
    Calienta(Pila + 0xF0, 16);
    FSim->BreakPoints().Anade(c.direccion, true, c.tipo);
    Ejecuta();
    EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::PuntoParada);
    EXPECT_EQ(FAvisos->Textos(), std::vector<std::string>{c.mensaje});
    EXPECT_EQ(FSim->UCP()->GetPC(), c.pc);
    EXPECT_TRUE(Entorno.FInstruccionCompletada);
    Ejecuta();
    EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::FinPrograma);
    EXPECT_EQ(Palabra(Datos), 7u);
    EXPECT_EQ(Palabra(Pila + 0xFC), 8u);
    FSim->BreakPoints().Clear();
  }
}

TEST_F(CicloSistema, InterruptsArePrioritisedAndTheEntryTakesFourCycles) {
  Carga({STI(), NOP(), NOP(), TRAP(0)});
  Calienta(Codigo, 0x20);
  Calienta(0, 0x60);
  Calienta(Pila + 0xC0, 0x40);
  FSim->UCP()->SetR(14, Pila + 0x100);
  EXPECT_EQ(Instruccion(), 1);  // sti
  // Keyboard and disk requests both raised: the keyboard's goes first.
  FSim->UCP()->GetInputWire(TESUCP::eIRQ1)->FValor = 1;
  FSim->UCP()->GetInputWire(TESUCP::eIRQ5)->FValor = 1;
  EXPECT_EQ(Instruccion(), 4);
  EXPECT_EQ(FSim->UCP()->FCausa, 1);
  EXPECT_EQ(FSim->UCP()->GetPC(), 0x3Cu);  // the vector at 0x44
  EXPECT_EQ(FSim->UCP()->GetPSW() & 1, 0u);
  EXPECT_EQ(R(14), Pila + 0x100 - 12);
  EXPECT_EQ(Palabra(Pila + 0x100 - 4), Codigo + 4);  // PC of the instruction not yet fetched
  EXPECT_EQ(Palabra(Pila + 0x100 - 12), 1u);         // PSW with interrupts on
  // The shared iret: three pops and back.
  Instruccion();
  EXPECT_EQ(FSim->UCP()->GetPC(), Codigo + 4);
  EXPECT_EQ(R(14), Pila + 0x100);
  EXPECT_EQ(FSim->UCP()->GetPSW() & 1, 1u);
}

// Request lines are levels: one raised while interrupts are off waits for the
// sti, and one its device never lowers is taken again after each return.
TEST_F(CicloSistema, ARequestWaitsForStiAndStaysUntilItsDeviceLowersIt) {
  Carga({NOP(), NOP(), STI(), ADDI(1, 1, 1), TRAP(0)});
  FSim->UCP()->SetR(14, Pila + 0x100);
  TWire& irq1 = *FSim->UCP()->GetInputWire(TESUCP::eIRQ1);
  irq1.FValor = 1;
  for (int i = 0; i < 3; ++i) Instruccion();  // nop, nop, sti
  EXPECT_EQ(FSim->UCP()->GetPC(), Codigo + 12);
  EXPECT_EQ(R(14), Pila + 0x100);
  Instruccion();
  EXPECT_EQ(FSim->UCP()->GetPC(), 0x3Cu);
  EXPECT_EQ(FSim->UCP()->FCausa, 1);
  Instruccion();  // the shared iret
  EXPECT_EQ(FSim->UCP()->GetPC(), Codigo + 12);
  Instruccion();
  EXPECT_EQ(FSim->UCP()->GetPC(), 0x3Cu) << "taken again";
  irq1.FValor = 0;
  Ejecuta();
  EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::FinPrograma);
  EXPECT_EQ(R(1), 1u);
  EXPECT_EQ(R(14), Pila + 0x100);
}

// The timer's request goes before the disk's, and the processor lowers it as
// it reads the vector; the disk's is taken at the boundary after the return.
TEST_F(CicloSistema, TheTimerGoesFirstAndIsLoweredByItsEntry) {
  Carga({STI(), NOP(), NOP(), TRAP(0)});
  FSim->UCP()->SetR(14, Pila + 0x100);
  Instruccion();
  TWire& irq0 = *FSim->UCP()->GetInputWire(TESUCP::eIRQ0);
  TWire& irq5 = *FSim->UCP()->GetInputWire(TESUCP::eIRQ5);
  irq0.FValor = 1;
  irq5.FValor = 1;
  Instruccion();
  EXPECT_EQ(FSim->UCP()->FCausa, 0);
  EXPECT_EQ(irq0.FValor, 0u);
  EXPECT_FALSE(FSim->Temporizador()->FActivo);
  EXPECT_EQ(irq5.FValor, 1u);
  EXPECT_EQ(FSim->UCP()->GetPSW() & 1, 0u);
  Instruccion();
  EXPECT_EQ(FSim->UCP()->GetPC(), Codigo + 4);
  Instruccion();
  EXPECT_EQ(FSim->UCP()->FCausa, 5);
  EXPECT_EQ(FSim->UCP()->GetPC(), 0x3Cu);
  EXPECT_EQ(R(14), Pila + 0x100 - 12);
}

// An interrupt between a taken branch and its delay slot keeps both: the slot
// runs after the return, then the target.
TEST_F(CicloSistema, AnInterruptBeforeTheDelaySlotReturnsToTheSlotThenTheTarget) {
  Carga({ORI(14, 0, Pila + 0x100), STI(), BEQZ(0, 3), ADDI(1, 1, 1), ADDI(1, 1, 10), ADDI(1, 1, 100), TRAP(0)});
  for (int i = 0; i < 3; ++i) Instruccion();
  TWire& irq1 = *FSim->UCP()->GetInputWire(TESUCP::eIRQ1);
  irq1.FValor = 1;
  Instruccion();
  irq1.FValor = 0;
  EXPECT_EQ(Palabra(Pila + 0x100 - 4), Codigo + 12);  // PC: the slot
  EXPECT_EQ(Palabra(Pila + 0x100 - 8), Codigo + 20);  // nPC: the target
  Ejecuta();
  EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::FinPrograma);
  EXPECT_EQ(R(1), 101u);
}

// The vector table: every word the address of the shared iret at 0x3C, which
// holds iret itself; left out when a block of the program lies in 0x00..0x5F.
TEST_F(CicloSistema, TheVectorTableIsWrittenOnlyWhereNoBlockLies) {
  Carga({TRAP(0)});
  for (uint32_t a = 0; a < 0x60; a += 4) EXPECT_EQ(Palabra(a), a == 0x3C ? 0x78000000u : 0x3Cu) << a;
  struct Caso {
    int32_t codigo, datos;
  };
  for (const Caso& c : {Caso{0, 0x2000}, Caso{0x200, 0x50}, Caso{0x20, 0x2000}}) {
    SCOPED_TRACE(c.codigo);
    ConstructorKES k;
    k.entrada = uint32_t(c.codigo);
    k.Codigo(c.codigo, {TRAP(0)}).Datos(c.datos, std::vector<uint8_t>(16, 0xAB));
    CargaFichero(k.Guarda(FDir + "/bajo.kes"));
    EXPECT_EQ(Palabra(0x04), 0u);
    EXPECT_EQ(Palabra(uint32_t(c.codigo)), TRAP(0));
  }
}

TEST_F(CicloSistema, FaultsStopTheRunWithTheirMessage) {
  struct Caso {
    std::vector<uint32_t> codigo;
    const char* mensaje;
  };
  const Caso casos[] = {
      {{TRAP(15)}, "TRAP no soportado"},
      {{TRAP(-1)}, "TRAP no soportado"},
      {{0xFC000000u}, "Instruccion invalida"},
      {{LW(1, 0x1000, 0)}, "Direccion 0x00001000 no válida"},
      {{LW(1, int32_t(Datos) + 2, 0)}, "Direccion no alineada a frontera de palabra."},
      {{SW(int32_t(Codigo), 0, 0)}, "Direccion erronea"},
      {{ORI(14, 0, Pila), TRAP(1)}, "stack overflow!."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    FAvisos->FCajas.clear();
    Carga(c.codigo);
    FSim->UCP()->SetPSW(1);
    Ejecuta(100);
    EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::Error);
    EXPECT_EQ(FAvisos->Textos(),
              std::vector<std::string>{std::string("NO SE PUEDE CONTINUAR LA EJECUCION :  --> ") + c.mensaje});
  }
}

// A faulting instruction stays in IR, counted, with PC and nPC on it; the
// trap that ends the program leaves them on itself too.
TEST_F(CicloSistema, AFaultAndTheEndLeavePCOnTheirInstruction) {
  for (int32_t n : {15, 0}) {
    SCOPED_TRACE(n);
    BorraContadoresInstrucciones();
    Carga({NOP(), TRAP(n)});
    Ejecuta(100);
    EXPECT_EQ(Entorno.FMotivoParada, n ? TMotivoParada::Error : TMotivoParada::FinPrograma);
    EXPECT_EQ(FSim->UCP()->GetIR(), TRAP(n));
    EXPECT_EQ(FSim->UCP()->GetPC(), Codigo + 4);
    EXPECT_EQ(FSim->UCP()->GetNPC(), Codigo + 8);
    TInfoInstruccion e;
    ASSERT_TRUE(BuscaInstruccion(0x11, 0, e));
    EXPECT_EQ(e.Contador, 1u);
  }
}

TEST_F(CicloSistema, ARefusedStoreLeavesTheCacheAsItWas) {
  Carga({SW(int32_t(Codigo), 0, 0)});
  Calienta(Codigo, 0x10);
  Ejecuta(10);
  const TBloque& b = FSim->MC()->Bloques()->Bloque(16);
  EXPECT_TRUE(b.FValido);
  EXPECT_FALSE(b.FSucio);
  EXPECT_EQ(Palabra(Codigo), SW(int32_t(Codigo), 0, 0));
}

TEST_F(CicloSistema, InstructionsGiveTheirResults) {
  struct Caso {
    const char* nombre;
    std::vector<uint32_t> codigo;
    int registro;
    uint32_t valor;
  };
  const Caso casos[] = {
      {"add r0", {ADDI(1, 0, 3), ADD(0, 1, 1)}, 0, 0},
      {"addi -1", {ADDI(1, 0, -1)}, 1, 0xFFFFFFFF},
      {"addui", {I(0x09, 0, 1, 0xFFFF)}, 1, 0x0000FFFF},
      {"andi zero-extends", {LHI(2, 0x1234), ORI(2, 2, 0x5678), I(0x0C, 2, 1, 0x00FF)}, 1, 0x78},
      {"sltu", {ADDI(2, 0, -1), ADDI(3, 0, 1), dlx::R(0x12, 1, 2, 3)}, 1, 0},
      {"sltui unsigned", {ADDI(2, 0, -1), I(0x32, 2, 1, 1)}, 1, 0},
      {"sgeui unsigned", {ADDI(2, 0, -1), I(0x35, 2, 1, 1)}, 1, 1},
      {"srai", {ADDI(2, 0, -8), dlx::R(0x03, 1, 2, 0) | (31u << 6)}, 1, 0xFFFFFFFF},
      {"sra by 0", {ADDI(2, 0, -8), dlx::R(0x07, 1, 2, 0)}, 1, 0xFFFFFFF8},
      {"lb", {ADDI(2, 0, 0x80), SB(int32_t(Datos), 0, 2), LB(1, int32_t(Datos), 0)}, 1, 0xFFFFFF80},
      {"lbu", {ADDI(2, 0, 0x80), SB(int32_t(Datos), 0, 2), LBU(1, int32_t(Datos), 0)}, 1, 0x80},
      {"jal", {J(0x03, 2), NOP(), NOP()}, 31, Codigo + 8},
      {"beqz k=1 runs the slot twice", {BEQZ(0, 1), ADDI(1, 1, 1)}, 1, 2},
      {"swa", {ORI(14, 0, Pila + 0x10), ADDI(5, 0, 7), I(0x37, 14, 5, 0)}, 14, Pila + 0xC},
      {"lwa", {ORI(14, 0, Pila + 0x10), ADDI(5, 0, 7), I(0x37, 14, 5, 0), I(0x36, 14, 6, 0)}, 6, 7},
      // Register shifts take the amount mod 32; srl fills with zeros, sra with bit 31.
      {"sll by 33", {ADDI(2, 0, 3), ADDI(3, 0, 33), dlx::R(0x04, 1, 2, 3)}, 1, 6},
      {"srl", {ADDI(2, 0, -16), ADDI(3, 0, 4), dlx::R(0x06, 1, 2, 3)}, 1, 0x0FFFFFFF},
      {"sra by 36", {ADDI(2, 0, -16), ADDI(3, 0, 36), dlx::R(0x07, 1, 2, 3)}, 1, 0xFFFFFFFF},
      {"slli 31", {ADDI(2, 0, 1), dlx::R(0x00, 1, 2, 0) | (31u << 6)}, 1, 0x80000000},
      {"srli 28", {ADDI(2, 0, -1), dlx::R(0x02, 1, 2, 0) | (28u << 6)}, 1, 0xF},
      {"sub wraps", {ADDI(2, 0, 5), ADDI(3, 0, 7), dlx::R(0x22, 1, 2, 3)}, 1, 0xFFFFFFFE},
      {"add wraps", {LHI(2, 0x8000), ADD(1, 2, 2)}, 1, 0},
      {"and", {ADDI(2, 0, 0xF0), ADDI(3, 0, 0x3C), dlx::R(0x24, 1, 2, 3)}, 1, 0x30},
      {"or", {ADDI(2, 0, 0xF0), ADDI(3, 0, 0x3C), dlx::R(0x25, 1, 2, 3)}, 1, 0xFC},
      {"xor", {ADDI(2, 0, 0xF0), ADDI(3, 0, 0x3C), dlx::R(0x26, 1, 2, 3)}, 1, 0xCC},
      {"seq", {ADDI(2, 0, -1), ADDI(3, 0, -1), dlx::R(0x28, 1, 2, 3)}, 1, 1},
      {"sne", {ADDI(2, 0, -1), ADDI(3, 0, -1), dlx::R(0x29, 1, 2, 3)}, 1, 0},
      {"slt signed", {ADDI(2, 0, -1), ADDI(3, 0, 1), dlx::R(0x2A, 1, 2, 3)}, 1, 1},
      {"sgt signed", {ADDI(2, 0, -1), ADDI(3, 0, 1), dlx::R(0x2B, 1, 2, 3)}, 1, 0},
      {"sle equal", {ADDI(2, 0, 1), ADDI(3, 0, 1), dlx::R(0x2C, 1, 2, 3)}, 1, 1},
      {"sge signed", {ADDI(2, 0, -1), ADDI(3, 0, 1), dlx::R(0x2D, 1, 2, 3)}, 1, 0},
      {"sequ", {ADDI(2, 0, -1), ADDI(3, 0, -1), dlx::R(0x10, 1, 2, 3)}, 1, 1},
      {"sneu", {ADDI(2, 0, -1), ADDI(3, 0, 1), dlx::R(0x11, 1, 2, 3)}, 1, 1},
      {"sgtu", {ADDI(2, 0, -1), ADDI(3, 0, 1), dlx::R(0x13, 1, 2, 3)}, 1, 1},
      {"sleu", {ADDI(2, 0, -1), ADDI(3, 0, 1), dlx::R(0x14, 1, 2, 3)}, 1, 0},
      {"sgeu", {ADDI(2, 0, -1), ADDI(3, 0, 1), dlx::R(0x15, 1, 2, 3)}, 1, 1},
      {"subi", {ADDI(2, 0, 5), I(0x0A, 2, 1, -3)}, 1, 8},
      {"subui", {ADDI(2, 0, 5), I(0x0B, 2, 1, 0xFFFF)}, 1, 0xFFFF0006},
      {"ori zero-extends", {ORI(1, 0, 0x8000)}, 1, 0x8000},
      {"xori zero-extends", {ADDI(2, 0, -1), I(0x0E, 2, 1, 0xFFFF)}, 1, 0xFFFF0000},
      {"seqi sign-extends", {ADDI(2, 0, -1), I(0x18, 2, 1, -1)}, 1, 1},
      {"snei", {ADDI(2, 0, -1), I(0x19, 2, 1, -1)}, 1, 0},
      {"slti", {ADDI(2, 0, -1), I(0x1A, 2, 1, 0)}, 1, 1},
      {"sgti", {ADDI(2, 0, 1), I(0x1B, 2, 1, -1)}, 1, 1},
      {"slei", {ADDI(2, 0, -2), I(0x1C, 2, 1, -2)}, 1, 1},
      {"sgei", {ADDI(2, 0, -2), I(0x1D, 2, 1, -1)}, 1, 0},
      {"sequi zero-extends", {ADDI(2, 0, -1), I(0x30, 2, 1, 0xFFFF)}, 1, 0},
      {"sneui", {ORI(2, 0, 0xFFFF), I(0x31, 2, 1, 0xFFFF)}, 1, 0},
      {"sgtui unsigned", {ADDI(2, 0, -1), I(0x33, 2, 1, 1)}, 1, 1},
      {"sleui unsigned", {ADDI(2, 0, -1), I(0x34, 2, 1, 1)}, 1, 0},
      {"lhi", {LHI(1, 0x8001)}, 1, 0x80010000},
      {"addi to r0", {ADDI(0, 0, 5)}, 0, 0},
      {"lw to r0", {ADDI(2, 0, 9), SW(int32_t(Datos), 0, 2), LW(0, int32_t(Datos), 0)}, 0, 0},
      // Memory holds the most significant byte first; sb and sh write their part alone.
      {"lb offset 1",
       {LHI(2, 0x1122), ORI(2, 2, 0x3344), SW(int32_t(Datos), 0, 2), LB(1, int32_t(Datos) + 1, 0)},
       1,
       0x22},
      {"sb",
       {LHI(2, 0x1122), ORI(2, 2, 0x3344), SW(int32_t(Datos), 0, 2), ADDI(3, 0, 0x7AB), SB(int32_t(Datos) + 1, 0, 3),
        LW(1, int32_t(Datos), 0)},
       1,
       0x11AB3344},
      {"sh",
       {LHI(2, 0x1122), ORI(2, 2, 0x3344), SW(int32_t(Datos), 0, 2), LHI(3, 0x7777), ORI(3, 3, 0xCAFE),
        I(0x29, 0, 3, int32_t(Datos) + 2), LW(1, int32_t(Datos), 0)},
       1,
       0x1122CAFE},
      {"lh", {ORI(2, 0, 0x8001), I(0x29, 0, 2, int32_t(Datos) + 2), I(0x21, 0, 1, int32_t(Datos) + 2)}, 1, 0xFFFF8001},
      {"lhu", {ORI(2, 0, 0x8001), I(0x29, 0, 2, int32_t(Datos) + 2), I(0x25, 0, 1, int32_t(Datos) + 2)}, 1, 0x8001},
      {"load base and offset", {ORI(4, 0, Datos + 0x10), ADDI(2, 0, 5), SW(-8, 4, 2), LW(1, -8, 4)}, 1, 5},
      // Control transfers: the target is the branch's address + 4 k, after the delay slot.
      {"beqz k=3 skips one", {BEQZ(0, 3), ADDI(1, 1, 1), ADDI(1, 1, 10), ADDI(1, 1, 100)}, 1, 101},
      {"beqz not taken", {ADDI(2, 0, 1), BEQZ(2, 3), ADDI(1, 1, 1), ADDI(1, 1, 10), ADDI(1, 1, 100)}, 1, 111},
      {"bnez taken", {ADDI(2, 0, 1), BNEZ(2, 3), ADDI(1, 1, 1), ADDI(1, 1, 10), ADDI(1, 1, 100)}, 1, 101},
      {"bnez not taken", {BNEZ(0, 3), ADDI(1, 1, 1), ADDI(1, 1, 10), ADDI(1, 1, 100)}, 1, 111},
      {"bnez backwards", {ADDI(2, 0, 3), ADDI(1, 1, 10), ADDI(2, 2, -1), BNEZ(2, -2), ADDI(1, 1, 1)}, 1, 33},
      {"j", {J(0x02, 3), ADDI(1, 1, 1), ADDI(1, 1, 10), ADDI(1, 1, 100)}, 1, 101},
      {"jal target", {J(0x03, 3), ADDI(1, 1, 1), ADDI(1, 1, 10), ADDI(1, 1, 100)}, 1, 101},
      {"jr",
       {ORI(2, 0, Codigo + 20), I(0x12, 2, 0, 0), ADDI(1, 1, 1), ADDI(1, 1, 10), ADDI(1, 1, 100), ADDI(1, 1, 1000)},
       1,
       1001},
      {"jalr link", {ORI(2, 0, Codigo + 16), I(0x13, 2, 0, 0), NOP(), NOP(), NOP()}, 31, Codigo + 12},
      {"jalr r31 jumps to the old r31",
       {ORI(31, 0, Codigo + 20), I(0x13, 31, 0, 0), ADDI(1, 1, 1), ADDI(1, 1, 10), ADDI(1, 1, 100), ADDI(1, 1, 1000)},
       1,
       1001},
      {"swa r14, 0(r14) stores the old r14",
       {ORI(14, 0, Pila + 0x10), I(0x37, 14, 14, 0), LW(1, 0, 14)},
       1,
       Pila + 0x10},
      {"lwa r14, 0(r14)", {ORI(14, 0, Pila + 0x10), ADDI(5, 0, 7), I(0x37, 14, 5, 0), I(0x36, 14, 14, 0)}, 14, 11},
      {"lwa pops", {ORI(14, 0, Pila + 0x10), ADDI(5, 0, 7), I(0x37, 14, 5, 0), I(0x36, 14, 6, 0)}, 14, Pila + 0x10},
      {"trap with interrupts off only advances", {ORI(14, 0, Pila + 0x10), TRAP(5), ADDI(1, 1, 1)}, 14, Pila + 0x10},
      {"trap with interrupts off runs the next", {TRAP(5), ADDI(1, 1, 1)}, 1, 1},
      {"trap through the default vector returns", {ORI(14, 0, Pila + 0x10), STI(), TRAP(5), ADDI(1, 1, 1)}, 1, 1},
      {"and the stack is as it was", {ORI(14, 0, Pila + 0x10), STI(), TRAP(5), ADDI(1, 1, 1)}, 14, Pila + 0x10},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::vector<uint32_t> codigo = c.codigo;
    codigo.push_back(TRAP(0));
    Carga(codigo);
    Ejecuta(1000);
    EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::FinPrograma);
    EXPECT_EQ(R(c.registro), c.valor);
  }
}

TEST(GeometriaCache, SplitAndRawSize) {
  TGeometriaCache g;
  CalculaGeometriaCache(16, 256, g);
  EXPECT_EQ(g.BitsDesplazamiento, 4);
  EXPECT_EQ(g.BitsIndice, 8);
  EXPECT_EQ(g.BitsEtiqueta, 20);
  EXPECT_EQ(g.TamanoBruto, 4864);
  CalculaGeometriaCache(4, 32, g);
  EXPECT_EQ(g.BitsEtiqueta, 25);
  EXPECT_EQ(g.TamanoBruto, 256);
  TListBloques b(16, 256);
  uint32_t etiqueta;
  int32_t indice, desplazamiento;
  b.DescomponeDireccion(0x00012345, etiqueta, indice, desplazamiento);
  EXPECT_EQ(etiqueta, 0x12u);
  EXPECT_EQ(indice, 0x34);
  EXPECT_EQ(desplazamiento, 5);
  EXPECT_EQ(b.ComponeDireccion(0x12, 0x34), 0x00012340u);
  b.EscribePalabra(3, 4, 0x11223344);
  EXPECT_EQ(b.LeeByte(3, 5), 0x22);
  EXPECT_EQ(b.LeeMediaPalabra(3, 6), 0x3344);
}

TEST_F(CicloSistema, ARangeOfTheWholeCacheOrMoreTreatsEveryBlockOnce) {
  auto& s = Carga({TRAP(0)});
  TESMC& mc = *s.MC();
  mc.FRegIni = 0;
  mc.FRegFin = 0x1000;  // 257 blocks of 16 bytes
  mc.IniciaRango();
  int n = 0;
  while (!mc.RangoTerminado() && n < 100) {
    mc.InvalidaSiguiente(true);
    ++n;
  }
  EXPECT_EQ(n, 32);
  mc.FRegIni = 0x1000;
  mc.FRegFin = 0x0FFF;
  mc.IniciaRango();
  EXPECT_TRUE(mc.RangoTerminado());
}

}  // namespace
