#include "CalculoALU.h"

#include <string>

#include "Excepciones.h"

namespace {

// The shift the ALU has always done: a logical shift by (b mod 32), then, for
// b positive as a signed number, b rounds of or-ing in a mask that starts at
// a's sign bit and moves right. For b in 0..31 this is the usual arithmetic
// shift; past 31 a negative a fills with ones, and a negative b fills nothing.
uint32_t DesplazaDerechaAritmetico(uint32_t a, uint32_t b) {
  uint32_t r = a >> (b & 31u);
  int32_t rondas = static_cast<int32_t>(b);
  uint32_t mascara = a & 0x80000000u;
  // After 32 rounds the mask is empty: further rounds change nothing.
  for (int32_t i = 0; i < rondas && i < 32; ++i) {
    r |= mascara;
    mascara >>= 1;
  }
  return r;
}

}  // namespace

uint32_t OperacionALU(uint32_t op, uint32_t a, uint32_t b) {
  const int32_t sa = static_cast<int32_t>(a);
  const int32_t sb = static_cast<int32_t>(b);
  switch (op) {
    case faSuma: return a + b;
    case faResta: return a - b;
    case faMenor: return sa < sb;
    case faMenorSinSigno: return a < b;
    case faY: return a & b;
    case faO: return a | b;
    case faOExclusivo: return a ^ b;
    case faDesplazaIzquierda: return a << (b & 31u);
    case faDesplazaDerechaAritmetico: return DesplazaDerechaAritmetico(a, b);
    case faDesplazaDerechaLogico: return a >> (b & 31u);
    case faIgual: return a == b;
    case faDistinto: return a != b;
    case faMenorIgual: return sa <= sb;
    case faMenorIgualSinSigno: return a <= b;
    default: throw EFalloUsuario("Funcion de ALU incorrecta (" + std::to_string(static_cast<int32_t>(op)) + ")");
  }
}

uint32_t CodigoFuncionALU(uint32_t funcion, uint32_t bitCodigo) {
  if (bitCodigo == 1) return faSuma;
  switch (funcion) {
    case 0x20: return faSuma;           // ADD
    case 0x22: return faResta;          // SUB
    case 0x2A: return faMenor;          // SLT
    case 0x12: return faMenorSinSigno;  // SLTU
    default: return faSuma;
  }
}
