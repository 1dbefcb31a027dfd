// The compiler library Pasrin calls: for each C source it runs the outside
// preprocessor and compiler of the given directory and puts the assembly
// beside the source. Both programs write their messages to "dlxlst.out" in
// the current directory. Nothing but gcc leaves this library (see its
// version script), and no exception crosses it.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Procesos.h"
#include "Utilidades.h"

namespace {
namespace fs = std::filesystem;
using Procesos::TFinProceso;

const char* const kMensajes = "dlxlst.out";

void AnadeMensaje(const std::string& linea) { std::ofstream(kMensajes, std::ios::app) << linea << "\n"; }

// A private folder for intermediates and outputs, removed with everything in it.
class CarpetaPrivada {
public:
  CarpetaPrivada() {
    std::error_code e;
    std::string plantilla = (fs::temp_directory_path(e) / "ranvotek_XXXXXX").string();
    if (e) plantilla = "/tmp/ranvotek_XXXXXX";
    if (mkdtemp(plantilla.data())) FRuta = plantilla + "/";
  }
  ~CarpetaPrivada() {
    std::error_code e;
    if (!FRuta.empty()) fs::remove_all(FRuta, e);
  }
  CarpetaPrivada(const CarpetaPrivada&) = delete;
  CarpetaPrivada& operator=(const CarpetaPrivada&) = delete;
  std::string FRuta;
};

// Runs one of the two programs; a program that cannot start or is killed
// leaves a line of its own among the messages.
bool Paso(const std::string& programa, const std::vector<std::string>& argumentos) {
  TFinProceso fin = Procesos::Ejecuta(programa, argumentos, kMensajes);
  switch (fin.FTipo) {
    case TFinProceso::Salida: return fin.FCodigo == 0;
    case TFinProceso::NoArranca: AnadeMensaje("Error: no se ha podido ejecutar " + programa); break;
    case TFinProceso::Senal:
      AnadeMensaje("Error: " + programa + " ha terminado por la señal " + std::to_string(fin.FCodigo));
      break;
  }
  return false;
}

// Puts the compiler's output in place of destino in one step: a copy beside
// it, then a rename, so an older file stays whole until the new one is.
bool Coloca(const std::string& salida, const std::string& destino) {
  std::error_code e;
  if (!fs::is_regular_file(salida, e)) return false;
  fs::path d(destino);
  std::string temporal = (d.parent_path() / ("." + d.filename().string() + ".XXXXXX")).string();
  int fd = mkstemp(temporal.data());
  if (fd < 0) return false;
  close(fd);
  bool bien = fs::copy_file(salida, temporal, fs::copy_options::overwrite_existing, e) && !e;
  if (bien) {
    fs::rename(temporal, destino, e);
    bien = !e;
  }
  if (!bien) fs::remove(temporal, e);
  return bien;
}

int32_t Traduce(const std::string& directorio, const std::vector<std::string>& fuentes,
                const std::vector<std::string>& opciones) {
  CarpetaPrivada privada;
  if (privada.FRuta.empty()) {
    AnadeMensaje("Error: no se ha podido crear una carpeta temporal");
    return 1;
  }
  const std::string cpp = directorio + "cppw32";
  const std::string cc1 = directorio + "cc1w32";
  bool todas = true;
  for (size_t k = 0; k < fuentes.size(); ++k) {
    // Numbered names: two sources of one base name never share a file here.
    const std::string intermedio = privada.FRuta + std::to_string(k) + ".i";
    const std::string salida = privada.FRuta + std::to_string(k) + ".s";
    std::vector<std::string> argumentos = {intermedio, "-o", salida};
    argumentos.insert(argumentos.end(), opciones.begin(), opciones.end());
    bool bien = Paso(cpp, {fuentes[k], "-o", intermedio}) && Paso(cc1, argumentos);
    if (bien) {
      const std::string destino = QuitaExtension(fuentes[k]) + ".s";
      bien = Coloca(salida, destino);
      if (!bien) AnadeMensaje("Error: no se ha podido escribir " + destino);
    }
    todas = todas && bien;
  }
  return todas ? 0 : 1;
}
}  // namespace

extern "C" int32_t gcc(const char* directorio, int32_t argc, const char* const* argv) {
  try {
    if (!directorio || argc < 1 || !argv) return 1;
    std::string dir = directorio;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    // argv[0] is the program's name; options begin with "-" and go to the
    // compiler, everything else is a source.
    std::vector<std::string> fuentes, opciones;
    for (int32_t i = 1; i < argc; ++i) {
      if (!argv[i]) return 1;
      std::string a = argv[i];
      (a.starts_with("-") ? opciones : fuentes).push_back(a);
    }
    return Traduce(dir, fuentes, opciones);
  } catch (...) {
    return 1;
  }
}
