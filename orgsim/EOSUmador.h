#pragma once
// The adder: input 1 + input 2, modulo 2^32. Also the micro-address
// incrementer of the microprogrammed control unit.
#include "ElemOrg.h"

class TEOSUmador : public TElemOrg {
public:
  using TElemOrg::TElemOrg;
  void Execute() override;
  TPuertosUsados PuertosUsados() const override { return {2, 1, 0}; }
  // Its picture's olive background takes the window's colour.
  void DrawBitmap(ILienzo& lienzo) override;
};
