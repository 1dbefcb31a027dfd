/*
 * Tests the scanner of the assembler by itself, without the parser. Lexer hands a text or a stream
 * to TParserLexer and records the errors it reports; Tokens then drains yylex into a list that can
 * be compared with a table. Traza records much more, namely text, value, line number, echo,
 * errors, boxes and the way the scan ended, so that two scans can be compared as lists of strings.
 * The later tests use it to hold the direct match against the rules, and block reading against
 * reading from a string. TrozosConFallo and EntradaPorTrozos supply streams that deliver small
 * pieces or break off.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "Avisos.h"
#include "ParserLexer.h"

namespace {

// Scanner with its two error hooks replaced, so a test can see what was reported and in which
// order.
class Lexer : public TParserLexer {
public:
  explicit Lexer(const std::string& texto) { IniciaFuente(std::make_unique<std::istringstream>(texto)); }
  explicit Lexer(std::unique_ptr<std::istream> entrada) { IniciaFuente(std::move(entrada)); }
  std::vector<std::string> FErrores;

protected:
  // Returns to the scanner, which goes on with the next token.
  void ReportaError(const std::string& t) override { FErrores.push_back(t); }
  // Must not return: the scan is abandoned by the exception. The prefix tells these entries apart
  // from plain errors in the same list.
  void ErrorGrave(const std::string& t) override {
    FErrores.push_back("grave: " + t);
    throw EParserSyntax(t);
  }
};

// A token reduced to its code and a printable value, so that tokens with numbers, texts or no
// value at all fit one table and one comparison.
struct Tok {
  int codigo;
  std::string valor;  // number, register, mnemonic index or text
  bool operator==(const Tok&) const = default;
};

// Lets a failed comparison print the tokens as code and value.
std::ostream& operator<<(std::ostream& o, const Tok& t) { return o << t.codigo << ":" << t.valor; }

// Reads up to the end of input and copies each value out before the next call to yylex. Exceptions
// from the scanner pass through, and the tests of fatal errors rely on that.
std::vector<Tok> Tokens(Lexer& l) {
  std::vector<Tok> r;
  for (int t; (t = l.yylex()) != FIN_ENTRADA;) {
    std::string v;
    switch (t) {
      case NUMERO:
      case REGISTRO: v = std::to_string(l.FValor.Entero); break;
      case IDENTIFICADOR:
      case ETIQUETA:
      case CADENA: v = l.FValor.Cadena; break;
      default:
        // Takes the codes from INS_R to INS_JR as one unbroken range of mnemonics. Any other
        // token, such as a comma or a directive, keeps an empty value.
        if (t >= INS_R && t <= INS_JR) v = std::to_string(l.FValor.Byte);
    }
    r.push_back({t, v});
  }
  return r;
}

// A line end, which closes nearly every expected list: the scanner delivers one even when the text
// stops without it.
const Tok FL{FIN_LINEA, ""};

}  // namespace

// The longest match decides between rules that begin alike: R12x is a name and not register 12
// followed by x, and r5: is a label and not a register.
TEST(Scanner, TokensByLongestMatch) {
  struct Caso {
    const char* texto;
    // Numbers are kept as signed 32-bit values, so 0xFFFFFFFF reads as -1. A leading zero means
    // octal, as in 0777 = 7*64 + 7*8 + 7 = 511, unless a percent sign ends the number: 0101% is
    // binary 5. An empty text gives no token at all, not even a line end, while a lone CR ends a
    // line just as CR LF does.
    std::vector<Tok> tokens;
  } casos[] = {
      {"r31 R0 r007", {{REGISTRO, "31"}, {REGISTRO, "0"}, {REGISTRO, "7"}, FL}},
      {"R12x r5: F1a", {{IDENTIFICADOR, "R12x"}, {ETIQUETA, "r5"}, {IDENTIFICADOR, "F1a"}, FL}},
      {"0xFFFFFFFF 0x1f 0X0", {{NUMERO, "-1"}, {NUMERO, "31"}, {NUMERO, "0"}, FL}},
      {"0777 0 012 037777777777", {{NUMERO, "511"}, {NUMERO, "0"}, {NUMERO, "10"}, {NUMERO, "-1"}, FL}},
      {"1101% 0101% 2147483647", {{NUMERO, "13"}, {NUMERO, "5"}, {NUMERO, "2147483647"}, FL}},
      {"5.5", {{NUMERO, "5"}, {'.', ""}, {NUMERO, "5"}, FL}},
      {"a:b", {{ETIQUETA, "a"}, {IDENTIFICADOR, "b"}, FL}},
      {"x<<2>>y", {{IDENTIFICADOR, "x"}, {DESP_IZQ, ""}, {NUMERO, "2"}, {DESP_DER, ""}, {IDENTIFICADOR, "y"}, FL}},
      {"#%&()*+,-./:^~|",
       {{'#', ""},
        {'%', ""},
        {'&', ""},
        {'(', ""},
        {')', ""},
        {'*', ""},
        {'+', ""},
        {',', ""},
        {'-', ""},
        {'.', ""},
        {'/', ""},
        {':', ""},
        {'^', ""},
        {'~', ""},
        {'|', ""},
        FL}},
      {"; only a comment", {FL}},
      {"", {}},
      {"\"a\\\"b\" \"\"", {{CADENA, "a\\\"b"}, {CADENA, ""}, FL}},
      {"\"ab\ncd\"", {{CADENA, "ab\ncd"}, FL}},
      {"add\r\nsub\rx", {{INS_R, "48"}, FL, {INS_R, "49"}, FL, {IDENTIFICADOR, "x"}, FL}},
      {".text .Data .ASCIIZ .ascii .equ",
       {{DIR_TEXT, ""}, {DIR_DATA, ""}, {DIR_ASCIIZ, ""}, {DIR_ASCII, ""}, {DIR_EQU, ""}, FL}},
      {".align .stack .global .space .word .half .byte",
       {{DIR_ALIGN, ""},
        {DIR_STACK, ""},
        {DIR_GLOBAL, ""},
        {DIR_SPACE, ""},
        {DIR_WORD, ""},
        {DIR_HALF, ""},
        {DIR_BYTE, ""},
        FL}},
      {"nop NOP ADDI lhi Lw sw trap beqz j jal jalr iret slli",
       {{INS_NOP, "0"},
        {INS_NOP, "0"},
        {INS_I, "5"},
        {INS_LHI, "12"},
        {INS_CARGA, "24"},
        {INS_ALMACENA, "29"},
        {INS_TRAP, "13"},
        {INS_BRANCH, "3"},
        {INS_J, "1"},
        {INS_JAL, "2"},
        {INS_JR, "15"},
        {INS_SISTEMA, "61"},
        {INS_I, "36"},
        FL}},
  };
  for (const auto& c : casos) {
    Lexer l(c.texto);
    // A wrong token count shows up here too, as the whole lists are compared.
    EXPECT_EQ(Tokens(l), c.tokens) << c.texto;
    EXPECT_TRUE(l.FErrores.empty()) << c.texto;
  }
}

// Each text breaks one rule of the scanner and must end the scan with the message beside it. Octal
// numbers are limited by their digits as well as by their value: 040000000000 is 2^32, one more
// than fits, while 0000000000001 has thirteen digits and is refused although it is worth 1.
TEST(Scanner, FatalErrorsOfTheRules) {
  struct Caso {
    const char* texto;
    const char* error;
  } casos[] = {
      {"r32", "Registro r32 no valido"},
      {"R256", "Registro R256 no valido"},
      {"r99999999999999999999", "Registro r99999999999999999999 no valido"},
      {"f1", "Punto flotante no soportado."},
      {"0x123456789", "Numero 0x123456789 demasiado grande"},
      {"09", "09 no es un valor octal valido."},
      {"040000000000", "Numero 040000000000 demasiado grande"},
      {"0000000000001", "Numero 0000000000001 demasiado grande"},
      {"1201%", "1201% no es un valor binario valido."},
      {"100000000000000000000000000000000%", "Numero 100000000000000000000000000000000% demasiado grande"},
      {".foo", "Directiva \".FOO\" desconocida"},
      {"a < b", "<no reconocido!"},
      {"$", "$no reconocido!"},
      {"\"sin cierre", "\"no reconocido!"},
  };
  for (const auto& c : casos) {
    Lexer l(c.texto);
    EXPECT_THROW(Tokens(l), EParserSyntax) << c.texto;
    // Keeps back() below from being called on an empty list.
    ASSERT_FALSE(l.FErrores.empty()) << c.texto;
    // The last entry is the one that ended the scan.
    EXPECT_EQ(l.FErrores.back(), std::string("grave: ") + c.error);
  }
  // A NUL inside a line is an invalid character, not the end of the source.
  Lexer nul(std::string("a\0b\n", 4));
  EXPECT_EQ(nul.yylex(), IDENTIFICADOR);
  EXPECT_THROW(nul.yylex(), EParserSyntax);
  // The NUL is built as a string of length one; inside a literal it would end the text and the
  // comparison would miss it.
  EXPECT_EQ(nul.FErrores.back(), std::string("grave: ") + std::string(1, '\0') + "no reconocido!");
}

// These errors leave the scan running. 4294967296 is 2^32 and 2147483648 is 2^31, both above the
// largest decimal accepted; each is reported and yields no token, so 7 is the first one delivered.
// The name of 51 letters does yield a token, cut to 50.
TEST(Scanner, PlainErrorsGoOn) {
  Lexer l("4294967296 2147483648 7\n" + std::string(51, 'x'));
  EXPECT_EQ(Tokens(l), (std::vector<Tok>{{NUMERO, "7"}, FL, {IDENTIFICADOR, std::string(50, 'x')}, FL}));
  EXPECT_EQ(l.FErrores,
            (std::vector<std::string>{"Numero 4294967296 demasiado grande", "Numero 2147483648 demasiado grande",
                                      "Identificativo demasiado grande (maximo 50)"}));
}

// A label that is too long is cut to 50 characters without an error, unlike the plain name in the
// test above. The string has 255 characters with its quotes and still comes through whole.
TEST(Scanner, NamesAndStringsKeepTheirLimits) {
  std::string largo(60, 'e');
  std::string cadena(253, 's');
  Lexer l(largo + ":\n\"" + cadena + "\"");
  EXPECT_EQ(Tokens(l), (std::vector<Tok>{{ETIQUETA, std::string(50, 'e')}, FL, {CADENA, cadena}, FL}));
  EXPECT_TRUE(l.FErrores.empty());
}

TEST(Scanner, BufferLimitsAreFatal) {
  GuionAvisos avisos;
  struct Caso {
    std::string texto;
    bool falla;
    const char* error;
  } casos[] = {
      {";" + std::string(253, 'c'), false, ""},
      {";" + std::string(254, 'c'), true, "yytext overflow"},
      {std::string(1023, ','), false, ""},
      {std::string(1024, ','), true, "input buffer overflow"},
  };
  for (const auto& c : casos) {
    // The recorder of boxes serves all the cases, so what the previous one left has to go.
    avisos->FCajas.clear();
    Lexer l(c.texto);
    if (c.falla) {
      // Caught by hand rather than with EXPECT_THROW, because the message is checked as well.
      try {
        Tokens(l);
        ADD_FAILURE() << c.error;
      } catch (const EParserErrorFatal& e) {
        EXPECT_STREQ(e.what(), c.error);
      }
      EXPECT_EQ(avisos->Textos(), std::vector<std::string>{std::string("Error Fatal. LexLib: ") + c.error});
    } else {
      // A text at the limit is scanned to its end, where the last token is the line end.
      EXPECT_EQ(Tokens(l).back(), FL);
      EXPECT_TRUE(avisos->FCajas.empty());
    }
  }
}

// The echo reduces a run of blanks and tabs to one blank and keeps the comment. At a line end,
// NumeroLinea still names the line that has just ended.
TEST(Scanner, EchoesTheLineAndCountsLines) {
  Lexer l("  add\tr1,  r2 ; nota\n\nlw r3, 4(r0)");
  std::vector<std::pair<std::string, int>> vistos;
  for (int t; (t = l.yylex()) != FIN_ENTRADA;)
    if (t == FIN_LINEA) vistos.emplace_back(l.LineaActual(), l.NumeroLinea());
  ASSERT_EQ(vistos.size(), 3u);
  EXPECT_EQ(vistos[0], std::make_pair(std::string(" add r1, r2 ; nota"), 1));
  EXPECT_EQ(vistos[1], std::make_pair(std::string(" add r1, r2 ; nota"), 2));  // an empty line adds nothing
  EXPECT_EQ(vistos[2], std::make_pair(std::string("lw r3, 4(r0)"), 3));
}

namespace {

// Hands the text out in pieces of the given size, as a file does through
// its buffer, and fails as a read error does once the given position is
// reached.
class TrozosConFallo : public std::streambuf {
public:
  // trozo is the largest piece handed out at once, and fallo the position in the text at which
  // reading breaks off.
  TrozosConFallo(std::string texto, size_t trozo, size_t fallo)
      : FTexto(std::move(texto)), FTrozo(trozo), FFallo(fallo) {}

protected:
  // The failure is tested before the end of the text, so a fallo equal to the length gives an
  // error where the end would otherwise come. Pieces are cut so that none passes the failing
  // position: with 9 characters, trozo 3 and fallo 5, the calls give 3 characters, then 2, and
  // then throw.
  int_type underflow() override {
    if (FPos >= FFallo) throw std::runtime_error("fallo de lectura");
    if (FPos >= FTexto.size()) return traits_type::eof();
    size_t n = std::min({FTrozo, FTexto.size() - FPos, FFallo - FPos});
    char* p = FTexto.data() + FPos;
    // The read window points straight into FTexto, so that string must not change while the stream
    // is in use.
    setg(p, p, p + n);
    FPos += n;
    // to_int_type keeps a byte of 0xFF from being taken for the end of the stream.
    return traits_type::to_int_type(*p);
  }

private:
  std::string FTexto;
  size_t FTrozo, FFallo, FPos = 0;
};

class EntradaPorTrozos : public std::istream {
public:
  // With the default fallo the end of the text comes first, and reading does not break off.
  EntradaPorTrozos(std::string texto, size_t trozo, size_t fallo = std::string::npos)
      : std::istream(nullptr), FTrozos(std::move(texto), trozo, fallo) {
    // The base class is built before FTrozos, so it starts without a buffer and therefore in a bad
    // state. Setting the buffer here also clears that state.
    rdbuf(&FTrozos);
  }

private:
  TrozosConFallo FTrozos;
};

// Everything a scan leaves behind, token by token: code, text, values, line
// number and echo, then the errors, the boxes and how it ended.
std::vector<std::string> Traza(std::unique_ptr<std::istream> entrada, bool directo) {
  // Sets FDirecto once the source has been handed over but before the first token is read.
  struct Escaner : Lexer {
    Escaner(std::unique_ptr<std::istream> e, bool d) : Lexer(std::move(e)) { FDirecto = d; }
  };
  // Collects the boxes of this scan alone, so two traces do not mix.
  GuionAvisos avisos;
  Escaner l(std::move(entrada), directo);
  std::vector<std::string> r;
  try {
    for (int t; (t = l.yylex()) != FIN_ENTRADA;) {
      // Only these tokens have a text as value.
      const bool texto = t == IDENTIFICADOR || t == ETIQUETA || t == CADENA;
      r.push_back(std::to_string(t) + "|" + std::string(l.yytext()) + "|" + std::to_string(l.FValor.Entero) + "|" +
                  (texto ? std::string(l.FValor.Cadena) : "") + "|" + std::to_string(l.FValor.Byte) + "|" +
                  std::to_string(l.NumeroLinea()) + "|" + l.LineaActual());
    }
    // Reached only when the scan ran to the end of input; otherwise the entry from the catch below
    // stands in its place.
    r.push_back("fin");
  } catch (const Exception& e) {
    // Class, message and line all count: two scans that fail for different reasons, or on
    // different lines, must not compare equal.
    r.push_back(std::string(e.ClassName()) + ": " + e.what() + " en " + std::to_string(l.NumeroLinea()));
  }
  // Errors and boxes go in after the ending, so a trace whose last entry is fin had neither.
  r.insert(r.end(), l.FErrores.begin(), l.FErrores.end());
  for (const auto& t : avisos->Textos()) r.push_back("caja: " + t);
  return r;
}

std::vector<std::string> Traza(const std::string& texto, bool directo) {
  return Traza(std::make_unique<std::istringstream>(texto), directo);
}

}  // namespace

// The direct match must read exactly what the rules side by side read.
TEST(Scanner, DirectMatchAgreesWithTheRules) {
  // A std::string, since joining a literal would stop at the NUL.
  const std::string nul(1, '\0');
  // Hand-made sources for the places where the two ways could part: characters that are invalid
  // alone, strings closed late or never, NUL bytes, and tokens and lines just inside and just past
  // the buffer limits.
  std::vector<std::string> casos = {
      "r31 R0 r007 r32 r1a r5: f1 F F2x _x9: .word .w0rd . .9 .ascii\n",
      "0x 0x1g 0X0 0xFFFFFFFFF 00 09 0777 0% 01% 12% 1201% 5.5 0x1F%",
      "a<<b >>c < > <> >< << >> <\n>",
      "\"abc\" \"a\\\"b\" \"a\\\\\" \"x\\\"\n\"y\\\" z\" \"sin cierre\n; nota \"\n",
      "\"dos\nlineas\" \"a" + nul + "b\" \"c\\" + nul + "\"",
      "; comentario" + nul + " a\n\r\n\t \t\r x $ ! \xe9 \\ ' = ",
      "\"abc\\\"" + std::string(300, 'q'),
      "\"abc\\\"" + std::string(200, 'q'),
      "\"" + std::string(253, 's') + "\"",
      "\"" + std::string(254, 's') + "\"",
      "\"" + std::string(100, 's') + "\n" + std::string(200, 't') + "\"",
      "\"a\\\"" + std::string(60, 'b') + "\n" + std::string(900, 'c') + nul + std::string(100, 'd'),
      std::string(254, 'a') + " " + std::string(255, 'b') + ":",
      std::string(255, 'a'),
      std::string(254, '1') + "%",
      ";" + std::string(253, 'c') + "\n;" + std::string(254, 'c'),
      std::string(1023, ','),
      std::string(1024, ','),
      std::string(254, ' ') + "x\n" + std::string(255, '\t') + "x",
      "lw r2, d12\n\tadd r3, r2, r1\n\taddi r5, r4, #(4*3+1)\n\tsw 8(r5), r4\n",
      "e0:\tj e0\n_main: trap 0\nnop NOP Nop lhi r1, #-1\nx .equ 3\n",
  };
  // Tokens on both sides of the length up to which the quick path takes them.
  for (size_t n : {15, 16, 17}) {
    // The lengths are chosen so that the tokens built from them come out at n characters or one
    // away: for n = 16, the fourteen letters of b plus two quotes make a string of 16.
    const std::string a(n, 'a'), b(n - 2, 'b'), c(n - 1, '7');
    casos.push_back(a + " " + a + ": r" + std::string(n - 1, '0') + "1 ." + a + "\n");
    casos.push_back("\"" + b + "\" ;" + c + "\n;" + std::string(n - 1, 'c') + "\n" + std::string(n, ' ') + "x\n");
    casos.push_back("0x" + std::string(n - 2, 'F') + " 0" + c + " " + std::string(n - 1, '1') + "% " + c + " ." + b);
  }
  // Decimals of nine and ten digits around 2^31 - 1, where the count of digits alone no longer
  // tells whether the number fits.
  casos.push_back("123456789 1234567890 2147483647 2147483648 9999999999 00000000001 0x00000000F");
  // Random sources from the pieces the rules tell apart.
  const char* piezas[] = {"r",   "R",   "f",   "F",  "0", "x", "X", "1",    "9",    "7",     "%",
                          ".",   ";",   "\"",  "\\", ":", "<", ">", " ",    "\t",   "\n",    "\r",
                          "a",   "_",   "#",   ",",  "(", ")", "$", "\xe9", "word", ".data", "0x1F",
                          "r31", "add", "ab9", "-",  "~", "+", "*", "/",    "|",    "&",     "^"};
  // The fixed seed brings the same sources back on the next run, so a failure can be repeated.
  std::mt19937 azar(11);
  for (int k = 0; k < 3000; ++k) {
    std::string t;
    int n = 1 + static_cast<int>(azar() % 40);
    for (int i = 0; i < n; ++i) {
      if (azar() % 50 == 0) t += nul;
      // About one piece in a hundred is a run of 200 to 299 equal characters, which can push a
      // token past the limit of 254.
      if (azar() % 100 == 0)
        t += std::string(200 + azar() % 100, "a1 \"q"[azar() % 5]);
      else
        t += piezas[azar() % std::size(piezas)];
    }
    casos.push_back(t);
  }
  // Stops at the first source that differs and prints it.
  for (const auto& c : casos) ASSERT_EQ(Traza(c, true), Traza(c, false)) << c;
}

// The source is read in blocks: lines across their ends, line ends split
// from their CR, lines at the length limit and how the stream hands its
// bytes out change nothing.
TEST(Scanner, ReadingInBlocksChangesNothing) {
  const char* piezas[] = {"add ", " ", "r1,", ",", "\t", "x9:", "0x1F ", "12 ", "(", ")", "+", "nop ", "\r", "\"s\" "};
  std::mt19937 azar(7);
  std::string texto;
  for (int linea = 0; texto.size() < 140000; ++linea) {
    // Every seventh line is filled to 1023 characters, the longest a line may be.
    size_t largo = linea % 7 == 0 ? 1023 : azar() % 1024;
    std::string l;
    // Adds pieces until the next one drawn would not fit; blanks then make up the exact length.
    for (std::string pieza; l.size() + (pieza = piezas[azar() % std::size(piezas)]).size() <= largo;) l += pieza;
    l.append(largo - l.size(), ' ');
    // The comment adds three characters, so a line below 1020 stays within 1023 and no overflow is
    // provoked.
    if (azar() % 4 == 0 && l.size() < 1020) l += "; c";
    texto += l + (azar() % 3 == 0 ? "\r\n" : "\n");
  }
  // The last line has no line end, so the end of input is reached in the middle of a line.
  texto += "ultima";
  // The reference is read by the rules from a string; the streams in pieces are read by the direct
  // match.
  const auto esperada = Traza(texto, false);
  // A last entry of fin means that the long text holds no errors, so the whole of it gets
  // compared.
  ASSERT_EQ(esperada.back(), "fin");
  for (size_t trozo : {size_t{1}, size_t{1000}, size_t{8191}, texto.size()})
    EXPECT_EQ(Traza(std::make_unique<EntradaPorTrozos>(texto, trozo), true), esperada) << trozo;
}

// A read error comes after every whole line read before it, and names the
// line it broke.
TEST(Scanner, ReadErrorNamesTheLineItBroke) {
  const std::string texto = "a\nbb\n\ncc";
  struct Caso {
    size_t fallo;
    int lineasLeidas;
    const char* error;
  } casos[] = {
      {0, 0, "Error de lectura en la linea 1"},
      {2, 1, "Error de lectura en la linea 2"},
      {3, 1, "Error de lectura en la linea 2"},
      {4, 1, "Error de lectura en la linea 2"},
      {5, 2, "Error de lectura en la linea 3"},
      {6, 3, "Error de lectura en la linea 4"},
      {texto.size(), 3, "Error de lectura en la linea 4"},
  };
  for (const auto& c : casos)
    for (size_t trozo : {size_t{1}, size_t{3}, size_t{100}}) {
      Lexer l(std::make_unique<EntradaPorTrozos>(texto, trozo, c.fallo));
      int lineas = 0;
      try {
        // Counts the line ends delivered before the exception.
        for (int t; (t = l.yylex()) != FIN_ENTRADA;) lineas += t == FIN_LINEA;
        ADD_FAILURE() << c.fallo;
      } catch (const EInOutError& e) {
        EXPECT_STREQ(e.what(), c.error) << c.fallo << " " << trozo;
      }
      EXPECT_EQ(lineas, c.lineasLeidas) << c.fallo << " " << trozo;
    }
}

// A line longer than the whole read block still overflows at its own line.
TEST(Scanner, LineLongerThanTheBlockOverflows) {
  GuionAvisos avisos;
  // The middle line is longer than the 1023 characters a line may have, and the short one before
  // it must still be delivered first.
  Lexer l("a\n" + std::string(200000, 'b') + "\nc\n");
  EXPECT_EQ(l.yylex(), IDENTIFICADOR);
  EXPECT_EQ(l.yylex(), FIN_LINEA);
  EXPECT_THROW(l.yylex(), EParserErrorFatal);
  EXPECT_EQ(l.NumeroLinea(), 2);
  EXPECT_EQ(avisos->Textos(), std::vector<std::string>{"Error Fatal. LexLib: input buffer overflow"});
}

namespace {

// Reads in binary mode so that line ends arrive as they are stored. A file that cannot be opened
// gives an empty string, which the caller has to check for.
std::string LeeDatos(const std::string& nombre) {
  std::ifstream f(std::string(KESU_TEST_DATA) + "/" + nombre, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string Repite(const std::string& pieza, size_t veces) {
  std::string r;
  for (size_t i = 0; i < veces; ++i) r += pieza;
  return r;
}

}  // namespace

// A string that runs over a line end is matched by the rules, which take
// part of its text from the line before: the short tokens after it must
// still find room in the echo (run under the sanitizers).
TEST(Scanner, EchoHasRoomAfterTextTakenAcrossLines) {
  std::vector<std::string> casos = {LeeDatos("montador-echo-overflow.s"), LeeDatos("montador-echo-overflow-min.s")};
  // Without these checks a missing data file would pass as an empty source that scans the same
  // both ways.
  ASSERT_FALSE(casos[0].empty());
  ASSERT_FALSE(casos[1].empty());
  // One quote and n letters make n + 1 characters, so the values lie around the quick path's
  // length of 16 and around the token limit of 254.
  for (size_t n : {1, 14, 15, 16, 17, 100, 238, 239, 240, 241, 253, 254, 255}) {
    const std::string primera = "\"" + std::string(n, 'x');
    // The rest is 40, 240 or 1000 characters of one-letter names, many short tokens that each add
    // to the echo.
    for (size_t m : {20, 120, 500}) {
      const std::string resto = Repite(" a", m);
      casos.push_back(primera + "\n\"" + resto + "\n");          // closed on the next line
      casos.push_back(primera + "\n\"" + resto);                 // ... the last, without a line end
      casos.push_back(primera + "\\\"\n\\\"\"" + resto + "\n");  // with quotes kept inside
      casos.push_back(primera + "\n" + resto + "\n");            // never closed
      casos.push_back(primera + "\n" + resto);
      casos.push_back(primera + "\n" + resto + " 'c'\n");  // a character constant after it
      casos.push_back(resto + " '" + std::string(n, 'c') + "'");
      casos.push_back(primera + "\n\n\"" + resto + "\n" + resto);
    }
  }
  // The direct match must leave the same echo as the rules at each token, or the traces differ.
  for (const auto& c : casos) ASSERT_EQ(Traza(c, true), Traza(c, false)) << c;

  // The echo holds the whole string and every token after it.
  GuionAvisos avisos;
  Lexer l(casos[1]);
  std::string ultima;
  // Keeps the echo as it stood after the last token. The string takes in the first line end as
  // part of its text, so the first FIN_LINEA comes at the second one.
  for (int t; (t = l.yylex()) != FIN_ENTRADA && t != FIN_LINEA;) ultima = l.LineaActual();
  const size_t salto = casos[1].find('\n');
  // Its blanks are single already: the echo is the text up to the second line end.
  EXPECT_EQ(ultima, casos[1].substr(0, casos[1].find('\n', salto + 1)));
}
