#pragma once
// The reader of a microprogram text file (".mcd"): what it adds to the
// built-in decode table and microprogram. The decode section is the lines
// after the first line that begins with "%%", the microprogram the lines
// after the second, each up to the next such line; "#" opens a comment line.
// An entry holds four binary fields separated by ";", blanks removed; what
// follows the fourth ";" is a comment. Every fault is the user's
// (EFalloUsuario) and names its line, counted from 1 over the whole file.
#include <cstdint>
#include <string>
#include <vector>

// A decode entry: opcode 0 sets the function table at FFuncion.
struct TLineaDecodificacion {
  uint8_t FCodigo = 0;
  uint8_t FFuncion = 0;
  int8_t FDestino0 = 0;
  int8_t FDestino1 = 0;
};

// A micro-instruction: the control bits as written (the rightmost is output 1).
struct TLineaMicroprograma {
  std::string FControles;
  uint8_t FAlu = 0;
  uint8_t FExtensor = 0;
  uint8_t FMux = 0;
};

// The decode section's entries, in file order.
std::vector<TLineaDecodificacion> LeeDecodificacion(const std::string& fichero);

// The micro-instructions after the built-in ones: micro lines are counted
// from 1 (comments not), the first fijas are skipped unchecked, more than 64
// are refused; bits is the width of the control field.
std::vector<TLineaMicroprograma> LeeMicroprograma(const std::string& fichero, int bits, int fijas);

// Both sections read as the two readers read them: the first fault raised.
void CompruebaMicrocodigo(const std::string& fichero, int bits, int fijas);
