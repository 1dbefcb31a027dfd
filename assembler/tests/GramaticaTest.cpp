/*
 * Runs small sources through the real scanner, grammar and both passes, and checks the errors,
 * symbol values and memory words that result. Each Montaje writes its texts as f0.s, f1.s and so
 * on into a temporary folder and assembles them in its constructor with 65536 bytes of memory; its
 * other methods only read the finished parser. Expected errors are compared as exact lists, so an
 * extra message also fails a test.
 */
#include <gtest/gtest.h>

#include "Avisos.h"
#include "FuentesPrueba.h"
#include "ParserDLX.h"

namespace {

// Both passes over the sources; the parser stays for inspection.
struct Montaje {
  CarpetaPrueba carpeta;
  VisorPrueba visor;
  // Members are built in declaration order, so visor must stay above the parser that is
  // constructed from it.
  TParserDLX parser{visor};
  bool bien = false;

  explicit Montaje(const std::vector<std::string>& textos) {
    std::vector<std::string> fuentes;
    for (size_t i = 0; i < textos.size(); ++i)
      fuentes.push_back(carpeta.Escribe("f" + std::to_string(i) + ".s", textos[i]));
    parser.FDirTemporal = carpeta.Dir();
    bien = parser.DosPasadas(65536, fuentes);
  }
  // The error and warning texts, without "file:line, " and the echo lines.
  std::vector<std::string> Diagnosticos() const {
    std::vector<std::string> r;
    for (const auto& m : parser.FMensajes)
      if (m.rfind("-----> ", 0) != 0) r.push_back(m.substr(m.find(", ") == std::string::npos ? 0 : m.find(", ") + 2));
    return r;
  }
  std::vector<std::string> Errores() const {
    std::vector<std::string> r;
    for (const auto& d : Diagnosticos())
      if (d.rfind("Error: ", 0) == 0) r.push_back(d.substr(7));
    return r;
  }
  uint32_t Palabra(int32_t a) const {
    for (const auto& b : parser.FImagen.FBloques)
      if (b->FInicio <= a && a < b->FFin) {
        // Byte blocks have no word vector, so the word is put together high byte first: 00 00 00
        // 0C gives 12. The range test covers only the address a itself.
        if (b->Palabras()) return b->Palabras()->LeePalabra(a);
        uint32_t w = 0;
        for (int k = 0; k < 4; ++k) w = (w << 8) | b->Bytes()->LeeByte(a + k);
        return w;
      }
    return 0xDEADBEEF;
  }
  int32_t Valor(const std::string& nombre) const {
    TSimbolo* s = parser.Busca(nombre);
    return s ? s->FValor : -12345;
  }
};

const std::string kFin = "\t.text\n_main:\ttrap 0\n";

}  // namespace

TEST(Gramatica, LineasAceptadasYRechazadas) {
  struct Caso {
    std::string fuente;
    std::vector<std::string> errores;
  };
  const Caso casos[] = {
      {"; solo comentarios\n\n   \t\n; y lineas en blanco\n", {}},
      {"", {"syntax error"}},
      {"\t.text\n\tadd r1, r2\n\tadd r1, r2, r3\n", {"syntax error"}},
      // Every wrong line is reported in one pass...
      {"\t.text\n\tadd r1\n\tsub r1, r2, r3\n\tlw r1, (r2)\n\tnop\n\tnop\n\tj\n",
       {"syntax error", "syntax error", "syntax error"}},
      // ... unless fewer than three tokens were taken since the last error.
      {"\t.text\n\tadd r1\n\tj\n\tnop\n", {"syntax error"}},
      {"\t.data\nl: n .equ 3\n", {"syntax error"}},
      {"\t.data\n\t.word - -5\n", {"syntax error"}},
      {"\t.text\nl: .text\n", {"syntax error"}},
      {"\t.text\n\tlw r1, r2\n\tlw r1, 100\n\tsw 4(r3), r1\n\tlw r1, #-4(r2)\n", {}},
  };
  for (const auto& c : casos) {
    GuionAvisos avisos;
    Montaje m({c.fuente});
    EXPECT_EQ(m.Errores(), c.errores) << c.fuente;
    // The accepted sources have neither _main nor trap 0, so those gaps must not make DosPasadas
    // fail.
    EXPECT_EQ(m.bien, c.errores.empty()) << c.fuente;
  }
}

