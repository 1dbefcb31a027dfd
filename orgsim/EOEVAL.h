#pragma once
// The zero evaluator: 1 when input 1 is 0, else 0.
#include "ElemOrg.h"

class TEOEVAL : public TElemOrg {
public:
  using TElemOrg::TElemOrg;
  void Execute() override {
    if (!Listo(GetInputWire(1))) return;
    WriteOutput(1, ReadInput(1) == 0 ? 1 : 0);
    FEjecutado = true;
  }
  TPuertosUsados PuertosUsados() const override { return {1, 1, 0}; }
};
