#pragma once
#include <QDialog>

// The about box: the product's name and the project's credits.
class TAcercaDeDlg : public QDialog {
  Q_OBJECT
public:
  explicit TAcercaDeDlg(QWidget* propietario = nullptr);
};
