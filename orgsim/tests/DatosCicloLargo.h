#pragma once
// Fixture base: Entorno reset, a data directory of its own and the default
// processor (long cycle, hardwired control unit) selected, with distinct
// active and idle colours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Entorno.h"

class DatosCicloLargo : public ::testing::Test {
protected:
  void SetUp() override {
    ReiniciaEntorno();
    char plantilla[] = "/tmp/kesu_subdlxXXXXXX";
    ASSERT_NE(mkdtemp(plantilla), nullptr);
    FDir = plantilla;
    Entorno.FDirDatos = FDir + "/";
    Entorno.FFicCLCab = "FicCLCab";
    Entorno.FCicloLargo = 1;
    Entorno.FCableada = 1;
    Entorno.FColorDatosActivo = 0x0000FF;
    Entorno.FColorDatosInactivo = 0x000000;
    Entorno.FColorControlActivo = 0x00FF00;
    Entorno.FColorControlInactivo = 0x808080;
  }
  void TearDown() override {
    std::filesystem::remove_all(FDir);
    ReiniciaEntorno();
  }
  std::string Ruta(const char* extension) const { return Entorno.FDirDatos + "FicCLCab" + extension; }

  std::string FDir;
};
