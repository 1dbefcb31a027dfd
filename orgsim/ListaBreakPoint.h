#pragma once
// The breakpoints and watches of a run, shared by the simulator, the memory
// elements that test them and the memory windows that edit them.
#include <cstdint>
#include <string>

#include "ListBuffer.h"

class TBreakPoint {
public:
  enum : uint8_t { Instruccion = 0, WatchDatos = 1, WatchPila = 2 };

  TBreakPoint() = default;
  TBreakPoint(uint32_t direccion, bool activo, uint8_t tipo, bool vistaLogica)
      : FDireccion(direccion), FActivo(activo), FTipo(tipo), FVistaLogica(vistaLogica) {}

  uint32_t FDireccion = 0;
  bool FActivo = false;
  uint8_t FTipo = Instruccion;
  bool FVistaLogica = false;  // set from a logical-memory view
};

// Text form of one entry: the address (8 hexadecimal digits) and "1" when
// enabled or "0". Kind and view are not kept: entries read back are
// instruction breakpoints of the physical view.
class TListaBreakPoint : public TListBuffer<TBreakPoint> {
public:
  void LeeBuffer(const std::string& texto) override;
  void EscribeBuffer(std::string& texto) const override;

  TBreakPoint* Anade(uint32_t direccion, bool activo, uint8_t tipo, bool vistaLogica = false);
  // The first entry at the address, of any kind, enabled or not; null when none.
  TBreakPoint* Primera(uint32_t direccion) const;
  // The first entry at the address with that kind; null when none.
  TBreakPoint* Primera(uint32_t direccion, uint8_t tipo) const;
};
