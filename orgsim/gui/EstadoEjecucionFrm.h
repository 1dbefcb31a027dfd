#pragma once
// The execution-state window: a small tool window, on top of the main window,
// with the cycles, instructions and PC of the run.
#include <QWidget>

#include "ContextosAyuda.h"

class QLabel;

class TEstadoEjecucionFrm : public QWidget {
  Q_OBJECT
public:
  static constexpr int ContextoAyuda = TemaAyuda::EstadoEjecucion;

  explicit TEstadoEjecucionFrm(QWidget* propietario);

  void SetCiclo(int32_t n);
  void SetInstruccion(int32_t n);
  void SetPC(uint32_t v);

  QLabel* m_lbCiclo;
  QLabel* m_lbInstruccion;
  QLabel* m_lbPC;
};
