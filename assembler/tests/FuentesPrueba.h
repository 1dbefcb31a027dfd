#pragma once
// Sources written into a fresh temporary folder, and a recording incidence
// viewer, for the tests that run the real grammar and driver.
#include <ostream>
#include <string>
#include <vector>

#include "CarpetaPrueba.h"
#include "ParserDLX.h"

class VisorPrueba : public IVisorIncidencias {
public:
  void MuestraIncidencias(const std::vector<TLineaIncidencia>& lineas) override {
    FVeces++;
    FLineas = lineas;
  }
  std::vector<std::string> Textos() const {
    std::vector<std::string> r;
    for (const auto& l : FLineas) r.push_back(l.FTexto);
    return r;
  }
  int FVeces = 0;
  std::vector<TLineaIncidencia> FLineas;
};

inline void PrintTo(const TLineaIncidencia& l, std::ostream* os) {
  *os << '"' << l.FTexto << "\" "
      << (l.FColor == TLineaIncidencia::Color::Rojo   ? "rojo"
          : l.FColor == TLineaIncidencia::Color::Azul ? "azul"
                                                      : "negro");
}
