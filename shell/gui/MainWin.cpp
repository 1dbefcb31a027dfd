/*
 * Builds the main window and carries a program from its file to a running simulator. A source goes
 * through CargaFuente and Monta to CargaEjecutable, which reads the file, asks for the processor,
 * makes the simulator and hands it to FControl; the run commands then go to FControl. FormCreate
 * must follow the constructor, as it loads the images and the settings. Settings live in the
 * global Entorno, and FinSesion writes them back once. FFinPendiente and FSesionTerminada stop
 * further commands when the session is ending, also after an exception reaches TrataExcepcion.
 */
#include "MainWin.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>
#include <filesystem>
#include <type_traits>

#include "AcercaDeDlg.h"
#include "Arranque.h"
#include "Auxiliares.h"
#include "Avisos.h"
#include "ColocaVentanas.h"
#include "Colores.h"
#include "ColoresDlg.h"
#include "ConfigSistemaDlg.h"
#include "Directorios.h"
#include "DirectoriosSesionDlg.h"
#include "Configuraciones.h"
#include "DialogosInfo.h"
#include "FichDLX.h"
#include "FichIni.h"
#include "Guardia.h"
#include "Imagenes.h"
#include "ImagenesQt.h"
#include "ListaMenuItems.h"
#include "MemBlock.h"
#include "Montador.h"
#include "NombresImagenes.h"
#include "RetardoFrm.h"
#include "Selectores.h"
#include "SimuDLXint.h"
#include "SimuSubDLX.h"
#include "TeclaAyuda.h"
#include "FrmOrganiza.h"
#include "FrmSistema.h"
#include "GeneraMicrocodigo.h"
#include "SelecProcDlg.h"
#include "TablaInstrucciones.h"
#include "TablaSimbolos.h"
#include "Terminacion.h"
#include "UtilidadesSistema.h"
#include "VentanasRutaDatosQt.h"
#include "VentanasSistema.h"
#include "VentanasSistemaQt.h"

namespace {
const char* const kCaption = "KESU (Kesudora)";
const char* const kInicializando = "Inicializando KESU. Espere un momento, por favor ...";
const char* const kSeleccione = "Seleccione el programa a ejecutar";

// The error_code form does not throw for a path that cannot be examined; such a path counts as
// missing.
bool Existe(const std::string& ruta) {
  std::error_code error;
  return std::filesystem::exists(ruta, error);
}

// Works on the text of the path, so "/a/b/../c.s" becomes "/a/c.s" and one file reached in two
// ways is listed once among the recent ones. If the current directory cannot be found out, the
// path is returned as given.
std::string Absoluta(const std::string& ruta) {
  std::error_code error;
  auto a = std::filesystem::absolute(ruta, error);
  return error ? ruta : a.lexically_normal().string();
}

// Each setting copied between the settings file and Entorno, in the order it
// is loaded; a new setting is one row. The working directories are checked as
// they are loaded.
struct TAjuste {
  // The lambdas behind these pointers capture nothing, which lets them convert to plain function
  // pointers and the table be constexpr.
  void (*carga)(const TFichIni&);
  void (*entrega)(TFichIni&);
  // Null for an ordinary setting; for a directory, the member of Entorno that CargaConfiguracion
  // has checked after loading it.
  std::string TEntorno::*carpeta;
};

// Makes the row for one setting from the Entorno member and the reader and writer of TFichIni.
// They are template arguments, so each row gets its own pair of functions.
template <auto Campo, auto Lee, auto Escribe>
constexpr TAjuste Ajuste(std::string TEntorno::*carpeta = nullptr) {
  using Valor = std::remove_reference_t<decltype(Entorno.*Campo)>;
  // The cast turns the type the settings file returns into that of the member.
  return {[](const TFichIni& f) { Entorno.*Campo = static_cast<Valor>((f.*Lee)()); },
          [](TFichIni& f) { (f.*Escribe)(Entorno.*Campo); }, carpeta};
}

template <auto Campo, auto Lee, auto Escribe>
constexpr TAjuste Directorio() {
  return Ajuste<Campo, Lee, Escribe>(Campo);
}

// Loading and saving walk this same table, so the two cannot drift apart. What is not here, such
// as FUCAbierta or FFicheroMicrocodigo, is not saved by EntregaConfiguracion.
constexpr TAjuste kAjustes[] = {
    Ajuste<&TEntorno::FLatenciaDisco, &TFichIni::LatenciaDisco, &TFichIni::SetLatenciaDisco>(),
    Ajuste<&TEntorno::FPosicionamientoDisco, &TFichIni::PosicionamientoDisco, &TFichIni::SetPosicionamientoDisco>(),
    Ajuste<&TEntorno::FTransferenciaDisco, &TFichIni::TransferenciaDisco, &TFichIni::SetTransferenciaDisco>(),
    Ajuste<&TEntorno::FTamMemoria, &TFichIni::TamMemoria, &TFichIni::SetTamMemoria>(),
    Ajuste<&TEntorno::FTamPila, &TFichIni::TamPila, &TFichIni::SetTamPila>(),
    Ajuste<&TEntorno::FLatenciaRafaga, &TFichIni::LatenciaRafaga, &TFichIni::SetLatenciaRafaga>(),
    Ajuste<&TEntorno::FLatenciaMemoria, &TFichIni::LatenciaMemoria, &TFichIni::SetLatenciaMemoria>(),
    Ajuste<&TEntorno::FLatenciaPantalla, &TFichIni::LatenciaPantalla, &TFichIni::SetLatenciaPantalla>(),
    Ajuste<&TEntorno::FRetardoHardware, &TFichIni::RetardoHardware, &TFichIni::SetRetardoHardware>(),
    Ajuste<&TEntorno::FNumBloques, &TFichIni::NumBloques, &TFichIni::SetNumBloques>(),
    Ajuste<&TEntorno::FTamBloque, &TFichIni::TamBloque, &TFichIni::SetTamBloque>(),
    Ajuste<&TEntorno::FCiclosIrq, &TFichIni::CiclosIrq, &TFichIni::SetCiclosIrq>(),
    Ajuste<&TEntorno::FLatenciaTeclado, &TFichIni::LatenciaTeclado, &TFichIni::SetLatenciaTeclado>(),
    Ajuste<&TEntorno::FCaras, &TFichIni::Caras, &TFichIni::SetCaras>(),
    Ajuste<&TEntorno::FCilindros, &TFichIni::Cilindros, &TFichIni::SetCilindros>(),
    Ajuste<&TEntorno::FSectores, &TFichIni::Sectores, &TFichIni::SetSectores>(),
    Ajuste<&TEntorno::FBytesPorSector, &TFichIni::BytesPorSector, &TFichIni::SetBytesPorSector>(),
    Ajuste<&TEntorno::FFicheroDisco, &TFichIni::FicheroDisco, &TFichIni::SetFicheroDisco>(),
    Directorio<&TEntorno::FDirTemporal, &TFichIni::DirTemporal, &TFichIni::SetDirTemporal>(),
    Directorio<&TEntorno::FDirAyuda, &TFichIni::DirAyuda, &TFichIni::SetDirAyuda>(),
    Directorio<&TEntorno::FDirMicrocodigo, &TFichIni::DirMicrocodigo, &TFichIni::SetDirMicrocodigo>(),
    Directorio<&TEntorno::FDirEjecutables, &TFichIni::DirEjecutables, &TFichIni::SetDirEjecutables>(),
    Directorio<&TEntorno::FDirDatos, &TFichIni::DirDatos, &TFichIni::SetDirDatos>(),
    Ajuste<&TEntorno::FDLXint, &TFichIni::DLXint, &TFichIni::SetDLXint>(),
    Ajuste<&TEntorno::FCicloLargo, &TFichIni::CicloLargo, &TFichIni::SetCicloLargo>(),
    Ajuste<&TEntorno::FCableada, &TFichIni::Cableada, &TFichIni::SetCableada>(),
    Ajuste<&TEntorno::FColorDatosActivo, &TFichIni::ColorDatosActivo, &TFichIni::SetColorDatosActivo>(),
    Ajuste<&TEntorno::FColorDatosInactivo, &TFichIni::ColorDatosInactivo, &TFichIni::SetColorDatosInactivo>(),
    Ajuste<&TEntorno::FColorControlActivo, &TFichIni::ColorControlActivo, &TFichIni::SetColorControlActivo>(),
    Ajuste<&TEntorno::FColorControlInactivo, &TFichIni::ColorControlInactivo, &TFichIni::SetColorControlInactivo>(),
    Ajuste<&TEntorno::FColorBusActivo, &TFichIni::ColorBusActivo, &TFichIni::SetColorBusActivo>(),
    Ajuste<&TEntorno::FColorBusInactivo, &TFichIni::ColorBusInactivo, &TFichIni::SetColorBusInactivo>(),
    Ajuste<&TEntorno::FColorCortocircuito, &TFichIni::ColorCortocircuito, &TFichIni::SetColorCortocircuito>(),
    Ajuste<&TEntorno::FColorVentana, &TFichIni::ColorVentana, &TFichIni::SetColorVentana>(),
    Ajuste<&TEntorno::FColorEtiqueta, &TFichIni::ColorEtiqueta, &TFichIni::SetColorEtiqueta>(),
};

// The main window stays disabled while a program is loaded.
struct Deshabilitada {
  QWidget& w;
  explicit Deshabilitada(QWidget& ventana) : w(ventana) { w.setEnabled(false); }
  // Being a destructor, this enables the window again on every way out of a load, early returns
  // and exceptions included.
  ~Deshabilitada() { w.setEnabled(true); }
};
}  // namespace

