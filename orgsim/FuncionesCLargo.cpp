/*
 * Gives the next state and the control lines of one cycle without storing anything, so the caller
 * carries Siguiente into the next call. Arithmetic instructions and branches take two cycles,
 * loads and stores three, and on these paths the PC is written in the last one.
 */
#include "FuncionesCLargo.h"

#include <string>

#include "Excepciones.h"

namespace {
[[noreturn]] void EstadoErroneo(int32_t estado) {
  throw EFalloInterno("Estado UC erroneo (" + std::to_string(estado) + ")");
}
}  // namespace

TTransicionCLargo TransicionCLargo(int32_t estado, int32_t codop) {
  switch (estado) {
    case 0: return {1, false, false};
    case 1:
      // The next state of a TRAP is never latched: the run ends in this cycle.
      if (codop == CodOpTRAP) return {0, false, true};
      if (codop == CodOpLW || codop == CodOpSW) return {2, false, false};
      return {0, true, false};
    case 2: return {0, true, false};
    default: EstadoErroneo(estado);
  }
}

TSalidaCLargo SalidaCLargo(int32_t estado, int32_t codop, int32_t cero) {
  // The declared return type lets the switches end in a return statement although the lambda only
  // throws.
  auto codigoErroneo = [&]() -> TSalidaCLargo {
    throw EFalloUsuario("Estado UC (" + std::to_string(estado) + ") con C.O. erroneo (" + std::to_string(codop) + ")");
  };
  switch (estado) {
    case 0: return {LineaMIrd | LineaIRwr, false};
    case 1:
      switch (codop) {
        case CodOpR: return {LineaBRwr | LineaPCwr, false};
        case CodOpBEQZ:
          // Taken, the lines are 0x100 + 8 = 0x108.
          if (cero == 1) return {LineaPCwr | LineaSUMPCMUX, true};
          return {LineaPCwr, false};
        case CodOpBNEZ:
          if (cero == 0) return {LineaPCwr | LineaSUMPCMUX, true};
          return {LineaPCwr, false};
        // Loads and stores leave the PC alone here, because they complete in state 2.
        case CodOpLW: return {LineaALUMUX | LineaDMARwr, false};
        case CodOpSW: return {LineaALUMUX | LineaDMARwr | LineaMDRwr, false};
        default: return codigoErroneo();
      }
    case 2:
      switch (codop) {
        // Memory read and register write share this cycle: 0x400 + 4 + 0x10 + 2 + 0x100 = 0x516.
        case CodOpLW: return {LineaMDrd | LineaBRMUX | LineaBRwr | LineaDIRMUX | LineaPCwr, false};
        case CodOpSW: return {LineaMDwr | LineaPCwr, false};
        default: return codigoErroneo();
      }
    default: EstadoErroneo(estado);
  }
}
