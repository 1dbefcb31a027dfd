#pragma once
// The execution state of the main window and the seven run commands. Plain
// C++: the window supplies a view (enabling, status text, message passes, the
// delay window), the simulator is any type with the run operations of the
// simulators, so tests drive it with a scripted one.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Arranque.h"
#include "Avisos.h"
#include "Entorno.h"
#include "Excepciones.h"
#include "Reloj.h"
#include "Temporizador.h"

enum class TEstadoKESU : uint8_t { SinPrograma = 0, EnEspera = 1, Ejecutando = 2, Final = 3, Error = 4 };

// Groups of commands that are enabled together (a menu item and its tool button).
enum class TGrupoOrden : uint8_t {
  Archivo,  // both loads, "&Salir", the recent files
  Paso,     // "&Ciclo", "&Instrución", "C&ompleta", "&Retardada"
  Parada,
  Terminar,
  ReEjecucion,
  Ventanas,       // statistics, run state, control, tile, cascade
  MemoriaLogica,  // as Ventanas, and only while the simulator is DLXint
  Directorios,
  Colores,
  UC,       // "U.C. &Abierta" and its button; never while DLXint is selected
  Sistema,  // the system settings may be edited
};

struct TFilaHabilitacion {
  TGrupoOrden grupo;
  std::array<bool, 5> enEstado;  // by state 0 to 4
};

inline constexpr TFilaHabilitacion kHabilitacion[] = {
    {TGrupoOrden::Archivo, {1, 1, 0, 1, 1}},       {TGrupoOrden::Paso, {0, 1, 0, 0, 0}},
    {TGrupoOrden::Parada, {0, 0, 1, 0, 0}},        {TGrupoOrden::Terminar, {0, 1, 1, 0, 0}},
    {TGrupoOrden::ReEjecucion, {0, 1, 0, 1, 1}},   {TGrupoOrden::Ventanas, {0, 1, 1, 1, 1}},
    {TGrupoOrden::MemoriaLogica, {0, 1, 1, 1, 1}}, {TGrupoOrden::Directorios, {1, 0, 0, 1, 1}},
    {TGrupoOrden::Colores, {1, 1, 0, 0, 0}},       {TGrupoOrden::UC, {0, 1, 1, 0, 0}},
    {TGrupoOrden::Sistema, {1, 0, 0, 1, 1}},
};

inline constexpr const char* kTextoEstado[] = {
    "Para ejecutar un programa despliegue el menu ARCHIVO ",
    "KESU en espera",
    "KESU Ejecutando el programa",
    "Final de ejecucion del programa",
    "**** ERROR DE EJECUCION ****",
};

// What the controller asks of the main window.
class IVistaEjecucion {
public:
  virtual ~IVistaEjecucion() = default;
  virtual void Habilita(TGrupoOrden grupo, bool activo) = 0;
  virtual void MuestraEstado(const std::string& texto) = 0;
  // Entering state 0: the tool bar shows and the caption names no program.
  virtual void MuestraSinPrograma() = 0;
  virtual void CursorEspera(bool espera) = 0;
  // Lets pending messages through without waiting.
  virtual void ProcesaMensajes() = 0;
  // Waits for the next message (a timer tick at the latest) and handles it.
  virtual void EsperaMensajes() = 0;
  // The delay window of a delayed run: created with its command enabled,
  // freed with it disabled; its delay in milliseconds.
  virtual void AbreRetardo() = 0;
  virtual void CierraRetardo() = 0;
  virtual int Retardo() const = 0;
};

template <typename Simulador>
class TControlEjecucion {
public:
  TControlEjecucion(IVistaEjecucion& vista, ITemporizador& temporizador) : FVista(vista), FTemporizador(temporizador) {}

  TEstadoKESU Estado() const { return FEstado; }
  // The status text of the state KESU is in.
  const char* TextoDeEstado() const { return kTextoEstado[static_cast<size_t>(FEstado)]; }
  // 1 when the system settings may be edited.
  Flag EditaSistema() const { return FEditaSistema; }

