/*
 * Starts child programs with posix_spawn and turns the way they end into a TFinProceso. Ejecuta
 * starts the child through Arranca and blocks in Espera; EjecutaYEspera reduces that result to one
 * number, and Lanza leaves the wait to a thread of its own.
 */
#include "Procesos.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <thread>

extern char** environ;

using Procesos::TFinProceso;

namespace {
// Starts the child; -1 when it cannot be started.
pid_t Arranca(const std::string& programa, const std::vector<std::string>& argumentos, const std::string& salida = {}) {
  if (programa.empty() || access(programa.c_str(), X_OK) != 0) return -1;
  // These pointers borrow the caller's strings, which outlive the posix_spawn call; the null
  // pointer marks the end of the list.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(programa.c_str()));
  for (const auto& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
  // The child inherits only its standard streams.
  posix_spawn_file_actions_addclosefrom_np(&acciones, 3);
#endif
  if (!salida.empty()) {
    // One open file for both streams: what the child writes keeps its order.
    posix_spawn_file_actions_addopen(&acciones, STDOUT_FILENO, salida.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // Actions run in the order added: the copy must follow the open, or the error stream would go
    // to the old output.
    posix_spawn_file_actions_adddup2(&acciones, STDOUT_FILENO, STDERR_FILENO);
  }
  pid_t pid = -1;
  int r = posix_spawn(&pid, programa.c_str(), &acciones, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&acciones);
  return r == 0 ? pid : -1;
}

TFinProceso Espera(pid_t pid) {
  int estado = 0;
  while (waitpid(pid, &estado, 0) < 0) {
    // Signal number 0, which no real signal has, means that how the child ended is not known.
    if (errno != EINTR) return {TFinProceso::Senal, 0};
  }
  if (WIFSIGNALED(estado)) return {TFinProceso::Senal, WTERMSIG(estado)};
  if (!WIFEXITED(estado)) return {TFinProceso::Senal, 0};
  return {TFinProceso::Salida, static_cast<int8_t>(static_cast<uint8_t>(WEXITSTATUS(estado)))};
}
}  // namespace

TFinProceso Procesos::Ejecuta(const std::string& programa, const std::vector<std::string>& argumentos,
                              const std::string& salida) {
  pid_t pid = Arranca(programa, argumentos, salida);
  if (pid < 0) return {};
  return Espera(pid);
}

int Procesos::EjecutaYEspera(const std::string& programa, const std::vector<std::string>& argumentos) {
  TFinProceso fin = Ejecuta(programa, argumentos);
  // A child that exits with 255 also gives -1; callers that must tell the cases apart need
  // Ejecuta.
  return fin.FTipo == TFinProceso::Salida ? fin.FCodigo : -1;
}

bool Procesos::Lanza(const std::string& programa, const std::vector<std::string>& argumentos) {
  pid_t pid = Arranca(programa, argumentos);
  if (pid < 0) return false;
  // Without this wait the ended child would remain a zombie. The pid is captured by value because
  // Lanza returns before the thread is done.
  std::thread([pid] { Espera(pid); }).detach();
  return true;
}
