// A child for the process tests: "hijo CODE [FILE ARG...]" writes each ARG on
// a line of FILE and exits with CODE; "hijo senal" kills itself.
#include <signal.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

int main(int argc, char** argv) {
  if (argc < 2) return 0;
  if (std::strcmp(argv[1], "senal") == 0) raise(SIGKILL);
  if (argc >= 3) {
    std::ofstream f(argv[2]);
    for (int i = 3; i < argc; ++i) f << argv[i] << "\n";
  }
  return std::atoi(argv[1]);
}
