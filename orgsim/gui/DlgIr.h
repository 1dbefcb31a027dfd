#pragma once
// "Detalles del IR (Instruction Register)": the fields of an instruction word.
#include <QDialog>

#include "ContextosAyuda.h"
#include "VentanasRutaDatos.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TFormatEdit;

class TDlgIr : public QDialog {
  Q_OBJECT
public:
  static constexpr int ContextoAyuda = TemaAyuda::DetallesIR;
  explicit TDlgIr(QWidget* padre = nullptr);

  void SetValor(uint32_t v);
  void SetCO(uint32_t v);
  void SetRs1(uint32_t v);
  void SetRs2(uint32_t v);
  void SetRd(uint32_t v);
  // The low 16 bits taken as signed.
  void SetInmediato(uint32_t v);
  void SetFuncion(uint32_t v);
  void SetInstruccion(const std::string& texto);
  // The type text, and the fields the type has not marked unavailable.
  void SetTipo(int tipo);
  // Everything, in the order the instruction register gives it.
  void Carga(const TDatosIrDlg& datos);

  TFormatEdit* m_feValor;
  TFormatEdit* m_feCO;
  TFormatEdit* m_feRs1;
  TFormatEdit* m_feRs2;
  TFormatEdit* m_feRd;
  TFormatEdit* m_feInme;
  QLabel* m_etInst;
  QLineEdit* m_edTipo;
  QLabel* m_etRs1;
  QLabel* m_etRs2;
  QLabel* m_etRd;
  QLabel* m_etInme;
  QPushButton* m_btSalir;
  QPushButton* m_btAyuda;

private:
  static void NoDisponible(QLabel* etiqueta, TFormatEdit* campo, const char* texto);
};
