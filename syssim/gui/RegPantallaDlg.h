#pragma once
// "Controlador de pantalla": the screen memory listed in hexadecimal, the
// screen's size and the access latency.
#include <QDialog>

#include "TextosDispositivos.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

class TRegPantallaDlg : public QDialog {
  Q_OBJECT
public:
  explicit TRegPantallaDlg(QWidget* padre = nullptr);
  void Carga(const TDatosRegPantallaDlg& d);

  QPlainTextEdit* m_MemoriaPantalla;
  QLabel* m_efTamayo;
  QLineEdit *m_efLatencia, *m_efCiclosRestantes;
};