TEST(Gramatica, ErrorDeSintaxisConSuLineaYSuEco) {
  GuionAvisos avisos;
  Montaje m({"\t.text\n\tadd   r1,\tr2\n\tnop\n"});
  // The echo turns each run of blanks and tabs into one blank. The leading tab leaves one too,
  // hence two blanks after the arrow.
  ASSERT_GE(m.parser.FMensajes.size(), 2u);
  EXPECT_EQ(m.parser.FMensajes[0], "f0.s:2, Error: syntax error");
  EXPECT_EQ(m.parser.FMensajes[1], "----->  add r1, r2");
}

TEST(Gramatica, ValoresDeExpresiones) {
  struct Caso {
    std::string expresion;
    int32_t valor;
  };
  // Shift counts wrap at 32, so 1<<33 is 1<<1; >> fills with zeros, so -8 (0xFFFFFFF8) gives
  // 0x7FFFFFFC. Division truncates towards zero, and + binds tighter than <<. In 6|1^3&2 the &
  // goes first: 3&2 is 2, 1^2 is 3, 6|3 is 7.
  const Caso casos[] = {
      {"4*(2+1)", 12},
      {"-(-5)", 5},
      {"1<<33", 2},
      {"-8>>1", 2147483644},
      {"7 % -2", 1},
      {"-7/2", -3},
      {"1+2*3", 7},
      {"(1+2)*3", 9},
      {"6|1^3&2", 7},
      {"~0", -1},
      {"#10-4-3", 3},
      {"1<<2+1", 8},
      {"0x7FFFFFFF+1", INT32_MIN},
      {"n*2", 24},
      {"memSize/1024", 64},
  };
  for (const auto& c : casos) {
    GuionAvisos avisos;
    Montaje m({"n .equ 4*(2+1)\n\t.data\nv:\t.word " + c.expresion + "\n" + kFin});
    EXPECT_TRUE(m.bien) << c.expresion;
    EXPECT_EQ(static_cast<int32_t>(m.Palabra(m.Valor("v"))), c.valor) << c.expresion;
  }
}

TEST(Gramatica, OperandosDeMemoria) {
  GuionAvisos avisos;
  Montaje m({"\t.text\n_main:\tlw r1, r2\n\tlw r3, 100\n\tsw 8(r4), r5\n\tlb r6, -1(r7)\n\ttrap 0\n"});
  ASSERT_TRUE(m.bien);
  EXPECT_EQ(m.Palabra(0x60), 0x8C410000u);  // base r2, offset 0
  EXPECT_EQ(m.Palabra(0x64), 0x8C030064u);  // base r0, offset 100
  EXPECT_EQ(m.Palabra(0x68), 0xAC850008u);
  EXPECT_EQ(m.Palabra(0x6C), 0x80E6FFFFu);
}

TEST(Gramatica, PilaDeAnalisisLimitada) {
  // An open parenthesis stays on the parser stack until it is closed, so nesting depth decides the
  // result: 100 levels fit, 400 overflow and give a single error.
  for (auto [parentesis, desborda] : {std::pair{100, false}, std::pair{400, true}}) {
    GuionAvisos avisos;
    std::string e =
        std::string(static_cast<size_t>(parentesis), '(') + "1" + std::string(static_cast<size_t>(parentesis), ')');
    Montaje m({"\t.data\n\t.word " + e + "\n" + kFin});
    EXPECT_EQ(m.bien, !desborda) << parentesis;
    EXPECT_EQ(m.Errores(), desborda ? std::vector<std::string>{"yyparse stack overflow"} : std::vector<std::string>{})
        << parentesis;
  }
}

TEST(Gramatica, EtiquetaSeDefineTrasSuLinea) {
  // A label before a data directive takes the address where the data goes;
  // one alone on its line takes the next address.
  GuionAvisos avisos;
  // With a at offset 0, the two bytes put b at 2, the .half fills 2 to 4 and c lands at 4, so no
  // padding hides a wrong label.
  Montaje m({"\t.data\na:\t.byte 1, 2\nb:\n\t.half 3\nc: .word b - a\n" + kFin});
  ASSERT_TRUE(m.bien);
  EXPECT_EQ(m.Valor("b") - m.Valor("a"), 2);
  EXPECT_EQ(m.Valor("c") - m.Valor("b"), 2);
  EXPECT_EQ(m.Palabra(m.Valor("c")), 2u);
}
