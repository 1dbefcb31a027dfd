#pragma once
// The assembler's command line as the simulator builds it, and the batch run
// with its exit codes.
#include <cstdint>
#include <string>
#include <vector>

class IVisorIncidencias;

namespace CodigoSalida {
constexpr int Correcto = 0;
constexpr int ErroresMontaje = -2;   // 254 as the process sees it
constexpr int LineaIncorrecta = -1;  // 255
}  // namespace CodigoSalida

struct LineaOrdenesMontador {
  std::vector<std::string> FFuentes;
  std::string FSalida = "out.kes";
  std::string FDirTemporal = "./tmp";
  int32_t FTamMemoria = 65536;
  int32_t FTamPila = 32768;

  // Options "-in" (sources up to the next argument that begins with "-"),
  // "-out", "-dirtmp", "-mem", "-stacksize", in any case and order. False
  // for an unknown argument, a missing value or a size that is not a number.
  bool Analiza(const std::vector<std::string>& argumentos);
  // The same; a bad command line also prints the usage line on standard error.
  bool AnalizaOUso(const std::vector<std::string>& argumentos);
};

// The usage line a bad command line prints on standard error.
extern const char* const UsoMontador;

// The batch run: 0 when the program file was written, -2 when the assembly
// failed, -1 for a bad command line (nothing is assembled then; the usage
// line goes to standard error).
int MontajePorLotes(const std::vector<std::string>& argumentos, IVisorIncidencias& visor);
