#pragma once
// Scanner of the DLX assembly language: splits one source into tokens by
// longest match (lowest rule on ties), echoes the line for the diagnostics
// and counts lines. Sources are read as bytes in large blocks and handed
// out line by line.
#include <algorithm>
#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

#include "Excepcion.h"

// Fatal error of the scanner run time (buffer limits).
KESU_EXCEPCION(EParserErrorFatal, Exception);
// Fatal error of a rule or a grammar action: ends the assembly.
KESU_EXCEPCION(EParserSyntax, Exception);

// Token codes shared with the grammar.
//
// To change a token, these places must agree: this list and the %token
// numbers of Gramatica.y; for a keyword, the directive table and
// TokenDeFormato (ParserLexer.cpp), which fill the keyword table; for what a
// rule matches, both matchers of ParserLexer.cpp: the rules side by side
// (Paso, Acepta, Final) and the direct match (Encaja and its helpers, and
// the quick path of yylex). The test DirectMatchAgreesWithTheRules holds the
// two matchers to each other; add the new token's texts to its inputs.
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

// Value of the last token: Entero for numbers and registers, Byte (and
// Entero too) for mnemonics, Cadena for labels, identifiers and strings,
// valid only until the next token is asked for: it looks into the
// scanner's own buffers.
struct TValorToken {
  int32_t Entero = 0;
  int32_t Entero2 = 0;
  uint8_t Byte = 0;
  std::string_view Cadena;
};

class TParserLexer {
public:
  static constexpr size_t MaxPila = 1024;  // pushed-back characters
  static constexpr size_t MaxTexto = 255;  // token text
  static constexpr size_t MaxNombre = 50;  // labels and identifiers
  static constexpr int FinFichero = -1;    // LeeCaracter at the end of the source

  TParserLexer();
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

  // Current-line echo: text added after a line end starts a new line.
  void NuevaLinea() {
    FEco.Vacia();
    FLineaTerminada = false;
  }

  std::string LineaActual() const { return std::string(FEco.Texto()); }
  int32_t NumeroLinea() const { return FLinea; }
  // How many line-end tokens were given since the scanner was made.
  uint32_t FinesDeLinea() const { return FFinesDeLinea; }
  // The last token's text, valid until the next token is asked for.
  std::string_view yytext() const { return FTexto; }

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
  // Growing text with room to copy a short token by a fixed-size move.
  class TEco {
  public:
    static constexpr size_t Holgura = 16;
    std::string_view Texto() const { return {FDatos.get(), FLargo}; }
    void Vacia() { FLargo = 0; }
    // Room for n more characters without growing.
    void Reserva(size_t n) {
      if (!Cabe(n)) Crece(n);
    }
    bool Cabe(size_t n) const { return FLargo + n + Holgura <= FCapacidad; }
    void Anade(const char* p, size_t n) {
      Reserva(n);
      std::copy(p, p + n, FDatos.get() + FLargo);
      FLargo += n;
    }
    void Anade(char c) {
      Reserva(1);
      FDatos[FLargo++] = c;
    }
    // p must have Holgura bytes readable from its start.
    void AnadeCorto(const char* p, size_t n) {
      if (n > Holgura) return Anade(p, n);
      Reserva(n);
      AnadeReservado(p, n);
    }
    // The same into room already reserved: n <= Holgura.
    void AnadeReservado(const char* p, size_t n) {
      std::copy(p, p + Holgura, FDatos.get() + FLargo);
      FLargo += n;
    }
    void AnadeReservado(char c) { FDatos[FLargo++] = c; }

  private:
    void Crece(size_t n);
    std::unique_ptr<char[]> FDatos;
    size_t FLargo = 0;
    size_t FCapacidad = 0;
  };

  [[noreturn]] void Grave(const std::string& texto);
  // The next source line onto the empty pending stack.
  void Rellena();
  // More of the source into the buffer after the unread part; at its end,
  // FAgotada (and FFalloLectura when the read failed).
  void LeeBloque();
  // Longest match of the pending characters by the rules side by side.
  int EncajaPorReglas();
  // Every token the quick path of yylex does not take: the match straight
  // off the pending characters with its action, or, where that would need
  // characters beyond them or more than MaxTexto, the rules.
  int yylexGeneral();
  // yylex with no pending line or no quick path.
  int yylexLinea();
  // The action of a rule; -1 when it gives no token.
  int Accion(int regla);
  int AccionInfrecuente(int regla);
  int Identificador();
  [[noreturn]] void RegistroNoValido();
  int DecimalGrande();
  // The general path's echo also keeps room for every pending character: a
  // match by the rules may have taken part of its text from the line before.
  void EcoToken() {
    if (FLineaTerminada) NuevaLinea();
    FEco.Reserva(FTexto.size() + Pendientes());
    FEco.AnadeCorto(FTexto.data(), FTexto.size());
  }
  void EcoBlanco() {
    if (FLineaTerminada) NuevaLinea();
    FEco.Reserva(1 + Pendientes());
    FEco.Anade(' ');
  }

  std::unique_ptr<std::istream> FEntrada;
  // The echo has room for every pending character whenever the quick path
  // starts (it checks, and the general path keeps it so): a match there never
  // echoes more than it takes, so it never has to grow the echo.
  size_t Pendientes() const { return static_cast<size_t>(FFin - FSig); }

  // The buffer: MaxPila bytes of room for characters given back, the source
  // as read, and Holgura bytes after it so that a line end can always be
  // written and short tokens copied by fixed-size moves.
  static constexpr size_t Holgura = 32;
  static constexpr size_t Capacidad = MaxPila + 64 * 1024 + Holgura;
  std::unique_ptr<char[]> FBufer;
  // Pending characters [FSig, FFin): the rest of the last line read, ended
  // by its line feed, and what was given back, in reading order.
  char* FSig = nullptr;
  char* FFin = nullptr;
  // What was read and not yet handed out: [FResto, FFinDatos).
  char* FResto = nullptr;
  char* FFinDatos = nullptr;
  bool FAgotada = false;
  bool FFalloLectura = false;

  // The rule-by-rule match builds its text here.
  char FTextoReglas[MaxTexto + TEco::Holgura] = {};
  size_t FLargoReglas = 0;
  std::string_view FTexto;
  TEco FEco;
  bool FLineaTerminada = false;
  int32_t FLinea = 0;
  uint32_t FFinesDeLinea = 0;
};
