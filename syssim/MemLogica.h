#pragma once
// The logical view of memory: memory as the CPU sees it through the cache.
// Three hidden memory elements in the logical view, from whose windows the
// words held in the cache show with their cached values, and the logical
// memory map, whose zones open them.
#include "MemoriasVista.h"

class TESMC;

class TMemLogica {
public:
  explicit TMemLogica(TSuperficie* propietario);

  // Given by the simulator right after creation.
  void SetCache(const TESMC* mc) { FMC = mc; }
  // At every program load.
  void SetMemoria(TMemoria* memoria) { FMemorias.SetMemoria(memoria); }
  void SetBreakPoints(TListaBreakPoint* lista) { FMemorias.SetBreakPoints(lista); }
  void ActualizarVentanas() { FMemorias.ActualizarVentanas(); }
  // "Mapa de Memoria Principal   - Vista Lógica": made when none is open, brought forward otherwise.
  void MuestraMapa();

  TMemoriasVista& Memorias() { return FMemorias; }
  const TESMC* FMC = nullptr;

private:
  TMemoriasVista FMemorias;
};
