/*
 * Looks pictures up by name through a function found in a shared library, which stays open for as
 * long as the object lives.
 */
#include "Imagenes.h"

#include <dlfcn.h>

namespace {
constexpr const char* kFuncion = "kesudib_imagen";
}

std::unique_ptr<Imagenes> Imagenes::Carga(const std::string& carpeta) {
  // The path must contain a "/": dlopen searches the system's library directories for a bare file
  // name.
  std::string ruta = carpeta.empty() ? "./" : carpeta;
  if (ruta.back() != '/') ruta += '/';
  ruta += kFichero;
  // RTLD_NOW resolves the library's symbols here, so an unresolved one gives nullptr now and not a
  // failure at a later call.
  void* modulo = dlopen(ruta.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (modulo == nullptr) return nullptr;
  auto funcion = reinterpret_cast<Funcion>(dlsym(modulo, kFuncion));
  if (funcion == nullptr) {
    dlclose(modulo);
    return nullptr;
  }
  return std::unique_ptr<Imagenes>(new Imagenes(modulo, funcion));
}

Imagenes::~Imagenes() { dlclose(FModulo); }

bool Imagenes::Busca(const std::string& nombre, const unsigned char** datos, unsigned* tam) const {
  return FFuncion(nombre.c_str(), datos, tam) == 1 && *datos != nullptr;
}

bool Imagenes::Tiene(const std::string& nombre) const {
  const unsigned char* datos = nullptr;
  unsigned tam = 0;
  return Busca(nombre, &datos, &tam);
}

std::string Imagenes::Png(const std::string& nombre) const {
  const unsigned char* datos = nullptr;
  unsigned tam = 0;
  if (!Busca(nombre, &datos, &tam)) return {};
  // Copied with its length, so zero bytes survive and the string remains valid after the library
  // is closed.
  return std::string(reinterpret_cast<const char*>(datos), tam);
}
