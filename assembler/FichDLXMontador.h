#pragma once
// The writing side of the loadable program file: header, source list, symbol
// section, memory section and trailer, little-endian, every byte written (the
// bytes no field covers are 0, so the same sources give the same file).
#include <cstdint>
#include <string>
#include <vector>

#include "FichDLX.h"
#include "FlujoBinario.h"

class TTablaSimbolos;
class TMemBlock;

class TFichDLXMontador : public TFichDLX {
public:
  // Creates or replaces the file; EInOutError when it cannot be written.
  static void Escribe(const std::string& nombre, int32_t entrada, uint8_t subdlx, uint8_t pila,
                      const std::vector<std::string>& fuentes, const TTablaSimbolos& simbolos, const TMemBlock& imagen);
  // The file into the writer.
  static void Escribe(TEscritorBinario& flujo, int32_t entrada, uint8_t subdlx, uint8_t pila,
                      const std::vector<std::string>& fuentes, const TTablaSimbolos& simbolos, const TMemBlock& imagen);
  // The whole file as bytes.
  static std::vector<uint8_t> Bytes(int32_t entrada, uint8_t subdlx, uint8_t pila,
                                    const std::vector<std::string>& fuentes, const TTablaSimbolos& simbolos,
                                    const TMemBlock& imagen);
  // A u32 count, then per name a u32 length and its characters.
  static void EscribeFuentes(TEscritorBinario& flujo, const std::vector<std::string>& fuentes);
  // Magic, count, one 84-byte record per symbol, bucket by bucket.
  static void EscribeSimbolos(TEscritorBinario& flujo, const TTablaSimbolos& simbolos);
  // Magic, count, then per block of the list its descriptor and vector block.
  static void EscribeMemoria(TEscritorBinario& flujo, const TMemBlock& imagen);
};
