/*
 * Builds the system timer's dialog, a single group with the interrupt period and the cycles
 * counted so far. Carga passes two ready-made strings to the setters, which can also be called one
 * at a time.
 */
#include "RegTempSisDlg.h"

#include <QGroupBox>
#include <QLineEdit>

#include "ContextosAyuda.h"
#include "GrupoDialogo.h"
#include "PiezasDialogo.h"

using namespace PiezasDialogo;

TRegTempSisDlg::TRegTempSisDlg(QWidget* padre) : QDialog(padre) {
  setObjectName("RegTempSisDlg");
  m_efFrecuencia = CampoLectura("m_efFrecuencia");
  m_efCiclosTranscurridos = CampoLectura("m_efCiclosTranscurridos");
  // The constructor writes no values of its own, so Carga has to run before the dialog is shown
  // for the fields to mean anything.
  MarcoDialogo(this, "Temporizador del sistema",
               {GrupoDialogo("Estado interno del controlador", {{"Frecuencia IRQ en ciclos ", m_efFrecuencia},
                                                                {"Ciclos transcurridos", m_efCiclosTranscurridos}})},
               TemaAyuda::Temporizador);
}

void TRegTempSisDlg::Carga(const TDatosRegTempSisDlg& d) {
  SetCiclosTranscurridos(d.CiclosTranscurridos);
  SetFrecuencia(d.Frecuencia);
}

void TRegTempSisDlg::SetCiclosTranscurridos(const std::string& ciclos) { m_efCiclosTranscurridos->setText(Q(ciclos)); }

void TRegTempSisDlg::SetFrecuencia(const std::string& frecuencia) { m_efFrecuencia->setText(Q(frecuencia)); }
