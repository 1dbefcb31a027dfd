#pragma once
// The information dialogs of wires, buses and registers, and the service that
// shows them modally over the window of the element.
#include <QDialog>
#include <vector>

#include "DialogosOrg.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TFormatEdit;

// "Descripción de la señal".
class TWireDlg : public QDialog {
  Q_OBJECT
public:
  explicit TWireDlg(QWidget* padre = nullptr);
  void Carga(const TDatosWireDlg& datos);

  QPlainTextEdit* m_etNombre;
  TFormatEdit* m_feValor;
  QLineEdit* m_edAncho;
  QLineEdit* m_edContenido;
  QPushButton* m_btSalir;
  QPushButton* m_btAyuda;
};

// "Descripción del bus".
class TBusDlg : public QDialog {
  Q_OBJECT
public:
  explicit TBusDlg(QWidget* padre = nullptr);
  void Carga(const TDatosBusDlg& datos);
  void SetLineas(const std::vector<TDatosLineaBus>& lineas);
  void MuestraLinea(int i);

  QPlainTextEdit* m_Descripcion;
  QLineEdit* m_efTipo;
  QComboBox* m_cbLineas;
  TFormatEdit* m_feValor;
  QLabel* m_efBits;
  QLabel* m_efBitsDAtos;
  QPushButton* m_btSalir;
  QPushButton* m_btAyuda;

private:
  std::vector<TDatosLineaBus> FLineas;
};

// "Infomación del Registro". Closed with "&Detalles" it gives Detalles.
class TDlgRegistro : public QDialog {
  Q_OBJECT
public:
  enum { Detalles = 2 };
  explicit TDlgRegistro(QWidget* padre = nullptr);
  void Carga(const TDatosRegistroDlg& datos);

  QLabel* m_etNombre;
  QLabel* m_etDesc;
  QLineEdit* m_edOrigen;
  QLineEdit* m_edDestino;
  TFormatEdit* m_feValor;
  QPushButton* m_btOK;
  QPushButton* m_btDetalles;
  QPushButton* BitBtn1;
};

// Makes DialogosOrg() show these dialogs and the statistics dialog.
void InstalaDialogosOrgQt();
