#pragma once
// The bus processes of the DLXint cycle: small state machines that hand the
// machine to one another (fetch and execute, data access, fill, copy-back,
// devices, range commands, trap entry and return), and what a device on the
// system bus offers them.
#include <array>
#include <bit>
#include <cstdint>

#include "Entorno.h"

// The eleven processes, by number.
enum TNumeroProceso : uint8_t {
  tpBusqueda = 1,
  tpAccesoDatos = 2,
  tpLlenado = 3,
  tpCopiaAtras = 4,
  tpPantalla = 5,
  tpInvalidacion = 6,
  tpCopiaInvalidacion = 7,
  tpEntradaExcepcion = 8,
  tpRetornoExcepcion = 9,
  tpTeclado = 10,
  tpDisco = 11,
};
constexpr int NumProcesos = 11;

// States of a process.
enum TEstadoProceso : uint8_t {
  tepActivo = 0,     // runs when its turn comes
  tepEsperando = 1,  // waits for a process it called
  tepInactivo = 2,
};

struct TProceso {
  uint8_t FEstado = tepInactivo;
  uint8_t FPaso = 1;        // the step it runs next
  uint8_t FLlamante = 0;    // the process to resume when it ends; 0 none
  Flag FPuedeEjecutar = 0;  // may run in the current cycle
};

// The records 1 to 11 and the hand-overs between them. With mayrun false
// the target waits for the next cycle; with true it runs in this one when
// its turn comes.
class TListaProcesos {
public:
  TListaProcesos() { Reinicia(); }

  // Every process idle at step 1, then the fetch active.
  void Reinicia() {
    for (TProceso& p : FProcesos) p = TProceso{};
    FProcesos[tpBusqueda].FEstado = tepActivo;
    FActivos = 1u << tpBusqueda;
    FEjecutables = 0;
  }
  // A new cycle: every process may run.
  void NuevoCiclo() {
    for (TProceso& p : FProcesos) p.FPuedeEjecutar = 1;
    FEjecutables = FActivos;
  }
  bool Ejecutable(int n) const { return FProcesos[n].FPuedeEjecutar && FProcesos[n].FEstado == tepActivo; }
  // The first process after n that may run and is active, 0 none: the same
  // as Ejecutable from n + 1 on, kept as bits by every hand-over.
  int SiguienteEjecutable(int n) const {
    const uint32_t m = FEjecutables & ~((2u << n) - 1);
    return m ? std::countr_zero(m) : 0;
  }

  // from idle; to active, resuming at its step.
  void Termina(int de, int a, bool puede) {
    Deja(de, tepInactivo);
    Activa(a, puede);
  }
  // from idle; to active at step 1 with no caller.
  void Pasa(int de, int a, bool puede) {
    Deja(de, tepInactivo);
    Inicia(a, 0, puede);
  }
  // from waiting; to active at step 1, to resume from when it ends.
  void LlamaYEspera(int de, int a, bool puede) {
    Deja(de, tepEsperando);
    Inicia(a, uint8_t(de), puede);
  }

  TProceso& operator[](int n) { return FProcesos[n]; }
  const TProceso& operator[](int n) const { return FProcesos[n]; }

private:
  void Deja(int n, uint8_t estado) {
    FProcesos[n].FEstado = estado;
    FActivos &= ~(1u << n);
    FEjecutables &= ~(1u << n);
  }
  void Activa(int n, bool puede) {
    FProcesos[n].FEstado = tepActivo;
    FProcesos[n].FPuedeEjecutar = puede;
    FActivos |= 1u << n;
    if (puede)
      FEjecutables |= 1u << n;
    else
      FEjecutables &= ~(1u << n);
  }
  void Inicia(int n, uint8_t llamante, bool puede) {
    FProcesos[n].FPaso = 1;
    FProcesos[n].FLlamante = llamante;
    Activa(n, puede);
  }
  // Index 0 stands for "no process": a hand-over to it changes nothing that runs.
  std::array<TProceso, NumProcesos + 1> FProcesos;
  // Bit n: process n is active; and may also run in this cycle.
  uint32_t FActivos = 0, FEjecutables = 0;
};

// A device on the system bus (screen, keyboard, disk): it serves an access in
// two phases. The access is latched from its input ports when it starts, a
// latency countdown runs one cycle at a time, and the access is performed in
// the cycle in which the countdown has expired (≤ 0 after its decrement).
// A read drives output 1 with its valid bits; an interrupt request, where the
// device has one, is the level it writes on its output 2.
class IDispositivoBus {
public:
  // Latches read, write, address, size and data (with its valid bits) from
  // input ports 1 to 5, marks the wires it reads active and starts the countdown.
  virtual void IniciaAcceso() = 0;
  // The countdown less one, stored and returned.
  virtual int32_t DecrementaLatencia() = 0;
  // Performs the latched access; true for a write.
  virtual bool AccesoRegistro() = 0;

protected:
  ~IDispositivoBus() = default;
};
