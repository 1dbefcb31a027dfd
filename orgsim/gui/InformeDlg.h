#pragma once
// The report dialogs of the statistics: a read-only page of the report's
// lines on silver, no wrapping, and on the right OK, "Imprimir" (the print
// dialog, then the lines with the banner) and the help button.
#include <QDialog>
#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;

class TInformeDlg : public QDialog {
  Q_OBJECT
public:
  // contexto: the window's help (F1); contextoBoton: the help button's.
  TInformeDlg(const char* titulo, int contexto, int contextoBoton, QWidget* padre = nullptr);
  // The page holds the lines, one a text line, and the window is wide enough for them.
  void SetLineas(const std::vector<std::string>& lineas);
  const std::vector<std::string>& Lineas() const { return FLineas; }
  void Imprime();

  QPlainTextEdit* m_reDatos;
  QPushButton* m_btOK;
  QPushButton* BitBtn2;  // "Imprimir"
  QPushButton* BitBtn1;  // help

private:
  std::vector<std::string> FLineas;
};
