#pragma once
// The short-cycle configuration with a hardwired control unit ("FicCCCab").
#include "CreaFich.h"

class TCreaFichcccab : public TCreaFich {
public:
  TCreaFichcccab();
  void CalculaPuntos() override;

  TPunto FPuntoPC, FPuntoBR1, FPuntoES, FPuntoBR2, FPuntoALU, FPuntoIR, FPuntoRE, FPuntoCO;
};

// The tables the generator writes, for checks of the drawing.
const TTablasConfiguracion& TablasCCCab();
