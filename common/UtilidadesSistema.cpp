/*
 * Gives the windows their shared system services: making sure a directory exists, running a child
 * program, printing under a banner and opening help files. The directory dialog sits behind one
 * replaceable function, so a window toolkit can supply its own while CompruebaDirectorio stays
 * free of it. Printing builds the banner from the program name in Entorno and the current time,
 * puts the caller's lines after it and sends the whole as one job. Help calls join a file name to
 * the help directory held in Entorno.
 */
#include "UtilidadesSistema.h"

#include <ctime>
#include <filesystem>

#include "Avisos.h"
#include "Ayuda.h"
#include "Entorno.h"
#include "Impresora.h"
#include "Procesos.h"
#include "Selectores.h"
#include "Terminacion.h"
#include "Utilidades.h"

namespace {
// Holds the installed dialog in a function-local static, built on first use, so installing one
// does not depend on the order in which globals are initialised. Until then it is empty and
// EligeDirectorio falls back to Selectores().
EligeDirectorioFn& BuscaDirectorio() {
  static EligeDirectorioFn elige;
  return elige;
}

std::string EligeDirectorio(const std::string& inicial) {
  if (BuscaDirectorio()) return BuscaDirectorio()(inicial);
  return Selectores().EligeDirectorio("Seleccionar Directorio", inicial);
}

const int kAnchoCabecera = 44;

// Pads to 43 characters and closes with the 44th: "* Listado del simulador" has 23, so 20 blanks
// go in before the last star. A longer text would be cut, keeping the frame straight.
std::string LineaEnMarco(const std::string& texto) {
  std::string t = "* " + texto;
  t.resize(kAnchoCabecera - 1, ' ');
  return t + "*";
}
}  // namespace

EligeDirectorioFn InstalaBuscaDirectorio(EligeDirectorioFn elige) {
  // After the swap the parameter holds the previous dialog, which is what goes back to the caller.
  // Installing an empty function restores the default.
  BuscaDirectorio().swap(elige);
  return elige;
}

bool CompruebaDirectorio(std::string& directorio, bool preguntar) {
  std::error_code ec;
  // The error_code form makes a failed query count as "not a directory" instead of throwing.
  if (std::filesystem::is_directory(directorio, ec)) return true;
  bool crear = !preguntar || Avisos().PreguntaSiNo("El directorio " + directorio + " no existe. ¿Desea crearlo?",
                                                   TipoAviso::Informacion);
  if (crear) {
    // Missing parents are made too, as a fresh home folder or a moved settings
    // file asks for; only a real failure (permissions, a file in the way) ends.
    std::filesystem::create_directories(directorio, ec);
    // Looks at the outcome rather than at ec, so what decides is whether the directory is there
    // now.
    if (!std::filesystem::is_directory(directorio, ec)) {
      Avisos().Error("El directorio " + directorio + " no es un nombre de directorio válido.");
      TerminaPrograma(1);
    }
    return true;
  }
  std::string elegido = EligeDirectorio(directorio);
  if (elegido.empty()) {
    Avisos().Informacion("El simulador no puede continuar su ejecución.");
    TerminaPrograma(1);
  }
  if (elegido.back() != '/') elegido += '/';
  directorio = elegido;
  return true;
}

int EjecutaYEspera(const std::string& programa, const std::vector<std::string>& argumentos) {
  return Procesos::EjecutaYEspera(programa, argumentos);
}

std::vector<std::string> CabeceraImpresion(const std::string& nombrePrograma, const std::string& fechaHora) {
  const std::string estrellas(kAnchoCabecera, '*');
  return {estrellas,
          Formato("*       %5s %25s    *", "KESU", "(Kesudora)"),
          estrellas,
          LineaEnMarco("Simulador docente del procesador DLX"),
          LineaEnMarco("Ruta de datos SubDLX y sistema DLXint"),
          LineaEnMarco("Ensamblador Montador y traductor Pasrin"),
          LineaEnMarco("Listado del simulador"),
          estrellas,
          "",
          nombrePrograma + std::string(15, ' ') + fechaHora,
          ""};
}

std::string FechaHoraActual() {
  std::time_t ahora = std::time(nullptr);
  std::tm t{};
  // The reentrant form fills the local t, not a buffer shared with other callers.
  localtime_r(&ahora, &t);
  char texto[32];
  std::strftime(texto, sizeof texto, "%d/%m/%Y %H:%M:%S", &t);
  return texto;
}

void ImprimeConCabecera(const std::vector<std::string>& lineas) {
  std::vector<std::string> todas = CabeceraImpresion(Entorno.FNombrePrograma, FechaHoraActual());
  todas.insert(todas.end(), lineas.begin(), lineas.end());
  if (Impresora().Imprime("KESU", todas))
    Avisos().Informacion("Impresion finalizada");
  else
    Avisos().Informacion("No hay ninguna impresora disponible: no se ha impreso nada.");
}

// The two parts are joined as they stand, so FDirAyuda must bring its own final slash.
void AyudaEnFichero(const std::string& fichero, int contexto) { Ayuda().Abre(Entorno.FDirAyuda + fichero, contexto); }

// Drops every trailing slash before adding the folder, so "/opt/kesu//" and "/opt/kesu" both give
// "/opt/kesu/help/", and "/" gives "/help/".
std::string DirAyudaPropio(const std::string& carpetaCasa) {
  std::string d = carpetaCasa;
  while (!d.empty() && d.back() == '/') d.pop_back();
  return d + "/help/";
}

void AyudaEnLinea(int contexto) { AyudaEnFichero("ONLINE.HLP", contexto); }
