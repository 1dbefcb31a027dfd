// Cycles per second of DLXint in a complete run: cycle after cycle, no view
// refresh. Argument 0: a loop of loads, stores and ALU work that stays in
// the cache; 1: a loop that strides one block per access over twice the
// cache, so each access misses and copies a dirty block back.
#include <benchmark/benchmark.h>

#include "../common/tests/ConstructorKES.h"
#include "BombaMensajes.h"
#include "Entorno.h"
#include "SimuDLXint.h"
#include "VentanasSinPantalla.h"

namespace {

uint32_t I(uint32_t op, uint32_t rs1, uint32_t rd, int32_t inm) {
  return op << 26 | rs1 << 21 | rd << 16 | (uint32_t(inm) & 0xFFFFu);
}
uint32_t R(uint32_t funcion, uint32_t rd, uint32_t rs1, uint32_t rs2) {
  return rs1 << 21 | rs2 << 16 | rd << 11 | funcion;
}
constexpr uint32_t NOP = 0x20;  // add r0, r0, r0

void BM_CicloDLXint(benchmark::State& state) {
  ReiniciaEntorno();
  FicheroTemporal programa;
  Entorno.FDirDatos = programa.carpeta.string() + "/";
  // The settings' defaults.
  Entorno.FFicheroDisco = "hd.dat";
  Entorno.FCaras = 2;
  Entorno.FCilindros = 8;
  Entorno.FSectores = 4;
  Entorno.FBytesPorSector = 256;
  Entorno.FTamBloque = 32;
  Entorno.FNumBloques = 32;
  Entorno.FLatenciaMemoria = 15;
  Entorno.FLatenciaRafaga = 10;
  Entorno.FLatenciaPantalla = 15;
  Entorno.FLatenciaTeclado = 10;
  Entorno.FLatenciaDisco = 10;
  Entorno.FPosicionamientoDisco = 15;
  Entorno.FTransferenciaDisco = 50;
  Entorno.FCiclosIrq = 1;  // IRQ0 every 100 cycles, never taken: PSW stays 0
  Entorno.FTamMemoria = 64;
  std::vector<uint32_t> codigo;
  if (state.range(0) == 0) {
    codigo = {
        I(0x0F, 0, 1, 0x7FFF),  // lhi r1, 0x7FFF: the count
        I(0x23, 0, 4, 0x2000),  // loop: lw r4, 0x2000
        R(0x20, 2, 2, 4),       // add r2, r2, r4
        I(0x2B, 0, 2, 0x2004),  // sw 0x2004, r2
        I(0x08, 1, 1, -1),      // addi r1, r1, -1
        I(0x05, 1, 0, -4),      // bnez r1, loop
        NOP,
        0x44000000,  // trap 0
    };
  } else {
    codigo = {
        I(0x0F, 0, 1, 0x7FFF),  // lhi r1, 0x7FFF
        I(0x23, 3, 4, 0x2000),  // loop: lw r4, 0x2000(r3)
        I(0x2B, 3, 4, 0x2000),  // sw 0x2000(r3), r4: the block is dirty
        I(0x08, 3, 3, 32),      // addi r3, r3, 32: the next block
        I(0x0C, 3, 3, 0x7FF),   // andi r3, r3, 0x7FF: over 2 KB, twice the cache
        I(0x08, 1, 1, -1),      // addi r1, r1, -1
        I(0x05, 1, 0, -5),      // bnez r1, loop
        NOP,
        0x44000000,
    };
  }
  ConstructorKES k;
  k.entrada = 0x100;
  k.Codigo(0x100, codigo).Datos(0x2000, std::vector<uint8_t>(2048));
  k.Guarda(programa.ruta);

  // As in the window, every cycle asks whether pending events are due.
  BombaMensajes::Instala([] {});
  TPropietarioSinPantalla propietario;
  TSimuDLXint sim(propietario, nullptr);
  sim.Reiniciar();
  sim.CargarPrograma(programa.ruta);
  sim.EscribeTablaVectores();
  int64_t ciclos = 0;
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) sim.EjecutarCiclo();
    ciclos += 10000;
    if (Entorno.FMotivoParada != TMotivoParada::Ninguno) state.SkipWithError("the loop stopped");
  }
  state.counters["ciclos/s"] = benchmark::Counter(double(ciclos), benchmark::Counter::kIsRate);
  state.counters["fallos"] = double(Entorno.FFallosCache);
  state.counters["copiados"] = double(Entorno.FBloquesCopiados);
  BombaMensajes::Instala({});
}
BENCHMARK(BM_CicloDLXint)->ArgName("fallos")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
