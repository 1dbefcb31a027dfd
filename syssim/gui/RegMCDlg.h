#pragma once
// "Controlador de Memoria Cache": the three controller registers with their addresses.
#include <QDialog>

#include "VentanasSistema.h"

class QLabel;
class QPushButton;

class TRegMCDlg : public QDialog {
  Q_OBJECT
public:
  explicit TRegMCDlg(QWidget* padre = nullptr);
  void SetRegIni(uint32_t valor);
  void SetRegFin(uint32_t valor);
  void SetRegCtrl(int8_t valor);
  void Carga(const TDatosRegMC& d);

  QLabel *m_efRegIni, *m_efRegFin, *m_efRegCtrl;
  QLabel *m_efDirRegIni, *m_efDirRegFin, *m_efDirRegCtrl;
  QPushButton *m_btSalir, *m_btAyuda;
};

// "Controlador de Memoria Principal": the state of the block transfers.
class TRegMPDlg : public QDialog {
  Q_OBJECT
public:
  explicit TRegMPDlg(QWidget* padre = nullptr);
  void SetRafagas(int32_t v);
  void SetLatenciaRafaga(int32_t v);
  void SetRafagaActual(int32_t v);
  void SetCiclosRestRafaga(int32_t v);
  void SetLatencia(int32_t v);
  void SetCiclosRestantes(int32_t v);
  // The six read-outs, in their order.
  void Carga(const TDatosRegMP& d);

  QLabel *m_efRafagas, *m_efLatenciaRafaga, *m_efRafagaACtual, *m_efciclosRestRafaga, *m_efLatencia,
      *m_efCiclosRestantes;
  QPushButton *m_btSalir, *m_btAyuda;
};
