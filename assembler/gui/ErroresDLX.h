#pragma once
// The incidence window: every error in red, every warning in blue.
#include <QDialog>
#include <vector>

#include "ParserDLX.h"

class QTextEdit;

class TErroresDLX : public QDialog {
  Q_OBJECT
public:
  explicit TErroresDLX(QWidget* propietario = nullptr);
  void Llena(const std::vector<TLineaIncidencia>& lineas);
  QTextEdit* m_ListaErrores;
};
