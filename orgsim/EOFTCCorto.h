#pragma once
// The next-state function of the short cycle's hardwired control unit: input 1
// the opcode, input 2 the current state, output 1 the next state. It keeps the
// step and the opcode in Entorno for the animation and marks the end of an
// instruction and of the program.
#include "ElemOrg.h"

class TEOFTCCorto : public TElemOrg {
public:
  using TElemOrg::TElemOrg;
  void Execute() override;
};
