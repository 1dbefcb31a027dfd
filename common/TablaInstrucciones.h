#pragma once
// The DLX instruction set, shared by the assembler (encoding), the control
// units and CPU (decoding), the disassembler and the statistics (use counters).
#include <array>
#include <cstdint>

struct TInfoInstruccion {
  const char* Mnemonico;      // lower case, at most 15 characters
  uint8_t Formato;            // format class: selects the operands and the disassembly
  uint8_t CodigoOp;           // bits 31-26
  uint8_t Funcion;            // function code, meaningful for opcode 0
  uint8_t SubDLX;             // 1 when the instruction belongs to the SubDLX subset
  uint32_t Contador;          // executions since the last reset
  uint8_t InmediatoConSigno;  // assembler: 1 immediate in -32768..32767, 0 in 0..65535
  uint8_t ClaseEstadistica;   // row of the statistics reports
};

constexpr int NumInstrucciones = 63;

// Lookups take the first match, so the order of the entries matters.
extern std::array<TInfoInstruccion, NumInstrucciones> TablaInstrucciones;

// For opcode 0 the first entry with that function; otherwise the first entry
// with that opcode. Copies the entry; false when none matches.
bool BuscaInstruccion(uint32_t codigoOp, uint32_t funcion, TInfoInstruccion& entrada);
// The same match, counting one more execution of the entry.
bool CuentaInstruccion(uint32_t codigoOp, uint32_t funcion);
void BorraContadoresInstrucciones();
