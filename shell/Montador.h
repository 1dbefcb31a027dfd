#pragma once
// Running the assembler for the simulator: where it lives, its argument
// vector and what its exit code means.
#include <string>
#include <vector>

// The assembler program: auxiliary-executables directory + "montador".
std::string RutaMontador();
// The box shown when the named helper program is not where it should be.
std::string TextoFaltaEjecutable(const std::string& programa);
// The program file the assembler writes for a source: temporary directory +
// the source's file name without its extension + ".kes".
std::string ProgramaDeFuente(const std::string& fuente);
// "-in" source "-out" output "-dirtmp" temporary directory "-mem" bytes
// "-stacksize" bytes, with the source made absolute.
std::vector<std::string> ArgumentosMontador(const std::string& fuente, const std::string& salida);

enum class TResultadoMontaje { Correcto, ConErrores, NoEjecutable, Otro };
// Runs the assembler on fuente into salida and waits: exit 0 is Correcto,
// -2 ConErrores, -1 (also a program that cannot start or crashes) NoEjecutable.
TResultadoMontaje Monta(const std::string& fuente, const std::string& salida);
