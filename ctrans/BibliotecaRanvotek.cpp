#include "BibliotecaRanvotek.h"

#include <dlfcn.h>

TBibliotecaRanvotek::TBibliotecaRanvotek(const std::string& carpeta) {
  std::string ruta = carpeta;
  if (ruta.empty()) ruta = ".";
  if (ruta.back() != '/') ruta += '/';
  ruta += kNombre;
  // A path with "/": only this file is opened, never one found elsewhere.
  FModulo = dlopen(ruta.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (FModulo) FGcc = reinterpret_cast<FuncionGcc>(dlsym(FModulo, "gcc"));
}

TBibliotecaRanvotek::~TBibliotecaRanvotek() {
  if (FModulo) dlclose(FModulo);
}
