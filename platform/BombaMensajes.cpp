/*
 * Runs the installed pump when 10 ms or more have passed on the clock in use; Instala resets all
 * the shared state together.
 */
#include "BombaMensajes.h"

#include "Reloj.h"

namespace {
std::function<void()>& Bomba() {
  static std::function<void()> bomba;
  return bomba;
}
std::function<uint32_t()> reloj;
uint32_t ultima = 0;
}  // namespace

bool BombaMensajes::detalle::instalada = false;
uint32_t BombaMensajes::detalle::llamadas = 0;

void BombaMensajes::Instala(std::function<void()> bomba, std::function<uint32_t()> fuente) {
  Bomba() = std::move(bomba);
  detalle::instalada = static_cast<bool>(Bomba());
  reloj = std::move(fuente);
  ultima = 0;
  detalle::llamadas = 0;
}

void BombaMensajes::detalle::MiraReloj() {
  uint32_t ahora = reloj ? reloj() : Reloj::Milisegundos();
  // Unsigned subtraction stays right when the counter wraps: from 0xFFFFFFFA to 6 gives 12.
  if (ahora - ultima < 10) return;
  // Stored before the pump runs, so a nested call from inside it does not pump again at once.
  ultima = ahora;
  Bomba()();
}
