#pragma once
// A built program run by the tests: its own environment, current folder and
// standard error in a file, the exit status read back.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "CarpetaPrueba.h"

struct SalidaPrograma {
  int codigo;         // exit status; -1000 when the program died by a signal
  std::string error;  // standard error
};

// Only the given variables are set: nothing of the caller's display leaks in.
inline SalidaPrograma EjecutaPrograma(const std::string& ruta, const std::vector<std::string>& argumentos,
                                      const std::vector<std::string>& entorno, const CarpetaPrueba& carpeta) {
  std::vector<std::string> textos{ruta};
  textos.insert(textos.end(), argumentos.begin(), argumentos.end());
  std::vector<char*> argv;
  for (auto& t : textos) argv.push_back(t.data());
  argv.push_back(nullptr);
  std::vector<std::string> variables = entorno;
  std::vector<char*> envp;
  for (auto& t : variables) envp.push_back(t.data());
  envp.push_back(nullptr);
  const std::string errores = (carpeta.FRuta / "stderr.txt").string();
  pid_t hijo = ::fork();
  if (hijo == 0) {
    if (::chdir(carpeta.FRuta.c_str()) != 0) ::_exit(120);
    int fd = ::open(errores.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(fd, 2);
    ::execve(ruta.c_str(), argv.data(), envp.data());
    ::_exit(121);
  }
  int estado = 0;
  ::waitpid(hijo, &estado, 0);
  SalidaPrograma s{WIFEXITED(estado) ? WEXITSTATUS(estado) : -1000, carpeta.Lee("stderr.txt")};
  std::filesystem::remove(errores);
  return s;
}
