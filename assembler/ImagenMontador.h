#pragma once
// The program image as the assembler builds it. Pass 1 grows one current
// block per zone (code, data, stack) and opens fixed blocks at the addresses
// of section directives; between the passes the blocks are closed, checked,
// placed and given their vectors; pass 2 writes through the zones' location
// counters, starting each zone in its first block and switching blocks as
// pass 1 did.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "MemBlock.h"

// A block that would run into a fixed block.
KESU_EXCEPCION(EMBSobreescritura, Exception);

// Gaps (FHuecos) run from FInicio up to FFin, the first address no longer
// free: the next fixed block's first address, or the memory size.
class TImagenMontador : public TMemBlock {
public:
  TImagenMontador();

  int32_t DireccionActual(uint8_t tipo) const { return FContador[tipo]; }
  // Pass-1 identity of the kind's current block (1-based); 0 when none.
  int32_t MarcaBloqueActual(uint8_t tipo) const;

  // Pass 1.
  void Reserva(uint8_t tipo, int32_t n);
  void SetReubicable(uint8_t tipo, bool reubicable);
  void NuevoBloque(uint8_t tipo, int32_t direccion);
  void CierraBloque(uint8_t tipo);
  // Raises EMBSobreescritura when the address falls inside a fixed block.
  void CompruebaSolapamiento(int32_t direccion) const;

  // Between the passes.
  // Texts of the faults of the fixed blocks: overlaps and ends past the memory size.
  std::vector<std::string> CompruebaBloquesFijos() const;
  void CalculaHuecos();
  // The gap in which n bytes fit at a word boundary, first in gap order; null when none.
  TMElem* BuscaHueco(int32_t n);
  // Code, then data, then stack; by address within a kind.
  void OrdenaPorTipo();
  void CreaVectores();
  // Each zone back in its first block of pass 1, at the block's first address.
  void IniciaSegundaPasada();

  // Pass 2.
  bool SeleccionaBloque(uint8_t tipo, int32_t direccion);
  void Avanza(uint8_t tipo, int32_t n);
  void PonByte(uint8_t tipo, int32_t valor);
  void PonPalabra(uint8_t tipo, int32_t valor);

  int32_t FinZona(uint8_t tipo) const;
  int32_t InicioZona(uint8_t tipo) const;
  int32_t FinCodigo() const { return FinZona(TipoBloque::Codigo); }
  int32_t FinDatos() const { return FinZona(TipoBloque::Datos); }
  int32_t FinPila() const { return FinZona(TipoBloque::Pila); }
  int32_t InicioCodigo() const { return InicioZona(TipoBloque::Codigo); }
  int32_t InicioDatos() const { return InicioZona(TipoBloque::Datos); }
  int32_t InicioPila() const { return InicioZona(TipoBloque::Pila); }

  // Pass-1 identity of a block (1-based); 0 for a block the assembler did not create.
  int32_t MarcaBloque(const TMElem* bloque) const;
  // The pass-1 block with that identity; null when it was freed empty.
  TMElem* BloqueMarcado(int32_t marca) const;

  // The memory report ("memoria.txt"), written in pieces.
  void EscribeInforme(TEscritorBinario& flujo) const;
  std::string TextoInforme() const;
  void Informe(const std::string& fichero) const;

private:
  void Ordena();
  TMElem* Actual(uint8_t tipo) const;
  // Raises EMBSobreescritura when [inicio, fin) meets a fixed block other than propio.
  void CompruebaRango(const TMElem* propio, int64_t inicio, int64_t fin) const;
  std::vector<const TMElem*> BloquesFijos() const;
  // The same blocks, one call each, with no list built (run at every reservation).
  template <typename F>
  void ParaCadaFijo(F&& f) const {
    for (const auto& b : FBloques)
      if (!b->FReubicable) f(static_cast<const TMElem*>(b.get()));
    for (const TMElem* b : FBloqueActual)
      if (b && b->FPendiente && !b->FReubicable) f(b);
  }

  // Pass-1 blocks in creation order; an entry is null once its block was freed.
  std::vector<TMElem*> FCreados;
};