// FPropietario is built from m_mdiArea. Members are initialised in the order they are declared, so
// the area has to be declared before it.
TMainWin::TMainWin(std::string carpetaImagenes)
    : FCarpetaImagenes(std::move(carpetaImagenes)), m_mdiArea(new QMdiArea), FPropietario(this, m_mdiArea) {
  setObjectName("MainWin");
  setWindowTitle(kCaption);
  PonContextoAyuda(this, ContextoAyuda);
  m_mdiArea->setObjectName("m_mdiArea");
  m_mdiArea->setBackground(QColor(0x80, 0x80, 0x80));
  m_mdiArea->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setCentralWidget(m_mdiArea);
  // Wire, bus and register dialogs, and the element windows, live in this window.
  InstalaDialogosOrgQt();
  InstalaVentanasRutaDatosQt(m_mdiArea, [this] { Redibuja(); });
  InstalaVentanasSistemaQt(this, m_mdiArea);
  m_timer.setObjectName("m_timer");
  m_timer.setInterval(1000);
  connect(&m_timer, &QTimer::timeout, this, Protegido([this] { FControl.PasoTemporizador(); }));

  // The dialogs opened by the handlers below are shown through these two members; replacing one
  // changes how its dialogs are answered without touching the handlers.
  FMuestraSelecProc = [](TSelecProcDlg& d) { return d.exec() == QDialog::Accepted; };
  FMuestraDialogo = [](QDialog& d) { return d.exec() == QDialog::Accepted; };
  // Chooses the simulator: DLXint gets the system diagram, SubDLX the creator of the configuration
  // files and the organisation window. CargaEjecutable calls it with the source list it keeps in
  // FFuentes.
  FCreaSimulador = [this](IPropietarioSimulador& p, const std::vector<std::string>* fuentes,
                          bool dlxint) -> std::unique_ptr<TSimulador> {
    if (dlxint) return std::make_unique<TSimuDLXint>(p, fuentes, CreaDiagramaSistema(m_mdiArea, this));
    return std::make_unique<TSimuSubDLX>(p, fuentes, CreaFicherosConfiguracion,
                                         CreaVentanaOrganizacion(m_mdiArea, this));
  };
  // The system level's programs find the trap vector table in memory.
  FControl.FTrasCargar = [](TSimulador& s) {
    // For a SubDLX simulator the cast gives null and nothing is written.
    if (auto* d = dynamic_cast<TSimuDLXint*>(&s)) d->EscribeTablaVectores();
  };

  // The menus must come first, because the tool bar reuses their actions.
  CreaMenus();
  CreaBarra();
  m_bsEstadoKESU = new QLabel(this);
  m_bsEstadoKESU->setObjectName("m_bsEstadoKESU");
  statusBar()->addPermanentWidget(m_bsEstadoKESU, 1);
}

