#pragma once
// What a register-bank window shows and does, without its widgets: one row
// per register, its value text in the row's format, editing (R0 is read
// only), the format changes and the printed listing.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "FormatoElemento.h"

// The value of the new-value dialog's text: empty takes the old value's
// text; "0x" and hexadecimal digits; otherwise a decimal number (with
// "-2147483648" as 0x80000000). False when it does not convert.
bool ValorDeTexto(const std::string& texto, const std::string& anterior, uint32_t& valor);

class TVistaBancoRegistros {
public:
  static constexpr int NumFilas = 32;

  // "  R" and the register number (column 0).
  static std::string TextoRegistro(int fila) { return "  R" + std::to_string(fila); }
  // The four group texts of the value in the row's format, separated by four blanks.
  std::string TextoValor(int fila) const;
  // Rows outside the grid are not selected.
  void SeleccionaFila(int fila);
  // R0 cannot be edited: the error text; else empty.
  std::string ErrorEdicion(int fila) const;
  // Writes through the bank unless the row is R0 or a routine is missing; true when written.
  bool Escribe(int fila, uint32_t valor);
  // The printed listing, without the banner.
  std::vector<std::string> LineasImpresion() const;

  std::function<uint32_t(int32_t)> FLee;
  std::function<void(int32_t, uint32_t)> FEscribe;
  TFormatoElemento FFormato;
  int FFilaSel = 0;
};

// The four group texts of a value in a format, joined by the separator.
std::string TextoGrupos(uint32_t valor, uint8_t bits, uint8_t agrupaBits, TPresentacionDato presentacion,
                        const char* separador);
// A word shown as ASCII: its four bytes, most significant first, as two
// hexadecimal digits each, four blanks, then one character a byte ("." for
// a byte outside 0x30..0x7F).
std::string TextoASCII(uint32_t valor);
