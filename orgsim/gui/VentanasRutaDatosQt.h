#pragma once
// The register-bank and memory windows as MDI children of the main window,
// and the instruction-register dialog.
#include <QPointer>
#include <functional>

#include "VentanasRutaDatos.h"

class QMdiArea;

class TVentanasRutaDatosQt : public TVentanasSinPantalla {
public:
  explicit TVentanasRutaDatosQt(QMdiArea* area = nullptr) : FArea(area) {}

  TVentanaInspeccion* BancoRegistros(TSuperficie* propietario, const TDatosVentanaBR& datos) override;
  TVentanaInspeccion* MemoriaInstrucciones(const TDatosVentanaMI& datos) override;
  TVentanaInspeccion* MemoriaDatos(const TDatosVentanaMD& datos) override;
  void DialogoIr(TSuperficie* propietario, const TDatosIrDlg& datos) override;
  std::unique_ptr<IVentanaRegistrosRutaDatos> RegistrosRutaDatos() override;

private:
  QPointer<QMdiArea> FArea;
};

// Installs the windows of the main window's MDI area (call once it exists);
// "Activar/Desactivar breakpoint" and watch changes call redibuja.
void InstalaVentanasRutaDatosQt(QMdiArea* area, std::function<void()> redibuja = nullptr);
