// KESU: the splash, the main window, the one file of the command line, the
// message loop.
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QThread>
#include <cstdio>
#include <memory>

#include "Avisos.h"
#include "AvisosQt.h"
#include "BuscaDirDlg.h"
#include "Guardia.h"
#include "InicioFrm.h"
#include "MainWin.h"
#include "Pantalla.h"
#include "TeclaAyuda.h"

namespace {
// The last line of defence: an event handler that let an exception through
// still reaches the shell's handler instead of ending the program.
class TAplicacionKesu : public QApplication {
public:
  using QApplication::QApplication;
  bool notify(QObject* receptor, QEvent* evento) override {
    try {
      return QApplication::notify(receptor, evento);
    } catch (...) {
      Guardia::Trata(std::current_exception());
      return false;
    }
  }
};

void Espera(int ms) {
  QElapsedTimer reloj;
  reloj.start();
  while (reloj.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(20);
  }
}
}  // namespace

int main(int argc, char** argv) {
  // The toolkit would end the program with a message of its own.
  if (!PuedeAbrirVentanas()) {
    std::fprintf(stderr, "%s\n", MensajeSinPantalla("KESU").c_str());
    return 1;
  }
  TAplicacionKesu aplicacion(argc, argv);
  InstalaPlataformaQt();
  InstalaBuscaDirDlg();
  InstalaTeclaAyuda();
  QApplication::setWindowIcon(IconoKesu());

  auto inicio = std::make_unique<TInicioFrm>();
  inicio->show();
  inicio->repaint();
  Espera(3000);

  // The application's name only: a display name would be appended to every
  // window title ("KESU (Kesudora) - [prog.s] — KESU (Kesudora)").
  QApplication::setApplicationName("KESU (Kesudora)");
  TMainWin principal(QCoreApplication::applicationDirPath().toStdString());
  bool creada = false;
  Guardia::Ejecuta([&] {
    principal.FormCreate();
    creada = true;
  });
  inicio->hide();
  inicio.reset();
  if (!creada) {
    principal.FinSesion();
    return 1;
  }
  // Without a window manager a maximised window keeps its size: fill the screen ourselves.
  if (QScreen* pantalla = principal.screen()) principal.setGeometry(pantalla->availableGeometry());
  principal.showMaximized();

  std::vector<std::string> argumentos;
  for (const QString& a : QCoreApplication::arguments().mid(1)) argumentos.push_back(a.toStdString());
  if (!principal.CargaLineaOrdenes(argumentos)) return 1;
  if (principal.SesionTerminada()) return 0;
  return aplicacion.exec();
}
