#pragma once
// The compiler's message file: its lines, and which of them are warnings and
// which errors.
#include <string>
#include <vector>

enum class TClaseMensaje { Normal, Aviso, Error };

// "Warning:" anywhere in the line makes a warning, else "Error:" an error.
TClaseMensaje ClasificaMensaje(const std::string& linea);

// The file's lines as bytes, without their line ends (LF or CR LF); false
// when the file cannot be read.
bool LeeMensajes(const std::string& fichero, std::vector<std::string>& lineas);
