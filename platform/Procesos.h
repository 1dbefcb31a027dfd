#pragma once
// Child programs, started from their path with an argument vector: never
// through a shell and never as one joined command line, so no argument can
// change what runs.
#include <string>
#include <vector>

namespace Procesos {
// Runs programa with argumentos (argv[1] on) in the caller's environment and
// current directory, and waits for it. The exit status is read as a signed
// 8-bit value (254 is -2, 255 is -1); a program that cannot be started or
// that dies by a signal gives -1.
int EjecutaYEspera(const std::string& programa, const std::vector<std::string>& argumentos);
// How a child ended: its exit status (signed 8-bit, as above), or that it
// could not be started, or the signal that killed it.
struct TFinProceso {
  enum Tipo { Salida, NoArranca, Senal };
  Tipo FTipo = NoArranca;
  int FCodigo = -1;  // the exit status, or the signal's number
  bool Correcto() const { return FTipo == Salida && FCodigo == 0; }
};
// Runs programa and waits, as EjecutaYEspera; with salida not empty the
// child's output and error streams are appended, in the order written, to
// that file (created when missing).
TFinProceso Ejecuta(const std::string& programa, const std::vector<std::string>& argumentos,
                    const std::string& salida = {});
// Starts programa without waiting; false when it cannot be started. The child
// is reaped when it ends.
bool Lanza(const std::string& programa, const std::vector<std::string>& argumentos);
}  // namespace Procesos
