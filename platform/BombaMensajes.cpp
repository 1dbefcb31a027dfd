#include "BombaMensajes.h"

#include "Reloj.h"

namespace {
std::function<void()>& Bomba() {
  static std::function<void()> bomba;
  return bomba;
}
std::function<uint32_t()> reloj;
uint32_t ultima = 0;
uint32_t llamadas = 0;
}  // namespace

void BombaMensajes::Instala(std::function<void()> bomba, std::function<uint32_t()> fuente) {
  Bomba() = std::move(bomba);
  reloj = std::move(fuente);
  ultima = 0;
  llamadas = 0;
}

void BombaMensajes::Procesa() {
  auto& bomba = Bomba();
  if (!bomba) return;
  // A simulated cycle takes less than reading the clock: look at it every 16th call.
  if (++llamadas % 16 != 0) return;
  uint32_t ahora = reloj ? reloj() : Reloj::Milisegundos();
  if (ahora - ultima < 10) return;
  ultima = ahora;
  bomba();
}
