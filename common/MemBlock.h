#pragma once
// The program image: blocks of code, data or stack, each a contiguous address
// range with its contents in a bounded vector. This side reads the image from
// a program file and serves lookups and bulk copies; the assembler builds it
// through the public fields (current blocks, counters, gaps).
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Entorno.h"
#include "Excepcion.h"
#include "FlujoBinario.h"
#include "Vector.h"

KESU_EXCEPCION(EMBFichNoValido, Exception);
KESU_EXCEPCION(EMAddrViolation, Exception);

namespace TipoBloque {
constexpr uint8_t Codigo = 0;
constexpr uint8_t Datos = 1;
constexpr uint8_t Pila = 2;
constexpr uint8_t Hueco = 3;  // free gap, assembler only
}  // namespace TipoBloque

class TMElem {
public:
  TMElem(uint8_t tipo, int32_t inicio, int32_t fin);
  // A word vector for code, a byte vector for data and stack, over
  // [FInicio..FFin]; none for a gap.
  void CreaVector();
  // The contents vector of the block's kind; null when there is none.
  TVectorBytes* Bytes() const;
  TVectorMemoriaEnteros* Palabras() const;
  // One past the block's last byte.
  int64_t FinBytes() const { return int64_t{FFin} + (FFinIncluido ? 1 : 0); }
  // The byte at address a (code: the byte of the word holding a, most
  // significant first); 0 without a vector.
  uint8_t LeeByteEn(int32_t a) const;
  void EscribeByteEn(int32_t a, uint8_t b);

  int32_t FInicio;
  // One past the last byte; the last byte itself when FFinIncluido is set.
  int32_t FFin;
  uint8_t FTipo;
  std::unique_ptr<TVector> FVector;
  Flag FPendiente = 1;
  Flag FReubicable = 1;
  // Set for blocks made by CreaBloqueDatos, whose FFin is their last byte.
  Flag FFinIncluido = 0;
};

// The 12-byte block descriptor that precedes each block's vector in a file.
struct TDescriptorBloque {
  static constexpr size_t kTamano = 12;
  int32_t FInicio = 0;
  int32_t FFin = 0;
  uint8_t FTipo = 0;

  static TDescriptorBloque Lee(TLectorBinario& flujo);
  void Escribe(TEscritorBinario& flujo) const;
};

class TMemBlock {
public:
  TMemBlock();
  ~TMemBlock();
  TMemBlock(const TMemBlock&) = delete;
  TMemBlock& operator=(const TMemBlock&) = delete;

  // The memory section at the stream's position. A section that disagrees
  // with itself or with the file raises EMBFichNoValido; a short file, the
  // stream's EReadError.
  void LeeDeFichero(TLectorBinario& flujo);

  TMElem* GetBloque(int32_t i) const;
  int32_t GetNumBloques() const { return static_cast<int32_t>(FBloques.size()); }
  // The block that holds a (FInicio <= a <= FFin); where one block ends
  // exactly where the next begins, the next one. None when no block does.
  TMElem* BuscaBloque(int32_t a) const;
  // The block BuscaBloque gives for every address of a .. a+n-1 when that is
  // one block for them all; null otherwise (or for addresses beyond int32).
  TMElem* BuscaBloqueDeRango(int32_t a, int32_t n) const;
  // As BuscaBloque with FInicio rounded down to the cache block size; -1 when none.
  int32_t IndiceBloque(int32_t a) const;
  // n bytes of the image from address a into bytes[0 .. n-1] (gaps give 0).
  void LeeBloque(int32_t a, int32_t n, TVectorBytes& bytes) const;
  // bytes[0 .. n-1] into the image from address a; gaps are passed over.
  void EscribeBloque(int32_t a, int32_t n, const TVectorBytes& bytes);
  // A data block over [a .. a+n-1] from bytes indexed by address, unless an
  // existing block overlaps that range.
  void CreaBloqueDatos(int32_t a, int32_t n, const TVectorBytes& bytes);

  // Appends a block to the list and sorts the list by first address.
  void AnadeBloque(std::unique_ptr<TMElem> bloque);
  void OrdenaPorDireccion();

  // Sorted by first address; owned.
  std::vector<std::unique_ptr<TMElem>> FBloques;
  std::vector<std::unique_ptr<TMElem>> FHuecos;
  int32_t FTamMemoria = 255;
  // The assembler's current block per kind. A pending one (FPendiente set) is
  // not in FBloques and is owned by the image; once it joins FBloques the
  // list owns it and FPendiente is cleared.
  std::array<TMElem*, 3> FBloqueActual{};
  std::array<int32_t, 3> FContador{};

private:
  template <class Contiene>
  int32_t Busca(int32_t a, Contiene contiene) const;
};
