#pragma once
// "Estadísticas" of a run on the DLXint computer.
#include "InformeDlg.h"

class TEstadisticasSisDlg : public TInformeDlg {
  Q_OBJECT
public:
  explicit TEstadisticasSisDlg(QWidget* padre = nullptr);
};
