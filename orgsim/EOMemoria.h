#pragma once
// What the instruction and data memory elements share: the program memory
// they reach, the bounds of their zone, the breakpoint and watch list, the
// view they belong to and their inspection windows.
#include <cstdint>

#include "Cache.h"
#include "ElemOrg.h"
#include "VentanasRutaDatos.h"

class TMemoria;

class TEOMemoria : public TElemOrg {
public:
  using TElemOrg::TElemOrg;
  ~TEOMemoria() override { FVentanas.CierraVentanas(); }

  // Set at every program load (and by the system level's memory maps).
  void AsignaPrograma(TMemoria* memoria, int32_t inicio, int32_t fin, TListaBreakPoint* lista) {
    FMemoria = memoria;
    FInicio = inicio;
    FFin = fin;
    FBreakPoints = lista;
  }

  virtual void AbreNuevaVentana() = 0;
  void CierraVentanas() { FVentanas.CierraVentanas(); }
  void ActualizaVentanas() { RefrescaVentanas(FVentanas); }
  void SetVistaLogica() { FVistaLogica = 1; }
  void SetVistaFisica() { FVistaLogica = 0; }
  TListaVentanas& Ventanas() { return FVentanas; }

  TMemoria* FMemoria = nullptr;
  // The simulator's breakpoints and watches (not owned; none until a program is loaded).
  TListaBreakPoint* FBreakPoints = nullptr;
  int32_t FInicio = 0;
  int32_t FFin = 0;
  uint8_t FVistaLogica = 0;
  const ICache* FCache = nullptr;  // the system level's cache, for logical-view windows

protected:
  // Minimises the first window when it is an inspection window.
  void MinimizaPrimera() {
    if (auto* v = dynamic_cast<TVentanaInspeccion*>(FVentanas.GetVentana(0))) v->Minimiza();
  }
  void Detiene(uint32_t direccion, const std::string& mensaje) {
    DetieneEnParada(
        FVentanas, [this] { AbreNuevaVentana(); }, direccion, mensaje);
  }
  TListaVentanas FVentanas;
};