  // The one owner of the simulator: freeing it clears it.
  Simulador* Actual() const { return FSimulador.get(); }
  bool EsDLXint() const { return FSimulador && FDLXint; }
  void SetSimulador(std::unique_ptr<Simulador> simulador, bool dlxint) {
    LiberaSimulador();
    FSimulador = std::move(simulador);
    FDLXint = dlxint;
  }
  void LiberaSimulador() {
    // Cleared before it is freed: a failure while freeing leaves no stale pointer.
    std::unique_ptr<Simulador> viejo = std::move(FSimulador);
    FDLXint = false;
    viejo.reset();
  }

  // A load into the simulator, after its creation and at each re-run: reset,
  // the program, then what the model adds to it (FTrasCargar).
  void Carga(const std::string& fichero) {
    FSimulador->Reiniciar();
    CargaReiniciado(fichero);
  }
  std::function<void(Simulador&)> FTrasCargar;

  // Counters of the last complete run.
  int32_t MilisegundosCompleta() const { return FMilisegundos; }
  int32_t CiclosCompleta() const { return FCiclos; }
  int32_t InstruccionesCompleta() const { return FInstrucciones; }

  void CambiaEstado(TEstadoKESU estado) {
    FEstado = estado;
    const auto e = static_cast<size_t>(estado);
    for (const auto& fila : kHabilitacion) {
      bool activo = fila.enEstado[e];
      if (fila.grupo == TGrupoOrden::MemoriaLogica) activo = activo && EsDLXint();
      if (fila.grupo == TGrupoOrden::UC) activo = activo && !Entorno.FDLXint;
      if (fila.grupo == TGrupoOrden::Sistema) FEditaSistema = activo ? 1 : 0;
      FVista.Habilita(fila.grupo, activo);
    }
    if (estado == TEstadoKESU::SinPrograma) {
      LiberaSimulador();
      FVista.MuestraSinPrograma();
    }
    FVista.MuestraEstado(kTextoEstado[e]);
    if (estado == TEstadoKESU::Final) Avisos().Informacion("Fin de Simulacion");
  }

  // Stops any run without touching the enabling (the exception handler).
  void Detiene() {
    FTemporizador.SetEnabled(false);
    if (FEstado == TEstadoKESU::Ejecutando) FEstado = TEstadoKESU::Error;
  }

  void Ciclo() {
    CambiaEstado(TEstadoKESU::Ejecutando);
    Ciclo1();
    FSimulador->ActualizarVista();
    Resultado();
  }

  void Instruccion() {
    CambiaEstado(TEstadoKESU::Ejecutando);
    do {
      Ciclo1();
      FSimulador->ActualizarVista();
    } while (Sigue() && Entorno.FInstruccionCompletada == 0);
    Resultado();
  }

  void Completa() {
    FCiclos = 0;
    Cursor cursor(FVista);
    CambiaEstado(TEstadoKESU::Ejecutando);
    const int32_t instrucciones = FSimulador->Instrucciones();
    const uint32_t reloj = Reloj::Milisegundos();
    do {
      Ciclo1();
      ++FCiclos;
    } while (Sigue());
    FInstrucciones = FSimulador->Instrucciones() - instrucciones;
    FMilisegundos = static_cast<int32_t>(Reloj::Milisegundos() - reloj);
    FSimulador->ActualizarVista();
    Resultado();
  }

  void Retardada() {
    FVista.AbreRetardo();
    Retardo retardo(*this);
    CambiaEstado(TEstadoKESU::Ejecutando);
    Entorno.FMotivoParada = TMotivoParada::Ninguno;
    FTemporizador.SetEnabled(true);
    while (Sigue()) {
      const int ms = FVista.Retardo();
      if (FTemporizador.Interval() != ms) FTemporizador.SetInterval(ms);
      if (ms == 0) {
        FTemporizador.SetEnabled(false);
        PasoTemporizador();
        FVista.ProcesaMensajes();
      } else {
        // Back from a delay of 0 the timer has to run again.
        if (!FTemporizador.Enabled()) FTemporizador.SetEnabled(true);
        FVista.EsperaMensajes();
      }
    }
    FTemporizador.SetEnabled(false);
    Resultado();
  }

