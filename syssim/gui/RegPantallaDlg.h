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
  // The controller's state, in the order the controller gives it.
  void Carga(const TDatosRegPantallaDlg& d);
  void SetLatencia(const std::string& latencia);
  void SetTamano(const std::string& tamano);
  void LlenaMemoria(const std::vector<std::string>& lineas);
  void SetCiclosRestantes(const std::string& ciclos);

  QPlainTextEdit* m_MemoriaPantalla;
  QLabel* m_efTamayo;
  QLineEdit *m_efLatencia, *m_efCiclosRestantes;
};
