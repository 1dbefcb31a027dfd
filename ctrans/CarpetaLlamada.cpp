/*
 * Makes a uniquely named folder, runs a callback with the process inside it and deletes it at the
 * end; an empty FRuta marks a folder that was not made, so nothing runs or is removed.
 */
#include "CarpetaLlamada.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <exception>
#include <filesystem>

TCarpetaLlamada::TCarpetaLlamada() {
  std::error_code e;
  std::string plantilla = (std::filesystem::temp_directory_path(e) / "pasrin_XXXXXX").string();
  if (e) plantilla = "/tmp/pasrin_XXXXXX";
  // mkdtemp makes it 0700.
  if (mkdtemp(plantilla.data())) FRuta = plantilla + "/";
}

TCarpetaLlamada::~TCarpetaLlamada() {
  std::error_code e;
  if (!FRuta.empty()) std::filesystem::remove_all(FRuta, e);
}

bool TCarpetaLlamada::Ejecuta(const std::function<void()>& llamada) const {
  if (FRuta.empty()) return false;
  // The directory before, held open: its name may be long or gone.
  int antes = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (antes < 0) return false;
  // The current directory belongs to the whole process, other threads included.
  if (chdir(FRuta.c_str()) != 0) {
    close(antes);
    return false;
  }
  // Kept until the old directory is back and its descriptor closed, then thrown again.
  std::exception_ptr fallo;
  try {
    llamada();
  } catch (...) {
    fallo = std::current_exception();
  }
  bool vuelto = fchdir(antes) == 0;
  close(antes);
  if (fallo) std::rethrow_exception(fallo);
  return vuelto;
}
