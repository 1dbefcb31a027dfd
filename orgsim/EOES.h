#pragma once
// The hardwired datapath's sign extender: the instruction register already
// delivers the immediate sign-extended, so it passes input 1 on unchanged.
#include "ElemOrg.h"

class TEOES : public TElemOrg {
public:
  using TElemOrg::TElemOrg;
  void Execute() override {
    if (!Listo(GetInputWire(1))) return;
    WriteOutput(1, ReadInput(1));
    FEjecutado = true;
  }
  TPuertosUsados PuertosUsados() const override { return {1, 1, 0}; }
};
