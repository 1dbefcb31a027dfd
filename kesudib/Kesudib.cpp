/*
 * Finds a picture by binary search in a generated table and hands back a pointer to its bytes and
 * their count.
 */
#include "Kesudib.h"

#include <cstring>

#include "TablaDibujos.h"

// The generated table is sorted by name (strcmp order).
extern "C" __attribute__((visibility("default"))) int kesudib_imagen(const char* nombre, const unsigned char** datos,
                                                                     unsigned* tam) {
  if (nombre == nullptr || datos == nullptr || tam == nullptr) return 0;
  std::size_t lo = 0, hi = kesudib::kNumDibujos;
  // A match can only lie in [lo, hi); each miss also drops medio, so the range shrinks until
  // empty.
  while (lo < hi) {
    const std::size_t medio = lo + (hi - lo) / 2;
    const int c = std::strcmp(kesudib::kDibujos[medio].nombre, nombre);
    if (c == 0) {
      *datos = kesudib::kDibujos[medio].datos;
      *tam = kesudib::kDibujos[medio].tam;
      return 1;
    }
    if (c < 0)
      lo = medio + 1;
    else
      hi = medio;
  }
  return 0;
}
