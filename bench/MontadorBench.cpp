// Cost of assembling a generated source, both passes, program file and
// reports included. Reported as source lines per second; the sizes show
// whether the cost grows linearly with the source.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>

#include "ParserDLX.h"

namespace {

// A program of n lines: a data section at a fixed address with words, bytes
// and halves, then code with labels, loads of the first data labels, stores
// and jumps back (branch targets must lie below 64 KB). It assembles
// without incidences.
std::string Genera(int64_t n) {
  std::string t;
  t.reserve(static_cast<size_t>(n) * 24);
  const int64_t datos = n / 5, codigo = n - datos - 5;
  t += "; programa generado\n\t.data 0x100\n";
  for (int64_t i = 0; i < datos; ++i) {
    if (i % 2 == 0)
      t += "d" + std::to_string(i / 2) + ":\t.word " + std::to_string(i) + ", 0x1F, -3\n";
    else if (i % 4 == 1)
      t += "\t.byte 1, 2, 3, 4\n";
    else
      t += "\t.half 7, 8\t; dos medias palabras\n";
  }
  t += "\t.text\n_main:\tadd r1, r0, r0\n";
  for (int64_t i = 0; i < codigo; ++i) {
    switch (i % 8) {
      case 0: t += "e" + std::to_string(i) + ":\tlw r2, d" + std::to_string((i / 8) % 1000) + "\n"; break;
      case 1: t += "\tadd r3, r2, r1\n"; break;
      case 2: t += "\tsub r4, r3, r2\t; resta\n"; break;
      case 3: t += "\taddi r5, r4, #(4*3+1)\n"; break;
      case 4: t += "\tsw 8(r5), r4\n"; break;
      case 5: t += "\tslt r6, r4, r5\n"; break;
      case 6: t += "\tj e" + std::to_string(i - 6) + "\n"; break;
      default: t += "\tsltu r7, r6, r1\n"; break;
    }
  }
  t += "\ttrap 0\n";
  return t;
}

class ContadorVisor : public IVisorIncidencias {
public:
  void MuestraIncidencias(const std::vector<TLineaIncidencia>& l) override { FLineas = l.size(); }
  size_t FLineas = 0;
};

void BM_MontaFuente(benchmark::State& estado) {
  const int64_t lineas = estado.range(0);
  auto dir = std::filesystem::temp_directory_path() / ("kesu-bench-montador-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string fuente = (dir / "generado.s").string();
  std::ofstream(fuente, std::ios::binary) << Genera(lineas);
  ContadorVisor visor;
  for (auto _ : estado) {
    bool bien = EjecutaParser(visor, dir.string(), {fuente}, (dir / "generado.kes").string(), 16 * 1024 * 1024, 32768);
    if (!bien || visor.FLineas > 0) estado.SkipWithError("el fuente generado no se monta limpio");
  }
  estado.counters["lineas/s"] =
      benchmark::Counter(static_cast<double>(lineas), benchmark::Counter::kIsIterationInvariantRate);
  estado.SetComplexityN(lineas);
  std::filesystem::remove_all(dir);
}
// Wall time: writing the program file and the reports is part of the cost.
BENCHMARK(BM_MontaFuente)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Complexity();

// The scanner alone over the same source, once: its share of the whole.
class SoloEscaner : public TParserLexer {
protected:
  void ReportaError(const std::string&) override {}
  void ErrorGrave(const std::string& texto) override { throw EParserSyntax(texto); }
};

void BM_EscaneaFuente(benchmark::State& estado) {
  const int64_t lineas = estado.range(0);
  const std::string texto = Genera(lineas);
  for (auto _ : estado) {
    SoloEscaner e;
    e.IniciaFuente(std::make_unique<std::istringstream>(texto));
    int tokens = 0;
    while (e.yylex() != 0) ++tokens;
    benchmark::DoNotOptimize(tokens);
  }
  estado.counters["lineas/s"] =
      benchmark::Counter(static_cast<double>(lineas), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_EscaneaFuente)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// Peak memory of assembling one large ".space" (its program file and its
// memory report, four text bytes per byte, included): it must not grow with
// the zone. Each assembly runs in a child process, whose peak the kernel
// reports on its own.
void BM_PicoMemoriaSpace(benchmark::State& estado) {
  const int64_t megas = estado.range(0);
  auto dir = std::filesystem::temp_directory_path() / ("kesu-bench-space-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string fuente = (dir / "space.s").string();
  std::ofstream(fuente, std::ios::binary)
      << "\t.data\nzona:\t.space " << megas * 1024 * 1024 << "\n\t.text\n_main:\tlw r1, zona\n\ttrap 0\n";
  long picoKB = 0;
  for (auto _ : estado) {
    const pid_t hijo = ::fork();
    if (hijo == 0) {
      ContadorVisor visor;
      const bool bien = EjecutaParser(visor, dir.string(), {fuente}, (dir / "space.kes").string(), 2147483647, 32768);
      ::_exit(bien ? 0 : 1);
    }
    int estadoHijo = 0;
    struct rusage uso {};
    ::wait4(hijo, &estadoHijo, 0, &uso);
    if (!WIFEXITED(estadoHijo) || WEXITSTATUS(estadoHijo) != 0) estado.SkipWithError("el fuente no se monta");
    picoKB = std::max(picoKB, uso.ru_maxrss);
  }
  estado.counters["pico_MB"] = static_cast<double>(picoKB) / 1024.0;
  estado.counters["informe_MB"] =
      static_cast<double>(std::filesystem::file_size(dir / "memoria.txt")) / (1024.0 * 1024.0);
  estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations()) * megas * 1024 * 1024);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PicoMemoriaSpace)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
