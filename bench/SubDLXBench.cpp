// Cycles per second of the four SubDLX processors in a complete run: cycle
// after cycle, no view refresh. The first argument is the cycle (1 long, 0
// short with its stage registers), the second the control unit (1 hardwired,
// 0 microprogrammed with the built-in microprogram).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "../common/tests/ConstructorKES.h"
#include "BombaMensajes.h"
#include "Configuraciones.h"
#include "Entorno.h"
#include "SimuSubDLX.h"
#include "VentanasSinPantalla.h"

namespace {

uint32_t TipoI(uint32_t op, uint32_t rs1, uint32_t rs2, int32_t inm) {
  return op << 26 | rs1 << 21 | rs2 << 16 | (uint32_t(inm) & 0xFFFFu);
}
uint32_t TipoR(uint32_t funcion, uint32_t rd, uint32_t rs1, uint32_t rs2) {
  return rs1 << 21 | rs2 << 16 | rd << 11 | funcion;
}

void BM_CicloSubDLX(benchmark::State& state) {
  ReiniciaEntorno();
  FicheroTemporal programa;
  Entorno.FDirDatos = programa.carpeta.string() + "/";
  Entorno.FFicCLCab = "FicCLCab";
  Entorno.FFicCCCab = "FicCCCab";
  Entorno.FFicCLMpr = "FicCLMpr";
  Entorno.FFicCCMpr = "FicCCMpr";
  Entorno.FCicloLargo = uint8_t(state.range(0));
  Entorno.FCableada = uint8_t(state.range(1));
  // A loop that loads, adds, stores and counts down from 2^31 - 1: one of
  // each instruction class but TRAP, 12 cycles a turn in the long cycle and
  // 19 in the short one with the hardwired unit, 17 and 20 with the
  // microprogrammed one.
  ConstructorKES k;
  k.subdlx = 1;
  k.Codigo(0,
           {
               TipoI(35, 0, 1, 0x2000),  // LW r1, count
               TipoI(35, 0, 5, 0x2004),  // LW r5, 1
               TipoI(35, 0, 4, 0x2008),  // loop: LW r4, value
               TipoR(0x20, 2, 2, 4),     // ADD r2, r2, r4
               TipoI(43, 0, 2, 0x200C),  // SW sum, r2
               TipoR(0x22, 1, 1, 5),     // SUB r1, r1, r5
               TipoI(5, 1, 0, -4),       // BNEZ r1, loop
               17u << 26,                // TRAP
           })
      .Datos(0x2000, {0x7F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 0});
  k.Guarda(programa.ruta);

  // As in the window, every cycle asks whether pending events are due (the
  // event loop itself stands still here).
  BombaMensajes::Instala([] {});
  TPropietarioSinPantalla propietario;
  TSimuSubDLX sim(propietario, nullptr, CreaFicherosConfiguracion);
  sim.Reiniciar();
  sim.CargarPrograma(programa.ruta);
  int64_t ciclos = 0;
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) sim.EjecutarCiclo();
    ciclos += 10000;
    if (Entorno.FMotivoParada != TMotivoParada::Ninguno) state.SkipWithError("the loop stopped");
  }
  state.counters["ciclos/s"] = benchmark::Counter(double(ciclos), benchmark::Counter::kIsRate);
  state.counters["instrucciones"] = double(sim.Instrucciones());
  BombaMensajes::Instala({});
}
BENCHMARK(BM_CicloSubDLX)
    ->ArgNames({"ciclo_largo", "cableada"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
