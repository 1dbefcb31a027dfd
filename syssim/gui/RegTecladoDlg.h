#pragma once
// "Controlador de teclado": the three registers with their addresses and the
// access latency.
#include <QDialog>

#include "TextosDispositivos.h"

class QLabel;
class QLineEdit;

class TRegTecladoDlg : public QDialog {
  Q_OBJECT
public:
  explicit TRegTecladoDlg(QWidget* padre = nullptr);
  void Carga(const TDatosRegTecladoDlg& d);

  QLineEdit *m_efDatos, *m_efEstado, *m_efControl;
  QLabel *m_laDatos, *m_laEstado, *m_laControl;
  QLineEdit *m_efLatencia, *m_efCiclosRestantes;
};
