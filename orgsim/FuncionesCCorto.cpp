/*
 * Computes one cycle of the control unit from the arguments alone, so the caller holds the state
 * and passes Siguiente back in. Arithmetic instructions and stores take states 0 to 3, loads add
 * state 4, and branches end in state 1. The PC is written only in the cycle that completes an
 * instruction, so the two switches must be changed together.
 */
#include "FuncionesCCorto.h"

#include <string>

#include "Excepciones.h"

namespace {
[[noreturn]] void EstadoErroneo(int32_t estado) {
  throw EFalloInterno("Estado UC erroneo (" + std::to_string(estado) + ")");
}

[[noreturn]] void CodigoErroneo(int32_t estado, int32_t codop) {
  throw EFalloUsuario("Estado UC (" + std::to_string(estado) + ") con C.O. erroneo (" + std::to_string(codop) + ")");
}

// The branch writes the PC in any case; taken, the adder adds the offset.
TSalidaCCorto Salto(bool tomado) {
  if (tomado) return {uint16_t(LineaPCwr | LineaSUMPCMUX), true};
  return {LineaPCwr, false};
}
}  // namespace

TTransicionCCorto TransicionCCorto(int32_t estado, int32_t codop) {
  switch (estado) {
    case 0: return {1, false, false};
    case 1:
      if (codop == CodOpBEQZ || codop == CodOpBNEZ) return {0, true, false};
      // The next state of a TRAP is never latched: the run ends in this cycle.
      if (codop == CodOpTRAP) return {0, false, true};
      return {2, false, false};
    case 2: return {3, false, false};
    case 3:
      // A load only latches the word read in this state, so its register write waits for state 4.
      if (codop == CodOpLW) return {4, false, false};
      return {0, true, false};
    case 4: return {0, true, false};
    default: EstadoErroneo(estado);
  }
}

TSalidaCCorto SalidaCCorto(int32_t estado, int32_t codop, int32_t cero) {
  switch (estado) {
    case 0: return {uint16_t(LineaMIrd | LineaIRwr), false};
    case 1:
      switch (codop) {
        case CodOpLW:
        case CodOpSW: return {uint16_t(LineaRAwr | LineaRBwr | LineaALUMUX), false};
        case CodOpR: return {uint16_t(LineaRAwr | LineaRBwr), false};
        // The flag is compared exactly: a value other than 0 or 1 leaves both kinds of branch not
        // taken.
        case CodOpBEQZ: return Salto(cero == 1);
        case CodOpBNEZ: return Salto(cero == 0);
        // TRAP lands here too: it has a transition but no output row.
        default: CodigoErroneo(estado, codop);
      }
    case 2:
      switch (codop) {
        case CodOpR: return {LineaRTwr, false};
        case CodOpLW: return {LineaDMARwr, false};
        case CodOpSW: return {uint16_t(LineaDMARwr | LineaMDRwr), false};
        default: CodigoErroneo(estado, codop);
      }
    case 3:
      switch (codop) {
        case CodOpR: return {uint16_t(LineaBRwr | LineaPCwr), false};
        case CodOpLW: return {uint16_t(LineaMDrd | LineaRMDwr), false};
        case CodOpSW: return {uint16_t(LineaMDwr | LineaPCwr), false};
        default: CodigoErroneo(estado, codop);
      }
    case 4:
      // The lines add up to 4 + 2 + 0x10 + 0x100 = 0x116.
      if (codop == CodOpLW) return {uint16_t(LineaBRMUX | LineaDIRMUX | LineaBRwr | LineaPCwr), false};
      // This call does not return, so control cannot run on into the default case.
      CodigoErroneo(estado, codop);
    default: EstadoErroneo(estado);
  }
}