TMainWin::~TMainWin() {
  // The installed handler captures this window, so it is removed before anything else is taken
  // down.
  if (FManejadorInstalado) Guardia::Instala({});
  // The simulator's windows are children of this window: it goes first.
  FControl.LiberaSimulador();
  // The callbacks installed by the constructor refer to this window and its area, so they are
  // withdrawn while both still exist.
  InstalaVentanasRutaDatos(nullptr);
  InstalaVentanasSistema(nullptr);
  InstalaDialogosOrg(nullptr);
  // Entorno is global and may hold a pointer set by someone else; it is cleared only if it still
  // points to this window's own object. The same goes for the images below.
  if (Entorno.FTemporizador == &FTemporizador) Entorno.FTemporizador = nullptr;
  if (Entorno.FModuloRecursos == FImagenes.get()) Entorno.FModuloRecursos = nullptr;
  // The settings object is still here only if FinSesion has not run, and then nothing is saved.
  if (FFichIni) FFichIni->LiberaSinGuardar();
}

// Lets a handler be given as a member function; the call goes on to the other overload, which
// holds the check on the ending session.
void TMainWin::Conecta(QAction* accion, void (TMainWin::*orden)()) {
  Conecta(accion, [this, orden] { (this->*orden)(); });
}

void TMainWin::Conecta(QAction* accion, std::function<void()> orden) {
  connect(accion, &QAction::triggered, this, Protegido([this, orden = std::move(orden)] {
            // Nothing more runs once the session is ending.
            if (!FFinPendiente && !FSesionTerminada) orden();
          }));
}

