/*
 * Lets the user choose C sources, runs the compiler library over them and shows either the
 * assembly files or the compiler's messages. Nuevo fills FFuentes and enables the translate
 * action; Traducir works from that list in stages and stops at the first that fails: helper
 * programs, library, temporary folder, compiler result. The library, the argument vector and the
 * folder are locals of Traducir, so they are released however it returns. FFichIni supplies the
 * directories and the stack size until the window closes.
 */
#include "ParserFrm.h"

#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <filesystem>

#include "AcercaDeDlg.h"
#include "Avisos.h"
#include "BibliotecaRanvotek.h"
#include "CarpetaLlamada.h"
#include "ContextosAyuda.h"
#include "Entorno.h"
#include "ErroresGccDlg.h"
#include "Guardia.h"
#include "LlamadaCompilador.h"
#include "PaginasFichero.h"
#include "Selectores.h"
#include "TeclaAyuda.h"
#include "Utilidades.h"

namespace {

const char* const kFaltanBinarios = "Falta alguno de los ficheros binarios necesarios para la compilacion";

// Both tests are needed, since access with X_OK also succeeds on a directory that may be searched.
// A missing path gives false and does not throw.
bool Ejecutable(const std::string& ruta) {
  std::error_code e;
  return std::filesystem::is_regular_file(ruta, e) && access(ruta.c_str(), X_OK) == 0;
}

// The central widget: two panels, the left one half the width, the right one the rest.
class Mitades : public QWidget {
public:
  Mitades(QWidget* padre, QWidget* izquierda, QWidget* derecha)
      : QWidget(padre), FIzquierda(izquierda), FDerecha(derecha) {
    // As children of this widget, both panels are deleted with it.
    FIzquierda->setParent(this);
    FDerecha->setParent(this);
  }

protected:
  void resizeEvent(QResizeEvent*) override {
    // An odd width leaves its spare pixel on the right: 761 gives 380 and 381.
    const int mitad = width() / 2;
    FIzquierda->setGeometry(0, 0, mitad, height());
    FDerecha->setGeometry(mitad, 0, width() - mitad, height());
  }

private:
  QWidget* FIzquierda;
  QWidget* FDerecha;
};

// A panel that holds one page control, edge to edge.
QWidget* Panel(const char* nombre, QTabWidget*& paginas, const char* nombrePaginas) {
  auto* panel = new QWidget;
  panel->setObjectName(nombre);
  // paginas refers to the caller's own pointer, which is set here; the panel owns the control.
  paginas = new QTabWidget(panel);
  paginas->setObjectName(nombrePaginas);
  auto* marco = new QVBoxLayout(panel);
  marco->setContentsMargins(0, 0, 0, 0);
  marco->addWidget(paginas);
  return panel;
}

}  // namespace

TParserFrm::TParserFrm(QWidget* padre) : QMainWindow(padre) {
  setWindowTitle("Pasrin a DLX");
  PonContextoAyuda(this, TemaAyuda::Montador);
  resize(760, 480);
  // rect() starts at 0,0, so its centre is the distance from the window's corner to its middle.
  // Without a screen the position is left alone.
  if (QScreen* pantalla = QApplication::primaryScreen()) move(pantalla->availableGeometry().center() - rect().center());
  m_PanelFuente = Panel("m_PanelFuente", m_pgEntrada, "m_pgEntrada");
  m_PanelSalida = Panel("m_PanelSalida", m_pgSalida, "m_pgSalida");
  setCentralWidget(new Mitades(this, m_PanelFuente, m_PanelSalida));
  statusBar();

  QMenu* archivo = menuBar()->addMenu("&Archivo");
  m_itNuevo = archivo->addAction("&Nuevo", this, Protegido([this] { Nuevo(); }));
  m_itTraducir = archivo->addAction("&Traducir", this, Protegido([this] { Traducir(); }));
  archivo->addSeparator();
  m_itSalir = archivo->addAction("&Salir", this, &QWidget::close);
  QMenu* ayuda = menuBar()->addMenu("&Ayuda");
  m_itAcercaDe = ayuda->addAction("Acerca de...", this, Protegido([this] { AcercaDe(); }));
  m_itNuevo->setObjectName("m_itNuevo");
  m_itTraducir->setObjectName("m_itTraducir");
  m_itSalir->setObjectName("m_itSalir");
  m_itAcercaDe->setObjectName("m_itAcercaDe");
  // There is nothing to translate until Nuevo has taken some sources.
  Habilita(false);

  // exec() blocks until the window is closed, which keeps Traducir, and with it the message
  // folder, alive meanwhile.
  FMuestraErrores = [](TErroresGccDlg& d) { d.exec(); };
  FCarpetaPrograma = QCoreApplication::applicationDirPath().toStdString();
  FFichIni = std::make_unique<pasrin::TFichIni>("KESU.ini");
  FFichIni->LeeConfiguracion();
  // A copy, so it outlasts the settings object that closeEvent destroys.
  FDirEjecutables = FFichIni->DirEjecutables();
  Entorno.FDirAyuda = FFichIni->DirAyuda();

  // One blank page on each side until Nuevo replaces them.
  AnadePaginaFichero(m_pgEntrada, {}, {});
  AnadePaginaFichero(m_pgSalida, {}, {});
}

