#pragma once
// The register-bank windows and the instruction-register dialog as MDI
// children and dialogs of the main window. The memory windows are still the
// ones that show nothing.
#include <QPointer>

#include "VentanasRutaDatos.h"

class QMdiArea;

class TVentanasRutaDatosQt : public TVentanasSinPantalla {
public:
  explicit TVentanasRutaDatosQt(QMdiArea* area = nullptr) : FArea(area) {}

  TVentanaInspeccion* BancoRegistros(TSuperficie* propietario, const TDatosVentanaBR& datos) override;
  void DialogoIr(TSuperficie* propietario, const TDatosIrDlg& datos) override;

private:
  QPointer<QMdiArea> FArea;
};
