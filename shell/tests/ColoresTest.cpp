/*
 * Checks how a session's seven colours are read from Entorno and applied to it and to a running
 * simulator. The first two colours stand for the buses or the control lines depending on FDLXint;
 * the other five are shared. A simulator that records its calls shows which parts are recoloured
 * before and after the first cycle.
 */
#include <gtest/gtest.h>

#include "Avisos.h"
#include "Colores.h"
#include "ControlGrafico.h"
#include "Simulador.h"
#include "VentanasSinPantalla.h"
#include "Wire.h"

namespace {

// A simulator with one fixed-value wire that has a value label, and a record
// of what the colours reach.
struct TSimuColores : TSimulador {
  explicit TSimuColores(IPropietarioSimulador& p) : TSimulador(p, nullptr) {
    TConfWire c;
    c.Tipo = static_cast<uint8_t>(TTipoWire::Constante);
    c.Bits = 32;
    c.Nombre = "k";
    c.EtiX = 10;
    c.EtiY = 10;
    FCables.push_back(std::make_unique<TWire>(&FSuperficie, true, c));
    TConfLinWire s;
    s.X2 = 40;
    s.Direccion = static_cast<uint8_t>(TDireccionLinea::Derecha);
    FCables.back()->AnadeSegmento(s);
  }
  // This override and CambiarColorVentana only record the call, so the order and number of calls
  // can be compared as a list of texts.
  void ColorearCables() override { FLlamadas.push_back("ColorearCables"); }
  void ActualizarVista() override {}
  void CambiarColorVentana(TColor c) override { FLlamadas.push_back("CambiarColorVentana " + std::to_string(c)); }
  TWire& Cable() { return *FCables.front(); }
  TSuperficie FSuperficie;
  std::vector<std::string> FLlamadas;
};

class ColoresTest : public ::testing::Test {
protected:
  void SetUp() override {
    ReiniciaEntorno();
    // Gives the nine colours distinct values from 1 to 9 in the order listed, so a number in a
    // result names its field: 3 is FColorBusInactivo, 7 is FColorEtiqueta.
    TColor c = 1;
    for (TColor TEntorno::*f :
         {&TEntorno::FColorControlInactivo, &TEntorno::FColorControlActivo, &TEntorno::FColorBusInactivo,
          &TEntorno::FColorBusActivo, &TEntorno::FColorDatosInactivo, &TEntorno::FColorDatosActivo,
          &TEntorno::FColorEtiqueta, &TEntorno::FColorVentana, &TEntorno::FColorCortocircuito})
      Entorno.*f = c++;
  }
  TPropietarioSinPantalla FPropietario;
  GuionAvisos FAvisos;
};

TEST_F(ColoresTest, TheFirstGroupIsTheBusesOnTheSystemLevel) {
  EXPECT_EQ(LeeColores(Entorno), (TColoresSesion{1, 2, 5, 6, 7, 8, 9}));
  Entorno.FDLXint = 1;
  EXPECT_EQ(LeeColores(Entorno), (TColoresSesion{3, 4, 5, 6, 7, 8, 9}));
  // Without a simulator only Entorno changes. As FDLXint is 1, 30 and 40 go to the bus colours and
  // the control colours keep 1 and 2.
  AplicaColores({30, 40, 50, 60, 70, 80, 90}, Entorno, nullptr);
  EXPECT_EQ(Entorno.FColorBusInactivo, 30);
  EXPECT_EQ(Entorno.FColorBusActivo, 40);
  EXPECT_EQ(Entorno.FColorControlInactivo, 1);
  EXPECT_EQ(Entorno.FColorControlActivo, 2);
  Entorno.FDLXint = 0;
  EXPECT_EQ(LeeColores(Entorno), (TColoresSesion{1, 2, 50, 60, 70, 80, 90}));
}

TEST_F(ColoresTest, LabelsChangeAtOnceWiresOnlyOnceACycleHasRun) {
  // Built after SetUp has filled Entorno, since the labels take their first colours, 7 and 9, from
  // there.
  TSimuColores s(FPropietario);
  TWire& w = s.Cable();
  ASSERT_NE(w.FEtiqueta, nullptr);
  ASSERT_NE(w.FEtiConstante, nullptr);
  EXPECT_EQ(w.FEtiqueta->ColorFondo(), 7);
  EXPECT_EQ(w.FEtiConstante->Color(), 9);

  // Before any cycle: the labels and the window, not the wires.
  AplicaColores({11, 12, 15, 16, 17, 18, 19}, Entorno, &s);
  EXPECT_EQ(s.FLlamadas, std::vector<std::string>{"CambiarColorVentana 18"});
  EXPECT_EQ(w.FEtiqueta->ColorFondo(), 17);
  EXPECT_EQ(w.FEtiConstante->Color(), 19);
  EXPECT_EQ(Entorno.FColorControlInactivo, 11);
  EXPECT_EQ(Entorno.FColorDatosActivo, 16);

  // Cleared before the cycle and not after it, so a call recorded by the cycle itself would also
  // show in the list below.
  s.FLlamadas.clear();
  s.EjecutarCiclo();
  AplicaColores({11, 12, 15, 16, 27, 28, 29}, Entorno, &s);
  EXPECT_EQ(s.FLlamadas, (std::vector<std::string>{"ColorearCables", "CambiarColorVentana 28"}));
  EXPECT_EQ(w.FEtiqueta->ColorFondo(), 27);
  EXPECT_EQ(w.FEtiConstante->Color(), 29);
}

}  // namespace
