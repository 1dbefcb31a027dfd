/*
 * Reads binary files back as fixed-size records, picks little-endian fields out of them, and gives
 * a test its own directory under /tmp. The fixture points the global Entorno at that directory in
 * SetUp, so code that builds its paths from FDirDatos and the fixture's own file helpers meet in
 * the same place. TearDown deletes the directory and resets Entorno again, so no path leaks into
 * the next test.
 */
#pragma once
// Test helpers: a scratch data directory and a field reader for record files.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Entorno.h"

using Registro = std::vector<uint8_t>;

// tam must be above zero, or the loop would not advance. A partial record at the end is dropped:
// 25 bytes with tam 10 give two records.
inline std::vector<Registro> LeeRegistros(const std::string& fichero, size_t tam) {
  std::ifstream f(fichero, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::vector<Registro> registros;
  for (size_t i = 0; i + tam <= bytes.size(); i += tam)
    registros.emplace_back(bytes.begin() + i, bytes.begin() + i + tam);
  return registros;
}

inline uint8_t U8(const Registro& r, size_t o) { return r.at(o); }
// Low byte first: 0x34 then 0x12 gives 0x1234. at() throws when the field runs past the record.
inline uint16_t U16(const Registro& r, size_t o) { return static_cast<uint16_t>(r.at(o) | r.at(o + 1) << 8); }
inline int32_t I32(const Registro& r, size_t o) {
  // Each byte is widened before its shift, as a high byte shifted by 24 could overflow a signed
  // int.
  return static_cast<int32_t>(uint32_t(r.at(o)) | uint32_t(r.at(o + 1)) << 8 | uint32_t(r.at(o + 2)) << 16 |
                              uint32_t(r.at(o + 3)) << 24);
}
// The Latin-1 bytes of a length-prefixed string field.
inline std::string Cadena(const Registro& r, size_t o) {
  return std::string(r.begin() + o + 1, r.begin() + o + 1 + r.at(o));
}

// Entorno reset, with an empty data directory of its own and the base names set.
class DirectorioDatos : public ::testing::Test {
protected:
  void SetUp() override {
    ReiniciaEntorno();
    // mkdtemp writes the final name over the X's, so this has to be a writable array.
    char plantilla[] = "/tmp/kesu_configs_XXXXXX";
    ASSERT_NE(mkdtemp(plantilla), nullptr);
    FDir = plantilla;
    // Ruta joins by plain concatenation and needs this final "/".
    Entorno.FDirDatos = FDir + "/";
    Entorno.FFicCCCab = "FicCCCab";
    Entorno.FFicCCMpr = "FicCCMpr";
    Entorno.FFicCLCab = "FicCLCab";
    Entorno.FFicCLMpr = "FicCLMpr";
  }
  void TearDown() override {
    std::filesystem::remove_all(FDir);
    ReiniciaEntorno();
  }
  std::string Ruta(const std::string& nombre) const { return Entorno.FDirDatos + nombre; }
  uintmax_t Tam(const std::string& nombre) const { return std::filesystem::file_size(Ruta(nombre)); }
  void Escribe(const std::string& nombre, const std::string& contenido) const {
    std::ofstream(Ruta(nombre), std::ios::binary) << contenido;
  }
  std::string Lee(const std::string& nombre) const {
    std::ifstream f(Ruta(nombre), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  }

  std::string FDir;
};
