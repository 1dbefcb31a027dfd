#pragma once
// The start-up window: only a picture, shown while the program gets ready.
#include <QIcon>
#include <QWidget>

class TInicioFrm : public QWidget {
  Q_OBJECT
public:
  TInicioFrm();

protected:
  void paintEvent(QPaintEvent* evento) override;
};

// The program's icon, for its windows' title bars.
QIcon IconoKesu();
