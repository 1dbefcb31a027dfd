#pragma once
// What the tests of every folder share: a fresh temporary folder that goes
// with everything in it, and whole files read and written as bytes.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

inline std::string LeeFichero(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void EscribeFichero(const std::string& ruta, const std::string& texto) {
  std::ofstream(ruta, std::ios::binary | std::ios::trunc) << texto;
}

class CarpetaPrueba {
public:
  explicit CarpetaPrueba(const std::string& prefijo = "kesu") {
    std::string plantilla = (std::filesystem::temp_directory_path() / (prefijo + "_XXXXXX")).string();
    if (!mkdtemp(plantilla.data())) throw std::runtime_error("no temporary folder");
    FRuta = plantilla;
  }
  ~CarpetaPrueba() {
    std::error_code e;
    std::filesystem::remove_all(FRuta, e);
  }
  CarpetaPrueba(const CarpetaPrueba&) = delete;
  CarpetaPrueba& operator=(const CarpetaPrueba&) = delete;

  // Writes the file (bytes as given) and returns its full name.
  std::string Escribe(const std::string& nombre, const std::string& texto) const {
    std::string ruta = (FRuta / nombre).string();
    EscribeFichero(ruta, texto);
    return ruta;
  }
  std::string Lee(const std::string& nombre) const { return LeeFichero((FRuta / nombre).string()); }
  bool Existe(const std::string& nombre) const { return std::filesystem::exists(FRuta / nombre); }
  // The folder's path with a final "/".
  std::string Dir() const { return FRuta.string() + "/"; }
  std::filesystem::path FRuta;
};
