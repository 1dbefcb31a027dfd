#pragma once
// The long-cycle configuration with a microprogrammed control unit ("FicCLMpr").
#include "CreaFich.h"

class TCreaFichCLMPR : public TCreaFich {
public:
  TCreaFichCLMPR();
  void CalculaPuntos() override;

  TPunto FPuntoPC, FPuntoBR1, FPuntoES, FPuntoBR2, FPuntoALU, FPuntoIR, FPuntoMPC;
};

// The tables the generator writes, for checks of the drawing.
const TTablasConfiguracion& TablasCLMpr();
