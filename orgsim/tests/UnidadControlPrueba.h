#pragma once
// The control unit of a built-in hardwired configuration alone, with a driven
// wire on each of its ports; the derived fixture writes the configuration.
#include <gtest/gtest.h>

#include "DatosCicloLargo.h"
#include "EOUC.h"
#include "FuncionesCLargo.h"
#include "MontajeElemento.h"
#include "TablaConf.h"

class UnidadControlCableada : public DatosCicloLargo {
protected:
  static TConfEO ConfUC() {
    TTablaConfEO rd(RutaConfiguracion() + ".rd");
    for (int i = 1; i <= rd.Count(); ++i)
      if (rd.Get(i).Tipo == tteUC) return rd.Get(i);
    ADD_FAILURE() << "no control unit in the datapath";
    return {};
  }
  Montaje Unidad() { return Montaje::De<TEOUC>(ConfUC()); }
  // Puts the opcode and the zero flag on the unit's inputs and evaluates it;
  // the lines it drives, every one of which must hold 0 or 1.
  static uint16_t Evalua(Montaje& m, uint32_t codop, uint32_t cero) {
    m.VaciaTodo();
    Montaje::Pon(m.Entrada(1), codop);
    Montaje::Pon(m.Entrada(2), cero);
    m.FElemento->ClearEjecutado();
    m.FElemento->Execute();
    uint16_t lineas = 0;
    for (int k = 1; k <= m.FElemento->FNumSalidas; ++k) {
      EXPECT_TRUE(m.Salida(k)->TieneValor()) << "line " << k;
      EXPECT_LE(m.Salida(k)->FValor, 1u);
      if (m.Salida(k)->FValor) lineas |= uint16_t(1u << (k - 1));
    }
    return lineas;
  }
  // One cycle of the unit alone: clock edge, then its evaluation.
  static uint16_t Ciclo(Montaje& m, uint32_t codop, uint32_t cero) {
    m.FElemento->ClockEdge();
    return Evalua(m, codop, cero);
  }
  // From a fetch: a taken BEQZ writes the PC with the adder on the offset in
  // state 1, where it ends, as in every hardwired unit. Then TRAP ends the
  // program in state 1, and the output function, which follows, is not
  // evaluated in that cycle.
  static void CompruebaSaltoYFin(Montaje& m) {
    Entorno.FInstruccionCompletada = 0;
    EXPECT_EQ(Ciclo(m, 4, 1), LineaMIrd | LineaIRwr);
    EXPECT_EQ(Ciclo(m, 4, 1), LineaPCwr | LineaSUMPCMUX);
    EXPECT_EQ(Entorno.FSaltoTomado, 1);
    EXPECT_EQ(Entorno.FInstruccionCompletada, 1);
    Ciclo(m, 17, 0);
    Entorno.FSaltoTomado = 1;
    m.FElemento->ClockEdge();
    m.VaciaTodo();
    Montaje::Pon(m.Entrada(1), 17);
    Montaje::Pon(m.Entrada(2), 0);
    m.FElemento->Execute();
    EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::FinPrograma);
    EXPECT_EQ(Entorno.FSaltoTomado, 1);
  }
};
