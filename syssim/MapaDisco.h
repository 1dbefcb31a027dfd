#pragma once
// What the disk map window shows, without its window: the tree of
// cylinders, faces and sectors, and the chosen sector's bytes, 16 a row,
// read into a buffer of the map's own so that a transfer of the controller
// in progress is not disturbed.
#include <cstdint>
#include <string>
#include <vector>

class TDiscoDuro;

class TMapaDisco {
public:
  // The disk and its geometry; nothing read yet.
  void Inicia(TDiscoDuro* disco);

  static std::string TextoRaiz() { return "Disco Duro"; }
  static std::string TextoCilindro(int32_t i);
  static std::string TextoCara(int32_t i);
  static std::string TextoSector(int32_t i);

  int32_t Cilindros() const { return FCilindros; }
  int32_t Caras() const { return FCaras; }
  int32_t Sectores() const { return FSectores; }
  int32_t Filas() const { return FBytesPorSector / 16; }
  static constexpr int32_t kColumnas = 17;

  // Reads the sector; a refused read leaves nothing read and returns the
  // message, else "".
  std::string LeeSector(int32_t cilindro, int32_t cara, int32_t sector);
  bool Leido() const { return FLeido; }
  // Column 0: " 0x" + the row's first byte offset; columns 1 to 16 the bytes;
  // "" before a sector was read.
  std::string TextoCelda(int32_t fila, int32_t columna) const;

private:
  TDiscoDuro* FDisco = nullptr;
  int32_t FCilindros = 0, FCaras = 0, FSectores = 0, FBytesPorSector = 0;
  std::vector<uint8_t> FBuffer;
  bool FLeido = false;
};
