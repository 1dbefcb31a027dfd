/*
 * Ends the process through one replaceable function; if that function throws, the flush and the
 * exit are skipped.
 */
#include "Terminacion.h"

#include <cstdio>
#include <cstdlib>

namespace {
std::function<void(int)>& Actual() {
  static std::function<void(int)> fin;
  return fin;
}
}  // namespace

void TerminaPrograma(int codigo) {
  if (Actual()) Actual()(codigo);
  std::fflush(nullptr);
  std::exit(codigo);
}

std::function<void(int)> InstalaTerminacion(std::function<void(int)> fin) {
  // After the swap the parameter holds the previous function, which goes back to the caller.
  Actual().swap(fin);
  return fin;
}

GuionTerminacion::GuionTerminacion()
    : FAnterior(InstalaTerminacion([](int codigo) { throw EProgramaTerminado(codigo); })) {}

GuionTerminacion::~GuionTerminacion() { InstalaTerminacion(std::move(FAnterior)); }
