#pragma once
// The compiler's messages after a failed translation: warnings in blue,
// errors in red, the rest in black.
#include <QDialog>
#include <string>

class QTextEdit;

class TErroresGccDlg : public QDialog {
  Q_OBJECT
public:
  // Shows the lines of fichero; an empty list when it cannot be read.
  TErroresGccDlg(QWidget* propietario, const std::string& fichero);
  QTextEdit* m_ListaErrores;
};
