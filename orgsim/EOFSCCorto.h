#pragma once
// The output function of the short cycle's hardwired control unit: inputs the
// state, the opcode and the zero flag; outputs 1 to 16 the control lines (13
// to 16 latch RA, RB, RT and RMD), every one written 0 or 1 in every cycle.
#include <cstdint>

#include "ElemOrg.h"

class TeoFsCCorto : public TElemOrg {
public:
  using TElemOrg::TElemOrg;
  // An opcode a state does not serve raises EFalloUsuario (the user's program).
  void Execute() override;

  // The last values read.
  int32_t FEstado = 0;
  int32_t FCodigo = 0;
  int32_t FCero = 0;

private:
  void EscribeLineas(uint16_t lineas);
};
