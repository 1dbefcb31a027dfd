#pragma once
// The diagram window "Sistema DLXint": the drawn computer on a scrollable
// surface, with the drawing windows' menu "Imprimir" and "¿Qué es esto?".
#include <memory>

#include "DiagramaSistema.h"
#include "FrmOrganiza.h"

class TFrmSistema : public TFrmOrganiza {
  Q_OBJECT
public:
  static constexpr int ContextoAyuda = IDiagramaSistema::ContextoAyuda;

  explicit TFrmSistema(QWidget* propietario = nullptr);
};

// The window for the simulator, as a child of the MDI area when there is one
// (else a window of its own). The simulator owns it; when Qt frees it first,
// the simulator draws on a surface that shows nothing.
std::unique_ptr<IDiagramaSistema> CreaDiagramaSistema(QMdiArea* area, QWidget* propietario = nullptr);
