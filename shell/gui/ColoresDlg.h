#pragma once
// The colours of the wires, the buses, the value labels and the drawing
// window, each chosen in the colour dialog.
#include <QDialog>
#include <array>

#include "Colores.h"
#include "ContextosAyuda.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

class TColoresDlg : public QDialog {
  Q_OBJECT
public:
  static constexpr int ContextoAyuda = TemaAyuda::Colores;

  explicit TColoresDlg(QWidget* propietario);

  // The rows from Entorno; the first group is titled "Buses" on the system level.
  void Rellena(const TEntorno& entorno);
  const TColoresSesion& Colores() const { return FColores; }
  QColor ColorMuestra(TFilaColor fila) const;

  QGroupBox *m_gbControl, *m_gbDatos, *m_gbOtros;
  std::array<QLineEdit*, static_cast<size_t>(TFilaColor::Cuenta)> FMuestras;
  std::array<QPushButton*, static_cast<size_t>(TFilaColor::Cuenta)> FBuscar;
  QPushButton *m_pbOk, *m_pbSalir, *m_pbAyuda;

private:
  void PonColor(size_t fila, TColor color);
  TColoresSesion FColores{};
};
