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
// Starts programa without waiting; false when it cannot be started. The child
// is reaped when it ends.
bool Lanza(const std::string& programa, const std::vector<std::string>& argumentos);
}  // namespace Procesos
