#pragma once
// Ending the program from deep inside the logic (a missing settings file the
// user will not have created, a working directory that cannot be made).
// Tests install a function that throws instead, so the ending can be checked.
#include <functional>

#include "Excepcion.h"

// Ends the program with the exit code; never returns.
[[noreturn]] void TerminaPrograma(int codigo = 0);
// Installs the function TerminaPrograma calls first (empty: std::exit) and
// returns the previous one. It must not return; if it does, std::exit follows.
std::function<void(int)> InstalaTerminacion(std::function<void(int)> fin);

// Thrown by the function GuionTerminacion installs.
class EProgramaTerminado : public Exception {
public:
  explicit EProgramaTerminado(int codigo) : Exception("Programa terminado"), FCodigo(codigo) {}
  const char* ClassName() const noexcept override { return "EProgramaTerminado"; }
  int FCodigo;
};

// Makes TerminaPrograma throw EProgramaTerminado for the lifetime of the object (tests).
class GuionTerminacion {
public:
  GuionTerminacion();
  ~GuionTerminacion();
  GuionTerminacion(const GuionTerminacion&) = delete;
  GuionTerminacion& operator=(const GuionTerminacion&) = delete;

private:
  std::function<void(int)> FAnterior;
};
