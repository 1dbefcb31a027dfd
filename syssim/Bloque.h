#pragma once
// One block of the cache: its data, tag and valid and dirty bits.
#include <cstdint>
#include <vector>

#include "Entorno.h"

class TBloque {
public:
  // Clean, invalid, tag -1, every byte 0, base -1.
  explicit TBloque(int32_t tamano) : FDatos(size_t(tamano), 0) {}

  Flag FSucio = 0;
  Flag FValido = 0;
  uint32_t FEtiqueta = 0xFFFFFFFFu;
  // The block's bytes, offsets 0 .. size - 1.
  std::vector<uint8_t> FDatos;
  // First address of the memory block held; -1 until the block is first missed on.
  int32_t FDirBase = -1;
};
