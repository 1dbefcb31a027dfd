#pragma once
// Start-up and failure texts of the simulator that need no window.
#include <exception>
#include <string>

// What the simulator does with its one command-line argument, by the
// extension of its file-name part (from the last ".", compared exactly).
enum class TTipoArgumento { Fuente, Ejecutable, Desconocido };
TTipoArgumento TipoArgumento(const std::string& argumento);
std::string TextoNoReconocido(const std::string& argumento);

// The text of the box the exception handler shows, chosen by the class.
std::string TextoExcepcion(std::exception_ptr excepcion);
