#pragma once
// "Formato de presentación": the presentations of a value and its grouping.
#include <QDialog>

#include "Formato.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TFormatoDlg : public QDialog {
  Q_OBJECT
public:
  explicit TFormatoDlg(QWidget* padre = nullptr);

  TPresentacionDato prPresentacion() const { return FEstado.FPresentacion; }
  uint8_t prAgrupaBits() const { return FEstado.FAgrupaBits; }
  void SetPresentacion(TPresentacionDato p);
  void SetAgrupaBits(uint8_t g);
  void SetBits(uint8_t n);
  void SetPresenBinario(bool permitido);
  const TEstadoFormato& Estado() const { return FEstado; }

  QRadioButton* m_rbBinario;
  QRadioButton* m_rbHexa;
  QRadioButton* m_rbNatural;
  QRadioButton* m_rbEntero;
  QRadioButton* m_rbASCII;
  QRadioButton* m_rbOctal;
  QLineEdit* m_edLong;
  QGroupBox* m_rbgAgrupabits;
  QRadioButton* m_rbGrupo[3];
  QCheckBox* m_chAjustar;
  QPushButton* m_btOk;
  QPushButton* m_btCancel;
  QPushButton* m_btAyuda;

private:
  void Pulsa(TEstadoFormato::TOpcion opcion);
  // Shows the state in the controls.
  void Refleja();
  TEstadoFormato FEstado;
  bool FReflejando = false;
};

// Runs the format dialog with a caption, a number of bits and the binary option.
class TCambioFormato {
public:
  std::string prCaption = "Cambio de Formato";
  uint8_t prBits = 32;
  bool prPresenBinario = true;
  // On OK gives the chosen presentation and grouping and true. The dialog
  // starts from its own initial choice, not from the caller's.
  bool Execute(TPresentacionDato& presentacion, uint8_t& agrupaBits, QWidget* padre = nullptr) const;
};
