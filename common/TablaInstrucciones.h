#pragma once
// The DLX instruction set, shared by the assembler (encoding), the control
// units and CPU (decoding), the disassembler and the statistics (use counters).
#include <array>
#include <cstdint>

// Format classes: which operands an instruction takes and how it is shown.
namespace FormatoInstruccion {
constexpr uint8_t R = 0;  // register ALU and set instructions
constexpr uint8_t I = 1;  // immediate ALU and set instructions, immediate shifts
constexpr uint8_t Lhi = 2;
constexpr uint8_t RR = 3;  // two registers; no entry has it
constexpr uint8_t Carga = 4;
constexpr uint8_t Almacena = 5;
constexpr uint8_t Trap = 6;
constexpr uint8_t Bifurcacion = 7;  // conditional branches
constexpr uint8_t J = 8;
constexpr uint8_t Jal = 9;
constexpr uint8_t Jr = 10;           // jr, jalr
constexpr uint8_t Ninguno = 11;      // a mnemonic index outside the table
constexpr uint8_t Sistema = 12;      // iret, cli, sti
constexpr uint8_t Desconocido = 13;  // a word that no entry matches
}  // namespace FormatoInstruccion

struct TInfoInstruccion {
  const char* Mnemonico;      // lower case, at most 15 characters
  uint8_t Formato;            // FormatoInstruccion: selects the operands and the disassembly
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
// The same, giving the entry counted; null when none matches.
const TInfoInstruccion* CuentaEntrada(uint32_t codigoOp, uint32_t funcion);
void BorraContadoresInstrucciones();
