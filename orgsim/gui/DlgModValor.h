#pragma once
// "Modificacion  de Valores": entry of a new 32-bit value, and the component
// that runs it.
#include <QDialog>
#include <string>

#include "ContextosAyuda.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TDlgModValor : public QDialog {
  Q_OBJECT
public:
  static constexpr int ContextoAyuda = TemaAyuda::ModificacionValores;
  explicit TDlgModValor(QWidget* padre = nullptr);

  // "&Ok": a text that converts closes the dialog with it; one that does not
  // says so and keeps the dialog open.
  void Acepta();

  QLabel* m_etNombre;
  QLineEdit* m_edNumBits;
  QLineEdit* m_edValorAnt;
  QLineEdit* m_edValorNue;
  QPushButton* m_btOk;
  QPushButton* m_btSalir;
  QPushButton* m_btAyuda;
  uint32_t FNuevoValor = 0;
};

class TModificaValor {
public:
  uint8_t prNumBits = 32;
  std::string prNombre = "Modificación";
  // On OK the new value and true; otherwise false and the old value.
  bool Execute(uint32_t anterior, uint32_t& nuevo, QWidget* padre = nullptr) const;
};
