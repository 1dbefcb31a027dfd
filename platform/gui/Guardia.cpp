/*
 * Catches what guarded calls throw, hands it to one installed handler, and holds deferred work in
 * a queue until the nesting count is back to zero. Ejecuta raises and lowers that count around the
 * call; AlTerminar feeds the queue.
 */
#include "Guardia.h"

#include <vector>

namespace {
Guardia::Manejador& ManejadorActual() {
  static Guardia::Manejador m;
  return m;
}
int profundidad = 0;
std::vector<std::function<void()>>& Pendientes() {
  static std::vector<std::function<void()>> p;
  return p;
}

void EjecutaPendientes() noexcept {
  while (!Pendientes().empty()) {
    // Moved out and erased before it runs: Ejecuta drains the queue again on its way back to depth
    // zero, so an entry left in place would run twice.
    auto f = std::move(Pendientes().front());
    Pendientes().erase(Pendientes().begin());
    Guardia::Ejecuta(f);
  }
}
}  // namespace

Guardia::Manejador Guardia::Instala(Manejador manejador) {
  std::swap(ManejadorActual(), manejador);
  return manejador;
}

void Guardia::Ejecuta(const std::function<void()>& f) noexcept {
  ++profundidad;
  try {
    f();
  } catch (...) {
    Trata(std::current_exception());
  }
  --profundidad;
  if (profundidad == 0) EjecutaPendientes();
}

void Guardia::Trata(std::exception_ptr excepcion) noexcept {
  try {
    if (ManejadorActual()) ManejadorActual()(excepcion);
  } catch (...) {
    // A handler that fails itself has nothing left to report to.
  }
}

int Guardia::Profundidad() { return profundidad; }

void Guardia::AlTerminar(std::function<void()> f) {
  Pendientes().push_back(std::move(f));
  if (profundidad == 0) EjecutaPendientes();
}
