#pragma once
// What a run leaves after every cycle, for the differential tests that hold a
// fast path to its general one: the same program run both ways must leave
// every slot alike after every cycle, and the same texts at its end.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Entorno.h"

// The slots of one cycle in a fixed order; the name of each slot once.
struct TEstado {
  bool conNombres;
  std::vector<uint32_t> valores;
  std::vector<std::string> nombres;
  template <class Nombre>
  void Pon(uint32_t v, Nombre&& nombre) {
    valores.push_back(v);
    if (conNombres) nombres.push_back(nombre());
  }
};

struct TRecorrido {
  std::vector<std::vector<uint32_t>> ciclos;
  std::vector<std::string> nombres;
  std::vector<std::string> final;

  // Runs cycles until a stop (or the limit), taking estado(conNombres) after each.
  template <class Ciclo, class Estado>
  void Recorre(Ciclo&& ciclo, Estado&& estado, size_t limite) {
    do {
      ciclo();
      TEstado e = estado(nombres.empty());
      ciclos.push_back(std::move(e.valores));
      if (nombres.empty()) nombres = std::move(e.nombres);
    } while (Entorno.FMotivoParada == TMotivoParada::Ninguno && ciclos.size() < limite);
  }
};

// Slot 0 of each cycle is the stop reason: the fast run must end the program.
inline void ComparaRecorridos(const TRecorrido& rapido, const TRecorrido& general) {
  EXPECT_EQ(rapido.ciclos.back()[0], uint32_t(TMotivoParada::FinPrograma));
  ASSERT_EQ(rapido.ciclos.size(), general.ciclos.size());
  for (size_t c = 0; c < rapido.ciclos.size(); ++c) {
    const auto& a = rapido.ciclos[c];
    const auto& b = general.ciclos[c];
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "ciclo " << c + 1 << ": " << rapido.nombres[i];
  }
  EXPECT_EQ(rapido.final, general.final);
}