// Creates the actions, links them to their handlers and sorts them into groups. The order matters
// within the function: help topics, connections and FGrupos all need the actions made at the top.
void TMainWin::CreaMenus() {
  // Makes a menu entry; without an atajo it gets no shortcut key.
  auto item = [this](QMenu* menu, const char* texto, const char* nombre, QKeySequence atajo = {}) {
    QAction* a = menu->addAction(QString::fromUtf8(texto));
    a->setObjectName(nombre);
    if (!atajo.isEmpty()) a->setShortcut(atajo);
    return a;
  };
  m_miArchivo = menuBar()->addMenu("&Archivo");
  m_miArchivo->setObjectName("m_miArchivo");
  PonContextoAyuda(m_miArchivo, ContextoAyuda);
  m_miCargaPrograma = item(m_miArchivo, "&Cargar fuente ensamblador", "m_miCargaPrograma");
  m_miCargarKES = item(m_miArchivo, "Cargar programa KESU", "m_miCargarKES");
  m_miArchivo->addSeparator();
  m_miSalir = item(m_miArchivo, "&Salir", "m_miSalir");

  QMenu* ejecucion = menuBar()->addMenu("&Ejecución");
  m_miCiclo = item(ejecucion, "&Ciclo", "m_miCiclo", Qt::Key_F5);
  m_miInstruccion = item(ejecucion, "&Instrución", "m_miInstruccion", Qt::Key_F6);
  m_miCompleta = item(ejecucion, "C&ompleta", "m_miCompleta", Qt::Key_F7);
  m_miRetardada = item(ejecucion, "&Retardada", "m_miRetardada", Qt::Key_F8);
  ejecucion->addSeparator();
  m_miParada = item(ejecucion, "&Parada", "m_miParada", Qt::Key_F9);
  ejecucion->addSeparator();
  m_miTerminar = item(ejecucion, "&Terminar", "m_miTerminar", Qt::Key_F10);
  ejecucion->addSeparator();
  m_miReEjecucion = item(ejecucion, "R&eEjecución", "m_miReEjecucion", Qt::Key_F11);

  QMenu* ventanas = menuBar()->addMenu("&Ventanas");
  m_miEstadisticas = item(ventanas, "&Estadísticas", "m_miEstadisticas");
  m_miEstadoEjecucion = item(ventanas, "Estado de e&jecución", "m_miEstadoEjecucion");
  m_miControl = item(ventanas, "&Control", "m_miControl");
  m_miControlRetardo = item(ventanas, "Control &retardo", "m_miControlRetardo");
  m_miMemoriaLogica = item(ventanas, "Memoria Lógica", "m_miMemoriaLogica");
  ventanas->addSeparator();
  m_miMosaico = item(ventanas, "&Mosaico", "m_miMosaico");
  m_miCascada = item(ventanas, "&Cascada", "m_miCascada");

  QMenu* configuracion = menuBar()->addMenu("&Configuración");
  m_miDirectorios = item(configuracion, "&Directorios", "m_miDirectorios");
  m_miElementosSistema = item(configuracion, "&Elementos de Sistema", "m_miElementosSistema");
  m_miColores = item(configuracion, "&Colores", "m_miColores");
  m_miImpresora = item(configuracion, "&Impresora", "m_miImpresora");
  configuracion->addSeparator();
  m_miUCAbierta = item(configuracion, "U.C. &Abierta", "m_miUCAbierta");
  m_miUCAbierta->setCheckable(true);
  // CargaConfiguracion takes Entorno.FUCAbierta from this mark, so the control unit starts as
  // open.
  m_miUCAbierta->setChecked(true);

  QMenu* utilidades = menuBar()->addMenu("Utilidades");
  m_miMicroCorto = item(utilidades, "Crea Microcódigo C.&CORTO", "m_miMicroCorto");
  m_miMicroLargo = item(utilidades, "Crea Microcódigo C.&LARGO", "m_miMicroLargo");
  utilidades->addSeparator();
  m_miMontador = item(utilidades, "&Montador", "m_miMontador");
  m_miPasrin = item(utilidades, "&Traducir fuente en C", "m_miPasrin");

  QMenu* ayuda = menuBar()->addMenu("&Ayuda");
  m_miAyudaOnLine = item(ayuda, "Ayuda On&Line", "m_miAyudaOnLine");
  m_miAyudaEO = item(ayuda, "&Elementos de &Organización", "m_miAyudaEO");
  m_miAyudaES = item(ayuda, "Elementos de &Sistema", "m_miAyudaES");
  m_miAyudaDLX = item(ayuda, "&Ensamblador DLX", "m_miAyudaDLX");
  ayuda->addSeparator();
  m_miAcercaDe = item(ayuda, "Acerca &de...", "m_miAcercaDe");

  // F1 on an open menu: the topic of the highlighted command, else its menu's.
  PonContextoAyuda(ejecucion, TemaAyuda::BarraHerramientas);
  PonContextoAyuda(ventanas, TemaAyuda::BarraHerramientas);
  for (auto [a, tema] :
       {std::pair{m_miEstadisticas, TemaAyuda::Estadisticas},
        std::pair{m_miEstadoEjecucion, TemaAyuda::EstadoEjecucion}, std::pair{m_miControlRetardo, TemaAyuda::Retardo},
        std::pair{m_miMemoriaLogica, TemaAyuda::MapaMemoriaLogica}, std::pair{m_miDirectorios, TemaAyuda::Directorios},
        std::pair{m_miElementosSistema, TemaAyuda::ConfiguracionSistema}, std::pair{m_miColores, TemaAyuda::Colores},
        std::pair{m_miUCAbierta, TemaAyuda::OrganizacionSubDLX}, std::pair{m_miMontador, TemaAyuda::Montador},
        std::pair{m_miPasrin, TemaAyuda::Montador}})
    PonContextoAyuda(a, tema);

  Conecta(m_miCargaPrograma, &TMainWin::m_miCargaProgramaClick);
  Conecta(m_miCargarKES, &TMainWin::m_miCargarKESClick);
  Conecta(m_miSalir, &TMainWin::m_miSalirClick);
  Conecta(m_miCiclo, [this] { FControl.Ciclo(); });
  Conecta(m_miInstruccion, [this] { FControl.Instruccion(); });
  Conecta(m_miCompleta, [this] { FControl.Completa(); });
  Conecta(m_miRetardada, [this] { FControl.Retardada(); });
  Conecta(m_miParada, [this] { FControl.Parada(); });
  Conecta(m_miTerminar, [this] { FControl.Terminar(); });
  Conecta(m_miReEjecucion, [this] { FControl.ReEjecucion(); });
  // Each help file at its index.
  for (auto [item, fichero] : {std::pair{m_miAyudaOnLine, "ONLINE.HLP"}, std::pair{m_miAyudaEO, "EO.HLP"},
                               std::pair{m_miAyudaES, "ES.HLP"}, std::pair{m_miAyudaDLX, "DLX.HLP"}})
    Conecta(item, [fichero] { AyudaEnFichero(fichero, 0); });
  Conecta(m_miMontador, [] { LanzaAuxiliar("montador"); });
  Conecta(m_miPasrin, [] { LanzaAuxiliar("pasrin"); });
  // The report of the last complete run.
  Conecta(m_miEstadisticas, [this] {
    // Without a loaded simulator the command does nothing. The figures come from FControl, not
    // from the simulator itself.
    if (auto* s = FControl.Actual())
      s->MostrarEstadisticas(Entorno.FNombrePrograma, FControl.InstruccionesCompleta(), FControl.CiclosCompleta(),
                             FControl.MilisegundosCompleta());
  });
  Conecta(m_miMicroCorto, &TMainWin::m_miMicroCortoClick);
  Conecta(m_miMicroLargo, &TMainWin::m_miMicroLargoClick);
  Conecta(m_miElementosSistema, &TMainWin::m_miElemSistemaClick);
  Conecta(m_miDirectorios, &TMainWin::m_miDirectoriosClick);
  Conecta(m_miColores, &TMainWin::m_miColoresClick);
  Conecta(m_miUCAbierta, &TMainWin::m_miUCAbiertaClick);
  Conecta(m_miAcercaDe, &TMainWin::m_miAcercaDeClick);
  Conecta(m_miImpresora, [] { Selectores().ConfiguraImpresora(); });
  // The two commands that follow act on the loaded simulator and do nothing when there is none.
  Conecta(m_miEstadoEjecucion, [this] {
    if (TSimulador* s = FControl.Actual()) s->ToggleEstadoEjecucion();
  });
  Conecta(m_miMemoriaLogica, [this] {
    if (TSimulador* s = FControl.Actual()) s->ToggleMemoriaLogica();
  });
  // The bar is not created until CreaBarra runs; the lambda reads m_tbControl at the click, so
  // connecting it here is fine.
  Conecta(m_miControl, [this] { m_tbControl->setVisible(!m_tbControl->isVisible()); });
  Conecta(m_miMosaico, [this] { Mosaico(*m_mdiArea); });
  Conecta(m_miCascada, [this] { Cascada(*m_mdiArea); });
  // FRetardo exists only between AbreRetardo and CierraRetardo. The command hides or shows that
  // window without deleting it, so its delay goes on being used.
  Conecta(m_miControlRetardo, [this] {
    if (FRetardo) FRetardo->setVisible(!FRetardo->isVisible());
  });

  // Habilita switches whole groups through this map. An action that is in no group, such as
  // m_miElementosSistema or the help entries, is not affected by it; that dialog opens at any time
  // and locks its fields instead.
  FGrupos = {
      {TGrupoOrden::Archivo, {m_miCargaPrograma, m_miCargarKES, m_miSalir}},
      {TGrupoOrden::Paso, {m_miCiclo, m_miInstruccion, m_miCompleta, m_miRetardada}},
      {TGrupoOrden::Parada, {m_miParada}},
      {TGrupoOrden::Terminar, {m_miTerminar}},
      {TGrupoOrden::ReEjecucion, {m_miReEjecucion}},
      {TGrupoOrden::Ventanas, {m_miEstadisticas, m_miControl, m_miEstadoEjecucion, m_miMosaico, m_miCascada}},
      {TGrupoOrden::MemoriaLogica, {m_miMemoriaLogica}},
      {TGrupoOrden::Directorios, {m_miDirectorios}},
      {TGrupoOrden::Colores, {m_miColores}},
      {TGrupoOrden::UC, {m_miUCAbierta}},
  };
  // Kept out of the groups, because AbreRetardo and CierraRetardo switch it along with the window
  // it controls.
  m_miControlRetardo->setEnabled(false);
}

