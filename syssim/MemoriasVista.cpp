/*
 * Keeps three hidden memory elements and one map on the same program memory. SetMemoria gives each
 * element its zone limits from Entorno plus the shared breakpoint list, and passes the memory on
 * to the map if it is open. MuestraMapa builds the map from the elements and the memory last set.
 */
#include "MemoriasVista.h"

#include "Entorno.h"
#include "ListaBreakPoint.h"
#include "Memoria.h"
#include "VistaMapaMem.h"

namespace {
TConfEO ConfMemoria(const char* nombre, uint8_t tipo, int32_t ayuda) {
  TConfEO c;
  c.Tipo = tipo;
  c.Nombre = nombre;
  c.Descripcion = nombre;  // hidden: no picture
  c.Ayuda = ayuda;
  c.Bits = 32;
  return c;
}
}  // namespace

TMemoriasVista::TMemoriasVista(TSuperficie* s, int temaMapa) {
  const int32_t ayuda = 0x80 | temaMapa;  // bit 7: a topic of ONLINE.HLP
  FMemDatos = std::make_unique<TEOMD>(s, ConfMemoria("Memoria de Datos", tteMD, ayuda));
  FMemInstrucciones = std::make_unique<TEOMI>(s, ConfMemoria("Memoria de Instrucciones", tteMI, ayuda));
  FMemPila = std::make_unique<TEOMD>(s, ConfMemoria("Memoria de Datos", tteMD, ayuda));
  // The stack element has the same class, name and type as the data one; this flag tells them
  // apart.
  FMemPila->FPila = 1;
  for (TElemento* e : {static_cast<TElemento*>(FMemDatos.get()), static_cast<TElemento*>(FMemInstrucciones.get()),
                       static_cast<TElemento*>(FMemPila.get())})
    e->Visualiza(false);
}

TMemoriasVista::~TMemoriasVista() { LiberaVigilada(FMapa); }

void TMemoriasVista::SetMemoria(TMemoria* memoria) {
  FMemoria = memoria;
  // SetBreakPoints gives all three elements one list, so reading it back from the data element is
  // enough to carry it across a load.
  TListaBreakPoint* lista = FMemDatos->FBreakPoints;
  FMemInstrucciones->AsignaPrograma(memoria, Entorno.FInicioCodigo, Entorno.FFinCodigo, lista);
  FMemDatos->AsignaPrograma(memoria, Entorno.FInicioDatos, Entorno.FFinDatos, lista);
  FMemPila->AsignaPrograma(memoria, Entorno.FInicioPila, Entorno.FFinPila, lista);
  if (IMapaMemoria* m = Mapa()) m->SetMemoria(memoria);
}

void TMemoriasVista::SetBreakPoints(TListaBreakPoint* lista) {
  FMemInstrucciones->FBreakPoints = lista;
  FMemDatos->FBreakPoints = lista;
  FMemPila->FBreakPoints = lista;
}

void TMemoriasVista::ActualizarVentanas() {
  FMemDatos->ActualizaVentanas();
  FMemInstrucciones->ActualizaVentanas();
  FMemPila->ActualizaVentanas();
}

void TMemoriasVista::MuestraMapa(bool vistaLogica, const ICache* cache) {
  // The arguments count only while no map is open; an open one keeps its view and is just
  // activated.
  if (!Mapa()) {
    TVistaMapaMem vista;
    if (vistaLogica) {
      vista.VistaLogica();
      vista.FMC = cache;
      for (TEOMemoria* e :
           {static_cast<TEOMemoria*>(FMemDatos.get()), static_cast<TEOMemoria*>(FMemInstrucciones.get()),
            static_cast<TEOMemoria*>(FMemPila.get())}) {
        e->SetVistaLogica();
        e->FCache = cache;
      }
    } else {
      vista.VistaFisica();
    }
    vista.FMemDatos = FMemDatos.get();
    vista.FMemInstrucciones = FMemInstrucciones.get();
    vista.FMemPila = FMemPila.get();
    // Takes the memory of the last load; later loads reach the open map through SetMemoria.
    vista.SetMemoria(FMemoria);
    FMapa = VentanasSistema().MapaMemoria(vista)->Guarda();
  }
  Mapa()->Activa();
}
