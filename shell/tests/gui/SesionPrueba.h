#pragma once
// What every test of the main window needs: the application object, and a
// session of its own (a temporary folder as current directory and settings
// directory, Entorno reset).
#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Entorno.h"

inline QApplication& Aplicacion() {
  static int argc = 1;
  static char nombre[] = "shell_gui_tests";
  static char* argv[] = {nombre, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

class TSesionPrueba {
public:
  TSesionPrueba() {
    Aplicacion();
    ReiniciaEntorno();
    char plantilla[] = "/tmp/kesu_shell_XXXXXX";
    FDir = mkdtemp(plantilla);
    FDir += "/";
    FDirAnterior = std::filesystem::current_path();
    std::filesystem::current_path(FDir);
    setenv("KESU_CONFIG_DIR", (FDir + "config/").c_str(), 1);
  }
  ~TSesionPrueba() {
    QCoreApplication::processEvents();
    unsetenv("KESU_CONFIG_DIR");
    std::filesystem::current_path(FDirAnterior);
    std::filesystem::remove_all(FDir);
  }
  TSesionPrueba(const TSesionPrueba&) = delete;
  TSesionPrueba& operator=(const TSesionPrueba&) = delete;

  std::string FDir;

private:
  std::filesystem::path FDirAnterior;
};