// The buttons are the menu's own actions, so enabling, check marks and clicks are shared and need
// no code of their own. It must run after CreaMenus.
void TMainWin::CreaBarra() {
  m_tbControl = new QToolBar("Control KESU", this);
  m_tbControl->setObjectName("m_tbControl");
  PonContextoAyuda(m_tbControl, ContextoAyudaBarra);
  m_tbControl->setIconSize(QSize(kesudib::kLadoBoton, kesudib::kLadoBoton));
  m_tbControl->setMovable(true);
  addToolBar(Qt::TopToolBarArea, m_tbControl);
  // A row without an action stands for a separator; the order of the rows is the order on the bar.
  struct {
    QAction* accion;
    const char* boton;
    const char* pista;
  } botones[] = {
      {m_miCargaPrograma, "m_pbAbrir", "Cargar programa Ensamblador"},
      {m_miCargarKES, "m_pbAbrirKESU", "Cargar ejecutable KESU"},
      {nullptr, nullptr, nullptr},
      {m_miCiclo, "m_pbEjecutaCiclo", "Ejecuta ciclo"},
      {m_miInstruccion, "m_pbInstruccion", "Ejecuta instrucción"},
      {m_miCompleta, "m_pbCOmpleta", "Ejecución completa"},
      {m_miRetardada, "m_pbRetardada", "Ejecución retardada"},
      {m_miParada, "m_pbParada", "Parada de ejecución"},
      {m_miTerminar, "m_pbFin", "Terminar ejecución"},
      {m_miReEjecucion, "m_pbReejecucion", "Re-ejecución"},
      {nullptr, nullptr, nullptr},
      {m_miEstadoEjecucion, "m_pbVentanaEjecucion", "Estado de Ejecución"},
      {m_miControlRetardo, "m_pbVentanaRetardo", "Control de retardo"},
      {m_miMosaico, "m_pbMosaico", "Mosaico"},
      {m_miCascada, "m_pbCascada", "Cascada"},
      {nullptr, nullptr, nullptr},
      {m_miUCAbierta, "m_pbUC", "Mostrar U.Control"},
  };
  for (auto& b : botones) {
    if (!b.accion) {
      m_tbControl->addSeparator();
      continue;
    }
    b.accion->setToolTip(QString::fromUtf8(b.pista));
    m_tbControl->addAction(b.accion);
    // The button is made by addAction, so it can be named only afterwards.
    if (QWidget* w = m_tbControl->widgetForAction(b.accion)) w->setObjectName(b.boton);
  }
  m_tbControl->hide();  // until the first state change
}

QString TMainWin::TextoEstado() const { return m_bsEstadoKESU->text(); }

void TMainWin::MuestraEstado(const std::string& texto) { m_bsEstadoKESU->setText(QString::fromStdString(texto)); }

// Second half of the start-up, after the constructor. Images come first, then the exception
// handler, the recent files list, the settings that fill it and at last the first state.
void TMainWin::FormCreate() {
  Entorno.FTemporizador = &FTemporizador;
  setWindowTitle(kCaption);

  FImagenes = Imagenes::Carga(FCarpetaImagenes);
  if (!FImagenes) {
    Avisos().Error("No encuentro la DLL de recursos.");
    TerminaPrograma();
  }
  // Entorno only borrows the pointer; FImagenes owns the images, and FinSesion clears this one
  // before freeing them.
  Entorno.FModuloRecursos = FImagenes.get();
  struct {
    QAction* accion;
    const char* dibujo;
  } dibujos[] = {
      {m_miCargaPrograma, kesudib::Nombre("OPEN")},
      {m_miCargarKES, kesudib::Nombre("OPEN_KESU")},
      {m_miCiclo, kesudib::Nombre("CICLO")},
      {m_miInstruccion, kesudib::Nombre("INSTRUCCION")},
      {m_miCompleta, kesudib::Nombre("COMPLETA")},
      {m_miRetardada, kesudib::Nombre("RETARDADA")},
      {m_miTerminar, kesudib::Nombre("FIN_EJECUCION")},
      {m_miUCAbierta, kesudib::Nombre("ACTIVAR_UC")},
      {m_miCascada, kesudib::Nombre("CASCADA")},
      {m_miMosaico, kesudib::Nombre("MOSAICO")},
      {m_miEstadoEjecucion, kesudib::Nombre("VENTANA_EJECUCION")},
      {m_miControlRetardo, kesudib::Nombre("VENTANA_RETARDO")},
      {m_miParada, kesudib::Nombre("PARADA")},
      {m_miReEjecucion, kesudib::Nombre("REEJECUCION")},
  };
  for (auto& d : dibujos) d.accion->setIcon(IconoBoton(FImagenes.get(), d.dibujo));

  // From here on, exceptions given to Guardia end in TrataExcepcion. The flag tells the destructor
  // that there is a handler to remove.
  Guardia::Instala([this](std::exception_ptr e) { TrataExcepcion(e); });
  FManejadorInstalado = true;
  // Holds at most four files, and must exist before CargaConfiguracion, which puts the saved ones
  // into it.
  FRecientes = std::make_unique<TListaMenuItems>(m_miArchivo, 4, [this](QAction* item) { AbreReciente(item); });
  // Until the settings name its directory the help is the program's own: F1
  // on the settings file's own questions finds it.
  Entorno.FDirAyuda = DirAyudaPropio(FCarpetaImagenes);
  FFichIni = std::make_unique<TFichIni>("KESU.ini");
  CargaConfiguracion();
  FControl.CambiaEstado(TEstadoKESU::SinPrograma);
}

