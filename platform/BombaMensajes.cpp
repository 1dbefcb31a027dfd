#include "BombaMensajes.h"

#include "Reloj.h"

namespace {
std::function<void()>& Bomba() {
  static std::function<void()> bomba;
  return bomba;
}
uint32_t ultima = 0;
uint32_t llamadas = 0;
}  // namespace

void BombaMensajes::Instala(std::function<void()> bomba) { Bomba() = std::move(bomba); }

void BombaMensajes::Procesa() {
  auto& bomba = Bomba();
  if (!bomba) return;
  // A simulated cycle takes less than reading the clock: look at it every 16th call.
  if (++llamadas % 16 != 0) return;
  uint32_t ahora = Reloj::Milisegundos();
  if (ahora - ultima < 10) return;
  ultima = ahora;
  bomba();
}
