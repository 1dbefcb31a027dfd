/* The DLX assembly language. One run parses one source in one pass; the
   actions call the parser's operations, which know which pass it is. */
%code top {
/* The stacks never leave their arrays; the generated clean-up confuses the compiler. */
#pragma GCC diagnostic ignored "-Wfree-nonheap-object"
/* Before the generated names: the scanner's yylex keeps its own name. */
#include "Gramatica.h"
#include "Parser.h"
}

%code requires {
#include <string>
#include <string_view>
#include <vector>

#include "ParserLexer.h"
class TParser;

/* A grammar value's text: its place among the texts of the line being parsed. */
struct TTextoValor {
  uint32_t FIndice;
};

/* Values stay small and trivially copyable: the stacks move them at every
   step. Labels, identifiers and strings carry only their text; instruction
   tokens carry their mnemonic's index in Entero, as numbers and registers
   their value; no action reads a token's Entero2. */
struct TValorGramatica {
  int32_t Entero = 0;
  union {
    int32_t Entero2 = 0;
    TTextoValor Cadena;
  };
};

/* The texts the scanner gave since the last line end. A line end shifted
   reduces the whole line, so no value refers to them once the next token is
   asked for; their strings are kept to be reused. */
class TTextosLinea {
public:
  TTextoValor Guarda(std::string_view texto, uint32_t finesDeLinea) {
    if (finesDeLinea != FFinesDeLinea) {
      FUsados = 0;
      FFinesDeLinea = finesDeLinea;
    }
    if (FUsados == FTextos.size()) FTextos.emplace_back();
    FTextos[FUsados].assign(texto.data(), texto.size());
    return TTextoValor{static_cast<uint32_t>(FUsados++)};
  }
  const std::string& operator[](TTextoValor t) const { return FTextos[t.FIndice]; }

private:
  std::vector<std::string> FTextos;
  size_t FUsados = 0;
  uint32_t FFinesDeLinea = 0;  // as the scanner counted them at the last text
};

#define GRAMSTYPE TValorGramatica
#define GRAMSTYPE_IS_DECLARED 1
}

%code {

/* The scanner is the parser's own yylex, not the prefixed name. */
#undef yylex
namespace {
int yylex(TValorGramatica* valor, TParser& p, TTextosLinea& textos) {
  const int token = p.yylex();
  const TValorToken& leido = p.FValor;
  valor->Entero = leido.Entero;
  valor->Entero2 = leido.Entero2;
  // Only these tokens carry a text.
  static_assert(CADENA == IDENTIFICADOR + 1 && ETIQUETA == IDENTIFICADOR + 2);
  if (static_cast<unsigned>(token - IDENTIFICADOR) <= 2u) valor->Cadena = textos.Guarda(leido.Cadena, p.FinesDeLinea());
  return token;
}

void gramerror(TParser& p, TTextosLinea&, const char* mensaje) {
  // Bison's only other message is the one for a full stack.
  p.ReportaError(std::string(mensaje) == "syntax error" ? "syntax error" : "yyparse stack overflow");
}
}  // namespace

/* The state and value stacks hold 1024 entries and never grow. */
#define YYINITDEPTH 1024
#define YYMAXDEPTH 1024
}

%define api.prefix {gram}
%define api.pure full
%define api.token.prefix {GRAM_}
%define lr.default-reduction consistent
%define parse.error simple
%param {TParser& p} {TTextosLinea& textos}

%token REGISTRO 257
%token NUMERO 259
%token IDENTIFICADOR 261
%token CADENA 262
%token ETIQUETA 263
%token FIN_LINEA 264
%token DESP_IZQ 265
%token DESP_DER 266
%token INS_R 267
%token INS_RR 268
%token INS_I 269
%token INS_LHI 270
%token INS_NOP 272
%token INS_CARGA 273
%token INS_ALMACENA 274
%token INS_TRAP 275
%token INS_SISTEMA 276
%token INS_BRANCH 277
%token INS_J 278
%token INS_JAL 279
%token INS_JR 280
%token DIR_ALIGN 281
%token DIR_ASCII 282
%token DIR_ASCIIZ 283
%token DIR_BYTE 284
%token DIR_DATA 285
%token DIR_EQU 286
%token DIR_STACK 287
%token DIR_GLOBAL 288
%token DIR_SPACE 289
%token DIR_TEXT 290
%token DIR_WORD 291
%token DIR_HALF 292

%start programa

%%

