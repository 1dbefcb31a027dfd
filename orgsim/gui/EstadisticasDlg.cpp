/*
 * Turns a run's counts and time into report lines and centres the window on its screen.
 */
#include "EstadisticasDlg.h"

#include <QScreen>

#include "ContextosAyuda.h"
#include "Entorno.h"
#include "InformeEstadisticas.h"
#include "TablaInstrucciones.h"

TEstadisticasDlg::TEstadisticasDlg(QWidget* padre)
    : TInformeDlg("Estadísticas", TemaAyuda::Estadisticas, TemaAyuda::Estadisticas, padre) {
  setObjectName("EstadisticasDlg");
}

void TEstadisticasDlg::Informe(int32_t instrucciones, int32_t ciclos, int32_t milisegundos) {
  SetLineas(InformeEstadisticas(Entorno.FNombrePrograma, instrucciones, ciclos, milisegundos, TablaInstrucciones));
  // rect().center() is half the window's size, so a 400 by 300 window starts about 200 left of and
  // 150 above the centre.
  if (QScreen* pantalla = screen()) move(pantalla->availableGeometry().center() - rect().center());
}
