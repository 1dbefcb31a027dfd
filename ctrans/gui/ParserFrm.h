#pragma once
// Pasrin's main window: C sources on the left, the assembly the compiler
// made of them on the right, each page control half the window's width.
#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FichIniPasrin.h"

class QAction;
class QTabWidget;
class QWidget;
class TErroresGccDlg;

class TParserFrm : public QMainWindow {
  Q_OBJECT
public:
  // Reads the settings ("KESU.ini"; a missing file is asked about).
  explicit TParserFrm(QWidget* padre = nullptr);
  ~TParserFrm() override;

  void Nuevo();
  void Traducir();
  void AcercaDe();

  // The chosen C sources, in the dialog's order.
  std::vector<std::string> FFuentes;
  // The auxiliary-executables directory, ending in "/".
  std::string FDirEjecutables;
  // Where the compiler library is looked for: Pasrin's own folder.
  std::string FCarpetaPrograma;
  // Shows the error window (modal by default; tests look at it instead).
  std::function<void(TErroresGccDlg&)> FMuestraErrores;

  QWidget* m_PanelFuente;
  QWidget* m_PanelSalida;
  QTabWidget* m_pgEntrada;
  QTabWidget* m_pgSalida;
  QAction* m_itNuevo;
  QAction* m_itTraducir;
  QAction* m_itSalir;
  QAction* m_itAcercaDe;

protected:
  void closeEvent(QCloseEvent* e) override;

private:
  void Habilita(bool traducir);
  std::unique_ptr<pasrin::TFichIni> FFichIni;
};
