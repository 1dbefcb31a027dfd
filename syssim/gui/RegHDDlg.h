#pragma once
// "Controlador de Disco Duro": the controller's registers with their
// addresses and its three countdowns.
#include <QDialog>

#include "TextosDispositivos.h"

class QLabel;
class QLineEdit;

class TRegHDDlg : public QDialog {
  Q_OBJECT
public:
  explicit TRegHDDlg(QWidget* padre = nullptr);
  void Carga(const TDatosRegHDDlg& d);

  QLineEdit *m_efSector, *m_efCilindro, *m_efCabeza, *m_efEstado, *m_efDatos;
  QLabel *m_laSector, *m_laCilindro, *m_laCabeza, *m_laEstado, *m_laDatos;
  QLineEdit *m_efLatencia, *m_efPosicionamiento, *m_efTransferencia;
};
