#pragma once
// The short-cycle configuration with a microprogrammed control unit ("FicCCMpr").
#include "CreaFich.h"

class TCreaFichccmpr : public TCreaFich {
public:
  TCreaFichccmpr();
  void CalculaPuntos() override;

  TPunto FPuntoPC, FPuntoBR1, FPuntoES, FPuntoBR2, FPuntoALU, FPuntoIR, FPuntoMPC;
};

// The tables the generator writes, for checks of the drawing.
const TTablasConfiguracion& TablasCCMpr();
