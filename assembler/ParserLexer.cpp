#include "ParserLexer.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "Avisos.h"
#include "TablaInstrucciones.h"
#include "Utilidades.h"

namespace {

constexpr bool EsLetra(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
constexpr bool EsDigito(int c) { return c >= '0' && c <= '9'; }
constexpr bool EsHexa(int c) { return EsDigito(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
constexpr bool EsSimbolo(int c) {
  switch (c) {
    case '#':
    case '%':
    case '&':
    case '(':
    case ')':
    case '*':
    case '+':
    case ',':
    case '-':
    case '.':
    case '/':
    case ':':
    case '^':
    case '~':
    case '|': return true;
    default: return false;
  }
}

// The same classes by table, for the direct match; -1 (no character) is in none.
constexpr uint8_t kLetra = 1, kDigito = 2, kHexa = 4, kSimbolo = 8;
constexpr std::array<uint8_t, 257> Clases = [] {
  std::array<uint8_t, 257> t{};
  for (int c = -1; c < 256; ++c)
    t[static_cast<size_t>(c + 1)] = static_cast<uint8_t>((EsLetra(c) ? kLetra : 0) | (EsDigito(c) ? kDigito : 0) |
                                                         (EsHexa(c) ? kHexa : 0) | (EsSimbolo(c) ? kSimbolo : 0));
  return t;
}();
inline bool De(int c, uint8_t clases) { return (Clases[static_cast<size_t>(c + 1)] & clases) != 0; }

// The rules, in priority order: of matches of one length the lowest wins.
enum TRegla : int {
  ReglaComentario = 1,
  ReglaBlancos,
  ReglaDirectiva,
  ReglaRegistro,
  ReglaRegistroFlotante,
  ReglaHexadecimal,
  ReglaOctal,
  ReglaBinario,
  ReglaDecimal,
  ReglaEtiqueta,
  ReglaNombre,
  ReglaCadena,
  ReglaDespIzq,
  ReglaDespDer,
  ReglaSimbolo,
  ReglaFinLinea,
  ReglaCualquiera,
};
constexpr int Reglas = ReglaCualquiera;
constexpr int Muerto = -1;

// One small automaton per rule, all run side by side over the same text.
// Paso gives the next state (Muerto when there is no transition), Acepta tells
// whether a state completes the rule, and Final whether it has no way out.
int Paso(int regla, int e, int c) {
  switch (regla) {
    case ReglaComentario:  // ';' and the rest of the line (a NUL is not part of it)
      if (e == 0) return c == ';' ? 1 : Muerto;
      return (c != '\n' && c != 0) ? 1 : Muerto;
    case ReglaBlancos:  // blanks and tabs
      return (c == ' ' || c == '\t') ? 1 : Muerto;
    case ReglaDirectiva:
      if (e == 0) return c == '.' ? 1 : Muerto;
      return (EsLetra(c) || (e == 2 && EsDigito(c))) ? 2 : Muerto;
    case ReglaRegistro:
    case ReglaRegistroFlotante:
      if (e == 0) {
        bool letra = regla == ReglaRegistro ? (c == 'R' || c == 'r') : (c == 'F' || c == 'f');
        return letra ? 1 : Muerto;
      }
      return EsDigito(c) ? 2 : Muerto;
    case ReglaHexadecimal:
      if (e == 0) return c == '0' ? 1 : Muerto;
      if (e == 1) return (c == 'x' || c == 'X') ? 2 : Muerto;
      return EsHexa(c) ? 3 : Muerto;
    case ReglaOctal:
      if (e == 0) return c == '0' ? 1 : Muerto;
      return EsDigito(c) ? 2 : Muerto;
    case ReglaBinario:  // digits and '%'
      if (e == 0) return EsDigito(c) ? 1 : Muerto;
      if (e == 1) return EsDigito(c) ? 1 : (c == '%' ? 2 : Muerto);
      return Muerto;
    case ReglaDecimal: return EsDigito(c) ? 1 : Muerto;
    case ReglaEtiqueta:  // name and ':'
      if (e == 0) return EsLetra(c) ? 1 : Muerto;
      if (e == 1) return (EsLetra(c) || EsDigito(c)) ? 1 : (c == ':' ? 2 : Muerto);
      return Muerto;
    case ReglaNombre: return (EsLetra(c) || (e == 1 && EsDigito(c))) ? 1 : Muerto;
    case ReglaCadena:
      // string: 1 inside, 2 after a backslash, 3 closed, 4 closed by a quote
      // that a backslash may also have kept inside
      if (e == 0) return c == '"' ? 1 : Muerto;
      if (e == 3 || c == 0) return Muerto;
      if (c == '\\') return 2;
      if (c == '"') return e == 2 ? 4 : 3;
      return 1;
    case ReglaDespIzq: return c == '<' && e < 2 ? e + 1 : Muerto;
    case ReglaDespDer: return c == '>' && e < 2 ? e + 1 : Muerto;
    case ReglaSimbolo: return e == 0 && EsSimbolo(c) ? 1 : Muerto;
    case ReglaFinLinea: return e == 0 && (c == '\n' || c == '\r') ? 1 : Muerto;
    default:  // ReglaCualquiera: any single character
      return e == 0 ? 1 : Muerto;
  }
}

bool Acepta(int regla, int e) {
  switch (regla) {
    case ReglaDirectiva:
    case ReglaRegistro:
    case ReglaRegistroFlotante:
    case ReglaOctal:
    case ReglaBinario:
    case ReglaEtiqueta:
    case ReglaDespIzq:
    case ReglaDespDer: return e == 2;
    case ReglaHexadecimal: return e == 3;
    case ReglaCadena: return e == 3 || e == 4;
    default: return e >= 1;
  }
}

bool Final(int regla, int e) {
  switch (regla) {
    case ReglaBinario:
    case ReglaEtiqueta:
    case ReglaDespIzq:
    case ReglaDespDer: return e == 2;
    case ReglaCadena: return e == 3;
    case ReglaSimbolo:
    case ReglaFinLinea:
    case ReglaCualquiera: return e == 1;
    default: return false;
  }
}

struct TDirectiva {
  const char* nombre;
  int token;
};

constexpr TDirectiva Directivas[] = {
    {".ALIGN", DIR_ALIGN}, {".ASCII", DIR_ASCII}, {".STACK", DIR_STACK}, {".ASCIIZ", DIR_ASCIIZ},
    {".BYTE", DIR_BYTE},   {".HALF", DIR_HALF},   {".DATA", DIR_DATA},   {".GLOBAL", DIR_GLOBAL},
    {".SPACE", DIR_SPACE}, {".TEXT", DIR_TEXT},   {".WORD", DIR_WORD},   {".EQU", DIR_EQU},
};

// Token of each instruction format class; 0 where no mnemonic has the class.
int TokenDeFormato(int formato) {
  namespace F = FormatoInstruccion;
  switch (formato) {
    case F::R: return INS_R;
    case F::I: return INS_I;
    case F::Lhi: return INS_LHI;
    case F::RR: return INS_RR;
    case F::Carga: return INS_CARGA;
    case F::Almacena: return INS_ALMACENA;
    case F::Trap: return INS_TRAP;
    case F::Bifurcacion: return INS_BRANCH;
    case F::J: return INS_J;
    case F::Jal: return INS_JAL;
    case F::Jr: return INS_JR;
    case F::Sistema: return INS_SISTEMA;
    default: return 0;
  }
}

// Keywords ("NOP", the mnemonics, the directives) by a key made of their
// first bytes with bit 5 set: that folds letters to lower case and leaves
// digits alone, and no other character can be in a name or a directive.
constexpr size_t MaxClave = 8;

inline uint64_t Clave(const char* p, size_t n) {  // 1 <= n <= MaxClave, MaxClave bytes readable
  uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return (w | 0x2020202020202020ull) & (~uint64_t{0} >> (64 - 8 * n));
}

class TPalabrasClave {
public:
  struct TEntrada {
    uint64_t clave = 0;  // 0: empty slot
    int token = 0;
    uint8_t indice = 0;
  };
  TPalabrasClave() {
    Pon("NOP", INS_NOP, 0);
    // A mnemonic of a class without a token stays a name.
    for (int i = 0; i < NumInstrucciones; ++i)
      Pon(TablaInstrucciones[i].Mnemonico, TokenDeFormato(TablaInstrucciones[i].Formato), static_cast<uint8_t>(i + 1));
    for (const auto& d : Directivas) Pon(d.nombre, d.token, 0);
  }
  const TEntrada* Busca(uint64_t clave) const {
    for (size_t k = Hueco(clave);; k = (k + 1) % kHuecos) {
      if (FHuecos[k].clave == clave) return &FHuecos[k];
      if (FHuecos[k].clave == 0) return nullptr;
    }
  }

private:
  static constexpr size_t kHuecos = 256;
  static size_t Hueco(uint64_t clave) { return static_cast<size_t>((clave * 0x9E3779B97F4A7C15ull) >> 56); }
  // The first entry of a name wins, as in table order.
  void Pon(const char* nombre, int token, uint8_t indice) {
    char texto[MaxClave] = {};
    size_t n = std::strlen(nombre);
    if (n > MaxClave) return;
    std::memcpy(texto, nombre, n);
    uint64_t clave = Clave(texto, n);
    size_t k = Hueco(clave);
    while (FHuecos[k].clave != 0 && FHuecos[k].clave != clave) k = (k + 1) % kHuecos;
    if (FHuecos[k].clave == 0) FHuecos[k] = {clave, token, indice};
  }
  std::array<TEntrada, kHuecos> FHuecos{};
};

// The instruction table is constant-initialised: it is complete before this is built.
const TPalabrasClave Palabras;

inline const TPalabrasClave::TEntrada* PalabraClave(std::string_view t) {
  if (t.size() > MaxClave) return nullptr;
  return Palabras.Busca(Clave(t.data(), t.size()));
}

// Character classes of the first character of a token, for the direct match.
enum TInicio : uint8_t {
  IOtro,
  IBlanco,
  IComentario,
  IPunto,
  ILetra,
  IR,
  IF,
  ICero,
  IDigito,
  IComilla,
  IDesp,
  ISimbolo,
  IFinLinea
};
constexpr std::array<uint8_t, 256> Inicios = [] {
  std::array<uint8_t, 256> t{};
  for (int c = 0; c < 256; ++c) {
    TInicio i = IOtro;
    if (c == ' ' || c == '\t')
      i = IBlanco;
    else if (c == ';')
      i = IComentario;
    else if (c == '.')
      i = IPunto;
    else if (c == 'R' || c == 'r')
      i = IR;
    else if (c == 'F' || c == 'f')
      i = IF;
    else if (EsLetra(c))
      i = ILetra;
    else if (c == '0')
      i = ICero;
    else if (EsDigito(c))
      i = IDigito;
    else if (c == '"')
      i = IComilla;
    else if (c == '<' || c == '>')
      i = IDesp;
    else if (EsSimbolo(c))
      i = ISimbolo;
    else if (c == '\n' || c == '\r')
      i = IFinLinea;
    t[static_cast<size_t>(c)] = i;
  }
  return t;
}();

}  // namespace

void TParserLexer::TEco::Crece(size_t n) {
  size_t capacidad = std::max({FCapacidad * 2, FLargo + n + Holgura, size_t{256}});
  auto datos = std::make_unique<char[]>(capacidad);
  std::copy(FDatos.get(), FDatos.get() + FLargo, datos.get());
  FDatos = std::move(datos);
  FCapacidad = capacidad;
}

TParserLexer::TParserLexer() : FBufer(std::make_unique<char[]>(Capacidad)) {
  FSig = FFin = FResto = FFinDatos = FBufer.get() + MaxPila;
}

void TParserLexer::IniciaFuente(std::unique_ptr<std::istream> entrada) {
  FEntrada = std::move(entrada);
  FSig = FFin = FResto = FFinDatos = FBufer.get() + MaxPila;
  FAgotada = FFalloLectura = false;
  FTexto = {};
  FLinea = 0;
}

void TParserLexer::CierraFuente() {
  FEntrada.reset();
  FSig = FFin = FResto = FFinDatos;
  FTexto = {};
}

void TParserLexer::LeeBloque() {
  char* const inicio = FBufer.get() + MaxPila;
  char* const fin = FBufer.get() + Capacidad - Holgura;
  size_t resto = static_cast<size_t>(FFinDatos - FResto);
  // A line that fills the whole block overflows the pending stack anyway:
  // only its last characters are kept.
  if (resto == static_cast<size_t>(fin - inicio)) {
    FResto = FFinDatos - (MaxPila + 1);
    resto = MaxPila + 1;
  }
  std::memmove(inicio, FResto, resto);
  FResto = inicio;
  FFinDatos = inicio + resto;
  // Only what the stream holds in its buffer is taken, so a read error comes
  // after every whole line read before it.
  const int c = FEntrada->peek();
  if (c == std::char_traits<char>::eof()) {
    FAgotada = true;
    FFalloLectura = FEntrada->bad();
    return;
  }
  std::streamsize n = FEntrada->readsome(FFinDatos, fin - FFinDatos);
  if (n <= 0) {
    FEntrada->get();
    *FFinDatos = static_cast<char>(c);
    n = 1;
  }
  FFinDatos += n;
}

void TParserLexer::Rellena() {
  if (Pendientes() > 0 || !FEntrada) return;
  char* linea;
  char* finLinea;
  for (;;) {
    const size_t resto = static_cast<size_t>(FFinDatos - FResto);
    if (char* lf = static_cast<char*>(std::memchr(FResto, '\n', resto))) {
      linea = FResto;
      finLinea = lf;
      FResto = lf + 1;
      break;
    }
    if (FAgotada) {
      if (FFalloLectura) {
        FSig = FFin = FResto;
        throw EInOutError("Error de lectura en la linea " + std::to_string(FLinea + 1));
      }
      if (resto == 0) {
        FSig = FFin = FResto;
        return;
      }
      linea = FResto;
      finLinea = FResto = FFinDatos;
      break;
    }
    LeeBloque();
  }
  if (finLinea > linea && finLinea[-1] == '\r') --finLinea;
  ++FLinea;
  *finLinea = '\n';
  FSig = linea;
  FFin = finLinea + 1;
  FEco.Reserva(Pendientes());
  // Pushed one by one from its end, only the line's last characters fit.
  if (Pendientes() > MaxPila) {
    FSig = FFin - MaxPila;
    ErrorFatal("input buffer overflow");
  }
}

int TParserLexer::LeeCaracter() {
  Rellena();
  if (Pendientes() == 0) return FinFichero;
  return static_cast<unsigned char>(*FSig++);
}

// The room before the pending characters always holds MaxPila of them:
// lines start at least MaxPila bytes into the buffer.
void TParserLexer::DevuelveCaracter(int c) {
  if (Pendientes() >= MaxPila) ErrorFatal("input buffer overflow");
  *--FSig = static_cast<char>(c);
  FEco.Reserva(Pendientes());
}

void TParserLexer::ErrorFatal(const std::string& texto) {
  Avisos().Error("Error Fatal. LexLib: " + texto);
  throw EParserErrorFatal(texto);
}

void TParserLexer::Grave(const std::string& texto) {
  ErrorGrave(texto);
  throw EParserSyntax(texto);
}

int TParserLexer::EncajaPorReglas() {
  FLargoReglas = 0;
  FTexto = {};
  std::array<int, Reglas + 1> estado{};
  size_t mejorLargo = 0;
  int mejorRegla = 0;
  for (;;) {
    bool salida = false;
    for (int r = 1; r <= Reglas; ++r) {
      if (estado[r] == Muerto) continue;
      if (FLargoReglas > 0 && Acepta(r, estado[r]) && FLargoReglas > mejorLargo) {
        mejorLargo = FLargoReglas;
        mejorRegla = r;
      }
      if (!Final(r, estado[r])) salida = true;
    }
    if (!salida) break;
    int c = LeeCaracter();
    if (c == FinFichero) break;
    if (FLargoReglas >= MaxTexto) ErrorFatal("yytext overflow");
    FTextoReglas[FLargoReglas++] = static_cast<char>(c);
    bool vivo = false;
    for (int r = 1; r <= Reglas; ++r) {
      if (estado[r] == Muerto) continue;
      estado[r] = Paso(r, estado[r], c);
      if (estado[r] != Muerto) vivo = true;
    }
    if (!vivo) break;
  }
  for (size_t i = FLargoReglas; i > mejorLargo; --i) DevuelveCaracter(static_cast<unsigned char>(FTextoReglas[i - 1]));
  FLargoReglas = mejorLargo;
  FTexto = std::string_view(FTextoReglas, mejorLargo);
  return mejorLargo == 0 ? 0 : mejorRegla;
}

namespace {

// A register's number; false when it is no register.
bool ValorRegistro(std::string_view t, int32_t& numero) {
  // Leading zeros do not count; more than two digits left is never a register.
  size_t i = 1;
  while (i + 1 < t.size() && t[i] == '0') ++i;
  numero = 0;
  for (size_t k = i; k < t.size() && k < i + 3; ++k) numero = numero * 10 + (t[k] - '0');
  return t.size() - i <= 2 && numero <= 31;
}

// The value of a number's text by the rule that matched it (hexadecimal,
// octal, binary, decimal), or why it has none, in the order the rules check.
enum class TFalloNumero : int32_t { Ninguno, Grande, NoOctal, NoBinario };
struct TNumero {
  TFalloNumero fallo;
  int32_t valor;
};

inline uint32_t ValorHexa(unsigned char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

[[gnu::noinline]] TNumero ValorNumero(TRegla regla, std::string_view t) {
  uint64_t v = 0;
  switch (regla) {
    case ReglaHexadecimal:
      if (t.size() > 10) return {TFalloNumero::Grande, 0};
      for (char c : t.substr(2)) v = (v << 4) | ValorHexa(static_cast<unsigned char>(c));
      break;
    case ReglaOctal:
      if (t.size() > 12) return {TFalloNumero::Grande, 0};
      if (t.find_first_of("89") != std::string_view::npos) return {TFalloNumero::NoOctal, 0};
      for (char c : t.substr(1)) v = v * 8 + static_cast<uint64_t>(c - '0');
      if (v > 0xFFFFFFFFull) return {TFalloNumero::Grande, 0};
      break;
    case ReglaBinario:
      if (t.size() > 33) return {TFalloNumero::Grande, 0};
      t.remove_suffix(1);
      if (t.find_first_not_of("01") != std::string_view::npos) return {TFalloNumero::NoBinario, 0};
      for (char c : t) v = (v << 1) | static_cast<uint64_t>(c - '0');
      break;
    default:
      if (t.size() > 10) return {TFalloNumero::Grande, 0};
      for (char c : t) v = v * 10 + static_cast<uint64_t>(c - '0');
      if (v > 2147483647u) return {TFalloNumero::Grande, 0};
      break;
  }
  return {TFalloNumero::Ninguno, static_cast<int32_t>(static_cast<uint32_t>(v))};
}

// The rule that wins at p, its length and how many characters the rules
// side by side would have read before all of them stopped, by the class of
// the first character. The characters end with a line feed, which ends
// every run but a string's: only those look for the limit. Past the limit
// means the rules must take it.
struct TEncaje {
  int regla;  // TRegla; 0 when the rules must take it
  size_t largo, leidos;
};

inline bool LetraODigito(unsigned char x) { return De(x, kLetra | kDigito); }
inline bool Digito(unsigned char x) { return De(x, kDigito); }

inline size_t Blancos(const unsigned char* p) {  // ReglaBlancos; one more is read
  size_t i = 1;
  while (p[i] == ' ' || p[i] == '\t') ++i;
  return i;
}

inline size_t Comentario(const unsigned char* p) {  // ReglaComentario; one more is read
  size_t i = 1;
  while (p[i] != '\n' && p[i] != 0) ++i;
  return i;
}

inline TEncaje Nombre(const unsigned char* p) {
  size_t i = 1;
  while (Digito(p[i])) ++i;
  const size_t digitos = i;
  while (LetraODigito(p[i])) ++i;
  if (p[i] == ':') return {ReglaEtiqueta, i + 1, i + 1};
  const uint8_t clase = Inicios[p[0]];
  if (clase == ILetra || i < 2 || digitos != i) return {ReglaNombre, i, i + 1};
  return {clase == IR ? ReglaRegistro : ReglaRegistroFlotante, i, i + 1};
}

inline TEncaje Numero(const unsigned char* p) {
  size_t i = 1;
  if (p[0] == '0' && (p[1] | 0x20) == 'x') {
    i = 2;
    while (De(p[i], kHexa)) ++i;
    return i > 2 ? TEncaje{ReglaHexadecimal, i, i + 1} : TEncaje{ReglaDecimal, 1, i + 1};
  }
  while (Digito(p[i])) ++i;
  if (p[i] == '%') return {ReglaBinario, i + 1, i + 1};
  return {p[0] == '0' && i >= 2 ? ReglaOctal : ReglaDecimal, i, i + 1};
}

inline TEncaje Punto(const unsigned char* p) {
  if (!De(p[1], kLetra)) return {ReglaSimbolo, 1, 2};
  size_t i = 2;
  while (LetraODigito(p[i])) ++i;
  return {ReglaDirectiva, i, i + 1};
}

inline TEncaje Cadena(const unsigned char* p, size_t limite) {
  size_t acepta = 0, i = 1;
  for (size_t e = 1;; ++i) {
    if (i >= limite) return {0, 0, limite + 1};
    const unsigned char x = p[i];
    if (x == 0) break;
    e = x == '\\' ? 2 : x == '"' ? (e == 2 ? 4 : 3) : 1;
    if (e == 3 || e == 4) acepta = i + 1;
    if (e == 3) break;
  }
  return acepta > 0 ? TEncaje{ReglaCadena, acepta, i + 1} : TEncaje{ReglaCualquiera, 1, i + 1};
}

inline TEncaje Desplazamiento(const unsigned char* p) {
  if (p[1] != p[0]) return {ReglaCualquiera, 1, 2};
  return {p[0] == '<' ? ReglaDespIzq : ReglaDespDer, 2, 2};
}

inline TEncaje Encaja(const unsigned char* p, size_t limite) {
  switch (Inicios[p[0]]) {
    case IBlanco: {
      const size_t i = Blancos(p);
      return {ReglaBlancos, i, i + 1};
    }
    case IComentario: {
      const size_t i = Comentario(p);
      return {ReglaComentario, i, i + 1};
    }
    case ILetra:
    case IR:
    case IF: return Nombre(p);
    case ISimbolo: return {ReglaSimbolo, 1, 1};
    case IFinLinea: return {ReglaFinLinea, 1, 1};
    case ICero:
    case IDigito: return Numero(p);
    case IPunto: return Punto(p);
    case IComilla: return Cadena(p, limite);
    case IDesp: return Desplazamiento(p);
    default: return {ReglaCualquiera, 1, 1};
  }
}

}  // namespace

int TParserLexer::yylexLinea() {
  if (!FDirecto) return yylexGeneral();
  Rellena();
  if (FSig == FFin) return yylexGeneral();
  FEco.Reserva(Pendientes());
  return yylex();
}

// The quick path: the tokens most lines are made of, matched and acted on
// here with nothing that could fail; anything else goes, untouched, to the
// general path. A match of at most TEco::Holgura characters other than a
// string never reads past MaxTexto or the pending line end. It calls
// nothing but the other paths, and those last, so it needs no frame.
int TParserLexer::yylex() {
  if (!FDirecto || FSig == FFin || !FEco.Cabe(Pendientes())) [[unlikely]]
    return yylexLinea();
  char* p = FSig;
  for (;;) {
    const unsigned char* u = reinterpret_cast<const unsigned char*>(p);
    auto toma = [&](size_t largo) {
      FTexto = std::string_view(p, largo);
      FSig = p + largo;
      if (FLineaTerminada) NuevaLinea();
      FEco.AnadeReservado(p, largo);
      return FTexto;
    };
    switch (Inicios[u[0]]) {
      case IBlanco: {
        const size_t i = Blancos(u);
        if (i > TEco::Holgura) break;
        if (FLineaTerminada) NuevaLinea();
        FEco.AnadeReservado(' ');
        FSig = p += i;
        continue;
      }
      case ILetra:
      case IR:
      case IF: {
        const TEncaje m = Nombre(u);
        if (m.largo > TEco::Holgura) break;
        const std::string_view t(p, m.largo);
        if (m.regla == ReglaNombre) {
          toma(m.largo);
          if (const auto* k = PalabraClave(t); k && k->token != 0 && k->token < DIR_ALIGN) {
            if (k->token != INS_NOP) FValor.Entero = FValor.Byte = k->indice;
            return k->token;
          }
          FValor.Cadena = t;
          return IDENTIFICADOR;
        }
        if (m.regla == ReglaEtiqueta) {
          toma(m.largo);
          FValor.Cadena = std::string_view(p, m.largo - 1);
          return ETIQUETA;
        }
        int32_t numero;
        if (m.regla != ReglaRegistro || !ValorRegistro(t, numero)) break;
        toma(m.largo);
        FValor.Entero = numero;
        return REGISTRO;
      }
      case ISimbolo: toma(1); return u[0];
      case IFinLinea:
        FTexto = std::string_view(p, 1);
        FSig = p + 1;
        FLineaTerminada = true;
        ++FFinesDeLinea;
        return FIN_LINEA;
      case ICero:
      case IDigito: {
        const TEncaje m = Numero(u);
        if (m.largo > TEco::Holgura) break;
        uint32_t valor = 0;
        if (m.regla == ReglaDecimal && m.largo < 10) {
          // Nine decimal or eight hexadecimal digits always fit.
          for (size_t i = 0; i < m.largo; ++i) valor = valor * 10 + static_cast<uint32_t>(p[i] - '0');
        } else if (m.regla == ReglaHexadecimal && m.largo <= 10) {
          for (size_t i = 2; i < m.largo; ++i) valor = (valor << 4) | ValorHexa(u[i]);
        } else {
          break;  // octal, binary and long numbers: the general path
        }
        toma(m.largo);
        FValor.Entero = static_cast<int32_t>(valor);
        return NUMERO;
      }
      case IComentario: {
        const size_t i = Comentario(u);
        if (i > TEco::Holgura) break;
        if (FLineaTerminada) NuevaLinea();
        FEco.AnadeReservado(p, i);
        FSig = p += i;
        continue;
      }
      case IPunto: {
        const TEncaje m = Punto(u);
        if (m.regla == ReglaSimbolo) {
          toma(1);
          return '.';
        }
        const auto* k = m.largo <= TEco::Holgura ? PalabraClave(std::string_view(p, m.largo)) : nullptr;
        if (!k || k->token < DIR_ALIGN) break;
        toma(m.largo);
        return k->token;
      }
      case IComilla: {
        const TEncaje m = Cadena(u, std::min(Pendientes(), MaxTexto));
        if (m.regla != ReglaCadena || m.largo > TEco::Holgura) break;
        toma(m.largo);
        FValor.Cadena = std::string_view(p + 1, m.largo - 2);
        return CADENA;
      }
      case IDesp: {
        const TEncaje m = Desplazamiento(u);
        if (m.regla == ReglaCualquiera) break;
        toma(2);
        return m.regla == ReglaDespIzq ? DESP_IZQ : DESP_DER;
      }
      default: break;
    }
    return yylexGeneral();
  }
}

int TParserLexer::yylexGeneral() {
  for (;;) {
    if (FDirecto) {
      if (FSig == FFin) {
        Rellena();
        if (FSig != FFin) return yylex();
      }
      if (const size_t limite = std::min(Pendientes(), MaxTexto); limite > 0) {
        const TEncaje m = Encaja(reinterpret_cast<const unsigned char*>(FSig), limite);
        if (m.leidos <= limite) {
          FTexto = std::string_view(FSig, m.largo);
          FSig += m.largo;
          if (int token = Accion(m.regla); token >= 0) return token;
          continue;
        }
      }
    }
    int regla = EncajaPorReglas();
    if (regla == 0) return FIN_ENTRADA;
    if (int token = Accion(regla); token >= 0) return token;
  }
}

int TParserLexer::Accion(int regla) {
  if (regla == ReglaBlancos) {
    EcoBlanco();
    return -1;
  }
  if (regla == ReglaFinLinea) {
    FLineaTerminada = true;
    ++FFinesDeLinea;
    return FIN_LINEA;
  }
  EcoToken();
  switch (regla) {
    case ReglaComentario: return -1;
    case ReglaRegistro: {
      int32_t numero;
      if (!ValorRegistro(FTexto, numero)) RegistroNoValido();
      FValor.Entero = numero;
      return REGISTRO;
    }
    case ReglaDecimal: {
      const TNumero n = ValorNumero(ReglaDecimal, FTexto);
      if (n.fallo != TFalloNumero::Ninguno) return DecimalGrande();
      FValor.Entero = n.valor;
      return NUMERO;
    }
    case ReglaEtiqueta: FValor.Cadena = FTexto.substr(0, std::min(FTexto.size() - 1, MaxNombre)); return ETIQUETA;
    case ReglaNombre: return Identificador();
    case ReglaSimbolo: return static_cast<unsigned char>(FTexto[0]);
    default: return AccionInfrecuente(regla);
  }
}

int TParserLexer::Identificador() {
  const std::string_view t = FTexto;
  if (const auto* k = PalabraClave(t); k && k->token != 0 && k->token < DIR_ALIGN) {
    if (k->token != INS_NOP) FValor.Entero = FValor.Byte = k->indice;
    return k->token;
  }
  if (t.size() > MaxNombre) ReportaError("Identificativo demasiado grande (maximo 50)");
  FValor.Cadena = t.substr(0, MaxNombre);
  return IDENTIFICADOR;
}

[[gnu::cold, gnu::noinline]] void TParserLexer::RegistroNoValido() {
  Grave(Formato("Registro %s no valido", std::string(FTexto).c_str()));
}

[[gnu::cold, gnu::noinline]] int TParserLexer::DecimalGrande() {
  ReportaError(Formato("Numero %s demasiado grande", std::string(FTexto).c_str()));
  return -1;
}

// The rules that seldom match, after the text went to the echo.
[[gnu::noinline]] int TParserLexer::AccionInfrecuente(int regla) {
  const std::string_view t = FTexto;
  const std::string texto(t);
  switch (regla) {
    case ReglaDirectiva:
      if (auto* d = PalabraClave(t); d && d->token >= DIR_ALIGN) return d->token;
      Grave(Formato("Directiva \"%s\" desconocida", MayusculasAscii(texto).c_str()));
    case ReglaRegistroFlotante: Grave("Punto flotante no soportado.");
    case ReglaHexadecimal:
    case ReglaOctal:
    case ReglaBinario: {
      const TNumero n = ValorNumero(TRegla(regla), t);
      switch (n.fallo) {
        case TFalloNumero::Ninguno: FValor.Entero = n.valor; return NUMERO;
        case TFalloNumero::NoOctal: Grave(texto + " no es un valor octal valido.");
        case TFalloNumero::NoBinario: Grave(texto + " no es un valor binario valido.");
        default: Grave(Formato("Numero %s demasiado grande", texto.c_str()));
      }
    }
    case ReglaCadena: FValor.Cadena = t.substr(1, t.size() - 2); return CADENA;
    case ReglaDespIzq: return DESP_IZQ;
    case ReglaDespDer: return DESP_DER;
    default: Grave(texto + "no reconocido!");
  }
}
