#pragma once
// The start-up window: only a picture, shown while the program gets ready.
#include <QWidget>

class TInicioFrm : public QWidget {
  Q_OBJECT
public:
  TInicioFrm();

protected:
  void paintEvent(QPaintEvent* evento) override;
};
