// Montador: without arguments its window; with any argument a batch step
// whose exit code the simulator reads.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Avisos.h"
#include "AvisosQt.h"
#include "IconoPrograma.h"
#include "LineaOrdenesMontador.h"
#include "Pantalla.h"
#include "ParserDLX.h"
#include "ParserFrm.h"
#include "TeclaAyuda.h"
#include "Terminacion.h"

int main(int argc, char** argv) {
  std::vector<std::string> argumentos(argv + 1, argv + argc);
  const bool lotes = !argumentos.empty();
  if (lotes) {
    // A batch step that ends abnormally never reports success.
    InstalaTerminacion([](int codigo) { std::_Exit(codigo == 0 ? 254 : codigo); });
    std::set_terminate([] { std::_Exit(254); });
  }
  try {
    if (lotes && !HayPantalla()) {
      VisorIncidenciasConsola consola;
      return MontajePorLotes(argumentos, consola);
    }
    // The toolkit would end the program with a message of its own.
    if (!PuedeAbrirVentanas()) {
      std::fprintf(stderr, "%s\n", MensajeSinPantalla("Montador").c_str());
      return EXIT_FAILURE;
    }
    QApplication aplicacion(argc, argv);
    // The name only: a display name would be appended to every window title.
    QApplication::setApplicationName("Montador DLX");
    QApplication::setWindowIcon(IconoPrograma('M', QColor(0x1f, 0x5f, 0x3f)));
    InstalaPlataformaQt();
    // Boxes of a batch step stay above the simulator waiting for it.
    if (lotes) InstalaAvisos(std::make_unique<AvisosQt>(true));
    InstalaGuardiaConAvisos();
    InstalaTeclaAyuda();
    TParserFrm principal;
    if (lotes) return principal.WMMontajePorLotes(argumentos);
    principal.show();
    principal.WMInicioInteractivo();
    return aplicacion.exec();
  } catch (...) {
    return lotes ? CodigoSalida::ErroresMontaje : EXIT_FAILURE;
  }
}
