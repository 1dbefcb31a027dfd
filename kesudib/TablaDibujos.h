#pragma once
// The pictures compiled into the library; the table is written at build time
// by the picture generator.
#include <cstddef>

namespace kesudib {

struct Dibujo {
  const char* nombre;
  const unsigned char* datos;  // PNG bytes
  unsigned tam;
};

extern const Dibujo kDibujos[];
extern const std::size_t kNumDibujos;

}  // namespace kesudib
