#pragma once
// The next-state function of the short cycle's hardwired control unit.
#include "EOFuncionesCableadas.h"
#include "FuncionesCCorto.h"

class TEOFTCCorto : public TEOFuncionEstado<&TransicionCCorto> {
public:
  using TEOFuncionEstado::TEOFuncionEstado;
};
