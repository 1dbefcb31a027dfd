#pragma once
// "Estadísticas": the organisation level's report of the last complete run.
#include <cstdint>

#include "InformeDlg.h"

class TEstadisticasDlg : public TInformeDlg {
  Q_OBJECT
public:
  explicit TEstadisticasDlg(QWidget* padre = nullptr);
  // Makes the report from N, C and T of the last complete run, Entorno's
  // program name and the instruction table's counters as they are now.
  void Informe(int32_t instrucciones, int32_t ciclos, int32_t milisegundos);
};
