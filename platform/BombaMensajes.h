#pragma once
// Lets pending window messages through during long runs. The GUI installs a
// pump; headless programs and tests keep the no-op.
#include <cstdint>
#include <functional>

namespace BombaMensajes {
namespace detalle {
extern bool instalada;
extern uint32_t llamadas;
void MiraReloj();
}  // namespace detalle

// Processes pending events when at least 10 ms have passed since the last time
// (the clock is looked at every 16th call). Every cycle calls it: the common
// case is inline.
inline void Procesa() {
  if (!detalle::instalada) return;
  // A simulated cycle takes less than reading the clock: look at it every 16th call.
  if (++detalle::llamadas % 16 != 0) return;
  detalle::MiraReloj();
}
// Installs the function that processes events (empty: no-op) and, for tests,
// the millisecond clock it goes by (empty: Reloj::Milisegundos).
void Instala(std::function<void()> bomba, std::function<uint32_t()> reloj = {});
}  // namespace BombaMensajes
