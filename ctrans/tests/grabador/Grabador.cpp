// A stand-in compiler library for the window tests. It writes what it was
// given (directory, argc, argv, current directory and its mode) to
// "llamada.txt" beside the first source, then acts on markers in the
// sources: FALLA leaves three message lines in "dlxlst.out" and fails,
// SIN_MENSAJES fails without them; otherwise each source gets a ".s".
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace {
std::string Lee(const std::string& f) {
  std::ifstream in(f, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
std::string SinExtension(const std::string& f) {
  size_t punto = f.find_last_of('.');
  size_t barra = f.find_last_of('/');
  return punto == std::string::npos || (barra != std::string::npos && punto < barra) ? f : f.substr(0, punto);
}
}  // namespace

extern "C" __attribute__((visibility("default"))) int32_t gcc(const char* directorio, int32_t argc,
                                                              const char* const* argv) {
  if (argc < 2) return 1;
  const std::string primera = argv[1];
  char cwd[4096] = {};
  if (!getcwd(cwd, sizeof cwd)) return 1;
  struct stat st {};
  stat(cwd, &st);
  {
    std::ofstream r(primera.substr(0, primera.find_last_of('/') + 1) + "llamada.txt");
    r << directorio << "\n" << argc << "\n";
    for (int32_t i = 0; i < argc; ++i) r << argv[i] << "\n";
    r << cwd << "\n" << std::oct << (st.st_mode & 0777) << "\n";
  }
  bool falla = false, mensajes = false;
  for (int32_t i = 1; i < argc - 1; ++i) {
    std::string t = Lee(argv[i]);
    if (t.find("FALLA") != std::string::npos) falla = mensajes = true;
    if (t.find("SIN_MENSAJES") != std::string::npos) falla = true;
  }
  if (mensajes)
    std::ofstream("dlxlst.out") << "a.c:3: Warning: la variable 'x' no se usa\n"
                                   "a.c:5: Error: falta ';'\n"
                                   "compilaci\xf3n terminada\n";
  if (falla) return 1;
  for (int32_t i = 1; i < argc - 1; ++i)
    std::ofstream(SinExtension(argv[i]) + ".s") << "; ensamblador de " << argv[i] << "\n";
  return 0;
}
