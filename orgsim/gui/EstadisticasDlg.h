#pragma once
// "Estadísticas": the organisation level's report of the last complete run,
// read-only, with "Imprimir".
#include <QDialog>
#include <cstdint>
#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;

class TEstadisticasDlg : public QDialog {
  Q_OBJECT
public:
  explicit TEstadisticasDlg(QWidget* padre = nullptr);
  // Makes the report from N, C and T of the last complete run, Entorno's
  // program name and the instruction table's counters as they are now.
  void Informe(int32_t instrucciones, int32_t ciclos, int32_t milisegundos);
  const std::vector<std::string>& Lineas() const { return FLineas; }

  QPlainTextEdit* m_reDatos;
  QPushButton* m_btOK;
  QPushButton* BitBtn2;  // "Imprimir"
  QPushButton* BitBtn1;  // help

private:
  std::vector<std::string> FLineas;
};
