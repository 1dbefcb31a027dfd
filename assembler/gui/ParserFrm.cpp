#include "ParserFrm.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>
#include <filesystem>

#include "AcercaDeDlg.h"
#include "Avisos.h"
#include "ContextosAyuda.h"
#include "Entorno.h"
#include "ErroresDLX.h"
#include "FichIni.h"
#include "FlujoBinario.h"
#include "LineaOrdenesMontador.h"
#include "PaginasFichero.h"
#include "Selectores.h"
#include "TeclaAyuda.h"
#include "Utilidades.h"
#include "UtilidadesSistema.h"

namespace {

std::string SinDirectorio(const std::string& fichero) {
  size_t p = fichero.find_last_of('/');
  return p == std::string::npos ? fichero : fichero.substr(p + 1);
}

// Moves the file, replacing the target; across file systems, a copy and a
// deletion. False when the file could not be moved.
bool MueveFichero(const std::string& origen, const std::string& destino) {
  std::error_code e;
  std::filesystem::rename(origen, destino, e);
  if (!e) return true;
  if (e != std::errc::cross_device_link) return false;
  if (!std::filesystem::copy_file(origen, destino, std::filesystem::copy_options::overwrite_existing, e) || e)
    return false;
  std::filesystem::remove(origen, e);
  return true;
}

}  // namespace

TParserFrm::TParserFrm(QWidget* padre) : QMainWindow(padre) {
  setWindowTitle("Montador DLX");
  // F1 anywhere in the window, not only on a page, opens Montador's topic.
  PonContextoAyuda(this, TemaAyuda::Montador);
  resize(483, 375);
  if (QScreen* pantalla = QApplication::primaryScreen()) move(pantalla->availableGeometry().center() - rect().center());
  m_pgFicheros = new QTabWidget(this);
  m_pgFicheros->setObjectName("m_pgFicheros");
  setCentralWidget(m_pgFicheros);

  QMenu* archivo = menuBar()->addMenu("&Archivo");
  m_itAbrir = archivo->addAction("&Abrir", this, &TParserFrm::Abrir);
  m_itGuardar = archivo->addAction("Guardar como...", this, &TParserFrm::GuardarComo);
  archivo->addSeparator();
  m_itMontar = archivo->addAction("&Montar", this, &TParserFrm::Montar);
  archivo->addSeparator();
  m_itSalir = archivo->addAction("&Salir", this, &QWidget::close);
  QMenu* ayuda = menuBar()->addMenu("&Ayuda");
  m_itAcercade = ayuda->addAction("Acerca de...", this, &TParserFrm::AcercaDe);

  AnadeFichero(m_pgFicheros, {});
  Habilita(true, false, false);
  FCarpetaPrograma = QCoreApplication::applicationDirPath().toStdString();
}

std::string TParserFrm::DirAyudaPropioMontador() const {
  return DirAyudaPropio(std::filesystem::path(FCarpetaPrograma).parent_path().string());
}

void TParserFrm::Habilita(bool abrir, bool guardar, bool montar) {
  m_itAbrir->setEnabled(abrir);
  m_itGuardar->setEnabled(guardar);
  m_itMontar->setEnabled(montar);
  m_itSalir->setEnabled(true);
  m_itAcercade->setEnabled(true);
}

void TParserFrm::WMInicioInteractivo() {
  // F1 on the settings file's own question finds the program's help.
  Entorno.FDirAyuda = DirAyudaPropioMontador();
  TFichIni ini("KESU.ini");
  ini.LeeConfiguracion();
  FTamMemoria = ini.TamMemoria() * 1024;
  FTamPila = ini.TamPila() * 1024;
  FDirTemporal = ini.DirTemporal();
  Entorno.FDirAyuda = ini.DirAyuda();
  ini.LiberaSinGuardar();
}

