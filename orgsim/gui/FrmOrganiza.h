#pragma once
// The organisation window: the drawn SubDLX datapath and control unit on a
// scrollable drawing surface, with its menu "Imprimir" and "¿Qué es esto?".
#include <QWidget>
#include <memory>

#include "VentanaOrganizacion.h"

class QMdiArea;
class QScrollArea;
class TSuperficieQt;

class TFrmOrganiza : public QWidget {
  Q_OBJECT
public:
  static constexpr int ContextoAyuda = IVentanaOrganizacion::ContextoAyuda;

  explicit TFrmOrganiza(QWidget* propietario = nullptr);

  TSuperficieQt* Superficie() const { return FSuperficie; }
  // The window's own menu at a screen point.
  void MuestraMenu(int32_t x, int32_t y);
  // The print dialog, then the drawing once per copy.
  void Imprime();
  // The surface as large as the drawing, the window as large as both within
  // limite (an empty size: no limit).
  void AjustaAlDibujo(QSize limite);

protected:
  // Closing only minimises it: it lives as long as the simulator.
  void closeEvent(QCloseEvent* evento) override;

private:
  QScrollArea* FDesplazamiento;
  TSuperficieQt* FSuperficie;
};

// The window for the simulator, as a child of the MDI area when there is one
// (else a window of its own). The simulator owns it; when Qt frees it first,
// the simulator draws on a surface that shows nothing.
std::unique_ptr<IVentanaOrganizacion> CreaVentanaOrganizacion(QMdiArea* area, QWidget* propietario = nullptr);
