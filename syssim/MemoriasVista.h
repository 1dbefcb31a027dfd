#pragma once
// The three hidden memory elements of one view of main memory (code, data
// and stack), through which the user opens that view's memory windows, and
// the view's memory map, whose zones open them. Main memory keeps the
// physical view; the logical memory the view through the cache.
#include <cstdint>
#include <memory>

#include "EOMD.h"
#include "EOMI.h"
#include "VentanasSistema.h"

class ICache;
class TMemoria;
class TSuperficie;

class TMemoriasVista {
public:
  // The elements, hidden, owned by the diagram window; their help is the
  // map's topic in the main help file.
  TMemoriasVista(TSuperficie* propietario, int temaMapa);
  ~TMemoriasVista();

  // At every program load: the memory, each element its zone, and an open map its zones.
  void SetMemoria(TMemoria* memoria);
  void SetBreakPoints(TListaBreakPoint* lista);
  void ActualizarVentanas();
  // The map, made when none is open, restored and shown. The logical view's
  // switches the elements to it and gives them the cache.
  void MuestraMapa(bool vistaLogica, const ICache* cache = nullptr);

  TEOMI& MemInstrucciones() const { return *FMemInstrucciones; }
  TEOMD& MemDatos() const { return *FMemDatos; }
  TEOMD& MemPila() const { return *FMemPila; }
  IMapaMemoria* Mapa() const { return VentanaVigilada<IMapaMemoria>(FMapa); }
  TMemoria* Memoria() const { return FMemoria; }

private:
  TMemoria* FMemoria = nullptr;
  std::unique_ptr<TEOMD> FMemDatos;
  std::unique_ptr<TEOMI> FMemInstrucciones;
  std::unique_ptr<TEOMD> FMemPila;
  std::shared_ptr<TVentanaElemento*> FMapa;  // the map while open
};
