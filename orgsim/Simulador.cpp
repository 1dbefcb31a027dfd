/*
 * Holds the state and the default steps common to simulators. The constructor makes the memory,
 * the run windows and the breakpoints, but leaves the element and wire lists empty for the derived
 * class to fill. Loading publishes the program's bounds in the shared Entorno, and each cycle
 * starts here by clearing the flags its end is judged by.
 */
#include "Simulador.h"

#include "Avisos.h"
#include "Elemento.h"
#include "Memoria.h"
#include "Terminacion.h"
#include "Wire.h"

TSimulador::TSimulador(IPropietarioSimulador& propietario, const std::vector<std::string>* fuentes)
    : FPropietario(propietario), FFuentes(fuentes) {
  FMemoria = std::make_unique<TMemoria>();
  FVentanaEstado = FPropietario.CreaEstadoEjecucion();
  FVentanaFuente = FPropietario.CreaVentanaFuente();
  // A null list means no pages; the source window is made all the same.
  if (FFuentes) FVentanaFuente->AnadeFuentes(*FFuentes);
  FVentanaFuente->Muestra();
  FVentanaFuente->Minimiza();
  FBreakPoints = std::make_unique<TListaBreakPoint>();
}

// The order is spelled out because members would otherwise go in reverse of their declaration,
// breakpoints and wires before the elements that refer to them.
TSimulador::~TSimulador() {
  // The elements refer to the wires, the memory and the breakpoints: they go first.
  FElementos.clear();
  FCables.clear();
  FBreakPoints.reset();
  FVentanaEstado.reset();
  FVentanaFuente.reset();
  FMemoria.reset();
}

void TSimulador::ActualizarVentanas() { Avisos().Mensaje("No hago nada"); }

void TSimulador::ActualizarEstado() {
  FVentanaEstado->SetCiclo(FCiclos);
  FVentanaEstado->SetInstruccion(FInstrucciones);
}

void TSimulador::CargarPrograma(const std::string& fichero) {
  try {
    // A program that does not load must not run on an empty memory.
    if (!FMemoria->CargaPrograma(fichero)) throw EFalloInterno(" en Cargo de Datos de Ficheros");
    // Reached only after a successful load, so a refused file leaves the previous name and bounds
    // in place.
    FFichero = fichero;
    Entorno.FRepertorioSubDLX = FMemoria->SubDLX();
    Entorno.FDireccionInicio = FMemoria->DireccionInicio();
    Entorno.FInicioCodigo = FMemoria->InicioCodigo();
    Entorno.FFinCodigo = FMemoria->FinCodigo();
    Entorno.FInicioDatos = FMemoria->InicioDatos();
    Entorno.FFinDatos = FMemoria->FinDatos();
    Entorno.FFinPila = FMemoria->FinPila();
    Entorno.FInicioPila = FMemoria->InicioPila();
    FReservado = 0;
    FCiclos = 0;
    FInstrucciones = 0;
    Entorno.FMicroDireccion = 0;
    ActualizarEstado();
  } catch (...) {
    // Replaces whatever was thrown, so callers have one type and message to expect.
    throw EFalloInterno(" en Cargo de Datos de Ficheros");
  }
}

// The cycle and instruction counts are not touched here; CargarPrograma sets them to 0.
void TSimulador::Reiniciar() {
  for (auto& e : FElementos) e->Reset();
  for (auto& c : FCables) {
    c->SetColor(Entorno.FColorDatosInactivo);
    c->Reset();
    c->ActualizaEtiqueta();
  }
}

void TSimulador::EjecutarCiclo() {
  // Counted before anything runs, so a cycle that ends in a fault counts too.
  ++FCiclos;
  Entorno.FInstruccionCompletada = 0;
  Entorno.FMotivoParada = TMotivoParada::Ninguno;
}

void TSimulador::ColoreaEtiquetas() {
  for (auto& w : FCables) w->ColoreaEtiquetas();
}

void TSimulador::ToggleMemoriaLogica() {
  Avisos().Mensaje("Opcion ToggleMemoriaLogica no implementada");
  TerminaPrograma();
}

void TSimulador::Reservado() { throw EFalloInterno("Opcion Reservado no implementada"); }

void TSimulador::MostrarEstadisticas(const std::string&, int32_t, int32_t, int32_t) {
  Avisos().Mensaje("Opcion MostrarEstadisticas no implementada");
  TerminaPrograma();
}

void TSimulador::ToggleEstadoEjecucion() { FVentanaEstado->SetVisible(!FVentanaEstado->Visible()); }
