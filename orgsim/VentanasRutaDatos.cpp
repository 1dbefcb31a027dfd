/*
 * Builds the screenless inspection windows, gives access to the window service in use, and holds
 * the logic shared by the elements that open such windows. Each maker copies the data it is given
 * into a new window, so the reading and writing routines stay with that window. A breakpoint stop
 * and a refresh work on the element's window list, where the window at index 0 is the one brought
 * forward.
 */
#include "VentanasRutaDatos.h"

#include "Avisos.h"
#include "Entorno.h"
#include "Instruccion.h"
#include "Servicio.h"
#include "Temporizador.h"

namespace {
using Ventanas = Servicio<IVentanasRutaDatos, TVentanasSinPantalla>;
}  // namespace

IVentanasRutaDatos& VentanasRutaDatos() { return Ventanas::Actual(); }

std::unique_ptr<IVentanasRutaDatos> InstalaVentanasRutaDatos(std::unique_ptr<IVentanasRutaDatos> nuevo) {
  return Ventanas::Instala(std::move(nuevo));
}

TVentanaInspeccion* TVentanasSinPantalla::BancoRegistros(TSuperficie* propietario, const TDatosVentanaBR& datos) {
  // Nothing here keeps the pointer: the window deletes itself in Libera or Cierra, so it must not
  // be deleted a second time.
  auto* v = new TVentanaSinPantalla(TVentanaSinPantalla::BancoRegistros);
  v->FPropietario = propietario;
  v->FBR = datos;
  return v;
}

TVentanaInspeccion* TVentanasSinPantalla::MemoriaInstrucciones(const TDatosVentanaMI& datos) {
  auto* v = new TVentanaSinPantalla(TVentanaSinPantalla::MemoriaInstrucciones);
  v->FMI = datos;
  return v;
}

TVentanaInspeccion* TVentanasSinPantalla::MemoriaDatos(const TDatosVentanaMD& datos) {
  auto* v = new TVentanaSinPantalla(TVentanaSinPantalla::MemoriaDatos);
  v->FMD = datos;
  return v;
}

void DetieneEnParada(TListaVentanas& ventanas, const std::function<void()>& abre, uint32_t direccion,
                     const std::string& mensaje) {
  if (!ventanas.GetVentana(0)) abre();
  ventanas.ActivaVentana(0);
  // The list is read again because abre may just have filled it; the cast gives null for an empty
  // list or another kind of window, and the selection is then skipped.
  if (auto* v = dynamic_cast<TVentanaInspeccion*>(ventanas.GetVentana(0))) v->MuestraDireccion(direccion);
  Entorno.FMotivoParada = TMotivoParada::PuntoParada;
  if (Entorno.FTemporizador) Entorno.FTemporizador->SetEnabled(false);
  Avisos().Informacion(mensaje);
}

void RefrescaVentanas(TListaVentanas& ventanas) {
  for (int32_t k = 0; TVentanaElemento* v = ventanas.GetVentana(k); ++k)
    if (auto* i = dynamic_cast<TVentanaInspeccion*>(v)) i->Refresca();
}

TDatosIrDlg DatosIr(uint32_t palabra) {
  const TInstruccion i(palabra);
  TDatosIrDlg d;
  d.Valor = palabra;
  d.Instruccion = i.Desensambla();
  d.CodigoOp = i.GetCodigoOp();
  d.Rs1 = i.GetRs1();
  d.Rs2 = i.GetRs2();
  d.Rd = i.GetRd();
  d.Tipo = i.GetTipo();
  d.ConInmediato = d.Tipo == TInstruccion::TipoI;
  d.InmediatoOFuncion = d.ConInmediato ? i.GetInmediato() : i.GetFuncion();
  return d;
}

std::unique_ptr<IVentanaRegistrosRutaDatos> TVentanasSinPantalla::RegistrosRutaDatos() {
  return std::make_unique<TRegistrosSinPantalla>();
}

void TRegistrosSinPantalla::SetElementos(const std::vector<TElemento*>& elementos) {
  // A fresh view on each call drops the earlier selection and formats along with the rows.
  FVista = std::make_unique<TVistaRegistrosRutaDatos>();
  FVista->SetElementos(elementos);
}