TParserFrm::~TParserFrm() = default;

void TParserFrm::closeEvent(QCloseEvent* e) {
  // The settings go with the window, asking first when they are new.
  FFichIni.reset();
  QMainWindow::closeEvent(e);
}

void TParserFrm::Habilita(bool traducir) {
  m_itNuevo->setEnabled(true);
  m_itTraducir->setEnabled(traducir);
  m_itSalir->setEnabled(true);
  m_itAcercaDe->setEnabled(true);
}

void TParserFrm::Nuevo() {
  std::vector<std::string> elegidos =
      Selectores().AbreFicheros("Abrir", {}, "Fuentes en C (*.c);;Todos los archivos (*)");
  // Cancelling the dialog keeps the earlier sources and their pages.
  if (elegidos.empty()) return;
  FFuentes = elegidos;
  BorraPaginas(m_pgEntrada);
  BorraPaginas(m_pgSalida);
  for (const auto& f : FFuentes) AnadePaginaFichero(m_pgEntrada, f, {});
  AnadePaginaFichero(m_pgSalida, {}, {});
  Habilita(true);
}

void TParserFrm::Traducir() {
  if (!Ejecutable(FDirEjecutables + "cc1w32") || !Ejecutable(FDirEjecutables + "cppw32")) {
    Avisos().Mensaje(std::string(kFaltanBinarios) + "\n" +
                     " Compruebe que cc1w32 y cppw32 se encuentran en el directorio de ejecutables auxiliares.");
    return;
  }
  if (FFuentes.empty()) return;
  // Has to outlive the call below, because the pointer from Gcc() is good only while the library
  // stays loaded.
  TBibliotecaRanvotek biblioteca(FCarpetaPrograma);
  if (!biblioteca.Gcc()) {
    Avisos().Mensaje(std::string(kFaltanBinarios) + "\n" + " Compruebe que " + TBibliotecaRanvotek::kNombre +
                     " se encuentra en el directorio " + FCarpetaPrograma + ".");
    return;
  }
  // 32 is used once closeEvent has dropped the settings.
  const LlamadaCompilador llamada(FFuentes, FFichIni ? FFichIni->TamPila() : 32);
  // This run's own message file; the folder goes with the error window, or at once.
  TCarpetaLlamada carpeta;
  // Starts as a failure, so only the compiler's own zero counts as success.
  int32_t resultado = 1;
  bool llamado;
  {
    // Ends with this block, before any message or error window opens.
    CursorEspera espera;
    // No message is handled while the compiler runs: the window is painted now,
    // without what the closed menu covered.
    repaint();
    // The current directory changes during this call; the source names still hold because
    // LlamadaCompilador made them absolute.
    llamado =
        carpeta.Ejecuta([&] { resultado = biblioteca.Gcc()(FDirEjecutables.c_str(), llamada.Argc(), llamada.Argv()); });
  }
  // Also taken when the compiler ran but the old directory could not be restored; resultado is
  // then ignored.
  if (!llamado) {
    std::error_code e;
    Avisos().Error("No se ha podido preparar la carpeta temporal de la traducción en " +
                   std::filesystem::temp_directory_path(e).string() + ".");
    return;
  }
  if (resultado != 0) {
    // The constructor reads the messages, so carpeta must still exist here.
    TErroresGccDlg errores(this, carpeta.Mensajes());
    FMuestraErrores(errores);
    return;
  }
  // Cleared only after success, so a failed run leaves the earlier output on show.
  BorraPaginas(m_pgSalida);
  for (const auto& f : FFuentes) AnadePaginaFichero(m_pgSalida, QuitaExtension(f) + ".s", {});
  Habilita(true);
}

void TParserFrm::AcercaDe() {
  TAcercaDeDlg dlg(this, "Pasrin a DLX",
                   "Traductor de C a ensamblador DLX del entorno docente KESU.\n"
                   "Pasa los fuentes en C al compilador de C para DLX y muestra\n"
                   "el ensamblador que genera o los mensajes del compilador.");
  dlg.exec();
}
