// A child for the process tests: "hijo CODE [FILE ARG...]" writes each ARG on
// a line of FILE and exits with CODE; "hijo senal" kills itself; "hijo
// flujos" writes three lines, to the output, error and output streams by
// turns, and exits with 3.
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

int main(int argc, char** argv) {
  if (argc < 2) return 0;
  if (std::strcmp(argv[1], "senal") == 0) raise(SIGKILL);
  if (std::strcmp(argv[1], "flujos") == 0) {
    // Unbuffered writes: the order in which they reach a shared file is the order here.
    const char* lineas[] = {"uno\n", "dos\n", "tres\n"};
    for (int i = 0; i < 3; ++i) {
      if (write(i % 2 == 0 ? STDOUT_FILENO : STDERR_FILENO, lineas[i], std::strlen(lineas[i])) < 0) return 1;
    }
    return 3;
  }
  if (argc >= 3) {
    std::ofstream f(argv[2]);
    for (int i = 3; i < argc; ++i) f << argv[i] << "\n";
  }
  return std::atoi(argv[1]);
}
