#pragma once
// What the datapath's combinational elements compute, as plain functions: the
// elements only move values between their ports and these.
#include <cstdint>

// ALU function codes; a microprogram may select any of them, the hardwired
// datapaths only the first four through the ALU control.
enum TFuncionALU : uint32_t {
  faSuma = 0,
  faResta = 1,
  faMenor = 2,
  faMenorSinSigno = 3,
  faY = 4,
  faO = 5,
  faOExclusivo = 6,
  faDesplazaIzquierda = 7,
  faDesplazaDerechaAritmetico = 8,
  faDesplazaDerechaLogico = 9,
  faIgual = 10,
  faDistinto = 11,
  faMenorIgual = 12,
  faMenorIgualSinSigno = 13,
};

// The result of function op on a and b, 32-bit; comparisons give 1 or 0.
// An op outside 0..13 raises EFalloUsuario "Funcion de ALU incorrecta (op)".
uint32_t OperacionALU(uint32_t op, uint32_t a, uint32_t b);

// The ALU function code the control adapter derives from the function field
// and the low opcode bit: loads and stores (bit set) add, as does any
// function other than ADD, SUB, SLT and SLTU.
uint32_t CodigoFuncionALU(uint32_t funcion, uint32_t bitCodigo);

// Bits 15-0 taken as a signed 16-bit number, widened to 32 bits.
inline uint32_t ExtiendeSigno16(uint32_t valor) {
  return static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(valor & 0xFFFFu)));
}
