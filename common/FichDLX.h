#pragma once
// The reader of the loadable program file (".kes"): header, source list,
// symbol section, memory section and trailer, all little-endian. The writer
// lives in the assembler and uses the same record helpers.
#include <cstdint>
#include <string>
#include <vector>

#include "Excepcion.h"
#include "FlujoBinario.h"

class TTablaSimbolos;
class TMemBlock;

KESU_EXCEPCION(EDLXNotFound, Exception);
KESU_EXCEPCION(EDLXNotValid, Exception);
KESU_EXCEPCION(EDLXNotCompatible, Exception);
KESU_EXCEPCION(EDLXCorrupt, Exception);

// The 16-byte file header.
struct TCabeceraDLX {
  static constexpr size_t kTamano = 16;
  static constexpr uint8_t kVersionActual = 1;
  bool FMagiaValida = true;  // bytes 0-3 hold the magic (when read)
  uint8_t FVersion = kVersionActual;
  uint32_t FEntrada = 0;
  uint8_t FSubDLX = 0;  // the program uses only the SubDLX subset
  uint8_t FPila = 0;    // the program placed a stack zone of its own

  static TCabeceraDLX DeBytes(const uint8_t* cabecera);
  // Writes the header; the bytes no field covers are written as 0.
  void Escribe(TEscritorBinario& flujo) const;
};

class TFichDLX {
public:
  // Header and source list (names are appended to fuentes).
  void LeeCabecera(const std::string& nombre, uint8_t& version, uint32_t& entrada, uint8_t& subdlx, uint8_t& pila,
                   std::vector<std::string>& fuentes);
  // The whole file into the source list, symbol table and image.
  void Lee(const std::string& nombre, uint32_t& entrada, uint8_t& subdlx, uint8_t& pila,
           std::vector<std::string>& fuentes, TTablaSimbolos& simbolos, TMemBlock& imagen);
  // The source list at the stream's position: a u32 count, then per name a
  // u32 length and its Latin-1 characters. A count or length the stream
  // cannot hold raises EReadError before anything is allocated.
  static void LeeFuentes(TLectorBinario& flujo, std::vector<std::string>& fuentes);
};
