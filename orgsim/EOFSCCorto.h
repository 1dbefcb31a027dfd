#pragma once
// The output function of the short cycle's hardwired control unit: outputs 1 to
// 16 the control lines (13 to 16 latch RA, RB, RT and RMD).
#include "EOFuncionesCableadas.h"
#include "FuncionesCCorto.h"

class TeoFsCCorto : public TEOFuncionSalida<&SalidaCCorto, NumLineasCCorto> {
public:
  using TEOFuncionSalida::TEOFuncionSalida;
};