// Fills Entorno from the settings file, creates the configuration files and restores the recent
// files. An exception on the way leaves FConfiguracionCargada false.
void TMainWin::CargaConfiguracion() {
  Entorno.FUCAbierta = m_miUCAbierta->isChecked() ? 1 : 0;
  Entorno.FFicCCCab = "FicCCCab";
  Entorno.FFicCCMpr = "FicCCMpr";
  Entorno.FFicCLCab = "FicCLCab";
  Entorno.FFicCLMpr = "FicCLMpr";
  Entorno.FFicheroMicrocodigo.clear();

  TFichIni& f = *FFichIni;
  const bool nuevo = f.Nuevo();
  f.LeeConfiguracion();
  // A settings file made just now: its directories are made without asking.
  for (const auto& a : kAjustes) {
    a.carga(f);
    if (a.carpeta) CompruebaDirectorio(Entorno.*a.carpeta, !nuevo);
  }

  MuestraEstado("Creando ficheros de configuracion");
  CreaConfiguracionCLCab();
  CreaConfiguracionCLMpr();
  CreaConfiguracionCCCab();
  CreaConfiguracionCCMpr();
  CreaConfiguracionesQueFaltan();

  // Recent files that are no longer on disk are left out of the menu.
  std::vector<std::string> existentes;
  for (const auto& r : f.Ficheros())
    if (Existe(r)) existentes.push_back(r);
  FRecientes->SetFicheros(existentes);
  // Must stay the last step: FinSesion saves only when this is true, so a load cut short cannot
  // write half-read values over the file.
  FConfiguracionCargada = true;
}

void TMainWin::EntregaConfiguracion() {
  TFichIni& f = *FFichIni;
  for (const auto& a : kAjustes) a.entrega(f);
  std::vector<std::string> recientes;
  // The count includes the separator, but the separator leaves with the last file, so a count
  // above 0 means there is a file to save.
  if (FRecientes && FRecientes->GetFicheros(recientes) > 0) f.SetFicheros(recientes);
}

// Ends the session once; the flag is raised at the start so that a call made while it is still
// working returns at once. The simulator goes first, then the settings are saved.
void TMainWin::FinSesion() {
  if (FSesionTerminada) return;
  FSesionTerminada = true;
  FTemporizador.SetEnabled(false);
  FControl.LiberaSimulador();
  if (FFichIni) {
    // Settings read only in part are not offered for saving.
    if (FConfiguracionCargada) {
      // Reads the recent files from their menu list, so FRecientes must not be freed before this.
      EntregaConfiguracion();
      FFichIni->Cierra();
    } else {
      FFichIni->LiberaSinGuardar();
    }
    FFichIni.reset();
  }
  FRecientes.reset();
  // The shared pointer is cleared before its owner frees the images, so Entorno never points to
  // freed ones.
  Entorno.FModuloRecursos = nullptr;
  FImagenes.reset();
  // Only asks the event loop to stop; the calling code still runs to its end, which is why the
  // other handlers look at FSesionTerminada.
  QCoreApplication::exit(0);
}

// Receives what the guarded handlers did not catch. The timer and the run are stopped before the
// message is shown, as a message box handles events while it is open. Each exception is reported,
// but only the first one schedules the end of the session.
void TMainWin::TrataExcepcion(std::exception_ptr excepcion) {
  FTemporizador.SetEnabled(false);
  FControl.Detiene();
  Avisos().Error(TextoExcepcion(excepcion));
  if (FFinPendiente || FSesionTerminada) return;
  FFinPendiente = true;
  ProgramaFinSesion();
}

void TMainWin::ProgramaFinSesion() {
  // The session ends from the outermost event loop, never inside the
  // message pass of a run or the handler of the window that failed.
  QPointer<TMainWin> yo(this);
  Guardia::AlTerminar([yo] {
    if (!yo) return;
    // Queued, so the call is made in a later pass of the event loop, not from within AlTerminar.
    // The window may be gone by the time the callback above runs, hence the QPointer.
    QMetaObject::invokeMethod(
        yo,
        [yo] {
          // A depth above 0 means that a guarded call is still in progress, for instance when the
          // event was delivered by a nested loop. The end is then scheduled again for when that
          // call finishes.
          if (Guardia::Profundidad() > 0) {
            yo->ProgramaFinSesion();
            return;
          }
          Guardia::Ejecuta([yo] { yo->FinSesion(); });
        },
        Qt::QueuedConnection);
  });
}

// Passed as a callback to the data path windows, so it does not come through Conecta and needs a
// guard of its own.
void TMainWin::Redibuja() {
  Guardia::Ejecuta([this] {
    if (TSimulador* s = FControl.Actual()) s->ActualizarVentanas();
  });
}

// The event is refused at the outset and accepted only after FinSesion has returned; a "no", a
// running program or an exception therefore leaves the window open. With the end already pending,
// no question is asked.
void TMainWin::closeEvent(QCloseEvent* evento) {
  if (FSesionTerminada) {
    evento->accept();
    return;
  }
  evento->ignore();
  Guardia::Ejecuta([this, evento] {
    if (FFinPendiente) return;
    if (!Avisos().PreguntaSiNo("Esto finalizará la sesion de KESU. ¿Desea continuar?")) return;
    if (FControl.Estado() == TEstadoKESU::Ejecutando) {
      Avisos().Informacion("KESU ejecutando programa, no se puede finalizar");
      return;
    }
    FinSesion();
    evento->accept();
  });
}

// Only a single argument is treated as a program; none or several load nothing and return true.
// False is returned just for a file type that is not recognised. A load that fails still gives
// true, as the failure is told by the load itself.
bool TMainWin::CargaLineaOrdenes(const std::vector<std::string>& argumentos) {
  if (argumentos.size() != 1) return true;
  const std::string& fichero = argumentos.front();
  switch (TipoArgumento(fichero)) {
    case TTipoArgumento::Fuente: Guardia::Ejecuta([&] { CargaFuente(fichero); }); return true;
    case TTipoArgumento::Ejecutable: Guardia::Ejecuta([&] { CargaEjecutable(fichero); }); return true;
    case TTipoArgumento::Desconocido: break;
  }
  Avisos().Error(TextoNoReconocido(fichero));
  return false;
}

void TMainWin::m_miSalirClick() {
  if (Avisos().PreguntaSiNo("Esto finalizará la sesion de KESU. ¿Desea continuar?")) FinSesion();
}

// FControl decides whether the system settings may change now. The dialog works on its own copy,
// so anything but OK leaves Entorno untouched.
void TMainWin::m_miElemSistemaClick() {
  TConfigSistemaDlg dialogo(this, FControl.EditaSistema() != 0);
  dialogo.Rellena(Entorno);
  if (FMuestraDialogo(dialogo)) dialogo.Entrega(Entorno);
}

