// Cost of rendering one value, as the views do for every wire label and grid cell.
#include <benchmark/benchmark.h>

#include "Word.h"

static void BM_TextoPorPresentacion(benchmark::State& estado) {
  TWord w;
  w.FPresentacion = static_cast<TPresentacionDato>(estado.range(0));
  w.FAgrupaBits = 8;
  w.FBitsDatos = 16;
  uint32_t v = 0x9E3779B9;
  for (auto _ : estado) {
    w.FValor = v;
    v = v * 1664525u + 1013904223u;
    benchmark::DoNotOptimize(w.GetTexto());
  }
}
BENCHMARK(BM_TextoPorPresentacion)->DenseRange(tpdHexa, tpdSistema);

static void BM_GruposEnteroPorBytes(benchmark::State& estado) {
  TWord w;
  w.FPresentacion = tpdEntero;
  w.FAgrupaBits = 8;
  uint32_t v = 1;
  for (auto _ : estado) {
    w.FValor = v++;
    benchmark::DoNotOptimize(w.GetGrupos());
  }
}
BENCHMARK(BM_GruposEnteroPorBytes);
