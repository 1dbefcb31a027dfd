#pragma once
// The abstract simulator the main window owns and drives: it owns the
// program memory, the elements, the wires, the breakpoints and watches, and
// the two run windows (execution state and sources).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Entorno.h"
#include "ListaBreakPoint.h"
#include "PropietarioSimulador.h"

class TElemento;
class TMemoria;
class TWire;

class TSimulador {
public:
  // fuentes (not owned) lists the program's source files, one page each.
  TSimulador(IPropietarioSimulador& propietario, const std::vector<std::string>* fuentes);
  virtual ~TSimulador();
  TSimulador(const TSimulador&) = delete;
  TSimulador& operator=(const TSimulador&) = delete;

  // The eleven operations of every simulator, in this order.
  virtual void ActualizarVentanas();
  virtual void ColorearCables() = 0;
  virtual void ActualizarEstado();
  // Loads the program file into the memory and the program's bounds into
  // Entorno; any failure raises EFalloInterno " en Cargo de Datos de Ficheros".
  virtual void CargarPrograma(const std::string& fichero);
  virtual void ActualizarVista() = 0;
  virtual void Reiniciar();
  virtual void EjecutarCiclo();
  virtual void ToggleMemoriaLogica();
  // Nothing calls it; raises EFalloInterno.
  virtual void Reservado();
  virtual void MostrarEstadisticas(const std::string& programa, int32_t instrucciones, int32_t ciclos,
                                   int32_t milisegundos);
  virtual void CambiarColorVentana(TColor color) = 0;

  // The wires' labels take the label colours of Entorno at once (the colours
  // dialog); the wires themselves wait for the next recolouring.
  virtual void ColoreaEtiquetas();

  // Shows the execution-state window when hidden, hides it when shown.
  void ToggleEstadoEjecucion();

  int32_t Ciclos() const { return FCiclos; }
  int32_t Instrucciones() const { return FInstrucciones; }
  const std::string& Fichero() const { return FFichero; }
  TMemoria& Memoria() const { return *FMemoria; }
  TListaBreakPoint& BreakPoints() const { return *FBreakPoints; }
  const std::vector<std::unique_ptr<TElemento>>& Elementos() const { return FElementos; }
  const std::vector<std::unique_ptr<TWire>>& Cables() const { return FCables; }
  IEstadoEjecucion& VentanaEstado() const { return *FVentanaEstado; }
  IVentanaFuente& VentanaFuente() const { return *FVentanaFuente; }

protected:
  std::unique_ptr<IVentanaFuente> FVentanaFuente;
  IPropietarioSimulador& FPropietario;
  const std::vector<std::string>* FFuentes;
  std::string FFichero;
  std::unique_ptr<IEstadoEjecucion> FVentanaEstado;
  int32_t FCiclos = 0;
  int32_t FInstrucciones = 0;
  uint8_t FReservado = 0;
  std::unique_ptr<TMemoria> FMemoria;
  // The order of the elements is the order of evaluation; a wire's number is
  // its position + 1.
  std::vector<std::unique_ptr<TElemento>> FElementos;
  std::vector<std::unique_ptr<TWire>> FCables;
  std::unique_ptr<TListaBreakPoint> FBreakPoints;
};
