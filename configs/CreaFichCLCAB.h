#pragma once
// The long-cycle configuration with a hardwired control unit ("FicCLCab").
#include "CreaFich.h"

class TCreaFichCLCAB : public TCreaFich {
public:
  TCreaFichCLCAB();
  void CalculaPuntos() override;

  TPunto FPuntoPC, FPuntoBR1, FPuntoES, FPuntoBR2, FPuntoALU, FPuntoIR, FPuntoRE, FPuntoCO;
};

// The tables the generator writes, for checks of the drawing.
const TTablasConfiguracion& TablasCLCab();
