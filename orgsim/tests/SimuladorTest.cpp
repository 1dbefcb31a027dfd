/*
 * Exercises the simulator base class by itself, with windows that exist only in memory: creation,
 * program loading, the bare cycle, reset and the operations the base leaves unserved. A small
 * subclass supplies the drawing operations, and the fixture supplies the owner whose FFuente and
 * FEstado let a test read what the windows were given. Results come back by two routes, the
 * simulator's own accessors and the global Entorno, which the simulator and the tests both write.
 * Tests therefore often put a non-zero value there first, so that a later zero proves a reset.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../../common/tests/ConstructorKES.h"
#include "Avisos.h"
#include "Dobles.h"
#include "EOBR.h"
#include "Memoria.h"
#include "MontajeElemento.h"
#include "Simulador.h"
#include "Terminacion.h"
#include "VentanasSinPantalla.h"
#include "Wire.h"

namespace {

// The least that makes TSimulador constructible: the drawing operations do nothing, so only base
// behaviour is observed.
class TSimuPrueba : public TSimulador {
public:
  using TSimulador::TSimulador;
  void ColorearCables() override {}
  void ActualizarVista() override {}
  void CambiarColorVentana(TColor) override {}
  // No datapath is built here to supply a PC, so the program's start address stands in for it in
  // the state window.
  void ActualizarEstado() override {
    TSimulador::ActualizarEstado();
    FVentanaEstado->SetPC(Entorno.FDireccionInicio);
  }
  TSuperficie FVentana;
  // An element and a wire owned by the simulator, as a builder adds them.
  void Puebla() {
    FElementos.push_back(std::make_unique<TEOBR>(&FVentana, ConfPrueba(tteBR, 4, 2, 1, "BR")));
    TConfWire c;
    c.Tipo = 1;
    c.Bits = 32;
    c.Nombre = "w";
    FCables.push_back(std::make_unique<TWire>(&FVentana, true, c));
  }
};

// Entorno is global, so it is reset on both sides of each test. The simulators are locals of the
// test bodies and are destroyed before the owner and windows held here.
class Simulador : public ::testing::Test {
protected:
  void SetUp() override { ReiniciaEntorno(); }
  void TearDown() override { ReiniciaEntorno(); }
  TPropietarioSinPantalla FPropietario;
  GuionAvisos FAvisos;
  GuionVentanasRutaDatos FVentanas;
  FicheroTemporal FFichero;
};

}  // namespace

TEST_F(Simulador, CreationFillsTheSourceWindowAndKeepsTheStateWindowHidden) {
  std::string fuente = FFichero.carpeta / "prog.s";
  std::ofstream(fuente) << "main: trap 0\n";
  // This second path is never created on disk; its page must carry the error text instead of the
  // source.
  std::vector<std::string> fuentes{fuente, (FFichero.carpeta / "falta.s").string()};
  TSimuPrueba s(FPropietario, &fuentes);
  ASSERT_NE(FPropietario.FFuente, nullptr);
  ASSERT_EQ(FPropietario.FFuente->FPaginas.size(), 2u);
  EXPECT_EQ(FPropietario.FFuente->FPaginas[0].Titulo, "prog.s");
  EXPECT_EQ(FPropietario.FFuente->FPaginas[0].Lineas, std::vector<std::string>{"main: trap 0"});
  // A listed source that cannot be read does not stop the simulator.
  EXPECT_EQ(FPropietario.FFuente->FPaginas[1].Lineas,
            std::vector<std::string>{"No se puede leer el fichero " + fuentes[1]});
  EXPECT_TRUE(FPropietario.FFuente->FMinimizada);
  EXPECT_FALSE(s.VentanaEstado().Visible());
  s.ToggleEstadoEjecucion();
  EXPECT_TRUE(FPropietario.FEstado->FVisible);
  s.ToggleEstadoEjecucion();
  EXPECT_FALSE(FPropietario.FEstado->FVisible);
  EXPECT_EQ(s.BreakPoints().Count(), 0);
}

// The end bounds are exclusive: four code words from 0x100 give 0x100 + 4 x 4 = 0x110, while four
// data bytes from 0x1000 give 0x1004.
TEST_F(Simulador, LoadingSetsTheProgramBoundsAndStartsTheCountsAtZero) {
  ConstructorKES k;
  k.entrada = 0x100;
  k.subdlx = 1;
  k.Codigo(0x100, {0, 0, 0, 0});
  k.Datos(0x1000, {1, 2, 3, 4});
  k.Datos(0x8000, {0, 0, 0, 0, 0, 0, 0, 0}, 2);
  TSimuPrueba s(FPropietario, nullptr);
  // Leaves a cycle count of 1 and a non-zero microaddress, so the zeros checked below can only
  // come from loading.
  s.EjecutarCiclo();
  Entorno.FMicroDireccion = 7;
  s.CargarPrograma(k.Guarda(FFichero.ruta));
  EXPECT_EQ(s.Fichero(), FFichero.ruta);
  EXPECT_EQ(s.Ciclos(), 0);
  EXPECT_EQ(s.Instrucciones(), 0);
  EXPECT_EQ(Entorno.FRepertorioSubDLX, 1);
  EXPECT_EQ(Entorno.FDireccionInicio, 0x100u);
  EXPECT_EQ(Entorno.FInicioCodigo, 0x100);
  EXPECT_EQ(Entorno.FFinCodigo, 0x110);
  EXPECT_EQ(Entorno.FInicioDatos, 0x1000);
  EXPECT_EQ(Entorno.FFinDatos, 0x1004);
  EXPECT_EQ(Entorno.FInicioPila, 0x8000);
  EXPECT_EQ(Entorno.FFinPila, 0x8008);
  EXPECT_EQ(Entorno.FMicroDireccion, 0);
  EXPECT_EQ(FPropietario.FEstado->m_lbCiclo, "0");
  EXPECT_EQ(FPropietario.FEstado->m_lbInstruccion, "0");
  // Shows that loading refreshes the state window after the start address has been set.
  EXPECT_EQ(FPropietario.FEstado->m_lbPC, "0x00000100");
  EXPECT_EQ(s.Memoria().LeeInstruccion(0x100), 0u);
}

TEST_F(Simulador, AProgramThatDoesNotLoadIsAnInternalFault) {
  TSimuPrueba s(FPropietario, nullptr);
  for (std::string fichero : {FFichero.carpeta.string() + "/no-existe.kes", std::string()}) {
    EXPECT_EQ(TextoDeError<EFalloInterno>([&] { s.CargarPrograma(fichero); }), " en Cargo de Datos de Ficheros");
  }
  ConstructorKES k;
  k.Codigo(0, {0});
  k.conCola = false;  // a damaged file
  EXPECT_EQ(TextoDeError<EFalloInterno>([&] { s.CargarPrograma(k.Guarda(FFichero.ruta)); }),
            " en Cargo de Datos de Ficheros");
}

TEST_F(Simulador, BaseCycleCountsAndClearsTheRunFlags) {
  TSimuPrueba s(FPropietario, nullptr);
  for (int i = 1; i <= 3; ++i) {
    // Both flags are dirtied on each pass; a value set before the base cycle is lost, so a cycle's
    // outcome has to be recorded after it.
    Entorno.FInstruccionCompletada = 1;
    Entorno.FMotivoParada = TMotivoParada::PuntoParada;
    s.EjecutarCiclo();
    EXPECT_EQ(s.Ciclos(), i);
    EXPECT_EQ(Entorno.FInstruccionCompletada, 0);
    EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::Ninguno);
  }
  s.ActualizarEstado();
  EXPECT_EQ(FPropietario.FEstado->m_lbCiclo, "3");
}

TEST_F(Simulador, ResetReachesEveryElementAndWire) {
  TSimuPrueba s(FPropietario, nullptr);
  s.Puebla();
  auto& br = static_cast<TEOBR&>(*s.Elementos()[0]);
  // Register 14 is used because Entorno holds a value for it too, and both must read 0 after the
  // reset.
  br.SetRegistro(14, 9);
  TWire& w = *s.Cables()[0];
  w.Write(5);
  w.MarcaValor();
  // Changed after the wire was built, so the colour checked below must be read from Entorno during
  // the reset.
  Entorno.FColorDatosInactivo = 0x00C0C0C0;
  s.Reiniciar();
  EXPECT_EQ(br.GetRegistro(14), 0u);
  EXPECT_EQ(Entorno.FValorR14, 0u);
  EXPECT_FALSE(w.TieneValor());
  EXPECT_EQ(w.FValor, 0u);
  EXPECT_EQ(w.FColor, 0x00C0C0C0);
}

TEST_F(Simulador, OperationsTheBaseDoesNotServe) {
  TSimuPrueba s(FPropietario, nullptr);
  s.ActualizarVentanas();
  EXPECT_EQ(FAvisos->Textos(), std::vector<std::string>{"No hago nada"});
  EXPECT_EQ(TextoDeError<EFalloInterno>([&] { s.Reservado(); }), "Opcion Reservado no implementada");

  // With this in place, ending the program surfaces as an exception the test can catch.
  GuionTerminacion fin;
  // Drops the earlier notice so that the next check sees only the toggle's own.
  FAvisos->FCajas.clear();
  EXPECT_THROW(s.ToggleMemoriaLogica(), EProgramaTerminado);
  EXPECT_EQ(FAvisos->Textos(), std::vector<std::string>{"Opcion ToggleMemoriaLogica no implementada"});
  EXPECT_THROW(s.MostrarEstadisticas("prog", 1, 2, 3), EProgramaTerminado);
}