programa
  : programa linea                       { p.NuevaLinea(); }
  | linea
  | error
  ;

linea
  : etiqueta FIN_LINEA                   { p.DefineEtiqueta(textos[$1.Cadena]); }
  | IDENTIFICADOR definicion FIN_LINEA   { p.DefineConstante(textos[$1.Cadena], $2.Entero); }
  | sentencia FIN_LINEA
  | etiqueta sentencia FIN_LINEA         { p.DefineEtiqueta(textos[$1.Cadena]); }
  | control FIN_LINEA
  | FIN_LINEA
  ;

definicion
  : DIR_EQU expresion                    { $$.Entero = $2.Entero; }
  ;

etiqueta
  : ETIQUETA                             { $$.Cadena = $1.Cadena; p.EtiquetaLeida(textos[$1.Cadena]); }
  ;

sentencia
  : datos
  | instruccion
  ;

control
  : DIR_ALIGN numero                     { p.DirectivaAlign(static_cast<uint8_t>($2.Entero)); }
  | DIR_GLOBAL IDENTIFICADOR             { p.MarcaGlobal(textos[$2.Cadena]); }
  | DIR_TEXT direccion_opc               { p.SeccionTexto($2.Entero, $2.Entero2 != 0); }
  | DIR_DATA direccion_opc               { p.SeccionDatos($2.Entero, $2.Entero2 != 0); }
  | DIR_STACK direccion_opc              { p.SeccionPila($2.Entero, $2.Entero2 != 0); }
  ;

datos
  : DIR_ASCII { p.InicioLista(); } lista_cadenas     { p.DirectivaAscii(); }
  | DIR_ASCIIZ { p.InicioLista(); } lista_cadenas    { p.DirectivaAsciiz(); }
  | DIR_BYTE { p.InicioLista(); } lista_valores      { p.DirectivaByte(); }
  | DIR_HALF { p.InicioLista(); } lista_valores      { p.DirectivaHalf(); }
  | DIR_WORD { p.InicioLista(); } lista_valores      { p.DirectivaWord(); }
  | DIR_SPACE expresion                  { p.DirectivaSpace($2.Entero); }
  ;

instruccion
  : ins_carga
  | ins_almacena
  | ins_salto
  | ins_alu
  | ins_trap
  | ins_sistema
  | ins_nop
  ;

ins_alu
  : INS_R operando_reg ',' operando_reg ',' operando_reg
      { p.InstruccionR($1.Entero, $2.Entero, $4.Entero, $6.Entero); }
  | INS_R operando_reg ',' operando_reg ',' expresion
      { p.InstruccionRInmediata($1.Entero, $2.Entero, $4.Entero, $6.Entero); }
  | INS_I operando_reg ',' operando_reg ',' expresion
      { p.InstruccionI($1.Entero, $2.Entero, $4.Entero, $6.Entero); }
  | INS_RR operando_reg ',' operando_reg { p.InstruccionRR($1.Entero); }
  | INS_LHI operando_reg ',' expresion   { p.InstruccionLhi($1.Entero, $2.Entero, $4.Entero); }
  ;

ins_nop
  : INS_NOP                              { p.InstruccionNop(); }
  ;

ins_trap
  : INS_TRAP valor                       { p.InstruccionTrap($1.Entero, $2.Entero); }
  ;

ins_sistema
  : INS_SISTEMA                          { p.InstruccionSistema($1.Entero); }
  ;

ins_carga
  : INS_CARGA operando_reg ',' memoria   { p.InstruccionCarga($1.Entero, $2.Entero, $4.Entero, $4.Entero2); }
  ;

ins_almacena
  : INS_ALMACENA memoria ',' operando_reg { p.InstruccionAlmacena($1.Entero, $2.Entero, $2.Entero2, $4.Entero); }
  ;

/* Entero: the base register; Entero2: the offset. */
memoria
  : valor '(' registro ')'               { $$.Entero = $3.Entero; $$.Entero2 = $1.Entero; }
  | valor                                { $$.Entero = 0; $$.Entero2 = $1.Entero; }
  | registro                             { $$.Entero = $1.Entero; $$.Entero2 = 0; }
  ;

valor
  : numero                               { $$.Entero = $1.Entero; }
  | IDENTIFICADOR                        { $$.Entero = p.ValorIdentificador(textos[$1.Cadena]); }
  ;

