#pragma once
// Montador's main window: open sources, assemble them, see the sources and
// the reports on pages, and move the program file to another name. The same
// form drives the batch run, hidden.
#include <QMainWindow>
#include <cstdint>
#include <string>
#include <vector>

#include "ParserDLX.h"

class QAction;
class QTabWidget;

class TParserFrm : public QMainWindow, public IVisorIncidencias {
  Q_OBJECT
public:
  explicit TParserFrm(QWidget* padre = nullptr);

  // Interactive start: sizes and the temporary directory from the settings.
  void WMInicioInteractivo();
  // The batch run: the exit code (0, -2, -1).
  int WMMontajePorLotes(const std::vector<std::string>& argumentos);

  void Abrir();
  void Montar();
  void GuardarComo();
  void AcercaDe();

  // A page at the end: the file's lines, or "vacio" without a name.
  void AnadeFichero(QTabWidget* paginas, const std::string& fichero);
  void BorraFicheros(QTabWidget* paginas);

  // The incidence window, modal; with FVisor set, the list goes there instead.
  void MuestraIncidencias(const std::vector<TLineaIncidencia>& lineas) override;

  std::vector<std::string> FFuentes;
  std::string FSalida;
  int32_t FTamMemoria = 65536;
  int32_t FTamPila = 32768;
  std::string FDirTemporal = "./tmp/";
  bool FMontado = false;
  bool FInformesMostrados = false;
  IVisorIncidencias* FVisor = nullptr;
  // The program's folder, dlxbin/ of the home folder that holds help/.
  std::string FCarpetaPrograma;
  // Set while a batch run assembles: its incidence window stays above every
  // other window (see MuestraIncidencias).
  bool FPorLotes = false;

  QTabWidget* m_pgFicheros;
  QAction* m_itAbrir;
  QAction* m_itGuardar;
  QAction* m_itMontar;
  QAction* m_itSalir;
  QAction* m_itAcercade;

private:
  void Habilita(bool abrir, bool guardar, bool montar);
  // help/ of the home folder, one level above the program's folder.
  std::string DirAyudaPropioMontador() const;
  // The two report pages, replaced by the reports in that directory.
  void CargaInformes(const std::string& directorio);
  int FPrimerInforme = -1;
};
