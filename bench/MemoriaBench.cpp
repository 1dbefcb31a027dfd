// Loading a program file into the program memory, and its checked reads.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "FichDLX.h"
#include "MemBlock.h"
#include "Memoria.h"

namespace {
// A program file with one block of the kind spanning n bytes from 0x1000.
std::string Programa(uint8_t tipo, int32_t n) {
  TEscritorBinario e;
  TCabeceraDLX().Escribe(e);
  e.EscribeU32(1);
  e.EscribeCadenaLarga("bench.s");
  e.EscribeBytes(MagiaKES, 4);
  e.EscribeU32(0);
  e.EscribeBytes(MagiaKES, 4);
  e.EscribeU32(1);
  // The end address is exclusive: n = 0x10000 spans 0x1000 to 0x10FFF.
  TMElem b(tipo, 0x1000, 0x1000 + n);
  b.CreaVector();
  // Each step fills four bytes, so n must be a multiple of 4 or the last step would write past the
  // block's end.
  for (int32_t a = 0x1000; a < 0x1000 + n; a += 4) {
    if (tipo == TipoBloque::Codigo)
      b.Palabras()->EscribePalabra(a, static_cast<uint32_t>(a) * 2654435761u);
    else
      for (int k = 0; k < 4; ++k) b.Bytes()->EscribeByte(a + k, static_cast<uint8_t>(a + k));
  }
  TDescriptorBloque{b.FInicio, b.FFin, b.FTipo}.Escribe(e);
  b.FVector->EscribeEnFichero(e);
  e.EscribeBytes(MagiaKES, 4);
  // Kind and size are both in the name, so the 1 MB and 64 KB code programs get separate files.
  std::string ruta = (std::filesystem::temp_directory_path() /
                      ("kesu-bench-" + std::to_string(tipo) + "-" + std::to_string(n) + ".kes"))
                         .string();
  // The stream's destructor flushes and closes the file on return, before the caller loads it.
  std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(e.Bytes().data()), static_cast<std::streamsize>(e.Bytes().size()));
  return ruta;
}

void Carga(benchmark::State& estado, uint8_t tipo) {
  const int32_t n = static_cast<int32_t>(estado.range(0));
  std::string ruta = Programa(tipo, n);
  for (auto _ : estado) {
    // A fresh memory per iteration keeps one load from building on the last; its construction and
    // destruction are timed too.
    TMemoria m;
    if (!m.CargaPrograma(ruta)) estado.SkipWithError("load failed");
    benchmark::DoNotOptimize(m);
  }
  // Counts only the block's n bytes, not the headers around them.
  estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations()) * n);
  std::filesystem::remove(ruta);
}

void BM_CargaDatos(benchmark::State& estado) { Carga(estado, TipoBloque::Datos); }
void BM_CargaCodigo(benchmark::State& estado) { Carga(estado, TipoBloque::Codigo); }
BENCHMARK(BM_CargaDatos)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CargaCodigo)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

void BM_LeeInstruccion(benchmark::State& estado) {
  std::string ruta = Programa(TipoBloque::Codigo, 1 << 16);
  TMemoria m;
  m.CargaPrograma(ruta);
  uint32_t a = 0x1000;
  for (auto _ : estado) {
    benchmark::DoNotOptimize(m.LeeInstruccion(a));
    // The address runs 0x1000, 0x2004, 0x3008 and so on; the mask keeps it word-aligned and at
    // most 0x10FFC, the block's last word.
    a = 0x1000 + ((a + 4) & 0xFFFF);
  }
  std::filesystem::remove(ruta);
}
BENCHMARK(BM_LeeInstruccion);
}  // namespace
