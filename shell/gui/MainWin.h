#pragma once
// The simulator's main window: the MDI frame of every inspection window, the
// menus and the "Control KESU" tool bar, the settings, the recent files and
// the one simulator of the loaded program.
#include <QMainWindow>
#include <QMdiArea>
#include <QTimer>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ContextosAyuda.h"
#include "ControlEjecucion.h"
#include "PropietarioMdi.h"
#include "Simulador.h"
#include "TemporizadorQt.h"

class Imagenes;
class QAction;
class QDialog;
class QLabel;
class QMenu;
class QToolBar;
class TFichIni;
class TListaMenuItems;
class TRetardoFrm;
class TSelecProcDlg;

class TMainWin : public QMainWindow, private IVistaEjecucion {
  Q_OBJECT
public:
  static constexpr int ContextoAyuda = TemaAyuda::VentanaPrincipal;
  static constexpr int ContextoAyudaBarra = TemaAyuda::BarraHerramientas;

  // carpetaImagenes: where the picture library lives (the program's folder).
  explicit TMainWin(std::string carpetaImagenes);
  ~TMainWin() override;

  // The start of the session: pictures, settings, directories, configurations,
  // state 0. A missing picture library ends the program after its message.
  void FormCreate();
  // Assembles the source with the assembler and loads the result.
  void CargaFuente(const std::string& fuente);
  void CargaEjecutable(const std::string& fichero);
  // The end of the session, exactly once: the settings are handed back (when
  // they were read completely), the save question asked, the program told to end.
  void FinSesion();
  // The handler of every exception that reaches an entry point.
  void TrataExcepcion(std::exception_ptr excepcion);
  // The memory windows ask for every view of the simulator to be redrawn.
  void Redibuja();
  void MuestraEstado(const std::string& texto) override;
  // The command line (without the program's name): exactly one ".s" or
  // ".kes" file is loaded before any input is handled; any other single
  // argument is refused and false says the program must end.
  bool CargaLineaOrdenes(const std::vector<std::string>& argumentos);

  TControlEjecucion<TSimulador>& Control() { return FControl; }
  TSimulador* Simulador() const { return FControl.Actual(); }
  TListaMenuItems& Recientes() const { return *FRecientes; }
  TRetardoFrm* VentanaRetardo() const { return FRetardo; }
  QMdiArea* Area() const { return m_mdiArea; }
  QString TextoEstado() const;
  bool SesionTerminada() const { return FSesionTerminada; }

  // How the processor dialog is shown (tests answer it without a person):
  // true for OK.
  std::function<bool(TSelecProcDlg&)> FMuestraSelecProc;
  // How the dialogs of "&Configuración" and the about box are shown: true for OK.
  std::function<bool(QDialog&)> FMuestraDialogo;
  // Creates the simulator of the chosen model (null: the model is not available).
  std::function<std::unique_ptr<TSimulador>(IPropietarioSimulador&, const std::vector<std::string>*, bool dlxint)>
      FCreaSimulador;

  // Menu items; each tool button shares its item's action.
  QAction *m_miCargaPrograma, *m_miCargarKES, *m_miSalir;
  QAction *m_miCiclo, *m_miInstruccion, *m_miCompleta, *m_miRetardada, *m_miParada, *m_miTerminar, *m_miReEjecucion;
  QAction *m_miEstadisticas, *m_miEstadoEjecucion, *m_miControl, *m_miControlRetardo, *m_miMemoriaLogica, *m_miMosaico,
      *m_miCascada;
  QAction *m_miDirectorios, *m_miElementosSistema, *m_miColores, *m_miImpresora, *m_miUCAbierta;
  QAction *m_miMicroCorto, *m_miMicroLargo, *m_miMontador, *m_miPasrin;
  QAction *m_miAyudaOnLine, *m_miAyudaEO, *m_miAyudaES, *m_miAyudaDLX, *m_miAcercaDe;
  QMenu* m_miArchivo;
  QToolBar* m_tbControl;
  QLabel* m_bsEstadoKESU;
  QTimer m_timer;

protected:
  void closeEvent(QCloseEvent* evento) override;

private:
  void CreaMenus();
  void CreaBarra();
  void CargaConfiguracion();
  // A new load drops the loaded program, and the caption its name.
  void LiberaPrograma();
  void EntregaConfiguracion();
  void ProgramaFinSesion();
  void AbreReciente(QAction* item);
  void m_miCargaProgramaClick();
  void m_miCargarKESClick();
  // "Crea Microcódigo C.&CORTO" and "C.&LARGO": the built-in microprogram written where the user says.
  void m_miMicroCortoClick();
  void m_miMicroLargoClick();
  void CreaMicrocodigo(bool largo);
  void m_miSalirClick();
  void m_miElemSistemaClick();
  void m_miDirectoriosClick();
  void m_miColoresClick();
  void m_miUCAbiertaClick();
  void m_miAcercaDeClick();
  // Runs a command of the menu or the tool bar under the guard.
  void Conecta(QAction* accion, void (TMainWin::*orden)());
  void Conecta(QAction* accion, std::function<void()> orden);

  // IVistaEjecucion
  void Habilita(TGrupoOrden grupo, bool activo) override;
  void MuestraSinPrograma() override;
  void CursorEspera(bool espera) override;
  void ProcesaMensajes() override;
  void EsperaMensajes() override;
  void AbreRetardo() override;
  void CierraRetardo() override;
  int Retardo() const override;

  std::string FCarpetaImagenes;
  QMdiArea* m_mdiArea;
  TTemporizadorQt FTemporizador{m_timer};
  TControlEjecucion<TSimulador> FControl{*this, FTemporizador};
  TPropietarioMdi FPropietario;
  std::unique_ptr<Imagenes> FImagenes;
  std::unique_ptr<TFichIni> FFichIni;
  std::unique_ptr<TListaMenuItems> FRecientes;
  std::vector<std::string> FFuentes;  // of the loaded program; the simulator refers to them
  TRetardoFrm* FRetardo = nullptr;
  std::map<TGrupoOrden, std::vector<QAction*>> FGrupos;
  bool FManejadorInstalado = false;
  bool FConfiguracionCargada = false;
  bool FSesionTerminada = false;
  bool FFinPendiente = false;
};