void TMainWin::m_miDirectoriosClick() {
  // Its "&Ok" hands the directories to Entorno once all five are right.
  TDirectoriosSesionDlg dialogo(this);
  dialogo.Rellena(LeeDirectorios(Entorno));
  FMuestraDialogo(dialogo);
}

// The chosen colours are applied to Entorno and to the loaded simulator in one call; a cancelled
// dialog changes neither.
void TMainWin::m_miColoresClick() {
  TColoresDlg dialogo(this);
  dialogo.Rellena(Entorno);
  if (FMuestraDialogo(dialogo)) AplicaColores(dialogo.Colores(), Entorno, FControl.Actual());
}

void TMainWin::m_miUCAbiertaClick() {
  // The item and its tool button share the check mark.
  Entorno.FUCAbierta = m_miUCAbierta->isChecked() ? 1 : 0;
  // With no simulator, or with DLXint, the cast gives null and only the value in Entorno changes.
  if (auto* s = dynamic_cast<TSimuSubDLX*>(FControl.Actual())) s->MuestraUC();
}

void TMainWin::m_miAcercaDeClick() {
  TAcercaDeDlg dialogo(this, "KESU (Kesudora)",
                       QString::fromUtf8("Simulador del procesador DLX: SubDLX, su ruta de datos y su unidad de "
                                         "control,\ny DLXint, un pequeño computador con buses, cache y periféricos"));
  FMuestraDialogo(dialogo);
}

// The file is chosen before anything is released, so cancelling keeps the loaded program;
// m_miCargarKESClick works the other way round.
void TMainWin::m_miCargaProgramaClick() {
  MuestraEstado(kSeleccione);
  const std::string f =
      Selectores().AbreFichero("Seleccione Programa a ejecutar", "", "Fuentes DLX (*.s *.asm);;Todos (*)", "s");
  if (f.empty())
    MuestraEstado(FControl.TextoDeEstado());  // the loaded program, if any, stays
  else
    CargaFuente(f);
}

// Assembles a source and, if that succeeds, loads the result. The assembler is looked for first,
// so that its absence leaves the loaded program in place.
void TMainWin::CargaFuente(const std::string& fuenteDada) {
  if (!Existe(RutaMontador())) {
    Avisos().Mensaje(TextoFaltaEjecutable("montador"));
    return;
  }
  // The recent files are compared as text, so the path is made absolute before it is added to
  // them.
  const std::string fuente = Absoluta(fuenteDada);
  MuestraEstado(kInicializando);
  BorraContadoresInstrucciones();
  // Lasts until this function returns, so it also covers the processor choice and the load inside
  // CargaEjecutable.
  Deshabilitada deshabilitada(*this);
  LiberaPrograma();
  FRecientes->Anade(fuente);
  const std::string salida = ProgramaDeFuente(fuente);
  Entorno.FFicheroPrograma = salida;
  // No message is handled while Montador runs: the window is painted now,
  // with its status text and without what the closed file dialog covered.
  repaint();
  // In the failed cases the state changes first and the message follows, so that the message is
  // the text left in the status bar. For Otro no message is added.
  switch (Monta(fuente, salida)) {
    case TResultadoMontaje::Correcto: CargaEjecutable(salida); break;
    case TResultadoMontaje::ConErrores:
      FControl.CambiaEstado(TEstadoKESU::SinPrograma);
      MuestraEstado("El programa a ejecutar tiene errores");
      break;
    case TResultadoMontaje::NoEjecutable:
      FControl.CambiaEstado(TEstadoKESU::SinPrograma);
      MuestraEstado("No se puede ejecutar el parser.");
      break;
    case TResultadoMontaje::Otro: FControl.CambiaEstado(TEstadoKESU::SinPrograma); break;
  }
}

void TMainWin::m_miMicroCortoClick() { CreaMicrocodigo(false); }

void TMainWin::m_miMicroLargoClick() { CreaMicrocodigo(true); }

// Shared by both menu commands; largo selects the generator and the words of the messages. An
// empty name means the file choice was cancelled.
void TMainWin::CreaMicrocodigo(bool largo) {
  const std::string ciclo = largo ? "Ciclo Largo" : "Ciclo Corto";
  const std::string f = Selectores().GuardaFichero("Generar Microcódigo " + ciclo, Entorno.FDirMicrocodigo,
                                                   "Ficheros Microcodigo (*.mcd);;Todos (*)", "mcd");
  if (f.empty()) return;
  try {
    largo ? GeneraMicrocodigoCicloLargo(f) : GeneraMicrocodigoCicloCorto(f);
  } catch (const EInOutError&) {
    // What was written stays; the session goes on.
    Avisos().Error(TextoExcepcion(std::current_exception()));
    return;
  }
  Avisos().Informacion("Microprograma " + ciclo + " generado en " + f);
}

// Releases the loaded program before asking for the file, so cancelling leaves the window without
// a program.
void TMainWin::m_miCargarKESClick() {
  MuestraEstado(kInicializando);
  BorraContadoresInstrucciones();
  Deshabilitada deshabilitada(*this);
  LiberaPrograma();
  MuestraEstado(kSeleccione);
  const std::string f =
      Selectores().AbreFichero("Seleccione Programa a ejecutar", "", "Programa KESU (*.kes);;Todos (*)", "kes");
  if (f.empty())
    FControl.CambiaEstado(TEstadoKESU::SinPrograma);
  else
    CargaEjecutable(f);
}

