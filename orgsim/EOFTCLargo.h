#pragma once
// The next-state function of the long cycle's hardwired control unit.
#include "EOFuncionesCableadas.h"
#include "FuncionesCLargo.h"

class TEOFTCLargo : public TEOFuncionEstado<&TransicionCLargo> {
public:
  using TEOFuncionEstado::TEOFuncionEstado;
};
