#pragma once
// Scanner of the DLX assembly language: splits one source into tokens by
// longest match (lowest rule on ties), echoes the line for the diagnostics
// and counts lines. Sources are read as bytes, line by line.
#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "Excepcion.h"

// Fatal error of the scanner run time (buffer limits).
KESU_EXCEPCION(EParserErrorFatal, Exception);
// Fatal error of a rule or a grammar action: ends the assembly.
KESU_EXCEPCION(EParserSyntax, Exception);

// Token codes shared with the grammar.
enum TToken : int {
  FIN_ENTRADA = 0,
  TOKEN_ERROR = 256,
  REGISTRO = 257,
  NUMERO = 259,
  IDENTIFICADOR = 261,
  CADENA = 262,
  ETIQUETA = 263,
  FIN_LINEA = 264,
  DESP_IZQ = 265,
  DESP_DER = 266,
  INS_R = 267,
  INS_RR = 268,
  INS_I = 269,
  INS_LHI = 270,
  INS_NOP = 272,
  INS_CARGA = 273,
  INS_ALMACENA = 274,
  INS_TRAP = 275,
  INS_SISTEMA = 276,
  INS_BRANCH = 277,
  INS_J = 278,
  INS_JAL = 279,
  INS_JR = 280,
  DIR_ALIGN = 281,
  DIR_ASCII = 282,
  DIR_ASCIIZ = 283,
  DIR_BYTE = 284,
  DIR_DATA = 285,
  DIR_EQU = 286,
  DIR_STACK = 287,
  DIR_GLOBAL = 288,
  DIR_SPACE = 289,
  DIR_TEXT = 290,
  DIR_WORD = 291,
  DIR_HALF = 292,
};

// Value of the last token.
struct TValorToken {
  int32_t Entero = 0;
  int32_t Entero2 = 0;
  uint8_t Byte = 0;
  std::string Cadena;
};

// Octal and binary digit texts to a 32-bit pattern; EConvertError on a bad
// digit or a value that needs more than 32 bits.
uint32_t TextoOctalAEntero(const std::string& digitos);
uint32_t TextoBinarioAEntero(const std::string& digitos);

class TParserLexer {
public:
  static constexpr size_t MaxPila = 1024;   // pushed-back characters
  static constexpr size_t MaxTexto = 255;   // token text
  static constexpr size_t MaxNombre = 50;   // labels and identifiers
  static constexpr int FinFichero = -1;     // LeeCaracter at the end of the source

  TParserLexer() = default;
  virtual ~TParserLexer() = default;
  TParserLexer(const TParserLexer&) = delete;
  TParserLexer& operator=(const TParserLexer&) = delete;

  // Makes the stream the current source; the line counter restarts at 0.
  void IniciaFuente(std::unique_ptr<std::istream> entrada);
  void CierraFuente();

  // Next token code (0 at the end of the source); its value is left in FValor.
  int yylex();
  bool yywrap() { return true; }

  int LeeCaracter();
  void DevuelveCaracter(int c);
  [[noreturn]] void ErrorFatal(const std::string& texto);

  // Current-line echo: appending after a line end starts a new line.
  void AnadeTextoLinea(const std::string& texto) {
    if (FLineaTerminada) NuevaLinea();
    FLineaActual += texto;
  }
  void NuevaLinea() {
    FLineaActual.clear();
    FLineaTerminada = false;
  }

  const std::string& LineaActual() const { return FLineaActual; }
  int32_t NumeroLinea() const { return FLinea; }
  const std::string& yytext() const { return FTexto; }

  TValorToken FValor;  // value of the last token

protected:
  // Longest match read straight off the pending characters; false makes
  // every token go through the rules one character at a time.
  bool FDirecto = true;

  // Diagnostics of the rules, given by the semantic layer.
  virtual void ReportaError(const std::string& texto) = 0;
  // Reports an error and raises EParserSyntax.
  virtual void ErrorGrave(const std::string& texto) = 0;

private:
  [[noreturn]] void Grave(const std::string& texto);
  // The next source line onto the empty pending stack.
  void Rellena();
  // Longest match of the pending characters by the rules side by side.
  int EncajaPorReglas();
  // The same match from the pending characters as they stand; 0 when it
  // would need characters beyond them or more than MaxTexto.
  int EncajaDirecto();
  int Accion(int regla);
  int AccionInfrecuente(int regla);
  [[noreturn]] void RegistroNoValido();
  int DecimalGrande();
  int Identificador();

  std::unique_ptr<std::istream> FEntrada;
  size_t Pendientes() const { return FPendientes.size() - FSiguiente; }

  // Pending characters FPendientes[FSiguiente..]: the rest of the last line
  // read and what was given back, in reading order.
  std::string FPendientes;
  size_t FSiguiente = 0;
  std::string FTexto;
  std::string FLineaActual;
  bool FLineaTerminada = false;
  int32_t FLinea = 0;
};
