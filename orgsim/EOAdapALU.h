#pragma once
// The ALU control adapter: the ALU function code from the function field
// (input 1) and the low opcode bit (input 2).
#include "CalculoALU.h"
#include "ElemOrg.h"

class TEOAdapALU : public TElemOrg {
public:
  using TElemOrg::TElemOrg;
  void Execute() override {
    if (!Listo(GetInputWire(1)) || !Listo(GetInputWire(2))) return;
    const uint32_t funcion = ReadInput(1);
    const uint32_t bit = ReadInput(2);
    WriteOutput(1, CodigoFuncionALU(funcion, bit));
    FEjecutado = true;
  }
  TPuertosUsados PuertosUsados() const override { return {2, 1, 0}; }
};
