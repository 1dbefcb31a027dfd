#pragma once
// The hardwired control unit of the long cycle as plain functions: the next
// state and the twelve control lines from the state, the opcode and the zero
// flag. State 0 fetches, 1 executes (and completes all but loads and stores),
// 2 does the memory access of loads and stores.
#include <cstdint>

// Opcodes the unit knows.
enum : int32_t { CodOpR = 0, CodOpBEQZ = 4, CodOpBNEZ = 5, CodOpTRAP = 17, CodOpLW = 35, CodOpSW = 43 };

struct TTransicionCLargo {
  int32_t Siguiente = 0;
  bool Completada = false;  // the instruction ends in this cycle
  bool Fin = false;         // TRAP: the program ends in this cycle
};

// Any opcode other than TRAP, LW and SW takes one step in state 1 (the output
// function refuses the unknown ones). A state outside 0..2 raises
// EFalloInterno "Estado UC erroneo (n)".
TTransicionCLargo TransicionCLargo(int32_t estado, int32_t codop);

// Control line k (1..12) is bit k - 1.
enum : uint16_t {
  LineaALUMUX = 1u << 0,
  LineaDIRMUX = 1u << 1,
  LineaBRMUX = 1u << 2,
  LineaSUMPCMUX = 1u << 3,
  LineaBRwr = 1u << 4,
  LineaMDRwr = 1u << 5,
  LineaDMARwr = 1u << 6,
  LineaIRwr = 1u << 7,
  LineaPCwr = 1u << 8,
  LineaMDwr = 1u << 9,
  LineaMDrd = 1u << 10,
  LineaMIrd = 1u << 11,
};
constexpr int NumLineasCLargo = 12;

struct TSalidaCLargo {
  uint16_t Lineas = 0;
  bool SaltoTomado = false;
};

// An opcode outside the subset is a fault of the user's program:
// EFalloUsuario "Estado UC (1) con C.O. erroneo (n)" (or "(2)" for state 2).
// A state outside 0..2 raises EFalloInterno "Estado UC erroneo (n)".
TSalidaCLargo SalidaCLargo(int32_t estado, int32_t codop, int32_t cero);
