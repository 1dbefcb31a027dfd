#pragma once
// The system timer: counts cycles and raises IRQ0 (output 1) every hundred
// cycles times the setting ciclos_para_irq; 0 switches it off. The line
// stays raised until the processor takes the interrupt.
#include "ElemSis.h"

class TESTempSis : public TElemSis {
public:
  explicit TESTempSis(const TConfES& conf) : TElemSis(conf) { Reset(); }

  void Reset() override;
  // One cycle, before the bus processes run.
  void Tick();
  uint8_t LeeCiclosIrq() const { return Entorno.FCiclosIrq; }
  bool ShowPopup(uint32_t teclas, int32_t x, int32_t y) override;
  void MuestraControlador();

  int32_t FCiclos = 0;
};
