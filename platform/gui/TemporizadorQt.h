/*
 * Adapts a QTimer it does not own to ITemporizador; the QTimer must outlive the adapter.
 */
#pragma once
// The delayed-run timer over a QTimer.
#include <QTimer>

#include "Temporizador.h"

class TTemporizadorQt : public ITemporizador {
public:
  explicit TTemporizadorQt(QTimer& timer) : FTimer(timer) {}
  void SetEnabled(bool activo) override {
    // Calling start() on a running QTimer would begin its interval anew, so an active one is left
    // alone.
    if (!activo)
      FTimer.stop();
    else if (!FTimer.isActive())
      FTimer.start();
  }
  bool Enabled() const override { return FTimer.isActive(); }
  void SetInterval(int ms) override { FTimer.setInterval(ms); }
  int Interval() const override { return FTimer.interval(); }

private:
  QTimer& FTimer;
};
