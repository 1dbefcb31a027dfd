#pragma once
// The about box of the suite's programs: the program's name, what it does
// and the project's credits.
#include <QDialog>

class TAcercaDeDlg : public QDialog {
  Q_OBJECT
public:
  TAcercaDeDlg(QWidget* propietario, const QString& producto, const QString& descripcion);
};
