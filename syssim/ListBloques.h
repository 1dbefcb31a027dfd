#pragma once
// The blocks of the direct-mapped cache and the split of an address into
// tag, index and offset for its geometry.
#include <cstdint>
#include <vector>

#include "Bloque.h"

struct TGeometriaCache {
  int32_t BitsEtiqueta = 0;
  int32_t BitsIndice = 0;
  int32_t BitsDesplazamiento = 0;
  int32_t TamanoBruto = 0;  // bytes: data plus tag, valid and dirty bits per block
};

// Block sizes 4..128 give 2..7 offset bits, 32..1024 blocks 5..10 index bits.
// A size or count off its list leaves its bits as given in geometria; the tag
// bits and the raw size are computed from what stands there.
void CalculaGeometriaCache(int32_t tamBloque, int32_t numBloques, TGeometriaCache& geometria);
// Whether a block size and a block count are on their lists.
bool TamBloqueValido(int32_t tamBloque);
bool NumBloquesValido(int32_t numBloques);

class TListBloques {
public:
  TListBloques(int32_t tamBloque, int32_t numBloques);

  // Makes block i current and returns it; an index outside the list keeps the current one.
  TBloque* SeleccionaBloque(int32_t i) {
    if (i >= 0 && i < FNumBloques) {
      FIndiceActual = i;
      FBloqueActual = &FBloques[size_t(i)];
    }
    return FBloqueActual;
  }
  int32_t NumBloques() const { return FNumBloques; }
  int32_t TamBloque() const { return FTamBloque; }
  const TBloque& Bloque(int32_t i) const { return FBloques[size_t(i)]; }

  bool GetSucio(int32_t i) { return Sel(i).FSucio; }
  void SetSucio(int32_t i, bool v) { Sel(i).FSucio = v; }
  bool GetValido(int32_t i) { return Sel(i).FValido; }
  void SetValido(int32_t i, bool v) { Sel(i).FValido = v; }
  uint32_t GetEtiqueta(int32_t i) { return Sel(i).FEtiqueta; }
  void SetEtiqueta(int32_t i, uint32_t v) { Sel(i).FEtiqueta = v; }
  void SetDirBase(int32_t i, int32_t direccion) { Sel(i).FDirBase = direccion; }

  // Most significant byte first, from the offset rounded down to the size.
  uint32_t LeePalabra(int32_t i, int32_t desplazamiento) {
    const uint8_t* d = &Sel(i).FDatos[size_t(desplazamiento & ~3 & FMascaraDesplazamiento)];
    return uint32_t(d[0]) << 24 | uint32_t(d[1]) << 16 | uint32_t(d[2]) << 8 | d[3];
  }
  void EscribePalabra(int32_t i, int32_t desplazamiento, uint32_t valor) {
    uint8_t* d = &Sel(i).FDatos[size_t(desplazamiento & ~3 & FMascaraDesplazamiento)];
    d[0] = uint8_t(valor >> 24);
    d[1] = uint8_t(valor >> 16);
    d[2] = uint8_t(valor >> 8);
    d[3] = uint8_t(valor);
  }
  uint16_t LeeMediaPalabra(int32_t i, int32_t desplazamiento) {
    const uint8_t* d = &Sel(i).FDatos[size_t(desplazamiento & ~1 & FMascaraDesplazamiento)];
    return uint16_t(d[0] << 8 | d[1]);
  }
  void EscribeMediaPalabra(int32_t i, int32_t desplazamiento, uint16_t valor) {
    uint8_t* d = &Sel(i).FDatos[size_t(desplazamiento & ~1 & FMascaraDesplazamiento)];
    d[0] = uint8_t(valor >> 8);
    d[1] = uint8_t(valor);
  }
  uint8_t LeeByte(int32_t i, int32_t desplazamiento) {
    return Sel(i).FDatos[size_t(desplazamiento & FMascaraDesplazamiento)];
  }
  void EscribeByte(int32_t i, int32_t desplazamiento, uint8_t valor) {
    Sel(i).FDatos[size_t(desplazamiento & FMascaraDesplazamiento)] = valor;
  }

  void DescomponeDireccion(uint32_t direccion, uint32_t& etiqueta, int32_t& indice, int32_t& desplazamiento) const {
    desplazamiento = int32_t(direccion & uint32_t(FMascaraDesplazamiento));
    indice = int32_t((direccion >> FBitsDesplazamiento) & uint32_t(FMascaraIndice));
    etiqueta = uint32_t(uint64_t(direccion) >> (FBitsDesplazamiento + FBitsIndice)) & FMascaraEtiqueta;
  }
  uint32_t ComponeDireccion(uint32_t etiqueta, int32_t indice) const {
    return uint32_t(uint64_t(etiqueta) << (FBitsDesplazamiento + FBitsIndice)) | uint32_t(indice)
                                                                                     << FBitsDesplazamiento;
  }

  int32_t FBitsDesplazamiento, FBitsEtiqueta, FBitsIndice;
  int32_t FTamBloque, FNumBloques;
  int32_t FIndiceActual = -1;

private:
  TBloque& Sel(int32_t i) { return *SeleccionaBloque(i); }

  std::vector<TBloque> FBloques;
  TBloque* FBloqueActual = nullptr;
  int32_t FMascaraDesplazamiento, FMascaraIndice;
  uint32_t FMascaraEtiqueta;
};
