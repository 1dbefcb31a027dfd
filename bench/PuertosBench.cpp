// The wire protocol the settling cycle runs on: port writes and reads, and
// one pass of a small chain of elements as a cycle drives it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "EOReg.h"
#include "ElemOrg.h"
#include "Entorno.h"

namespace {
TConfWire Conducido() {
  TConfWire c;
  c.Tipo = uint8_t(TTipoWire::Conducido);
  c.Bits = 32;
  return c;
}

TConfEO Conf(uint8_t tipo, uint8_t entradas, uint8_t salidas, uint8_t controles) {
  TConfEO c;
  c.Tipo = tipo;
  c.Entradas = entradas;
  c.Salidas = salidas;
  c.Controles = controles;
  c.Bits = 32;
  return c;
}
}  // namespace

// One write through an output port and one read through an input port.
static void BM_EscribeYLee(benchmark::State& estado) {
  TSuperficie ventana;
  TWire w(&ventana, true, Conducido());
  TEOCON a(&ventana, Conf(tteConexion, 1, 1, 0));
  a.AddInput(1, &w);
  a.AddOutput(1, &w);
  uint32_t v = 1;
  for (auto _ : estado) {
    a.WriteOutput(1, v);
    v += a.ReadInput(1);
  }
  benchmark::DoNotOptimize(v);
}
BENCHMARK(BM_EscribeYLee);

// A register feeding a chain of shifters and connections back into itself:
// clock edge, emptying the wires and settling, as one datapath cycle does.
static void BM_CicloCadena(benchmark::State& estado) {
  TSuperficie ventana;
  const int n = int(estado.range(0));
  std::vector<std::unique_ptr<TWire>> cables;
  auto cable = [&] {
    cables.push_back(std::make_unique<TWire>(&ventana, true, Conducido()));
    return cables.back().get();
  };
  TConfWire uno;
  uno.Tipo = uint8_t(TTipoWire::Constante);
  uno.Inicial = 1;
  uno.Bits = 1;
  TWire habilita(&ventana, true, uno);
  std::vector<std::unique_ptr<TElemOrg>> elementos;
  auto reg = std::make_unique<TEOReg>(&ventana, Conf(tteRegistro, 1, 1, 1));
  TWire* previo = cable();
  reg->AddOutput(1, previo);
  reg->AddControl(1, &habilita);
  TEOReg* r = reg.get();
  elementos.push_back(std::move(reg));
  for (int i = 0; i < n; ++i) {
    std::unique_ptr<TElemOrg> e;
    if (i % 2)
      e = std::make_unique<TEOSex>(&ventana, Conf(tteMult4, 1, 1, 0));
    else
      e = std::make_unique<TEOCON>(&ventana, Conf(tteConexion, 1, 1, 0));
    e->AddInput(1, previo);
    previo = cable();
    e->AddOutput(1, previo);
    elementos.push_back(std::move(e));
  }
  r->AddInput(1, previo);
  // Evaluate in reverse so that the settling loop needs several passes.
  std::reverse(elementos.begin() + 1, elementos.end());
  for (auto _ : estado) {
    for (auto& e : elementos) e->ClearEjecutado();
    for (auto& e : elementos) e->ClockEdge();
    for (auto& c : cables) c->Vacia();
    do {
      Entorno.FNoListo = 0;
      for (auto& e : elementos)
        if (!e->FEjecutado) e->Execute();
    } while (Entorno.FNoListo);
  }
  estado.SetItemsProcessed(int64_t(estado.iterations()) * (n + 1));
}
BENCHMARK(BM_CicloCadena)->Arg(8)->Arg(32);