  // One tick of the delayed-run timer; a tick that comes while no delayed
  // run is going on, or inside another tick's message pass, does nothing.
  void PasoTemporizador() {
    if (!Sigue() || FEnPaso) return;
    FEnPaso = true;
    struct Fin {
      bool& f;
      ~Fin() { f = false; }
    } fin{FEnPaso};
    Ciclo1();
    FVista.ProcesaMensajes();
    FSimulador->ActualizarVista();
    FVista.ProcesaMensajes();
  }

  void Parada() {
    FTemporizador.SetEnabled(false);
    FEstado = TEstadoKESU::EnEspera;
    Avisos().Informacion("Pausa en la Ejecucion");
  }

  void Terminar() {
    FTemporizador.SetEnabled(false);
    if (FEstado == TEstadoKESU::EnEspera)
      CambiaEstado(TEstadoKESU::Final);
    else
      FEstado = TEstadoKESU::Final;
  }

  // A reset that fails (a microprogram file made faulty since the load, say)
  // says why and changes nothing: the program stays loaded in its state, to
  // be re-run once the file is mended. A program file that cannot be read
  // again (changed or removed since it was loaded) says why and leaves no
  // program, as a first load does. The session goes on.
  void ReEjecucion() {
    try {
      FSimulador->Reiniciar();
    } catch (...) {
      Avisos().Error(TextoExcepcion(std::current_exception()));
      return;
    }
    try {
      CargaReiniciado(Entorno.FFicheroPrograma);
    } catch (...) {
      Avisos().Error(TextoExcepcion(std::current_exception()));
      CambiaEstado(TEstadoKESU::SinPrograma);
      return;
    }
    CambiaEstado(TEstadoKESU::EnEspera);
  }

private:
  void CargaReiniciado(const std::string& fichero) {
    FSimulador->CargarPrograma(fichero);
    if (FTrasCargar) FTrasCargar(*FSimulador);
  }

  // One cycle. An organisation that a changed configuration file broke (one
  // that does not settle, say) stops the run as a fault of the run does: its
  // message, stop reason 3, and the session goes on.
  void Ciclo1() {
    try {
      FSimulador->EjecutarCiclo();
    } catch (const EFalloEO&) {
      FTemporizador.SetEnabled(false);
      Avisos().Error(TextoExcepcion(std::current_exception()));
      Entorno.FMotivoParada = TMotivoParada::Error;
    }
  }

  bool Sigue() const {
    return FEstado == TEstadoKESU::Ejecutando && Entorno.FMotivoParada == TMotivoParada::Ninguno && FSimulador;
  }

  // Where a run ends: a Parada or Terminar given meanwhile keeps its state;
  // otherwise the stop reason decides.
  void Resultado() {
    if (FEstado != TEstadoKESU::Ejecutando) {
      CambiaEstado(FEstado);
      return;
    }
    switch (Entorno.FMotivoParada) {
      case TMotivoParada::FinPrograma: CambiaEstado(TEstadoKESU::Final); break;
      case TMotivoParada::Error: CambiaEstado(TEstadoKESU::Error); break;
      default: CambiaEstado(TEstadoKESU::EnEspera); break;
    }
  }

  struct Cursor {
    IVistaEjecucion& v;
    explicit Cursor(IVistaEjecucion& vista) : v(vista) { v.CursorEspera(true); }
    ~Cursor() { v.CursorEspera(false); }
  };
  // The delay window and the timer go with the delayed run, however it ends.
  struct Retardo {
    TControlEjecucion& c;
    explicit Retardo(TControlEjecucion& control) : c(control) {}
    ~Retardo() {
      c.FTemporizador.SetEnabled(false);
      c.FVista.CierraRetardo();
    }
  };

  IVistaEjecucion& FVista;
  ITemporizador& FTemporizador;
  std::unique_ptr<Simulador> FSimulador;
  bool FDLXint = false;
  TEstadoKESU FEstado = TEstadoKESU::SinPrograma;
  Flag FEditaSistema = 1;
  bool FEnPaso = false;
  int32_t FMilisegundos = 0, FCiclos = 0, FInstrucciones = 0;
};
