#pragma once
// The multiplexer of the datapath and of the control unit: control 1 chooses
// which input (value + 1) goes to output 1.
#include <algorithm>

#include "ElemOrg.h"

class TEOMux : public TElemOrg {
public:
  using TElemOrg::TElemOrg;
  // Only the chosen input must be ready; every input and the control are
  // emptied when it runs. A channel outside 1..inputs raises EFalloInterno.
  void Execute() override;
  // With no input every channel is outside.
  TPuertosUsados PuertosUsados() const override { return {std::max<uint8_t>(FNumEntradas, 1), 1, 1}; }
};
