#include "Procesos.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <thread>

extern char** environ;

namespace {
// Starts the child; -1 when it cannot be started.
pid_t Arranca(const std::string& programa, const std::vector<std::string>& argumentos) {
  if (programa.empty() || access(programa.c_str(), X_OK) != 0) return -1;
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
  pid_t pid = -1;
  int r = posix_spawn(&pid, programa.c_str(), &acciones, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&acciones);
  return r == 0 ? pid : -1;
}

// The child's exit status as a signed 8-bit value; -1 when it died by a signal.
int Espera(pid_t pid) {
  int estado = 0;
  while (waitpid(pid, &estado, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (!WIFEXITED(estado)) return -1;
  return static_cast<int8_t>(static_cast<uint8_t>(WEXITSTATUS(estado)));
}
}  // namespace

int Procesos::EjecutaYEspera(const std::string& programa, const std::vector<std::string>& argumentos) {
  pid_t pid = Arranca(programa, argumentos);
  return pid < 0 ? -1 : Espera(pid);
}

bool Procesos::Lanza(const std::string& programa, const std::vector<std::string>& argumentos) {
  pid_t pid = Arranca(programa, argumentos);
  if (pid < 0) return false;
  std::thread([pid] { Espera(pid); }).detach();
  return true;
}
