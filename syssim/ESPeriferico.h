#pragma once
// What the three addressable devices (disk, keyboard and screen controllers)
// share: a bus access is latched from the input lines when it starts, its
// latency counts down one cycle at a time, and the access is performed when
// the countdown has run out. Ports: inputs 1 "rd", 2 "wr", 3 address,
// 4 "datos", 5 "tamdat"; output 1 "datos".
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

#include "ElemSis.h"
#include "Proceso.h"

// A countdown has run out when it is 0 or less after its decrement: a
// latency of 0 from the settings works as 1. It stops at 0.
inline bool CuentaVencida(int32_t& cuenta) {
  if (--cuenta > 0) return false;
  cuenta = 0;
  return true;
}

class TVentanaElemento;

struct TItemVentana {
  const char* Caption;
  const char* Name;
  // What the item opens; an item without one stays disabled.
  std::function<void()> Abre = {};
};

class TESPeriferico : public TElemSis, public IDispositivoBus {
public:
  explicit TESPeriferico(const TConfES& conf) : TElemSis(conf) {}

  // Latches lines, address, size and data, restarts the latency and marks
  // the input wires the access uses active.
  void IniciaAcceso() override;
  // The latency left after this cycle; it stops at 0, where the access is due.
  int32_t DecrementaLatencia() override {
    CuentaVencida(FLatencia);
    return FLatencia;
  }

  int32_t FLatencia = 0;
  uint32_t FRd = 0, FWr = 0, FDireccion = 0, FDato = 0, FTamano = 0;
  uint8_t FBitsDato = 0;  // valid bits of the latched data
  Flag FEscritura = 0;

protected:
  // The latency setting of the device, in cycles.
  virtual int32_t LatenciaAcceso() const = 0;
  // The device's context menu: its window items, a separator, its help.
  bool MuestraMenuDispositivo(const char* nombre, std::initializer_list<TItemVentana> ventanas, const char* ayuda,
                              int32_t x, int32_t y);
  // The data read, sign-extended, on output 1 with its valid bits.
  void EntregaDato(uint32_t valor, uint8_t bits);
};

// An interrupt request output of an element: its level, and the wire
// active while the request is raised.
void PonLineaIRQ(TElemento& e, uint8_t salida, bool nivel);

// The first items of a system element's context menu: its window items
// (an item that opens nothing is disabled), then a separator.
std::unique_ptr<TMenu> MenuVentanas(const char* nombre, std::initializer_list<TItemVentana> ventanas);
