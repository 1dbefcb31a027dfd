#pragma once
// The main window as the owner of a simulator's run windows: the state window
// is a tool window of the main window, the source window an MDI child.
#include <QPointer>

#include "PropietarioSimulador.h"

class QMdiArea;
class QWidget;

class TPropietarioMdi : public IPropietarioSimulador {
public:
  // Either may be null: without an MDI area the source window is a window of its own.
  TPropietarioMdi(QWidget* principal, QMdiArea* area);

  std::unique_ptr<IEstadoEjecucion> CreaEstadoEjecucion() override;
  std::unique_ptr<IVentanaFuente> CreaVentanaFuente() override;

  QWidget* Principal() const { return FPrincipal; }
  QMdiArea* Area() const { return FArea; }

private:
  QPointer<QWidget> FPrincipal;
  QPointer<QMdiArea> FArea;
};
