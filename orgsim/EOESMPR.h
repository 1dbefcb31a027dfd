#pragma once
// The extender of the microprogrammed datapath: its mode comes from the
// micro-instruction. The instruction register delivers the immediate already
// sign-extended.
#include <string>

#include "ElemOrg.h"
#include "Excepciones.h"

class TEOESMPR : public TElemOrg {
public:
  using TElemOrg::TElemOrg;
  TPuertosUsados PuertosUsados() const override { return {1, 1, 1}; }
  void Execute() override {
    TWire* control = GetControlWire(1);
    if (!Listo(GetInputWire(1)) || !Listo(control)) return;
    uint32_t modo;
    control->Read(modo);
    uint32_t v;
    switch (modo) {
      case 0: v = ReadInput(1) & 0x0000FFFFu; break;  // the 16-bit immediate without sign
      case 1: v = ReadInput(1); break;
      case 3: v = ReadInput(1) | 0xFFFF0000u; break;  // upper half set to ones
      default: throw EFalloUsuario("Control de Extensor incorrectto (" + std::to_string(int32_t(modo)) + ")");
    }
    control->Vacia();
    WriteOutput(1, v);
    FEjecutado = true;
  }
};
