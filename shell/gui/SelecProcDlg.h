#pragma once
// The processor a program is simulated on: DLXint, or SubDLX with its control
// unit (hardwired or microprogrammed, with an optional microprogram file) and
// its cycle.
#include <QDialog>
#include <string>

#include "ContextosAyuda.h"
#include "Entorno.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TSelecProcDlg : public QDialog {
  Q_OBJECT
public:
  static constexpr int ContextoAyuda = TemaAyuda::SeleccionProcesador;

  explicit TSelecProcDlg(QWidget* propietario);

  // The program uses only the SubDLX subset.
  void SetSubDLX(Flag subdlx);
  // The program has a stack zone: only DLXint can run it.
  void SetPila(Flag pila);

  Flag DLXint() const;
  Flag CicloLargo() const;
  Flag Cableada() const;
  Flag UsaMicrocodigo() const;
  std::string FicheroMicrocodigo() const;

  // OK: refuses an enabled microprogram edit that is empty or names no file.
  void accept() override;

  QCheckBox* m_cbDLXint;
  QRadioButton* m_rbCableada;
  QRadioButton* m_rbMicroprogramada;
  QLineEdit* m_efMicroprograma;
  QPushButton* m_pbMicroprograma;
  QRadioButton* m_rbCicloCorto;
  QRadioButton* m_rbCicloLargo;
  QPushButton* m_pbOk;

private:
  void Inicializa();
  void Habilita();
  void Examina();

  Flag FSubDLX = 0;
  Flag FPila = 0;
};
