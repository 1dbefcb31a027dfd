#pragma once
// The output function of the long cycle's hardwired control unit: outputs 1 to
// 12 the control lines.
#include "EOFuncionesCableadas.h"
#include "FuncionesCLargo.h"

class TEOFSCLargo : public TEOFuncionSalida<&SalidaCLargo, NumLineasCLargo> {
public:
  using TEOFuncionSalida::TEOFuncionSalida;
};