// Loads an executable in three stages: read and check the file, ask for the processor, create the
// simulator and load it. A failure or a cancelled choice at any stage returns to SinPrograma and
// leaves the session running.
void TMainWin::CargaEjecutable(const std::string& fichero) {
  // CargaFuente and the menu command have already released the program, but a file from the
  // command line arrives here directly.
  LiberaPrograma();
  Entorno.FFicheroPrograma = fichero;
  std::vector<std::string> fuentes;
  uint8_t version = 0, subdlx = 0, pila = 0;
  uint32_t entrada = 0;
  try {
    TFichDLX().LeeCabecera(fichero, version, entrada, subdlx, pila, fuentes);
    // The rest of the file too, before a processor is chosen: a damaged body
    // is told in the reader's words, not as a failed load of the simulator.
    std::vector<std::string> otras;
    // The symbols and the image read here are dropped at the end of the block; the simulator reads
    // the file for itself through FControl.Carga.
    TTablaSimbolos simbolos;
    TMemBlock imagen;
    TFichDLX().Lee(fichero, entrada, subdlx, pila, otras, simbolos, imagen);
  } catch (...) {
    // A program file that cannot be read says why and leaves the session going.
    Avisos().Error(TextoExcepcion(std::current_exception()));
    FControl.CambiaEstado(TEstadoKESU::SinPrograma);
    return;
  }
  Entorno.FRepertorioSubDLX = subdlx;

  MuestraEstado("Seleccione computador a simular");
  TSelecProcDlg dialogo(this);
  // What the file's header says is given to the dialog before it is shown.
  dialogo.SetSubDLX(subdlx);
  dialogo.SetPila(pila);
  if (!FMuestraSelecProc(dialogo)) {
    FControl.CambiaEstado(TEstadoKESU::SinPrograma);
    MuestraEstado(kSeleccione);
    return;
  }
  // Copied only after the dialog is accepted, so cancelling keeps the previous choice. The first
  // three are also rows of kAjustes and are saved for the next session.
  Entorno.FDLXint = dialogo.DLXint();
  Entorno.FCicloLargo = dialogo.CicloLargo();
  Entorno.FCableada = dialogo.Cableada();
  Entorno.FUsaMicrocodigo = dialogo.UsaMicrocodigo();
  Entorno.FFicheroMicrocodigo = dialogo.FicheroMicrocodigo();
  MuestraEstado(kInicializando);
  // The first source gives the program its name, and a file without sources an empty one. It has
  // to be read before the list is moved away below.
  Entorno.FNombrePrograma = fuentes.empty() ? std::string() : fuentes.front();

  // The simulator is given a pointer to this list, so the list is kept in a member; the local one
  // would be gone when this function returns.
  FFuentes = std::move(fuentes);
  const bool dlxint = Entorno.FDLXint != 0;
  try {
    // A faulty microprogram file fails the load here, in the simulator's first reset.
    FControl.SetSimulador(FCreaSimulador(FPropietario, &FFuentes, dlxint), dlxint);
    FControl.Carga(fichero);
  } catch (...) {
    Avisos().Error(TextoExcepcion(std::current_exception()));
    FControl.CambiaEstado(TEstadoKESU::SinPrograma);
    return;
  }
  // Named only once it is loaded: a refused or failed load names nothing.
  setWindowTitle(QString::fromStdString(std::string(kCaption) + " - [" + Entorno.FNombrePrograma + "]"));
  FControl.CambiaEstado(TEstadoKESU::EnEspera);
}

// The recent items are connected by TListaMenuItems, not by Conecta, so the guard and the check on
// the ending session are repeated here.
void TMainWin::AbreReciente(QAction* item) {
  Guardia::Ejecuta([this, item] {
    if (FFinPendiente || FSesionTerminada) return;
    if (item->isChecked()) {
      Avisos().Beep();
      return;
    }
    const std::string f = TListaMenuItems::Fichero(item);
    if (Avisos().PreguntaSiNo("Vamos a cargar el fichero " + f + ". ¿Desea continuar?", TipoAviso::Informacion))
      CargaFuente(f);
  });
}

// Called for a group at a time; tool buttons follow because they share the actions. The recent
// files belong to Archivo but live in their own list, which does not exist before FormCreate or
// after FinSesion. A group without an entry is ignored.
void TMainWin::Habilita(TGrupoOrden grupo, bool activo) {
  if (grupo == TGrupoOrden::Archivo && FRecientes) FRecientes->Habilita(activo);
  auto g = FGrupos.find(grupo);
  if (g == FGrupos.end()) return;
  for (QAction* a : g->second) a->setEnabled(activo);
}

// The title returns to the plain caption, as the old program's name would no longer be true.
void TMainWin::LiberaPrograma() {
  FControl.LiberaSimulador();
  setWindowTitle(kCaption);
}

// This is where the tool bar, hidden by CreaBarra, comes into view.
void TMainWin::MuestraSinPrograma() {
  m_tbControl->show();
  setWindowTitle(kCaption);
}

// Qt keeps override cursors on a stack, so each call with true needs exactly one with false, or
// the wait cursor stays.
void TMainWin::CursorEspera(bool espera) {
  if (espera)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

// Handles what is pending and returns without waiting.
void TMainWin::ProcesaMensajes() { QCoreApplication::processEvents(); }

// Sleeps until an event arrives if none is pending, so a loop that calls it does not keep the
// processor busy.
void TMainWin::EsperaMensajes() { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); }

// Replaces an earlier delay window with a new one, so the delay starts again from that window's
// initial value. Deleting a null pointer does nothing, which covers the first call.
void TMainWin::AbreRetardo() {
  delete FRetardo;
  FRetardo = new TRetardoFrm(this);
  // At the working area's top right corner: the menus and the run buttons
  // (Parada, Terminar) stay in reach of the mouse.
  const QPoint esquina = m_mdiArea->mapToGlobal(QPoint(m_mdiArea->width(), 0));
  int arriba = esquina.y() + 8;
  // Below the run-state window, which takes that corner when it is shown.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "EstadoEjecucionFrm" && w->isVisible())
      arriba = std::max(arriba, w->frameGeometry().bottom() + 8);
  // With the area's right edge at x = 1200 and a window 300 wide, the left edge is 1200 - 300 - 16
  // = 884; the lower bound of 0 applies when the result would be negative.
  FRetardo->move(std::max(0, esquina.x() - FRetardo->width() - 16), arriba);
  FRetardo->show();
  m_miControlRetardo->setEnabled(true);
}

// The pointer has to be cleared after the delete, because Retardo and the menu command test it to
// know whether the window exists.
void TMainWin::CierraRetardo() {
  m_miControlRetardo->setEnabled(false);
  delete FRetardo;
  FRetardo = nullptr;
}

// Without a delay window the value is 1000, so a caller gets a usable delay at any time.
int TMainWin::Retardo() const { return FRetardo ? FRetardo->Retardo() : 1000; }
