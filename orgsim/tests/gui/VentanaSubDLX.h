#pragma once
// A SubDLX processor drawn in its organisation window, with the picture
// library loaded, and a check that what it shows fits the drawing surface.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <vector>

#include "../ProgramaSubDLX.h"
#include "AplicacionPrueba.h"
#include "Imagenes.h"

class VentanaSubDLX : public SimuladorSubDLX {
protected:
  void SetUp() override {
    Aplicacion();
    SimuladorSubDLX::SetUp();
    Entorno.FColorVentana = 0xC0C0C0;
    FBiblioteca = Imagenes::Carga(KESU_HOME_DIR);
    Entorno.FModuloRecursos = FBiblioteca.get();
  }
  void TearDown() override {
    SimuladorSubDLX::TearDown();
    Entorno.FModuloRecursos = nullptr;
  }
  template <class E>
  static void CabeEnLaSuperficie(const std::vector<std::unique_ptr<E>>& elementos, const QWidget& s) {
    for (auto& e : elementos) {
      if (!e->Visible()) continue;
      const TRectangulo& r = e->Limites();
      EXPECT_LE(r.Left + r.Width, s.width()) << e->FNombre;
      EXPECT_LE(r.Top + r.Height, s.height()) << e->FNombre;
    }
  }
  std::unique_ptr<Imagenes> FBiblioteca;
};
