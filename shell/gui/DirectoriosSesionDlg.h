#pragma once
// The five working directories of the session, each with a "Buscar" that
// opens the directory-choice dialog.
#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "ContextosAyuda.h"
#include "Directorios.h"

class QLineEdit;
class QPushButton;

class TDirectoriosSesionDlg : public QDialog {
  Q_OBJECT
public:
  static constexpr int ContextoAyuda = TemaAyuda::Directorios;

  explicit TDirectoriosSesionDlg(QWidget* propietario);

  void Rellena(const TDirectoriosSesion& directorios);
  TDirectoriosSesion Textos() const;

  // "&Ok": a wrong row keeps the dialog open with the focus on it; otherwise
  // the directories replace those of Entorno.
  void accept() override;

  // How "Buscar" asks for a directory (tests answer it): the chosen one, or
  // empty when cancelled. By default TBuscaDirDlg.
  std::function<std::string(QWidget* dueno, const std::string& inicial)> FEligeDirectorio;

  QLineEdit *m_efDirectorioTemporal, *m_efDirectorioDatos, *m_efDirectorioAyuda, *m_efMicroCodigo,
      *m_efDirectorioEjecuAux;
  std::array<QPushButton*, 5> FBuscar;
  QPushButton *m_pbOk, *m_pbSalir, *m_pbAyuda;

private:
  std::array<QLineEdit*, 5> Filas() const;
};
