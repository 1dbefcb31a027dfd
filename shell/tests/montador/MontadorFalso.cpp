// Stands in for the assembler in the shell's tests. It writes its arguments,
// one a line, into $KESU_MONTADOR_REGISTRO; copies $KESU_MONTADOR_KES to the
// path after "-out"; and exits with $KESU_MONTADOR_SALIDA ("senal": killed).
#include <signal.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  if (const char* registro = std::getenv("KESU_MONTADOR_REGISTRO")) {
    std::ofstream f(registro);
    for (int i = 1; i < argc; ++i) f << argv[i] << "\n";
  }
  const char* salida = std::getenv("KESU_MONTADOR_SALIDA");
  if (salida && std::strcmp(salida, "senal") == 0) raise(SIGKILL);
  const char* kes = std::getenv("KESU_MONTADOR_KES");
  for (int i = 1; kes && i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "-out") == 0)
      std::filesystem::copy_file(kes, argv[i + 1], std::filesystem::copy_options::overwrite_existing);
  return salida ? std::atoi(salida) : 0;
}
