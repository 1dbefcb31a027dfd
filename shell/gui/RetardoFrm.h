#pragma once
// The delay window of a delayed run: a track bar from 0 to 2 seconds in
// quarters of a second. Closing it only hides it.
#include <QWidget>

#include "ContextosAyuda.h"

class QSlider;

class TRetardoFrm : public QWidget {
  Q_OBJECT
public:
  static constexpr int ContextoAyuda = TemaAyuda::Retardo;

  explicit TRetardoFrm(QWidget* propietario);
  // Milliseconds between two cycles.
  int Retardo() const { return FRetardo; }

  QSlider* m_tbRetardo;

protected:
  void closeEvent(QCloseEvent* evento) override;

private:
  int FRetardo = 1000;
};
