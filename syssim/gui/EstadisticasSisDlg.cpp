#include "EstadisticasSisDlg.h"

#include "ContextosAyuda.h"

TEstadisticasSisDlg::TEstadisticasSisDlg(QWidget* padre)
    : TInformeDlg("Estadísticas", TemaAyuda::Estadisticas, TemaAyuda::EstadisticasDLXint, padre) {
  setObjectName("EstadisticasSisDlg");
}
