#pragma once
// What the cache contents window and the cache controller dialog show,
// without their widgets: the tree's texts and pictures for each block, the
// words of the chosen block in each row's format, and the printed block.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "FormatoElemento.h"

class TBloque;
class TListBloques;
class TMemoria;

// The pictures of the tree, by their index in its image list.
enum TImagenCache : uint8_t {
  icLimpioValido,
  icLimpioInvalido,
  icSucioValido,
  icSucioInvalido,
  icRaiz,
  icDirectorio,
  icDatos,
  icPalabra,
  NumImagenesCache
};
extern const std::array<const char*, NumImagenesCache> NombresImagenesCache;
// The row pictures of the grid.
extern const std::array<const char*, 5> NombresDibujosFila;

// A block's picture by its dirty and valid bits.
TImagenCache ImagenBloque(const TBloque& b);
// "Marca= 0x" + the tag, ", cb=" + dirty bit, ", valid=" + valid bit.
std::string TextoDirectorio(const TBloque& b);

// The controller dialog's texts: a register's address, a 32-bit register
// and the control register, sign-extended.
std::string TextoDireccionRegistro(uint32_t direccion);
std::string TextoRegistroCache(uint32_t valor);
std::string TextoRegistroControl(int8_t valor);

class TVistaCache {
public:
  enum : int { ColDibujo, ColDireccion, ColValor, NumColumnas };
  static constexpr int Anchos[NumColumnas] = {16, 87, 73};

  // The blocks shown (none: an empty tree); the chosen block is forgotten.
  void SetBloques(const TListBloques* bloques);
  const TListBloques* Bloques() const { return FBloques; }
  int32_t NumBloques() const;
  int32_t TamBloque() const;
  // One row per word of a block; 32 while there are no blocks.
  int32_t Filas() const;

  std::string TextoRaiz() const;
  static std::string TextoBloque(int32_t i);
  std::string TextoDatos() const;

  // The block of index i shown in the grid (-1: none).
  void EligeBloque(int32_t i);
  int32_t BloqueElegido() const { return FBloqueSel; }
  // No block chosen, or one never missed on: the grid is blank.
  bool EnBlanco() const;
  uint32_t Direccion(int32_t fila) const;
  // The word of the chosen block at the row, 0 with none.
  uint32_t Palabra(int32_t fila) const;
  // The row picture by the word's address and the program's zones.
  std::string DibujoFila(int32_t fila) const;
  std::string TextoDireccion(int32_t fila) const;
  // The row's word in its format: ASCII as its bytes and characters, every
  // other format as the groups of the value.
  std::string FormateaPalabra(int32_t fila, uint32_t valor) const;
  std::vector<std::string> LineasImpresion() const;

  const TMemoria* FMemoria = nullptr;
  int32_t FFilaSel = 0;
  TFormatoElemento FFormatos;

private:
  const TListBloques* FBloques = nullptr;
  int32_t FBloqueSel = -1;
};
