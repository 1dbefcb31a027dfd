#include "EstadisticasSisDlg.h"

#include "ContextosAyuda.h"

TEstadisticasSisDlg::TEstadisticasSisDlg(QWidget* padre)
    : TInformeDlg("Estadísticas", TemaAyuda::Estadisticas, TemaAyuda::EstadisticasDLXint, padre) {
  setObjectName("EstadisticasSisDlg");
  // Room for the class counts and the measures without scrolling.
  resize(width(), 560);
}