ins_salto
  : INS_BRANCH registro ',' valor        { p.InstruccionBranch($1.Entero, $2.Entero, $4.Entero); }
  | INS_J valor                          { p.InstruccionSalto($1.Entero, $2.Entero); }
  | INS_JAL valor                        { p.InstruccionSalto($1.Entero, $2.Entero); }
  | INS_JR registro                      { p.InstruccionJr($1.Entero, $2.Entero); }
  ;

operando_reg
  : registro                             { $$.Entero = $1.Entero; }
  ;

registro
  : REGISTRO                             { $$.Entero = $1.Entero; }
  ;

/* Entero: the address; Entero2: 1 when one was given. */
direccion_opc
  : numero                               { $$.Entero = $1.Entero; $$.Entero2 = 1; }
  | IDENTIFICADOR                        { $$.Entero = p.ValorIdentificador(textos[$1.Cadena]); $$.Entero2 = 1; }
  | %empty                               { $$.Entero = 0; $$.Entero2 = 0; }
  ;

lista_cadenas
  : lista_cadenas ',' CADENA             { p.AnadeCadena(textos[$3.Cadena]); }
  | CADENA                               { p.AnadeCadena(textos[$1.Cadena]); }
  ;

lista_valores
  : lista_valores ',' expresion          { p.AnadeValor($3.Entero); }
  | expresion                            { p.AnadeValor($1.Entero); }
  ;

signo
  : '+'                                  { $$.Entero = '+'; }
  | '-'                                  { $$.Entero = '-'; }
  | %empty                               { $$.Entero = '+'; }
  ;

numero
  : almohadilla signo NUMERO             { $$.Entero = TParser::OperacionUnaria($2.Entero, $3.Entero); }
  ;

almohadilla
  : '#'
  | %empty
  ;

expresion
  : almohadilla expr_or                  { $$.Entero = $2.Entero; }
  ;

expr_or
  : expr_xor                             { $$.Entero = $1.Entero; }
  | expr_or '|' expr_xor                 { $$.Entero = p.Operacion('|', $1.Entero, $3.Entero); }
  ;

expr_xor
  : expr_and                             { $$.Entero = $1.Entero; }
  | expr_xor '^' expr_and                { $$.Entero = p.Operacion('^', $1.Entero, $3.Entero); }
  ;

expr_and
  : expr_desp                            { $$.Entero = $1.Entero; }
  | expr_and '&' expr_desp               { $$.Entero = p.Operacion('&', $1.Entero, $3.Entero); }
  ;

expr_desp
  : expr_suma                            { $$.Entero = $1.Entero; }
  | expr_desp op_desp expr_suma          { $$.Entero = p.Operacion($2.Entero, $1.Entero, $3.Entero); }
  ;

op_desp
  : DESP_IZQ                             { $$.Entero = DESP_IZQ; }
  | DESP_DER                             { $$.Entero = DESP_DER; }
  ;

expr_suma
  : expr_prod                            { $$.Entero = $1.Entero; }
  | expr_suma op_suma expr_prod          { $$.Entero = p.Operacion($2.Entero, $1.Entero, $3.Entero); }
  ;

op_suma
  : '+'                                  { $$.Entero = '+'; }
  | '-'                                  { $$.Entero = '-'; }
  ;

expr_prod
  : expr_unaria                          { $$.Entero = $1.Entero; }
  | expr_prod op_prod expr_unaria        { $$.Entero = p.Operacion($2.Entero, $1.Entero, $3.Entero); }
  ;

op_prod
  : '*'                                  { $$.Entero = '*'; }
  | '/'                                  { $$.Entero = '/'; }
  | '%'                                  { $$.Entero = '%'; }
  ;

expr_unaria
  : op_unario primario                   { $$.Entero = TParser::OperacionUnaria($1.Entero, $2.Entero); }
  ;

op_unario
  : '+'                                  { $$.Entero = '+'; }
  | '-'                                  { $$.Entero = '-'; }
  | '~'                                  { $$.Entero = '~'; }
  | %empty                               { $$.Entero = 0; }
  ;

primario
  : IDENTIFICADOR                        { $$.Entero = p.ValorIdentificador(textos[$1.Cadena]); }
  | NUMERO                               { $$.Entero = $1.Entero; }
  | '(' expresion ')'                    { $$.Entero = $2.Entero; }
  ;

%%

int ParseaFuente(TParser& p) {
  TTextosLinea textos;
  int resultado = gramparse(p, textos);
  return resultado == 0 ? 0 : 1;
}
