/*
 * Checks how control passes between numbered processes: one can hand over and go idle, or call
 * another and wait until it ends. A process may run only if it is active and its turn has come.
 */
#include <gtest/gtest.h>

#include "Proceso.h"

namespace {

TEST(ListaProcesos, StartsWithTheFetchAloneActiveAndNotRunnable) {
  TListaProcesos p;
  for (int n = 1; n <= NumProcesos; ++n) {
    EXPECT_EQ(p[n].FEstado, n == tpBusqueda ? tepActivo : tepInactivo) << n;
    EXPECT_EQ(p[n].FPaso, 1);
    EXPECT_EQ(p[n].FLlamante, 0);
    EXPECT_FALSE(p.Ejecutable(n));
  }
  // Being active is not enough; the fetch becomes runnable once a cycle begins.
  p.NuevoCiclo();
  EXPECT_TRUE(p.Ejecutable(tpBusqueda));
  EXPECT_FALSE(p.Ejecutable(tpAccesoDatos));
}

TEST(ListaProcesos, HandOversKeepOneChain) {
  TListaProcesos p;
  p.NuevoCiclo();
  // The last argument decides when the receiver may run: false makes it wait for the next cycle,
  // true lets it run in this one.
  p.Pasa(tpBusqueda, tpAccesoDatos, false);
  EXPECT_EQ(p[tpBusqueda].FEstado, tepInactivo);
  EXPECT_EQ(p[tpAccesoDatos].FEstado, tepActivo);
  EXPECT_FALSE(p.Ejecutable(tpAccesoDatos));  // next cycle

  p[tpAccesoDatos].FPaso = 2;
  p.LlamaYEspera(tpAccesoDatos, tpLlenado, true);
  EXPECT_EQ(p[tpAccesoDatos].FEstado, tepEsperando);
  EXPECT_EQ(p[tpLlenado].FLlamante, tpAccesoDatos);
  EXPECT_EQ(p[tpLlenado].FPaso, 1);
  EXPECT_TRUE(p.Ejecutable(tpLlenado));

  p[tpLlenado].FPaso = 6;
  // The callee hands control back to the caller recorded in FLlamante by LlamaYEspera.
  p.Termina(tpLlenado, p[tpLlenado].FLlamante, true);
  EXPECT_EQ(p[tpLlenado].FEstado, tepInactivo);
  EXPECT_EQ(p[tpAccesoDatos].FEstado, tepActivo);
  EXPECT_EQ(p[tpAccesoDatos].FPaso, 2);  // resumes where it was
  EXPECT_TRUE(p.Ejecutable(tpAccesoDatos));

  p.Reinicia();
  EXPECT_EQ(p[tpAccesoDatos].FEstado, tepInactivo);
  EXPECT_EQ(p[tpAccesoDatos].FPaso, 1);
  EXPECT_EQ(p[tpBusqueda].FEstado, tepActivo);
}

}  // namespace
