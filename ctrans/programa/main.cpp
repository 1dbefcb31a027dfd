// Pasrin: a window that hands C sources to the outside DLX C compiler and
// shows the assembly it makes or its messages.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "AvisosQt.h"
#include "IconoPrograma.h"
#include "Pantalla.h"
#include "ParserFrm.h"
#include "TeclaAyuda.h"

int main(int argc, char** argv) {
  try {
    // The toolkit would end the program with a message of its own.
    if (!PuedeAbrirVentanas()) {
      std::fprintf(stderr, "%s\n", MensajeSinPantalla("Pasrin").c_str());
      return EXIT_FAILURE;
    }
    QApplication aplicacion(argc, argv);
    // The name only: a display name would be appended to every window title.
    QApplication::setApplicationName("Pasrin a DLX");
    QApplication::setWindowIcon(IconoPrograma('P', QColor(0x5f, 0x2f, 0x6f)));
    InstalaPlataformaQt();
    InstalaGuardiaConAvisos();
    InstalaTeclaAyuda();
    TParserFrm principal;
    principal.show();
    return aplicacion.exec();
  } catch (...) {
    return EXIT_FAILURE;
  }
}
