#include "ParserLexer.h"

#include <algorithm>
#include <array>

#include "Avisos.h"
#include "Mnemonicos.h"
#include "Utilidades.h"

uint32_t TextoOctalAEntero(const std::string& digitos) {
  uint64_t v = 0;
  for (char c : digitos) {
    if (c < '0' || c > '7') throw EConvertError(digitos + " no es un valor octal valido.");
    v = v * 8 + static_cast<uint64_t>(c - '0');
    if (v > 0xFFFFFFFFull) throw EConvertError(digitos + " no cabe en 32 bits.");
  }
  return static_cast<uint32_t>(v);
}

uint32_t TextoBinarioAEntero(const std::string& digitos) {
  uint64_t v = 0;
  for (char c : digitos) {
    if (c != '0' && c != '1') throw EConvertError(digitos + " no es un valor binario valido.");
    v = v * 2 + static_cast<uint64_t>(c - '0');
    if (v > 0xFFFFFFFFull) throw EConvertError(digitos + " no cabe en 32 bits.");
  }
  return static_cast<uint32_t>(v);
}

namespace {

constexpr bool EsLetra(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
constexpr bool EsDigito(int c) { return c >= '0' && c <= '9'; }
constexpr bool EsHexa(int c) { return EsDigito(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
constexpr bool EsSimbolo(int c) {
  switch (c) {
    case '#': case '%': case '&': case '(': case ')': case '*': case '+': case ',':
    case '-': case '.': case '/': case ':': case '^': case '~': case '|':
      return true;
    default:
      return false;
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

constexpr int Reglas = 17;
constexpr int Muerto = -1;

// One small automaton per rule, all run side by side over the same text.
// Paso gives the next state (Muerto when there is no transition), Acepta tells
// whether a state completes the rule, and Final whether it has no way out.
int Paso(int regla, int e, int c) {
  switch (regla) {
    case 1:  // comment: ';' and the rest of the line (a NUL is not part of it)
      if (e == 0) return c == ';' ? 1 : Muerto;
      return (c != '\n' && c != 0) ? 1 : Muerto;
    case 2:  // blanks and tabs
      return (c == ' ' || c == '\t') ? 1 : Muerto;
    case 3:  // directive
      if (e == 0) return c == '.' ? 1 : Muerto;
      return (EsLetra(c) || (e == 2 && EsDigito(c))) ? 2 : Muerto;
    case 4:  // register
    case 5:  // floating-point register
      if (e == 0) {
        bool letra = regla == 4 ? (c == 'R' || c == 'r') : (c == 'F' || c == 'f');
        return letra ? 1 : Muerto;
      }
      return EsDigito(c) ? 2 : Muerto;
    case 6:  // hexadecimal
      if (e == 0) return c == '0' ? 1 : Muerto;
      if (e == 1) return (c == 'x' || c == 'X') ? 2 : Muerto;
      return EsHexa(c) ? 3 : Muerto;
    case 7:  // octal
      if (e == 0) return c == '0' ? 1 : Muerto;
      return EsDigito(c) ? 2 : Muerto;
    case 8:  // binary: digits and '%'
      if (e == 0) return EsDigito(c) ? 1 : Muerto;
      if (e == 1) return EsDigito(c) ? 1 : (c == '%' ? 2 : Muerto);
      return Muerto;
    case 9:  // decimal
      return EsDigito(c) ? 1 : Muerto;
    case 10:  // label: name and ':'
      if (e == 0) return EsLetra(c) ? 1 : Muerto;
      if (e == 1) return (EsLetra(c) || EsDigito(c)) ? 1 : (c == ':' ? 2 : Muerto);
      return Muerto;
    case 11:  // name
      return (EsLetra(c) || (e == 1 && EsDigito(c))) ? 1 : Muerto;
    case 12:
      // string: 1 inside, 2 after a backslash, 3 closed, 4 closed by a quote
      // that a backslash may also have kept inside
      if (e == 0) return c == '"' ? 1 : Muerto;
      if (e == 3 || c == 0) return Muerto;
      if (c == '\\') return 2;
      if (c == '"') return e == 2 ? 4 : 3;
      return 1;
    case 13:
      return c == '<' && e < 2 ? e + 1 : Muerto;
    case 14:
      return c == '>' && e < 2 ? e + 1 : Muerto;
    case 15:
      return e == 0 && EsSimbolo(c) ? 1 : Muerto;
    case 16:
      return e == 0 && (c == '\n' || c == '\r') ? 1 : Muerto;
    default:  // 17: any single character
      return e == 0 ? 1 : Muerto;
  }
}

bool Acepta(int regla, int e) {
  switch (regla) {
    case 3: case 4: case 5: case 7: case 8: case 10: case 13: case 14:
      return e == 2;
    case 6:
      return e == 3;
    case 12:
      return e == 3 || e == 4;
    default:
      return e >= 1;
  }
}

bool Final(int regla, int e) {
  switch (regla) {
    case 8: case 10: case 13: case 14:
      return e == 2;
    case 12:
      return e == 3;
    case 15: case 16: case 17:
      return e == 1;
    default:
      return false;
  }
}

// The text upper-cased equals the name (given in upper case).
bool IgualEnMayusculas(const std::string& texto, const char* nombre) {
  size_t i = 0;
  for (; i < texto.size(); ++i) {
    char c = texto[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (nombre[i] == '\0' || c != nombre[i]) return false;
  }
  return nombre[i] == '\0';
}

struct TDirectiva {
  const char* nombre;
  int token;
};

constexpr TDirectiva Directivas[] = {
    {".ALIGN", DIR_ALIGN},   {".ASCII", DIR_ASCII}, {".STACK", DIR_STACK}, {".ASCIIZ", DIR_ASCIIZ},
    {".BYTE", DIR_BYTE},     {".HALF", DIR_HALF},   {".DATA", DIR_DATA},   {".GLOBAL", DIR_GLOBAL},
    {".SPACE", DIR_SPACE},   {".TEXT", DIR_TEXT},   {".WORD", DIR_WORD},   {".EQU", DIR_EQU},
};

// Token of each instruction format class; 0 where no mnemonic has the class.
int TokenDeFormato(int formato) {
  switch (formato) {
    case 0: return INS_R;
    case 1: return INS_I;
    case 2: return INS_LHI;
    case 3: return INS_RR;
    case 4: return INS_CARGA;
    case 5: return INS_ALMACENA;
    case 6: return INS_TRAP;
    case 7: return INS_BRANCH;
    case 8: return INS_J;
    case 9: return INS_JAL;
    case 10: return INS_JR;
    case 12: return INS_SISTEMA;
    default: return 0;
  }
}

}  // namespace

void TParserLexer::IniciaFuente(std::unique_ptr<std::istream> entrada) {
  FEntrada = std::move(entrada);
  FPendientes.clear();
  FSiguiente = 0;
  FTexto.clear();
  FLinea = 0;
}

void TParserLexer::CierraFuente() {
  FEntrada.reset();
  FPendientes.clear();
  FSiguiente = 0;
  FTexto.clear();
}

void TParserLexer::Rellena() {
  if (Pendientes() > 0 || !FEntrada) return;
  FSiguiente = 0;
  if (std::getline(*FEntrada, FPendientes)) {
    if (!FPendientes.empty() && FPendientes.back() == '\r') FPendientes.pop_back();
    ++FLinea;
    FPendientes.push_back('\n');
    // Pushed one by one from its end, only the line's last characters fit.
    if (FPendientes.size() > MaxPila) {
      FSiguiente = FPendientes.size() - MaxPila;
      ErrorFatal("input buffer overflow");
    }
  } else {
    FPendientes.clear();
    if (FEntrada->bad()) throw EInOutError("Error de lectura en la linea " + std::to_string(FLinea + 1));
  }
}

int TParserLexer::LeeCaracter() {
  Rellena();
  if (Pendientes() == 0) return FinFichero;
  return static_cast<unsigned char>(FPendientes[FSiguiente++]);
}

void TParserLexer::DevuelveCaracter(int c) {
  if (Pendientes() >= MaxPila) ErrorFatal("input buffer overflow");
  if (FSiguiente == 0)
    FPendientes.insert(FPendientes.begin(), static_cast<char>(c));
  else
    FPendientes[--FSiguiente] = static_cast<char>(c);
}

void TParserLexer::ErrorFatal(const std::string& texto) {
  Avisos().Error("Error Fatal. LexLib: " + texto);
  throw EParserErrorFatal(texto);
}

void TParserLexer::Grave(const std::string& texto) {
  ErrorGrave(texto);
  throw EParserSyntax(texto);
}

int TParserLexer::yylex() {
  for (;;) {
    int regla = FDirecto ? EncajaDirecto() : 0;
    if (regla == 0) regla = EncajaPorReglas();
    if (regla == 0) return FIN_ENTRADA;
    int token = Accion(regla);
    if (token >= 0) return token;
  }
}

int TParserLexer::EncajaPorReglas() {
  FTexto.clear();
  std::array<int, Reglas + 1> estado{};
  size_t mejorLargo = 0;
  int mejorRegla = 0;
  for (;;) {
    bool salida = false;
    for (int r = 1; r <= Reglas; ++r) {
      if (estado[r] == Muerto) continue;
      if (!FTexto.empty() && Acepta(r, estado[r]) && FTexto.size() > mejorLargo) {
        mejorLargo = FTexto.size();
        mejorRegla = r;
      }
      if (!Final(r, estado[r])) salida = true;
    }
    if (!salida) break;
    int c = LeeCaracter();
    if (c == FinFichero) break;
    if (FTexto.size() >= MaxTexto) ErrorFatal("yytext overflow");
    FTexto.push_back(static_cast<char>(c));
    bool vivo = false;
    for (int r = 1; r <= Reglas; ++r) {
      if (estado[r] == Muerto) continue;
      estado[r] = Paso(r, estado[r], c);
      if (estado[r] != Muerto) vivo = true;
    }
    if (!vivo) break;
  }
  for (size_t i = FTexto.size(); i > mejorLargo; --i) DevuelveCaracter(static_cast<unsigned char>(FTexto[i - 1]));
  FTexto.resize(mejorLargo);
  return mejorLargo == 0 ? 0 : mejorRegla;
}

// Each case gives the rule that wins, its length and how many characters the
// rules side by side would have read before all of them stopped.
int TParserLexer::EncajaDirecto() {
  FTexto.clear();
  for (;;) {
    if (Pendientes() == 0) Rellena();
    const size_t n = Pendientes();
    if (n == 0) return 0;
    const char* p = FPendientes.data() + FSiguiente;
    const size_t limite = std::min(n, MaxTexto);
    auto en = [&](size_t i) -> int { return i < limite ? static_cast<unsigned char>(p[i]) : -1; };
    auto corre = [&](size_t i, auto sigue) {
      while (i < limite && sigue(en(i))) ++i;
      return i;
    };
    auto letraODigito = [](int x) { return De(x, kLetra | kDigito); };
    auto digito = [](int x) { return De(x, kDigito); };
    const int c = en(0);
    int regla = 17;
    size_t largo = 1, leidos = 1;
    if (c == ';') {
      largo = corre(1, [](int x) { return x != '\n' && x != 0; });
      regla = 1;
      leidos = largo + 1;
    } else if (c == ' ' || c == '\t') {
      largo = corre(1, [](int x) { return x == ' ' || x == '\t'; });
      regla = 2;
      leidos = largo + 1;
    } else if (c == '.') {
      if (De(en(1), kLetra)) {
        largo = corre(2, letraODigito);
        regla = 3;
        leidos = largo + 1;
      } else {
        regla = 15;
        leidos = 2;
      }
    } else if (De(c, kLetra)) {
      size_t fin = corre(1, letraODigito);
      if (en(fin) == ':') {
        regla = 10;
        largo = leidos = fin + 1;
      } else {
        regla = 11;
        largo = fin;
        leidos = fin + 1;
        bool registro = c == 'R' || c == 'r', flotante = c == 'F' || c == 'f';
        if ((registro || flotante) && fin >= 2 && corre(1, digito) == fin) regla = registro ? 4 : 5;
      }
    } else if (De(c, kDigito)) {
      if (c == '0' && (en(1) == 'x' || en(1) == 'X')) {
        size_t fin = corre(2, [](int x) { return De(x, kHexa); });
        regla = fin > 2 ? 6 : 9;
        largo = fin > 2 ? fin : 1;
        leidos = fin + 1;
      } else {
        size_t fin = corre(1, digito);
        if (en(fin) == '%') {
          regla = 8;
          largo = leidos = fin + 1;
        } else {
          regla = c == '0' && fin >= 2 ? 7 : 9;
          largo = fin;
          leidos = fin + 1;
        }
      }
    } else if (c == '"') {
      size_t acepta = 0;
      for (size_t i = 1, e = 1;; ++i) {
        int x = en(i);
        if (x < 0) return 0;
        if (x == 0) {
          leidos = i + 1;
          break;
        }
        e = x == '\\' ? 2 : x == '"' ? (e == 2 ? 4 : 3) : 1;
        if (e == 3 || e == 4) acepta = i + 1;
        if (e == 3) {
          leidos = i + 1;
          break;
        }
      }
      if (acepta > 0) {
        regla = 12;
        largo = acepta;
      }
    } else if (c == '<' || c == '>') {
      if (en(1) == c) {
        regla = c == '<' ? 13 : 14;
        largo = 2;
      }
      leidos = 2;
    } else if (De(c, kSimbolo)) {
      regla = 15;
    } else if (c == '\n' || c == '\r') {
      regla = 16;
    }
    if (leidos > limite) return 0;
    // Blanks and comments give no token: their actions are done here.
    if (regla == 1 || regla == 2) {
      if (FLineaTerminada) NuevaLinea();
      if (regla == 2)
        FLineaActual += ' ';
      else
        FLineaActual.append(p, largo);
      FSiguiente += largo;
      continue;
    }
    FTexto.assign(p, largo);
    FSiguiente += largo;
    return regla;
  }
}

// Runs the action of a rule; -1 when it returns no token.
int TParserLexer::Accion(int regla) {
  if (regla == 2) {
    if (FLineaTerminada) NuevaLinea();
    FLineaActual += ' ';
    return -1;
  }
  if (regla == 16) {
    FLineaTerminada = true;
    return FIN_LINEA;
  }
  AnadeTextoLinea(FTexto);
  const std::string& t = FTexto;
  switch (regla) {
    case 1:
      return -1;
    case 4: {
      // Leading zeros do not count; more than two digits left is never a register.
      size_t i = 1;
      while (i + 1 < t.size() && t[i] == '0') ++i;
      int numero = 0;
      for (size_t k = i; k < t.size() && k < i + 3; ++k) numero = numero * 10 + (t[k] - '0');
      if (t.size() - i > 2 || numero > 31) RegistroNoValido();
      FValor.Entero = numero;
      return REGISTRO;
    }
    case 9: {
      int64_t numero = 0;
      if (t.size() <= 10)
        for (char c : t) numero = numero * 10 + (c - '0');
      if (t.size() > 10 || numero > 2147483647LL) return DecimalGrande();
      FValor.Entero = static_cast<int32_t>(numero);
      return NUMERO;
    }
    case 10:
      FValor.Cadena.assign(t, 0, std::min(t.size() - 1, MaxNombre));
      return ETIQUETA;
    case 11:
      return Identificador();
    case 15:
      return static_cast<unsigned char>(t[0]);
    default:
      return AccionInfrecuente(regla);
  }
}

[[gnu::cold, gnu::noinline]] void TParserLexer::RegistroNoValido() {
  Grave(Formato("Registro %s no valido", FTexto.c_str()));
}

[[gnu::cold, gnu::noinline]] int TParserLexer::DecimalGrande() {
  ReportaError(Formato("Numero %s demasiado grande", FTexto.c_str()));
  return -1;
}

// The rules that seldom match, after the text went to the echo.
[[gnu::noinline]] int TParserLexer::AccionInfrecuente(int regla) {
  const std::string& t = FTexto;
  switch (regla) {
    case 3: {
      for (const auto& d : Directivas)
        if (IgualEnMayusculas(t, d.nombre)) return d.token;
      Grave(Formato("Directiva \"%s\" desconocida", MayusculasAscii(t).c_str()));
    }
    case 5:
      Grave("Punto flotante no soportado.");
    case 6:
      if (t.size() > 10) Grave(Formato("Numero %s demasiado grande", t.c_str()));
      FValor.Entero = static_cast<int32_t>(HexaAEntero(t.substr(2)));
      return NUMERO;
    case 7:
      if (t.size() > 12) Grave(Formato("Numero %s demasiado grande", t.c_str()));
      if (t.find_first_of("89") != std::string::npos) Grave(t + " no es un valor octal valido.");
      try {
        FValor.Entero = static_cast<int32_t>(TextoOctalAEntero(t.substr(1)));
      } catch (const EConvertError&) {
        Grave(Formato("Numero %s demasiado grande", t.c_str()));
      }
      return NUMERO;
    case 8: {
      if (t.size() > 33) Grave(Formato("Numero %s demasiado grande", t.c_str()));
      std::string digitos = t.substr(0, t.size() - 1);
      if (!EsBinario(digitos)) Grave(t + " no es un valor binario valido.");
      FValor.Entero = static_cast<int32_t>(TextoBinarioAEntero(digitos));
      return NUMERO;
    }
    case 12:
      FValor.Cadena.assign(t, 1, t.size() - 2);
      return CADENA;
    case 13:
      return DESP_IZQ;
    case 14:
      return DESP_DER;
    default:
      Grave(t + "no reconocido!");
  }
}

int TParserLexer::Identificador() {
  const std::string& t = FTexto;
  if (IgualEnMayusculas(t, "NOP")) return INS_NOP;
  int indice = IndiceMnemonico(t);
  if (indice > 0) {
    int token = TokenDeFormato(FormatoMnemonico(indice));
    if (token != 0) {
      FValor.Byte = static_cast<uint8_t>(indice);
      return token;
    }
  }
  if (t.size() > MaxNombre) ReportaError("Identificativo demasiado grande (maximo 50)");
  FValor.Cadena.assign(t, 0, MaxNombre);
  return IDENTIFICADOR;
}
