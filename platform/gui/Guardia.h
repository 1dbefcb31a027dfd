#pragma once
// The one guard of every entry point from the event loop (slots, timer ticks,
// event handlers): an exception is handed to the installed handler and never
// goes on into Qt.
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace Guardia {
using Manejador = std::function<void(std::exception_ptr)>;
// Installs the handler (empty: the exception is dropped) and returns the previous one.
Manejador Instala(Manejador manejador);
// Runs f under the guard. Guarded calls may nest (a slot run from the message
// pass of another); the handler runs at the level that caught the exception.
void Ejecuta(const std::function<void()>& f) noexcept;
// Hands an exception caught elsewhere to the handler.
void Trata(std::exception_ptr excepcion) noexcept;
// How many guarded calls are running.
int Profundidad();
// Runs f once the outermost guarded call has returned (at once when none is running).
void AlTerminar(std::function<void()> f);
}  // namespace Guardia

// A callable for connect() that runs f under the guard; f takes the signal's
// arguments or none.
template <typename F>
auto Protegido(F f) {
  return [f = std::move(f)](auto&&... argumentos) {
    Guardia::Ejecuta([&] {
      if constexpr (std::is_invocable_v<const F&, decltype(argumentos)...>)
        f(std::forward<decltype(argumentos)>(argumentos)...);
      else
        f();
    });
  };
}
