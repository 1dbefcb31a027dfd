#pragma once
// The ALU: function control 1 on inputs 1 (A) and 2 (B).
#include "ElemOrg.h"

class TEOALU : public TElemOrg {
public:
  using TElemOrg::TElemOrg;
  // A code outside 0..13 raises EFalloUsuario "Funcion de ALU incorrecta (code)".
  void Execute() override;
  TPuertosUsados PuertosUsados() const override { return {2, 1, 1}; }
  // Its picture's olive background takes the window's colour.
  void DrawBitmap(ILienzo& lienzo) override;
};
