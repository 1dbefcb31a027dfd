#pragma once
// "Temporizador del sistema": the interrupt period and the cycles counted.
#include <QDialog>

#include "TextosDispositivos.h"

class QLineEdit;

class TRegTempSisDlg : public QDialog {
  Q_OBJECT
public:
  explicit TRegTempSisDlg(QWidget* padre = nullptr);
  void Carga(const TDatosRegTempSisDlg& d);
  void SetCiclosTranscurridos(const std::string& ciclos);
  void SetFrecuencia(const std::string& frecuencia);

  QLineEdit *m_efFrecuencia, *m_efCiclosTranscurridos;
};
