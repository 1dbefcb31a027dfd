/*
 * Exercises the multiplexer and the long-cycle hardwired control unit by putting values on their
 * wires, executing them and reading the outputs, Entorno and the errors raised. An element whose
 * needed input is empty sets Entorno.FNoListo and consumes nothing, so a later Execute can finish
 * the work. The control unit is built from configuration files that the fixture writes in SetUp.
 * Two tests overwrite the .uc file, which describes the interior of the unit, to build other
 * interiors.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Configuraciones.h"
#include "DatosCicloLargo.h"
#include "Dobles.h"
#include "EOFSCLargo.h"
#include "EOFTCLargo.h"
#include "EOMux.h"
#include "EOUC.h"
#include "Excepciones.h"
#include "Fichero.h"
#include "FuncionesCLargo.h"
#include "MontajeElemento.h"
#include "TablaConf.h"
#include "UnidadControlPrueba.h"

namespace {

TEST(Multiplexor, PasaLaEntradaElegida) {
  auto m = Montaje::De<TEOMux>(ConfPrueba(tteMux, 2, 1, 1, "MUXA"));
  m.VaciaTodo();
  // The control value counts from 0 and the input ports from 1, so 1 selects input 2 and its 20
  // reaches the output.
  Montaje::Pon(m.Control(1), 1);
  Montaje::Pon(m.Entrada(1), 10);
  Montaje::Pon(m.Entrada(2), 20);
  m.FElemento->Execute();
  EXPECT_TRUE(m.FElemento->FEjecutado);
  EXPECT_EQ(m.Salida(1)->FValor, 20u);
  EXPECT_TRUE(m.Salida(1)->TieneValor());
  // A completed execution empties the input that was not chosen as well.
  for (TWire* w : {m.Entrada(1), m.Entrada(2), m.Control(1)}) EXPECT_FALSE(w->TieneValor());

  m.VaciaTodo();
  // Control 2 means channel 3, one past the two inputs; the message gives the channel, not the
  // control value.
  Montaje::Pon(m.Control(1), 2);
  Montaje::Pon(m.Entrada(1), 10);
  EXPECT_EQ(TextoDeError<EFalloInterno>([&] { m.FElemento->Execute(); }),
            "Error en multiplexor (MUXA) accediendo al canal (3)");
  // The channel is an 8-bit port number: 255 + 1 is channel 0.
  m.VaciaTodo();
  Montaje::Pon(m.Control(1), 255);
  EXPECT_EQ(TextoDeError<EFalloInterno>([&] { m.FElemento->Execute(); }),
            "Error en multiplexor (MUXA) accediendo al canal (0)");
}

TEST(Multiplexor, SoloEsperaLaEntradaElegida) {
  auto m = Montaje::De<TEOMux>(ConfPrueba(tteMux, 2, 1, 1));
  m.VaciaTodo();
  Entorno.FNoListo = 0;
  m.FElemento->Execute();  // no control yet
  EXPECT_EQ(Entorno.FNoListo, 1);
  Entorno.FNoListo = 0;
  Montaje::Pon(m.Control(1), 0);
  // Only the input that was not chosen has a value, so the element must wait and leave both the
  // control and input 2 in place.
  Montaje::Pon(m.Entrada(2), 7);
  m.FElemento->Execute();
  EXPECT_EQ(Entorno.FNoListo, 1);
  EXPECT_FALSE(m.FElemento->FEjecutado);
  EXPECT_TRUE(m.Control(1)->TieneValor());
  EXPECT_TRUE(m.Entrada(2)->TieneValor());
  Montaje::Pon(m.Entrada(1), 3);
  m.FElemento->Execute();
  EXPECT_EQ(m.Salida(1)->FValor, 3u);
  for (TWire* w : {m.Entrada(1), m.Entrada(2), m.Control(1)}) EXPECT_FALSE(w->TieneValor());
  // Entorno is global and this test has no fixture to restore it.
  Entorno.FNoListo = 0;
}

// The control unit of the built-in long-cycle hardwired configuration.
class UnidadControl : public UnidadControlCableada {
protected:
  void SetUp() override {
    UnidadControlCableada::SetUp();
    CreaConfiguracionCLCab();
  }
};

TEST_F(UnidadControl, OrganizacionInterior) {
  auto m = Unidad();
  auto& uc = m.Como<TEOUC>();
  ASSERT_EQ(uc.Elementos().size(), 19u);
  ASSERT_EQ(uc.Cables().size(), 21u);
  // Other tests index this list by position: 2 is RE, 6 the output function, and the last twelve
  // the output ports in line order.
  EXPECT_NE(dynamic_cast<TEOFTCLargo*>(uc.Elementos()[5].get()), nullptr);
  EXPECT_NE(dynamic_cast<TEOFSCLargo*>(uc.Elementos()[6].get()), nullptr);
  // RE's write enable is a constant 1; its one segment is drawn.
  EXPECT_EQ(uc.Cables()[0]->FTipo, TTipoWire::Constante);
  EXPECT_TRUE(uc.Cables()[0]->TieneValor());
  EXPECT_EQ(uc.Cables()[0]->FColor, 0x808080);
}

TEST_F(UnidadControl, EstadosDeUnaCargaYUnaSumaYFin) {
  auto m = Unidad();
  m.FElemento->Reset();
  // LW: fetch, address, memory access.
  EXPECT_EQ(Ciclo(m, 35, 0), LineaMIrd | LineaIRwr);
  EXPECT_EQ(Entorno.FMicroDireccion, 0);
  EXPECT_EQ(Ciclo(m, 35, 0), LineaALUMUX | LineaDMARwr);
  EXPECT_EQ(Entorno.FInstruccionCompletada, 0);
  // The last state reads the memory data, writes the register and updates the PC in one cycle, so
  // the load completes in state 2 where the short-cycle unit needs state 4.
  EXPECT_EQ(Ciclo(m, 35, 0), LineaMDrd | LineaBRMUX | LineaBRwr | LineaDIRMUX | LineaPCwr);
  EXPECT_EQ(Entorno.FMicroDireccion, 2);
  EXPECT_EQ(Entorno.FCodigoOperacion, 35);
  EXPECT_EQ(Entorno.FInstruccionCompletada, 1);
  CompruebaSaltoYFin(m);
}

TEST_F(UnidadControl, CodigoFueraDelRepertorioEsFalloDelUsuario) {
  auto m = Unidad();
  m.FElemento->Reset();
  Ciclo(m, 8, 0);
  EXPECT_EQ(TextoDeError<EFalloUsuario>([&] { Ciclo(m, 8, 0); }), "Estado UC (1) con C.O. erroneo (8)");
  // The flag already reads 1 when the error is raised, whereas the short-cycle unit leaves it at
  // 0.
  EXPECT_EQ(Entorno.FInstruccionCompletada, 1);
}

TEST_F(UnidadControl, EntradaVaciaNoConsumeNada) {
  auto m = Unidad();
  m.FElemento->Reset();
  m.VaciaTodo();
  // The zero flag, input 2, stays empty. The opcode must survive the attempt and no line may be
  // driven.
  Montaje::Pon(m.Entrada(1), 0);
  Entorno.FNoListo = 0;
  m.FElemento->Execute();
  EXPECT_EQ(Entorno.FNoListo, 1);
  EXPECT_FALSE(m.FElemento->FEjecutado);
  EXPECT_TRUE(m.Entrada(1)->TieneValor());
  EXPECT_FALSE(m.Salida(12)->TieneValor());
}

TEST_F(UnidadControl, SalidaSinCableTrasTomarTodosLosValores) {
  // Output 5 has no wire: the lines before it are written, every port
  // element has taken its line, and the port error is raised.
  TSuperficie ventana;
  // Built by hand instead of through Montaje so that one output port can be left without a wire.
  TEOUC uc(&ventana, ConfUC());
  std::vector<std::unique_ptr<TWire>> cables;
  auto cable = [&] {
    TConfWire c;
    c.Tipo = 1;
    c.Bits = 32;
    cables.push_back(std::make_unique<TWire>(&ventana, true, c));
    // A driven wire counts as holding a value until its first Reset; without this the check that
    // output 6 is empty would fail.
    cables.back()->Reset();
    return cables.back().get();
  };
  for (uint8_t n = 1; n <= uc.FNumEntradas; ++n) uc.AddInput(n, cable());
  for (uint8_t n = 1; n <= uc.FNumSalidas; ++n)
    if (n != 5) uc.AddOutput(n, cable());
  uc.Reset();
  Montaje::Pon(uc.GetInputWire(1), 35);
  Montaje::Pon(uc.GetInputWire(2), 0);
  EXPECT_EQ(TextoDeError<EFalloInterno>([&] { uc.Execute(); }), "Elemento.WriteOutput");
  for (uint8_t n = 1; n <= 4; ++n) EXPECT_TRUE(uc.GetOutputWire(n)->TieneValor()) << int(n);
  EXPECT_FALSE(uc.GetOutputWire(6)->TieneValor());
  const auto& e = uc.Elementos();
  uint16_t tomadas = 0;
  // Bit k stands for line k + 1, the same layout as the mask Evalua returns, so the values taken
  // can be compared with the fetch lines.
  for (size_t k = 0; k < 12; ++k)
    if (static_cast<TeoExts&>(*e[e.size() - 12 + k]).FValor) tomadas |= uint16_t(1u << k);
  EXPECT_EQ(tomadas, LineaMIrd | LineaIRwr);
}

TEST_F(UnidadControl, AbrirYCerrarElDibujo) {
  auto m = Unidad();
  auto& uc = m.Como<TEOUC>();
  EXPECT_TRUE(uc.Visible());
  EXPECT_FALSE(uc.Elementos()[2]->Visible());  // RE
  // MuestraAbierta follows this flag: open hides the unit's own control and shows its inner
  // elements and wires, closed does the reverse.
  Entorno.FUCAbierta = 1;
  uc.MuestraAbierta();
  EXPECT_FALSE(uc.Visible());
  for (auto& e : uc.Elementos()) EXPECT_TRUE(e->Visible());
  for (auto& w : uc.Cables()) EXPECT_TRUE(w->FVisible);
  Entorno.FUCAbierta = 0;
  uc.MuestraAbierta();
  EXPECT_TRUE(uc.Visible());
  for (auto& e : uc.Elementos()) EXPECT_FALSE(e->Visible());
  for (auto& w : uc.Cables()) EXPECT_FALSE(w->FVisible);
}

TEST_F(UnidadControl, ColoresDeLaAnimacion) {
  auto m = Unidad();
  auto& uc = m.Como<TEOUC>();
  Entorno.FMicroDireccion = 1;
  Entorno.FCodigoOperacion = 4;
  uc.ColorearCables();
  // Wire numbers start at 1 and the vector at 0, hence the subtraction.
  for (int w : {1, 2, 3, 4, 5, 6, 7, 9}) EXPECT_EQ(uc.Cables()[size_t(w - 1)]->FColor, 0x00FF00) << w;
  for (int w : {8, 10, 21}) EXPECT_EQ(uc.Cables()[size_t(w - 1)]->FColor, 0x808080) << w;
  uc.ColorearFichero();  // hardwired: nothing stays active
  for (auto& w : uc.Cables()) EXPECT_EQ(w->FColor, 0x808080);
}

TEST_F(UnidadControl, FicherosSinPuertosOConTiposDesconocidos) {
  const std::string uc = RutaConfiguracion() + ".uc";
  // Replaces the .uc file with one element for each type given, numbered from 1, each with one
  // input and one output.
  auto escribe = [&](std::vector<uint8_t> tipos) {
    TFOrg f(uc, TFICHERO::Escritura);
    uint8_t n = 0;
    for (uint8_t t : tipos) {
      TConfEO e;
      e.Numero = ++n;
      e.Tipo = t;
      e.Interior = 1;
      e.Entradas = e.Salidas = 1;
      EscribeConf(f, e);
    }
  };
  // The unit's own configuration comes from the .rd file, so it stays the same while the .uc file
  // changes; crea reads whatever .uc holds at that moment.
  const TConfEO conf = ConfUC();
  auto crea = [&] { Montaje::De<TEOUC>(conf); };
  escribe({tteExtEntrada, tteExtEntrada, tteRegistro});  // no output ports
  EXPECT_EQ(TextoDeError<EFalloEO>(crea), "Faltan Elementos en los ficheros de configuracion");
  escribe({tteExtEntrada, tteRegistro, tteExtSalida});  // one input port missing
  EXPECT_EQ(TextoDeError<EFalloEO>(crea), "Faltan Elementos en los ficheros de configuracion");
  // This list also lacks ports, but the unknown type is the error reported.
  escribe({tteExtEntrada, tteALU});
  EXPECT_EQ(TextoDeError<EFalloEO>(crea), "Tipo de Elemento No conocido");
  // An absent file gives the same error as an incomplete one.
  std::filesystem::remove(uc);
  EXPECT_EQ(TextoDeError<EFalloEO>(crea), "Faltan Elementos en los ficheros de configuracion");
}

}  // namespace

namespace {

TEST_F(UnidadControl, ColoresFijosDeUnaUnidadMicroprogramada) {
  // Thirteen unbound inner wires; the next-address selector (13) holds 2.
  TConfEO conf = ConfUC();
  // With no ports required, a .uc file that holds only wires is enough to build the unit.
  conf.Entradas = conf.Salidas = 0;
  Entorno.FCableada = 0;
  Entorno.FFicCLMpr = "FicCLMpr";
  {
    // The inner block closes the file before TEOUC reads it.
    TFOrg f(RutaConfiguracion() + ".uc", TFICHERO::Escritura);
    for (uint8_t n = 1; n <= 13; ++n) {
      TConfWire w;
      w.Numero = n;
      w.Bits = 32;
      // Type 0 is a constant wire, which keeps its initial 2 through Reset; the others are driven
      // and start at 0.
      w.Tipo = n == 13 ? 0 : 1;
      w.Inicial = n == 13 ? 2 : 0;
      EscribeConf(f, w);
    }
  }
  TSuperficie ventana;
  TEOUC uc(&ventana, conf);
  uc.Reset();
  EXPECT_EQ(uc.ValorMuxMicro(), 2u);
  uc.ColorearFichero();
  std::vector<int> activos;
  for (size_t i = 0; i < uc.Cables().size(); ++i)
    if (uc.Cables()[i]->FColor == 0x00FF00) activos.push_back(int(i + 1));
  EXPECT_EQ(activos, (std::vector<int>{1, 7, 8, 9, 10, 11, 12, 13}));
  // Wires are numbered 1 to 13, so 14 is the first number out of range.
  EXPECT_EQ(TextoDeError<EFalloInterno>([&] { uc.ValorCable(14); }), "TEOUC.Cable");
}

}  // namespace
