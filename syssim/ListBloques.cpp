/*
 * Derives the cache geometry from block size and count, and builds the blocks and the masks that
 * split an address.
 */
#include "ListBloques.h"

namespace {
// The position of n in 1 << base .. 1 << (base + 5), or -1.
int32_t Log2EnLista(int32_t n, int32_t base) {
  // The result is the exponent itself: 16 with base 2 gives 4.
  for (int32_t b = base; b <= base + 5; ++b)
    if (n == (1 << b)) return b;
  return -1;
}
}  // namespace

bool TamBloqueValido(int32_t tamBloque) { return Log2EnLista(tamBloque, 2) >= 0; }
bool NumBloquesValido(int32_t numBloques) { return Log2EnLista(numBloques, 5) >= 0; }

void CalculaGeometriaCache(int32_t tamBloque, int32_t numBloques, TGeometriaCache& g) {
  if (int32_t b = Log2EnLista(tamBloque, 2); b >= 0) g.BitsDesplazamiento = b;
  if (int32_t b = Log2EnLista(numBloques, 5); b >= 0) g.BitsIndice = b;
  g.BitsEtiqueta = 32 - g.BitsDesplazamiento - g.BitsIndice;
  // The +7 rounds tag, valid and dirty bits up to whole bytes: 128 blocks of 16 bytes have 32 - 4
  // - 7 = 21 tag bits, so (16 + 3) * 128 = 2432.
  g.TamanoBruto = (tamBloque + (g.BitsEtiqueta + 2 + 7) / 8) * numBloques;
}

TListBloques::TListBloques(int32_t tamBloque, int32_t numBloques) : FTamBloque(tamBloque), FNumBloques(numBloques) {
  TGeometriaCache g;
  CalculaGeometriaCache(tamBloque, numBloques, g);
  FBitsDesplazamiento = g.BitsDesplazamiento;
  FBitsIndice = g.BitsIndice;
  FBitsEtiqueta = g.BitsEtiqueta;
  FMascaraDesplazamiento = (1 << FBitsDesplazamiento) - 1;
  FMascaraIndice = (1 << FBitsIndice) - 1;
  // Shifting a 32-bit 1 by 32 is undefined, hence the separate case.
  FMascaraEtiqueta = FBitsEtiqueta >= 32 ? 0xFFFFFFFFu : (1u << FBitsEtiqueta) - 1;
  FBloques.reserve(size_t(numBloques));
  for (int32_t i = 0; i < numBloques; ++i) FBloques.emplace_back(tamBloque);
}
