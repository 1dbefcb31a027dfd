#pragma once
// The directory-choice dialog shown when the user does not want a missing
// working directory created. Linux has one tree of directories: no drive box.
#include <QDialog>
#include <string>

class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;

class TBuscaDirDlg : public QDialog {
  Q_OBJECT
public:
  // Starts at inicial, or at its nearest existing parent.
  explicit TBuscaDirDlg(QWidget* dueno, const std::string& inicial);
  // The directory chosen in the list (without a final "/", except the root).
  std::string GetDirectorio() const;

  QTreeView* m_dlDirectorio;
  QLabel* m_lbDir;
  QPushButton* m_btOk;
  QPushButton* m_btSalir;
  QPushButton* m_btAyuda;

protected:
  void showEvent(QShowEvent* e) override;

private:
  void MuestraActual();
  void PonDirectorio(const QString& ruta);
  QFileSystemModel* FModelo;
  QString FDirectorio;
  bool FSigue = true;
};

// Makes CompruebaDirectorio ask with TBuscaDirDlg.
void InstalaBuscaDirDlg();
