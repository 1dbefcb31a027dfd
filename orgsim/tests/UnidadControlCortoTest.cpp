/*
 * Steps the short-cycle hardwired control unit by itself and checks the lines it raises, the state
 * it leaves in Entorno and its errors. The fixture writes the configuration files in SetUp, so
 * Unidad must be called after it. Each test then resets the unit before its first clock edge.
 */
#include <gtest/gtest.h>

#include "Configuraciones.h"
#include "Dobles.h"
#include "EOFSCCorto.h"
#include "EOReg.h"
#include "Excepciones.h"
#include "FuncionesCCorto.h"
#include "UnidadControlPrueba.h"

namespace {

// The control unit of the built-in short-cycle hardwired configuration.
class UnidadControlCorta : public UnidadControlCableada {
protected:
  void SetUp() override {
    UnidadControlCableada::SetUp();
    Entorno.FFicCCCab = "FicCCCab";
    Entorno.FCicloLargo = 0;
    CreaConfiguracionCCCab();
  }
};

TEST_F(UnidadControlCorta, EstadosDeUnaCargaYUnSaltoYFin) {
  auto m = Unidad();
  m.FElemento->Reset();
  // LW: fetch, registers, address, memory, write-back; done only in the last.
  const uint16_t carga[] = {
      LineaMIrd | LineaIRwr,
      LineaRAwr | LineaRBwr | LineaALUMUX,
      LineaDMARwr,
      LineaMDrd | LineaRMDwr,
      LineaBRMUX | LineaDIRMUX | LineaBRwr | LineaPCwr,
  };
  // The first edge after Reset enters state 0, so the loop index is also the expected state.
  for (int32_t estado = 0; estado < 5; ++estado) {
    SCOPED_TRACE(testing::Message() << "estado " << estado);
    EXPECT_EQ(Ciclo(m, 35, 0), carga[estado]);
    EXPECT_EQ(Entorno.FMicroDireccion, estado);
    EXPECT_EQ(Entorno.FInstruccionCompletada, estado == 4 ? 1 : 0);
  }
  CompruebaSaltoYFin(m);
}

TEST_F(UnidadControlCorta, UnEstadoFueraDeRangoLoRechazaLaFuncionDeTransicion) {
  auto m = Unidad();
  auto& uc = m.Como<TEOUC>();
  m.FElemento->Reset();
  // Five fits in the register but lies past the last state, 4. Evalua is called without a clock
  // edge, which could load another state first.
  static_cast<TEOReg&>(*uc.Elementos()[2]).SetValor(5);  // RE, three bits wide
  EXPECT_EQ(TextoDeError<EFalloInterno>([&] { Evalua(m, 0, 0); }), "Estado UC erroneo (5)");
  EXPECT_EQ(static_cast<TeoFsCCorto&>(*uc.Elementos()[6]).FEstado, 0);  // FS never ran
}

TEST_F(UnidadControlCorta, CodigoFueraDelRepertorioEsFalloDelUsuario) {
  auto m = Unidad();
  m.FElemento->Reset();
  // The fetch accepts opcode 8; only state 1 looks at it.
  Ciclo(m, 8, 0);
  EXPECT_EQ(TextoDeError<EFalloUsuario>([&] { Ciclo(m, 8, 0); }), "Estado UC (1) con C.O. erroneo (8)");
  EXPECT_EQ(Entorno.FInstruccionCompletada, 0);
}

}  // namespace
