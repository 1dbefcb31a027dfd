/*
 * Drives the run controller TControlEjecucion by hand, with no real simulator, window or clock. A
 * scripted simulator says at which cycle something happens, a scripted view and timer keep what
 * the controller asks of them, and a recorder takes the message boxes. Timer ticks, pauses and
 * ends are delivered from hooks that run inside a cycle or a message pass, so a run can be
 * followed cycle by cycle. Carga must come before a run: it hands over a new simulator and clears
 * the records, and references to the previous simulator are dead from then on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>

#include "ControlEjecucion.h"
#include "Excepciones.h"

namespace {

// A simulator that follows a script: an instruction every FPorInstruccion
// cycles, the end, a breakpoint or a fault at a given cycle, and a hook that
// stands for the message pass at the end of every cycle.
struct TSimuladorGuion {
  int FPorInstruccion = 3;
  // Cycle numbers, counted from 1 because FCiclos is raised before the comparisons; -1 matches
  // none, so an event left unset does not happen.
  int FFin = -1, FParada = -1, FFallo = -1, FExcepcion = -1, FFalloEO = -1;
  std::function<void(int)> FAlFinCiclo;
  int32_t FCiclos = 0, FInstruccionesHechas = 0;
  int FVistas = 0, FReinicios = 0;
  std::vector<std::string> FCargas;
  // Counter owned by the test, which must outlive the simulator; null when nobody counts.
  int* FLiberados = nullptr;

  ~TSimuladorGuion() {
    if (FLiberados) ++*FLiberados;
  }
  // Both results in Entorno are cleared first, so a stop reason lasts from the cycle that gave it
  // until the next one starts. The two throws come before the instruction count and the hook: a
  // failing cycle counts in FCiclos but completes nothing.
  void EjecutarCiclo() {
    ++FCiclos;
    Entorno.FInstruccionCompletada = 0;
    Entorno.FMotivoParada = TMotivoParada::Ninguno;
    if (FCiclos == FExcepcion) throw std::runtime_error("fallo");
    if (FCiclos == FFalloEO)
      throw EFalloEO("La organizacion no se estabiliza: el elemento X no recibe todas sus entradas");
    if (FCiclos % FPorInstruccion == 0) {
      ++FInstruccionesHechas;
      Entorno.FInstruccionCompletada = 1;
    }
    // The later line wins when events share a cycle: a fault overrides a breakpoint, which
    // overrides the end.
    if (FCiclos == FFin) Entorno.FMotivoParada = TMotivoParada::FinPrograma;
    if (FCiclos == FParada) Entorno.FMotivoParada = TMotivoParada::PuntoParada;
    if (FCiclos == FFallo) Entorno.FMotivoParada = TMotivoParada::Error;
    if (FAlFinCiclo) FAlFinCiclo(FCiclos);
  }
  void ActualizarVista() { ++FVistas; }
  int32_t Instrucciones() const { return FInstruccionesHechas; }
  // Leaves its mark in the same list as CargarPrograma, so a test can read the order of the two. A
  // scripted failure throws before anything is recorded.
  void Reiniciar() {
    if (!FFalloReinicio.empty()) throw EFalloUsuario(FFalloReinicio);
    ++FReinicios;
    FCargas.push_back("<reinicio>");
  }
  std::string FFalloReinicio;
  // A good load starts the cycles again from 0; the unreadable path throws first and changes
  // nothing.
  void CargarPrograma(const std::string& f) {
    if (f == FIlegible) throw EFalloInterno(" en Cargo de Datos de Ficheros");
    FCiclos = 0;
    FCargas.push_back(f);
  }
  std::string FIlegible;
};

// Never fires by itself: it keeps the switch and the interval, and the tests call PasoTemporizador
// where a tick would arrive.
struct TTemporizadorGuion : ITemporizador {
  bool FActivo = false;
  int FIntervalo = 1000;
  void SetEnabled(bool a) override { FActivo = a; }
  bool Enabled() const override { return FActivo; }
  void SetInterval(int ms) override { FIntervalo = ms; }
  int Interval() const override { return FIntervalo; }
};

// ProcesaMensajes and EsperaMensajes run a hook after counting, which lets a test act as the user
// or the timer in the middle of a run.
struct TVistaGuion : IVistaEjecucion {
  std::map<TGrupoOrden, bool> FHabilitado;
  std::vector<std::string> FEstados;
  int FSinPrograma = 0, FProcesos = 0, FEsperas = 0, FRetardosAbiertos = 0, FRetardosCerrados = 0;
  bool FCursorEspera = false;
  int FRetardo = 1000;
  std::function<void()> FAlProcesar, FAlEsperar;

  void Habilita(TGrupoOrden g, bool a) override { FHabilitado[g] = a; }
  void MuestraEstado(const std::string& t) override { FEstados.push_back(t); }
  void MuestraSinPrograma() override { ++FSinPrograma; }
  void CursorEspera(bool e) override { FCursorEspera = e; }
  void ProcesaMensajes() override {
    ++FProcesos;
    if (FAlProcesar) FAlProcesar();
  }
  void EsperaMensajes() override {
    ++FEsperas;
    if (FAlEsperar) FAlEsperar();
  }
  void AbreRetardo() override { ++FRetardosAbiertos; }
  void CierraRetardo() override { ++FRetardosCerrados; }
  int Retardo() const override { return FRetardo; }
};

// Records each box with whether the delayed-run timer was running then.
struct TAvisosTemporizador : IAvisos {
  const ITemporizador* FTemporizador = nullptr;
  std::vector<std::pair<std::string, bool>> FCajas;
  // Reads the timer at the moment the box opens, as a later look could not tell whether it was
  // stopped before or after.
  RespuestaAviso Caja(TipoAviso, const std::string& t, BotonesAviso, const std::string&) override {
    FCajas.emplace_back(t, FTemporizador && FTemporizador->Enabled());
    return RespuestaAviso::Ok;
  }
  void Beep() override {}
};

class ControlEjecucion : public ::testing::Test {
protected:
  void SetUp() override {
    ReiniciaEntorno();
    // The raw pointer is taken before the move: ownership goes to InstalaAvisos, and FAvisos is
    // good until TearDown puts the previous object back.
    auto avisos = std::make_unique<TAvisosTemporizador>();
    FAvisos = avisos.get();
    FAvisos->FTemporizador = &FTemporizador;
    FAnteriores = InstalaAvisos(std::move(avisos));
  }
  void TearDown() override { InstalaAvisos(std::move(FAnteriores)); }

  // A program loaded on a scripted simulator, state 1.
  TSimuladorGuion& Carga(bool dlxint = false) {
    // The reference returned lives while the controller keeps this simulator: another Carga,
    // LiberaSimulador or state 0 ends it.
    auto s = std::make_unique<TSimuladorGuion>();
    auto* p = s.get();
    FControl.SetSimulador(std::move(s), dlxint);
    FControl.CambiaEstado(TEstadoKESU::EnEspera);
    // The change to waiting has just shown a text, so the lists are emptied after it and their
    // first entry belongs to the test's own command.
    FVista.FEstados.clear();
    FAvisos->FCajas.clear();
    return *p;
  }
  std::vector<std::string> Cajas() const {
    std::vector<std::string> t;
    for (auto& c : FAvisos->FCajas) t.push_back(c.first);
    return t;
  }
  std::string Ultimo() const { return FVista.FEstados.empty() ? "" : FVista.FEstados.back(); }

  // The view and the timer are declared before FControl, which takes references to them: they are
  // built first and destroyed after it.
  TVistaGuion FVista;
  TTemporizadorGuion FTemporizador;
  TControlEjecucion<TSimuladorGuion> FControl{FVista, FTemporizador};
  TAvisosTemporizador* FAvisos = nullptr;
  std::unique_ptr<IAvisos> FAnteriores;
};

TEST_F(ControlEjecucion, EachStateEnablesItsCommandsAndShowsItsText) {
  // Character e of a row is state e: Archivo "11011" is enabled in 0, 1, 3 and 4 and disabled in
  // 2, while the program runs. Row 9 is Sistema and is used by its index below, so the order of
  // the rows matters.
  struct {
    TGrupoOrden grupo;
    const char* porEstado;  // states 0 to 4
  } esperado[] = {
      {TGrupoOrden::Archivo, "11011"},     {TGrupoOrden::Paso, "01000"},          {TGrupoOrden::Parada, "00100"},
      {TGrupoOrden::Terminar, "01100"},    {TGrupoOrden::ReEjecucion, "01011"},   {TGrupoOrden::Ventanas, "01111"},
      {TGrupoOrden::Directorios, "10011"}, {TGrupoOrden::Colores, "11000"},       {TGrupoOrden::UC, "01100"},
      {TGrupoOrden::Sistema, "10011"},     {TGrupoOrden::MemoriaLogica, "00000"},  // the simulator is SubDLX
  };
  const char* textos[] = {"Para ejecutar un programa despliegue el menu ARCHIVO ", "KESU en espera",
                          "KESU Ejecutando el programa", "Final de ejecucion del programa",
                          "**** ERROR DE EJECUCION ****"};
  Carga();
  // State 0 is left for last because it frees the simulator that Carga loaded.
  for (int e = 1; e <= 4; ++e) {
    FControl.CambiaEstado(static_cast<TEstadoKESU>(e));
    EXPECT_EQ(Ultimo(), textos[e]);
    EXPECT_EQ(FControl.EditaSistema(), esperado[9].porEstado[e] == '1') << e;
    for (auto& f : esperado)
      EXPECT_EQ(FVista.FHabilitado.at(f.grupo), f.porEstado[e] == '1') << "grupo " << int(f.grupo) << " estado " << e;
  }
  EXPECT_EQ(Cajas(), std::vector<std::string>{"Fin de Simulacion"});  // state 3 only

  FControl.CambiaEstado(TEstadoKESU::SinPrograma);
  EXPECT_EQ(Ultimo(), textos[0]);
  for (auto& f : esperado) EXPECT_EQ(FVista.FHabilitado.at(f.grupo), f.porEstado[0] == '1');
  EXPECT_EQ(FControl.Actual(), nullptr);  // state 0 drops the simulator
  EXPECT_EQ(FVista.FSinPrograma, 1);
}

TEST_F(ControlEjecucion, LogicalMemoryOnlyForDLXintAndOpenedControlUnitNeverForIt) {
  Carga(true);
  // The state is entered again after FDLXint is set, since the groups are enabled on a change of
  // state.
  Entorno.FDLXint = 1;
  FControl.CambiaEstado(TEstadoKESU::EnEspera);
  EXPECT_TRUE(FVista.FHabilitado.at(TGrupoOrden::MemoriaLogica));
  EXPECT_FALSE(FVista.FHabilitado.at(TGrupoOrden::UC));
  FControl.LiberaSimulador();
  FControl.CambiaEstado(TEstadoKESU::Final);
  EXPECT_FALSE(FVista.FHabilitado.at(TGrupoOrden::MemoriaLogica));
}

TEST_F(ControlEjecucion, TheSimulatorHasOneOwnerAndIsFreedOnce) {
  int liberados = 0;
  auto s = std::make_unique<TSimuladorGuion>();
  s->FLiberados = &liberados;
  FControl.SetSimulador(std::move(s), false);
  FControl.SetSimulador(std::make_unique<TSimuladorGuion>(), false);  // replaces: frees the old one
  EXPECT_EQ(liberados, 1);
  // The second simulator gets the same counter, so the total of 2 is one free for each: the
  // repeated LiberaSimulador and the change to state 0 find nothing left to free.
  FControl.Actual()->FLiberados = &liberados;
  FControl.LiberaSimulador();
  FControl.LiberaSimulador();
  FControl.CambiaEstado(TEstadoKESU::SinPrograma);
  EXPECT_EQ(liberados, 2);
  EXPECT_EQ(FControl.Actual(), nullptr);
}

// A breakpoint leaves a single cycle in the same waiting state as a cycle with no reason; the end
// and the fault lead to states 3 and 4.
TEST_F(ControlEjecucion, OneCycleEndsByTheStopReason) {
  struct {
    int fin, parada, fallo;
    const char* texto;
  } casos[] = {
      {-1, -1, -1, "KESU en espera"},
      {1, -1, -1, "Final de ejecucion del programa"},
      {-1, 1, -1, "KESU en espera"},
      {-1, -1, 1, "**** ERROR DE EJECUCION ****"},
  };
  // A new simulator for each case starts again at cycle 0, so an event set to 1 falls on the one
  // cycle run.
  for (auto& c : casos) {
    auto& s = Carga();
    s.FFin = c.fin;
    s.FParada = c.parada;
    s.FFallo = c.fallo;
    FControl.Ciclo();
    EXPECT_EQ(s.FCiclos, 1);
    EXPECT_EQ(s.FVistas, 1);
    EXPECT_EQ(Ultimo(), c.texto);
    EXPECT_EQ(FVista.FEstados.front(), "KESU Ejecutando el programa");
  }
}

TEST_F(ControlEjecucion, InstructionRunsUntilOneCompletesOrSomethingStopsIt) {
  auto& s = Carga();
  // If this flag were believed before running, Instruccion would stop with no cycle done. It must
  // run cycles 1 to 3 instead.
  Entorno.FInstruccionCompletada = 1;  // left over from the last cycle
  FControl.Instruccion();
  EXPECT_EQ(s.FCiclos, 3);
  EXPECT_EQ(s.FVistas, 3);  // refreshed every cycle
  EXPECT_EQ(FControl.Estado(), TEstadoKESU::EnEspera);

  // A breakpoint in the middle: back to waiting, not finished.
  s.FParada = 5;
  FControl.Instruccion();
  EXPECT_EQ(s.FCiclos, 5);
  EXPECT_EQ(Ultimo(), "KESU en espera");

  // Cycle 6 both completes an instruction and ends the program; the end decides the state.
  s.FFin = 6;
  FControl.Instruccion();
  EXPECT_EQ(s.FCiclos, 6);
  EXPECT_EQ(FControl.Estado(), TEstadoKESU::Final);
}

TEST_F(ControlEjecucion, CompleteRunCountsAndRefreshesOnceAtTheEnd) {
  auto& s = Carga();
  // Counters that do not start at 0 show that the run reports its own part: 14 - 2 = 12 cycles,
  // and an instruction total that goes from 10 to 14, so 4.
  s.FCiclos = 2;
  s.FInstruccionesHechas = 10;
  s.FFin = 14;
  bool esperaDuranteLaEjecucion = false;
  s.FAlFinCiclo = [&](int) { esperaDuranteLaEjecucion = FVista.FCursorEspera; };
  FControl.Completa();
  EXPECT_EQ(FControl.CiclosCompleta(), 12);
  EXPECT_EQ(FControl.InstruccionesCompleta(), 4);  // cycles 3, 6, 9, 12 completed one
  EXPECT_GE(FControl.MilisegundosCompleta(), 0);
  EXPECT_EQ(s.FVistas, 1);
  EXPECT_TRUE(esperaDuranteLaEjecucion);
  EXPECT_FALSE(FVista.FCursorEspera);
  EXPECT_EQ(FControl.Estado(), TEstadoKESU::Final);
  EXPECT_EQ(Cajas(), std::vector<std::string>{"Fin de Simulacion"});
}

TEST_F(ControlEjecucion, PauseDuringACompleteRunKeepsTheCountersOfThePart) {
  auto& s = Carga();
  s.FAlFinCiclo = [&](int ciclo) {
    if (ciclo == 7) FControl.Parada();  // handled in the cycle's message pass
  };
  FControl.Completa();
  // Cycle 7 finishes and cycle 8 does not start; the instructions completed at 3 and 6 give the
  // count of 2.
  EXPECT_EQ(s.FCiclos, 7);
  EXPECT_EQ(FControl.CiclosCompleta(), 7);
  EXPECT_EQ(FControl.InstruccionesCompleta(), 2);
  EXPECT_EQ(FControl.Estado(), TEstadoKESU::EnEspera);
  EXPECT_EQ(Cajas(), std::vector<std::string>{"Pausa en la Ejecucion"});
  EXPECT_TRUE(FVista.FHabilitado.at(TGrupoOrden::Paso));
}

// Terminar called inside a cycle takes effect when that cycle is over; called while waiting, it
// changes the state itself. Both ways give one box.
TEST_F(ControlEjecucion, EndDuringARunFinishesItWithOneBox) {
  auto& s = Carga();
  s.FAlFinCiclo = [&](int ciclo) {
    if (ciclo == 4) FControl.Terminar();
  };
  FControl.Completa();
  EXPECT_EQ(s.FCiclos, 4);
  EXPECT_EQ(FControl.Estado(), TEstadoKESU::Final);
  EXPECT_EQ(Cajas(), std::vector<std::string>{"Fin de Simulacion"});

  Carga();
  FControl.Terminar();  // while waiting: at once
  EXPECT_EQ(Ultimo(), "Final de ejecucion del programa");
  EXPECT_EQ(Cajas(), std::vector<std::string>{"Fin de Simulacion"});
}

TEST_F(ControlEjecucion, DelayedRunTicksOnTheTimerAndCleansUp) {
  auto& s = Carga();
  s.FFin = 3;
  FVista.FRetardo = 250;
  // The run calls this where it would sleep until a tick. One tick is delivered per wait, so 3
  // waits give 3 cycles, and the end at cycle 3 lets Retardada return.
  FVista.FAlEsperar = [&] {
    ASSERT_TRUE(FTemporizador.FActivo);
    EXPECT_EQ(FTemporizador.FIntervalo, 250);
    FControl.PasoTemporizador();
  };
  FControl.Retardada();
  EXPECT_EQ(s.FCiclos, 3);
  EXPECT_EQ(s.FVistas, 3);
  EXPECT_EQ(FVista.FEsperas, 3);
  EXPECT_EQ(FVista.FRetardosAbiertos, 1);
  EXPECT_EQ(FVista.FRetardosCerrados, 1);
  EXPECT_FALSE(FTemporizador.FActivo);
  EXPECT_EQ(FControl.Estado(), TEstadoKESU::Final);
}

// Cycles 1 to 4 run with the delay at 0 and the timer off. The hook of cycle 4 moves the delay to
// 500, the controller starts the timer with it, and cycles 5 to 8 come from 4 ticks.
TEST_F(ControlEjecucion, DelayZeroRunsOneCyclePerPassAndTheTimerComesBack) {
  auto& s = Carga();
  s.FFin = 8;
  FVista.FRetardo = 0;
  int esperasConTemporizador = 0;
  s.FAlFinCiclo = [&](int ciclo) {
    if (ciclo <= 4) {
      EXPECT_FALSE(FTemporizador.FActivo);
    }
    if (ciclo == 4) FVista.FRetardo = 500;  // the track bar moves away from 0
  };
  FVista.FAlEsperar = [&] {
    // Counted before the tick, which may end the run and stop the timer.
    if (FTemporizador.FActivo && FTemporizador.FIntervalo == 500) ++esperasConTemporizador;
    FControl.PasoTemporizador();
  };
  FControl.Retardada();
  EXPECT_EQ(s.FCiclos, 8);
  EXPECT_EQ(esperasConTemporizador, 4);
  EXPECT_EQ(FControl.Estado(), TEstadoKESU::Final);
}

TEST_F(ControlEjecucion, TicksOutsideARunOrInsideAnotherTickDoNothing) {
  auto& s = Carga();
  FControl.PasoTemporizador();  // state 1
  EXPECT_EQ(s.FCiclos, 0);

  s.FFin = 2;
  FVista.FRetardo = 100;
  int anidados = 0;
  // This hook runs while the outer tick is still in progress, so the nested call must return
  // without running a cycle; FCiclos stays at the 2 of the outer ticks.
  FVista.FAlProcesar = [&] {
    ++anidados;
    FControl.PasoTemporizador();  // a tick arriving during the tick's own message pass
  };
  FVista.FAlEsperar = [&] { FControl.PasoTemporizador(); };
  FControl.Retardada();
  EXPECT_EQ(s.FCiclos, 2);
  EXPECT_GT(anidados, 0);

  // After a breakpoint the reason stays 2 until the next cycle: no tick runs.
  Carga().FParada = 1;
  FVista.FAlProcesar = nullptr;
  // Two ticks in one wait: the first runs cycle 1 and meets the breakpoint, the second comes
  // before Retardada can act on it.
  FVista.FAlEsperar = [&] {
    FControl.PasoTemporizador();
    FControl.PasoTemporizador();
  };
  FControl.Retardada();
  // Read through Actual(), because the second Carga freed the simulator that s refers to.
  EXPECT_EQ(FControl.Actual()->FCiclos, 1);
  EXPECT_EQ(FControl.Estado(), TEstadoKESU::EnEspera);
}

// Two ticks, then the command from inside the wait. A timer still on while the box is up could
// deliver ticks behind it, so the recorder's flag must be false.
TEST_F(ControlEjecucion, PauseAndEndStopTheTimerBeforeTheirBox) {
  for (bool parada : {true, false}) {
    auto& s = Carga();
    FVista.FRetardo = 250;
    FVista.FAlEsperar = [&] {
      FControl.PasoTemporizador();
      if (s.FCiclos == 2) parada ? FControl.Parada() : FControl.Terminar();
    };
    FControl.Retardada();
    ASSERT_EQ(FAvisos->FCajas.size(), 1u);
    EXPECT_EQ(FAvisos->FCajas[0].first, parada ? "Pausa en la Ejecucion" : "Fin de Simulacion");
    EXPECT_FALSE(FAvisos->FCajas[0].second) << "timer running while the box is up";
    EXPECT_EQ(s.FCiclos, 2);
    EXPECT_EQ(FControl.Estado(), parada ? TEstadoKESU::EnEspera : TEstadoKESU::Final);
  }
}

// A std::runtime_error is not turned into a box but leaves Retardada, which still closes the delay
// window and stops the timer on the way out. The state is looked at after Detiene.
TEST_F(ControlEjecucion, AFailureInsideADelayedRunStillClosesItsWindowAndTimer) {
  auto& s = Carga();
  s.FExcepcion = 2;
  FVista.FAlEsperar = [&] { FControl.PasoTemporizador(); };
  EXPECT_THROW(FControl.Retardada(), std::runtime_error);
  EXPECT_FALSE(FTemporizador.FActivo);
  EXPECT_EQ(FVista.FRetardosCerrados, 1);
  FControl.Detiene();  // what the exception handler does
  EXPECT_NE(FControl.Estado(), TEstadoKESU::Ejecutando);
}

TEST_F(ControlEjecucion, ReRunReloadsTheProgramFileFromAnyEndState) {
  Entorno.FFicheroPrograma = "/tmp/prog.kes";
  for (auto estado : {TEstadoKESU::EnEspera, TEstadoKESU::Final, TEstadoKESU::Error}) {
    auto& s = Carga();
    FControl.CambiaEstado(estado);
    FControl.ReEjecucion();
    // Reset first, then load: both write to one list, so their order is checked too.
    EXPECT_EQ(s.FCargas, (std::vector<std::string>{"<reinicio>", "/tmp/prog.kes"}));
    EXPECT_EQ(FControl.Estado(), TEstadoKESU::EnEspera);
    EXPECT_EQ(Ultimo(), "KESU en espera");
  }
}

TEST_F(ControlEjecucion, ReRunOfAProgramFileThatNoLongerReadsSaysWhyAndLeavesNoProgram) {
  Entorno.FFicheroPrograma = "/tmp/prog.kes";
  int liberados = 0;
  auto& s = Carga();
  s.FLiberados = &liberados;
  // The load throws for this path when the reset is already done, so there is no earlier run to go
  // back to: the controller frees the simulator and goes to state 0.
  s.FIlegible = Entorno.FFicheroPrograma;
  FControl.CambiaEstado(TEstadoKESU::Final);
  FAvisos->FCajas.clear();
  FControl.ReEjecucion();
  // The text after the colon is the exception's own, which begins with a space; hence the two
  // spaces.
  EXPECT_EQ(Cajas(), (std::vector<std::string>{"Error Fatal :  en Cargo de Datos de Ficheros"}));
  EXPECT_EQ(FControl.Estado(), TEstadoKESU::SinPrograma);
  EXPECT_EQ(Ultimo(), "Para ejecutar un programa despliegue el menu ARCHIVO ");
  EXPECT_EQ(FControl.Actual(), nullptr);
  // s is dead by now; the counter kept by the test still tells.
  EXPECT_EQ(liberados, 1);
  EXPECT_FALSE(FVista.FHabilitado[TGrupoOrden::ReEjecucion]);
  EXPECT_TRUE(FVista.FHabilitado[TGrupoOrden::Archivo]);
}

// Reiniciar throws before the load, so unlike with an unreadable file the controller keeps the
// simulator, the state and the commands, and a new try is possible once the cause is gone.
TEST_F(ControlEjecucion, ReRunWhoseResetFailsSaysWhyAndLeavesTheProgramAsItWas) {
  Entorno.FFicheroPrograma = "/tmp/prog.kes";
  for (auto estado : {TEstadoKESU::EnEspera, TEstadoKESU::Final, TEstadoKESU::Error}) {
    auto& s = Carga();
    s.FCargas.clear();
    FControl.CambiaEstado(estado);
    const std::string texto = Ultimo();
    // Entering Final raised its own box, which is not part of this check.
    FAvisos->FCajas.clear();
    s.FFalloReinicio = "Los campos del fichero m.mcd deben ser binarios (línea 12)";
    FControl.ReEjecucion();
    EXPECT_EQ(Cajas(),
              (std::vector<std::string>{
                  "Error en programa de usuario : Los campos del fichero m.mcd deben ser binarios (línea 12)"}));
    EXPECT_EQ(FControl.Actual(), &s);
    EXPECT_TRUE(s.FCargas.empty());
    EXPECT_EQ(FControl.Estado(), estado);
    EXPECT_EQ(Ultimo(), texto);
    EXPECT_TRUE(FVista.FHabilitado[TGrupoOrden::ReEjecucion]);
    // Mended, it re-runs.
    s.FFalloReinicio.clear();
    FControl.ReEjecucion();
    EXPECT_EQ(s.FCargas, (std::vector<std::string>{"<reinicio>", "/tmp/prog.kes"}));
    EXPECT_EQ(FControl.Estado(), TEstadoKESU::EnEspera);
  }
}

// The controller catches EFalloEO, unlike the std::runtime_error above. The four run commands end
// the same way: one box with the configuration prefix, state 4, timer off and the simulator kept,
// so the re-run stays enabled.
TEST_F(ControlEjecucion, ABrokenOrganisationStopsEveryRunWithItsMessageAndTheSessionGoesOn) {
  const std::string texto =
      "Error en ficheros de configuracion : La organizacion no se estabiliza: el elemento X no recibe todas sus "
      "entradas";
  const std::vector<std::pair<const char*, std::function<void()>>> ordenes = {
      {"Ciclo", [&] { FControl.Ciclo(); }},
      {"Instruccion", [&] { FControl.Instruccion(); }},
      {"Completa", [&] { FControl.Completa(); }},
      {"Retardada", [&] { FControl.Retardada(); }},
  };
  for (const auto& [nombre, orden] : ordenes) {
    SCOPED_TRACE(nombre);
    auto& s = Carga();
    s.FFalloEO = 1;
    // With delay 0 Retardada reaches cycle 1 without a tick; no hook is set here to deliver one.
    FVista.FRetardo = 0;
    orden();
    EXPECT_EQ(Cajas(), (std::vector<std::string>{texto}));
    EXPECT_EQ(FControl.Estado(), TEstadoKESU::Error);
    EXPECT_EQ(Ultimo(), "**** ERROR DE EJECUCION ****");
    EXPECT_FALSE(FTemporizador.FActivo);
    EXPECT_NE(FControl.Actual(), nullptr);
    EXPECT_TRUE(FVista.FHabilitado[TGrupoOrden::ReEjecucion]);
  }
}

}  // namespace
