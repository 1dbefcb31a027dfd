#pragma once
// What every test of the main window needs: the application object, and a
// session of its own (a temporary folder as current directory and settings
// directory, Entorno reset).
#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "AplicacionQt.h"
#include "CarpetaPrueba.h"
#include "Entorno.h"

class TSesionPrueba {
public:
  TSesionPrueba() {
    Aplicacion();
    ReiniciaEntorno();
    FDirAnterior = std::filesystem::current_path();
    std::filesystem::current_path(FDir);
    setenv("KESU_CONFIG_DIR", (FDir + "config/").c_str(), 1);
  }
  ~TSesionPrueba() {
    QCoreApplication::processEvents();
    unsetenv("KESU_CONFIG_DIR");
    std::filesystem::current_path(FDirAnterior);
  }
  TSesionPrueba(const TSesionPrueba&) = delete;
  TSesionPrueba& operator=(const TSesionPrueba&) = delete;

  CarpetaPrueba FCarpeta{"kesu_shell"};
  const std::string FDir = FCarpeta.Dir();

private:
  std::filesystem::path FDirAnterior;
};
