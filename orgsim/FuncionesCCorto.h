#pragma once
// The hardwired control unit of the short cycle as plain functions: the next
// state and the sixteen control lines from the state, the opcode and the zero
// flag. State 0 fetches, 1 reads the registers into RA and RB (and completes
// branches), 2 computes, 3 writes back arithmetic results or accesses memory,
// 4 writes back loads.
#include <cstdint>

#include "FuncionesCLargo.h"

struct TTransicionCCorto {
  int32_t Siguiente = 0;
  bool Completada = false;  // the instruction ends in this cycle
  bool Fin = false;         // TRAP: the program ends in this cycle
};

// Any opcode outside the subset runs on through states 2 and 3 here (the
// output function refuses it in state 1). A state outside 0..4 raises
// EFalloInterno "Estado UC erroneo (n)".
TTransicionCCorto TransicionCCorto(int32_t estado, int32_t codop);

// Lines 1 to 12 are those of the long cycle; 13 to 16 latch the stage registers.
constexpr uint16_t LineaRAwr = 1u << 12;
constexpr uint16_t LineaRBwr = 1u << 13;
constexpr uint16_t LineaRTwr = 1u << 14;
constexpr uint16_t LineaRMDwr = 1u << 15;
constexpr int NumLineasCCorto = 16;

struct TSalidaCCorto {
  uint16_t Lineas = 0;
  bool SaltoTomado = false;
};

// An opcode outside what a state serves is a fault of the user's program:
// EFalloUsuario "Estado UC (s) con C.O. erroneo (n)". A state outside 0..4
// raises EFalloInterno "Estado UC erroneo (n)".
TSalidaCCorto SalidaCCorto(int32_t estado, int32_t codop, int32_t cero);
