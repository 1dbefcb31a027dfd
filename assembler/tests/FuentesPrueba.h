#pragma once
// Sources written into a fresh temporary folder, and a recording incidence
// viewer, for the tests that run the real grammar and driver.
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "ParserDLX.h"

class CarpetaPrueba {
public:
  CarpetaPrueba() {
    static int cuenta = 0;
    FRuta = std::filesystem::temp_directory_path() /
            ("kesu-montador-" + std::to_string(::getpid()) + "-" + std::to_string(++cuenta));
    std::filesystem::create_directories(FRuta);
  }
  ~CarpetaPrueba() {
    std::error_code e;
    std::filesystem::remove_all(FRuta, e);
  }
  // Writes the file (bytes as given) and returns its full name.
  std::string Escribe(const std::string& nombre, const std::string& texto) const {
    std::string ruta = (FRuta / nombre).string();
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f << texto;
    return ruta;
  }
  std::string Lee(const std::string& nombre) const {
    std::ifstream f(FRuta / nombre, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
  bool Existe(const std::string& nombre) const { return std::filesystem::exists(FRuta / nombre); }
  std::string Dir() const { return FRuta.string() + "/"; }
  std::filesystem::path FRuta;
};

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
  *os << '"' << l.FTexto << "\" " << (l.FColor == TLineaIncidencia::Color::Rojo   ? "rojo"
                                      : l.FColor == TLineaIncidencia::Color::Azul ? "azul"
                                                                                  : "negro");
}