int TParserFrm::WMMontajePorLotes(const std::vector<std::string>& argumentos) {
  LineaOrdenesMontador linea;
  if (!linea.AnalizaOUso(argumentos)) return CodigoSalida::LineaIncorrecta;
  // The help of the incidence window and the boxes: the settings' directory,
  // read without their question, as the window reads it; else the program's own.
  Entorno.FDirAyuda = TFichIni::DirAyudaSiExiste("KESU.ini").value_or(DirAyudaPropioMontador());
  CursorEspera espera;
  FPorLotes = true;
  const bool bien =
      EjecutaParser(*this, linea.FDirTemporal, linea.FFuentes, linea.FSalida, linea.FTamMemoria, linea.FTamPila);
  FPorLotes = false;
  return bien ? CodigoSalida::Correcto : CodigoSalida::ErroresMontaje;
}

void TParserFrm::AnadeFichero(QTabWidget* paginas, const std::string& fichero) {
  AnadePaginaFichero(paginas, fichero, "Fichero demasiado grande");
}

void TParserFrm::BorraFicheros(QTabWidget* paginas) { BorraPaginas(paginas); }

void TParserFrm::Abrir() {
  std::vector<std::string> elegidos =
      Selectores().AbreFicheros("Abrir", {}, "Fuentes DLX (*.s);;Todos los ficheros (*)");
  if (elegidos.empty()) return;
  BorraFicheros(m_pgFicheros);
  FFuentes = elegidos;
  FMontado = false;
  FInformesMostrados = false;
  FPrimerInforme = -1;
  FSalida = QuitaExtension(FFuentes.front()) + ".kes";
  for (const auto& f : FFuentes) AnadeFichero(m_pgFicheros, f);
  Habilita(true, false, true);
}

void TParserFrm::CargaInformes(const std::string& directorio) {
  if (FInformesMostrados) {
    for (int k = 0; k < 2 && FPrimerInforme < m_pgFicheros->count(); ++k) {
      QWidget* w = m_pgFicheros->widget(FPrimerInforme);
      m_pgFicheros->removeTab(FPrimerInforme);
      delete w;
    }
  }
  std::string base = directorio;
  if (!base.empty() && base.back() != '/') base += '/';
  FPrimerInforme = m_pgFicheros->count();
  AnadeFichero(m_pgFicheros, base + "simbolos.txt");
  AnadeFichero(m_pgFicheros, base + "memoria.txt");
  FInformesMostrados = true;
}

void TParserFrm::Montar() {
  if (FFuentes.empty()) {
    Avisos().Informacion("No se han especificado ficheros de entrada.");
    return;
  }
  bool bien;
  std::string dirUsado;
  {
    CursorEspera espera;
    bien = EjecutaParser(*this, FDirTemporal, FFuentes, FSalida, FTamMemoria, FTamPila, &dirUsado);
  }
  if (bien) {
    FMontado = true;
    // Reloaded every time: the reports change with each assembly.
    CargaInformes(dirUsado);
    Avisos().Informacion("Generado fichero " + FSalida);
    Habilita(true, true, true);
  } else {
    Avisos().Error("Se han producido errores de montado");
    FMontado = false;
  }
}

void TParserFrm::GuardarComo() {
  if (!FMontado) return;
  std::string destino =
      Selectores().GuardaFichero("Guardar como", FSalida, "Archivos de KESU (*.kes);;Todos los archivos (*)");
  if (destino.empty()) return;
  // The dialog's default extension: a name typed without one gets ".kes".
  if (SinDirectorio(destino).find('.') == std::string::npos) destino += ".kes";
  if (!MueveFichero(FSalida, destino)) Avisos().Error("No se ha podido mover " + FSalida + " a " + destino);
}

void TParserFrm::AcercaDe() {
  TAcercaDeDlg dlg(this, "Montador DLX",
                   "Ensamblador del entorno docente KESU para el procesador DLX.\n"
                   "Monta uno o varios fuentes en un fichero ejecutable \".kes\".");
  dlg.exec();
}

void TParserFrm::MuestraIncidencias(const std::vector<TLineaIncidencia>& lineas) {
  if (FVisor) {
    FVisor->MuestraIncidencias(lineas);
    return;
  }
  TErroresDLX ventana(this);
  // The simulator that runs the batch step waits for it without repainting:
  // once raised above this window, it would cover it with an image of it
  // that no click or key reaches, and wait for ever.
  if (FPorLotes) ventana.setWindowFlag(Qt::WindowStaysOnTopHint);
  ventana.Llena(lineas);
  ventana.exec();
}
