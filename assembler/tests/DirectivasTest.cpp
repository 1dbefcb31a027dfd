/*
 * Feeds the assembler's parser actions from lambdas instead of source text and checks the image
 * bytes, symbol table and diagnostics they leave. A Montador takes a list of such sources, and
 * Monta runs them in order in two passes, so a lambda has to make matching calls in both. Tests
 * that need a single pass call IniciaPasada and then yyparse themselves. Expected addresses rest
 * on code starting at 0x60 with four bytes per instruction, so an instruction added to a source
 * shifts the labels and zones after it. The last tests call the symbol table and the expression
 * operators directly.
 */
#include <gtest/gtest.h>

#include <set>

#include "Montador.h"
#include "TablaSimbolosMontador.h"

using V = std::vector<std::string>;
using namespace FlagSimbolo;

namespace {

// Strings reach a directive through the parser's pending list, not as arguments: InicioLista opens
// the list, AnadeCadena fills it in order, and the member pointer then calls the directive that
// uses it.
void Cadenas(TParser& p, void (TParser::*directiva)(), std::initializer_list<const char*> cadenas) {
  p.InicioLista();
  for (const char* c : cadenas) p.AnadeCadena(c);
  (p.*directiva)();
}

// Smallest program the tests build on: one trap under _main, filling [0x60, 0x64). It leaves the
// text section open, which some callers rely on, and a second use in the same assembly redefines
// _main.
void Fin(TParser& p) {
  p.SeccionTexto(0, false);
  ConEtiqueta(p, "_main", [&] { p.InstruccionTrap(I("trap"), 0); });
}

// Reads n consecutive bytes of the assembled image as ints, so that a mismatch prints as numbers
// and not as characters.
std::vector<int> Bytes(const Montador& m, int32_t desde, int n) {
  std::vector<int> r;
  for (int i = 0; i < n; ++i) r.push_back(m.Byte(desde + i));
  return r;
}

}  // namespace

// Values are stored one after another with no padding between directives of different width. From
// 0x68 the two bytes are followed by halves at 0x6A and 0x6C, and the word lands at 0x6E, which is
// not a multiple of four.
TEST(Directivas, DataBytes) {
  Montador m({[](TParser& p) {
    Fin(p);  // code [0x60, 0x64): data from 0x68
    p.SeccionDatos(0, false);
    // Only the low byte is kept: 300 is 0x12C and is stored as 0x2C, and -1 as 0xFF. Neither draws
    // a diagnostic.
    Datos(p, &TParser::DirectivaByte, {300, -1});
    Datos(p, &TParser::DirectivaHalf, {-1, 0x1234});
    Datos(p, &TParser::DirectivaWord, {0x01020304});
    Cadenas(p, &TParser::DirectivaAscii, {"ab", "c"});
    // Each string gets its own terminator, so "ab" takes three bytes and the empty string still
    // takes one.
    Cadenas(p, &TParser::DirectivaAsciiz, {"ab", ""});
    p.DirectivaSpace(3);
    Datos(p, &TParser::DirectivaByte, {9});
    p.SeccionPila(0, false);
    Datos(p, &TParser::DirectivaHalf, {0x0102});
  }});
  ASSERT_TRUE(m.Monta()) << testing::PrintToString(m.FMensajes);
  // Sizes in order are 2 + 4 + 4 + 3 + 4 + 3 + 1 = 21. The final 9 proves that the space directive
  // advanced by exactly three zero bytes.
  EXPECT_EQ(Bytes(m, 0x68, 21), (std::vector<int>{0x2C, 0xFF, 0xFF, 0xFF, 0x12, 0x34, 1, 2, 3, 4, 'a',
                                                  'b',  'c',  'a',  'b',  0,    0,    0, 0, 0, 9}));
  EXPECT_EQ(m.FImagen.InicioPila(), 0x84);  // data [0x68, 0x80): 21 bytes rounded to 24
  EXPECT_EQ(Bytes(m, 0x84, 2), (std::vector<int>{1, 2}));
  EXPECT_TRUE(m.Diagnosticos().empty());
}

// A data directive under the text section still assembles, and the value is placed in the data
// zone. The warning appears once per directive although the source runs in two passes.
TEST(Directivas, DataInTheTextSectionWarnsAndGoesToData) {
  struct Caso {
    const char* directiva;
    std::function<void(TParser&)> llamada;
  } casos[] = {
      {".ascii", [](TParser& p) { Cadenas(p, &TParser::DirectivaAscii, {"x"}); }},
      {".asciiz", [](TParser& p) { Cadenas(p, &TParser::DirectivaAsciiz, {"x"}); }},
      {".byte", [](TParser& p) { Datos(p, &TParser::DirectivaByte, {1}); }},
      {".half", [](TParser& p) { Datos(p, &TParser::DirectivaHalf, {1}); }},
      {".word", [](TParser& p) { Datos(p, &TParser::DirectivaWord, {1}); }},
      {".space", [](TParser& p) { p.DirectivaSpace(1); }},
  };
  for (auto& c : casos) {
    Montador m({[&](TParser& p) {
      // Fin leaves the text section current, which is the condition that triggers the warning.
      Fin(p);
      c.llamada(p);
    }});
    ASSERT_TRUE(m.Monta()) << c.directiva;
    EXPECT_EQ(m.Diagnosticos(), V{std::string("Aviso: La directiva \"") + c.directiva +
                                  "\" debe aparecer en la seccion de datos y/o pila"});
    // The same start as with an explicit data section after four bytes of code, so nothing was
    // added to the code zone.
    EXPECT_EQ(m.FImagen.InicioDatos(), 0x68) << c.directiva;
  }
}

// The current data address is still 0 afterwards, so the negative count did not move the zone
// backwards.
TEST(Directivas, NegativeSpaceReservesNothing) {
  Montador m({[](TParser& p) {
    p.SeccionDatos(0, false);
    p.DirectivaSpace(-1);
  }});
  EXPECT_FALSE(m.Monta());
  EXPECT_EQ(m.Diagnosticos(), V{"Error: Tamaño negativo en .SPACE"});
  EXPECT_EQ(m.FImagen.DireccionActual(TipoBloque::Datos), 0);
}

// The argument is a power-of-two exponent. The byte at 0x68 leaves the position at 0x69, and align
// 2 moves it to 0x6C. The next byte leaves 0x6D, and align 3 moves it to 0x70, where x is defined.
// If the passes padded differently, the label value and the stored bytes would disagree.
TEST(Directivas, AlignPadsTheSameInBothPasses) {
  Montador m({[](TParser& p) {
    Fin(p);
    p.SeccionDatos(0, false);
    Datos(p, &TParser::DirectivaByte, {1});
    p.DirectivaAlign(2);
    // Without a label here, only the alignment directive itself can account for the padding before
    // this byte.
    Datos(p, &TParser::DirectivaByte, {2});  // no label after the alignment
    p.SeccionTexto(0, false);
    p.DirectivaAlign(3);  // aligns the data zone whatever the section
    p.SeccionDatos(0, false);
    ConEtiqueta(p, "x", [&] { Datos(p, &TParser::DirectivaWord, {3}); });
  }});
  ASSERT_TRUE(m.Monta()) << testing::PrintToString(m.FMensajes);
  EXPECT_EQ(Bytes(m, 0x68, 12), (std::vector<int>{1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 3}));
  EXPECT_EQ(m.Valor("x"), 0x70);
}

TEST(Directivas, DataLabelOfAnEmptyFixedZoneNamesItsAddress) {
  // The fixed block at 0x1000 stays empty and is dropped after pass 1, so in
  // pass 2 the label lies outside the zone's current block: nothing to pad.
  for (bool otrosDatos : {true, false}) {
    // Captures by value. The variants differ in whether the data zone keeps a nonempty block once
    // the fixed one is gone.
    Montador m({[=](TParser& p) {
      p.SeccionDatos(0, false);
      if (otrosDatos) ConEtiqueta(p, "a", [&] { Datos(p, &TParser::DirectivaWord, {1}); });
      p.SeccionDatos(0x1000, true);
      ConEtiqueta(p, "tope");
      p.SeccionTexto(0, false);
      ConEtiqueta(p, "_main", [&] { p.InstruccionCarga(I("lw"), 1, 0, p.ValorIdentificador("tope")); });
      p.InstruccionTrap(I("trap"), 0);
    }});
    ASSERT_TRUE(m.Monta()) << otrosDatos << " " << testing::PrintToString(m.FMensajes);
    EXPECT_EQ(m.Valor("tope"), 0x1000) << otrosDatos;
    // The load encodes the label as its 16-bit immediate: opcode 35, base register 0, destination
    // 1 and offset 0x1000.
    EXPECT_EQ(m.Palabra(0x60), 0x8C011000u) << otrosDatos;
    // One block holds the code and the other the word of a; the empty block at 0x1000 is not
    // counted.
    EXPECT_EQ(m.FImagen.FBloques.size(), otrosDatos ? 2u : 1u);
  }
}

// The same limits apply to text, data and stack sections. 0x60 is the lowest address accepted and
// 0x5C, one word below, belongs to the interrupt zone. With 65536 bytes of memory the end address
// itself is accepted, while 65540 is not. Addresses print as unsigned hex, so -4 shows as
// 0xFFFFFFFC.
TEST(Directivas, SectionAddresses) {
  struct Caso {
    int32_t direccion;
    const char* error;  // null when accepted
  } casos[] = {
      {0x60, nullptr},
      {65536, nullptr},
      {0x62, "La direccion 0x00000062 no esta alineada a frontera de palabra"},
      {0x5C, "La direccion 0x0000005C está definida sobre la zona de interrupciones"},
      {65540, "La direccion 0x00010004 no es una direccion de memoria valida."},
      {-4, "La direccion 0xFFFFFFFC no es una direccion de memoria valida."},
  };
  for (auto seccion : {&TParser::SeccionTexto, &TParser::SeccionDatos, &TParser::SeccionPila}) {
    for (const auto& c : casos) {
      // The section directive is called directly, so the member pointer lets one table of cases
      // serve three directives.
      Montador m({[&](TParser& p) { (p.*seccion)(c.direccion, true); }});
      m.FijaTamMemoria(65536);
      m.IniciaPasada(1);
      if (!c.error) {
        EXPECT_NO_THROW(m.yyparse());
        EXPECT_EQ(m.FErrores, 0);
        continue;
      }
      // A refused address stops the parse with an exception as well as leaving the message.
      EXPECT_THROW(m.yyparse(), EParserSyntax) << c.error;
      EXPECT_EQ(m.Diagnosticos(), V{std::string("Error: ") + c.error});
    }
  }
}

// A later address for the code or data zone is ignored with a warning, even when it repeats the
// first, and code goes on contiguously: add at 0x100, sub at 0x104, trap at 0x108. A second stack
// address is an error that aborts the parse.
TEST(Directivas, OnlyTheFirstAddressOfAZoneCounts) {
  Montador m({[](TParser& p) {
    p.SeccionTexto(0x100, true);
    ConEtiqueta(p, "_main", [&] { p.InstruccionR(I("add"), 1, 2, 3); });
    p.SeccionTexto(0x100, true);  // ignored in both passes
    p.InstruccionR(I("sub"), 1, 2, 3);
    p.SeccionTexto(0x200, true);
    p.InstruccionTrap(I("trap"), 0);
    p.SeccionDatos(0x300, true);
    p.SeccionDatos(0x400, true);
  }});
  ASSERT_TRUE(m.Monta());
  // Register fields sit at bits 21, 16 and 11: sources 2 and 3 and destination 1 give 0x00430800,
  // and function 32 adds 0x20.
  EXPECT_EQ(m.Palabra(0x100), 0x00430820u);
  EXPECT_EQ(m.Palabra(0x104), 0x00430822u);
  EXPECT_EQ(m.Palabra(0x108), 0x44000000u);
  const char* codigo = "Aviso: Ya se ha definido direccion para la zona de Codigo.Nueva direccion ignorada";
  EXPECT_EQ(m.Diagnosticos(),
            (V{codigo, codigo, "Aviso: Ya se ha definido direccion para la zona de Datos.Nueva direccion ignorada"}));

  Montador pila({[](TParser& p) {
    p.SeccionPila(0x1000, true);
    p.SeccionPila(0x2000, true);
  }});
  pila.FijaTamMemoria(65536);
  pila.IniciaPasada(1);
  EXPECT_THROW(pila.yyparse(), EParserSyntax);
  EXPECT_EQ(pila.Diagnosticos(), V{"Error: Se ha definido mas de un espacio de pila"});
}

TEST(Directivas, PassTwoStartsWithoutASection) {
  // Data before any section goes to the data zone in both passes, though
  // pass 1 ended in the stack section; the section carries on into the next source.
  Montador m({[](TParser& p) {
                Fin(p);
                p.SeccionDatos(0, false);
                p.SeccionTexto(0, false);
                p.SeccionPila(0, false);
                Datos(p, &TParser::DirectivaWord, {9});
              },
              [](TParser& p) { Datos(p, &TParser::DirectivaWord, {8}); }});
  // Inserted at the front so that its data comes before any section directive of the whole
  // program.
  m.FFuentes.insert(m.FFuentes.begin(), [](TParser& p) {
    if (p.FPasada == 2) {
      EXPECT_EQ(p.FSeccion, Seccion::Ninguna);
    }
    Datos(p, &TParser::DirectivaWord, {7});
  });
  ASSERT_TRUE(m.Monta()) << testing::PrintToString(m.FMensajes);
  // Words are stored high byte first, so the value 7 is in the fourth byte.
  EXPECT_EQ(m.Byte(m.FImagen.InicioDatos() + 3), 7);
  // The second source opens no section, yet its 8 follows the 9 in the stack zone.
  EXPECT_EQ(Bytes(m, m.FImagen.InicioPila(), 8), (std::vector<int>{0, 0, 0, 9, 0, 0, 0, 8}));
}

// Every case lists its exact diagnostics in order, so an additional or repeated message fails it
// too. Only the unaligned label assembles, since that is a warning and not an error.
TEST(Simbolos, LabelsAndReferences) {
  struct Caso {
    const char* texto;
    std::vector<Fuente> fuentes;
    bool monta;
    V diagnosticos;
  } casos[] = {
      {"label before any section",
       {[](TParser& p) {
         ConEtiqueta(p, "x", [&] { p.InstruccionNop(); });
         Fin(p);
       }},
       false,
       {"Error: No encuentro etiqueta x"}},
      {"_main in the data section",
       {[](TParser& p) {
         p.SeccionDatos(0, false);
         ConEtiqueta(p, "_main");
       }},
       false,
       {"Error: Etiqueta _main utilizada incorrectamente"}},
      {"_main in two sources", {Fin, Fin}, false, {"Error: Simbolo _main redefinido"}},
      {"predefined names",
       {[](TParser& p) {
         // Several errors in one source are collected and reported together; the first does not
         // stop the rest.
         p.SeccionDatos(0, false);
         ConEtiqueta(p, "memSize");
         ConEtiqueta(p, "_edata");
         ConEtiqueta(p, "_etext");
       }},
       false,
       {"Error: No se puede redefinir memSize", "Error: No se puede redefinir _edata",
        "Error: No se puede redefinir _etext"}},
      {"label twice",
       {[](TParser& p) {
         Fin(p);
         // Names are compared without regard to case, and the message quotes the spelling of the
         // second definition.
         ConEtiqueta(p, "x");
         ConEtiqueta(p, "X");
       }},
       false,
       {"Error: Simbolo X redefinido"}},
      {"undefined name",
       {[](TParser& p) {
         Fin(p);
         p.InstruccionSalto(I("j"), p.ValorIdentificador("x"));
       }},
       false,
       {"Error: Simbolo x no definido", "Hay simbolos no definidos"}},
      {"label of an earlier source without .GLOBAL",
       {[](TParser& p) {
          // References are resolved forwards, not backwards: a later source cannot see g unless
          // this one marks it global. ForwardAndCrossSourceReferences covers the forward
          // direction.
          Fin(p);
          ConEtiqueta(p, "g");
        },
        [](TParser& p) { p.InstruccionSalto(I("j"), p.ValorIdentificador("g")); }},
       false,
       {"Error: Simbolo g no definido", "Hay simbolos no definidos"}},
      {"unaligned label",
       {[](TParser& p) {
         Fin(p);
         p.SeccionDatos(0, false);
         // One byte at 0x68 puts b at 0x69.
         Datos(p, &TParser::DirectivaByte, {1});
         ConEtiqueta(p, "b", [&] { Datos(p, &TParser::DirectivaByte, {2}); });
       }},
       true,
       {"Aviso: \"b\" (0x00000069) no esta alineada a frontera de palabra"}},
      {"constant used before its definition",
       {[](TParser& p) {
         Fin(p);
         // The mere reference already enters n in the table, so the definition that follows counts
         // as a second one.
         p.ValorIdentificador("n");
         p.DefineConstante("n", 3);
       }},
       false,
       {"Error: Constante n redefinida"}},
  };
  for (auto& c : casos) {
    Montador m(c.fuentes);
    EXPECT_EQ(m.Monta(), c.monta) << c.texto;
    EXPECT_EQ(m.Diagnosticos(), c.diagnosticos) << c.texto;
  }
}

// An earlier source may jump to a label that a later one defines, with no global mark; the
// opposite direction needs MarcaGlobal, as comun shows. Constants get no such help, so the first
// assembly fails on n, and the second drops that use to check the encodings.
TEST(Simbolos, ForwardAndCrossSourceReferences) {
  std::string largo(40, 'e');  // keys longer than 30 characters are still found
  Montador m({[&](TParser& p) {
                Fin(p);
                p.InstruccionSalto(I("j"), p.ValorIdentificador("fin"));        // 0x64, defined by the next source
                p.InstruccionSalto(I("jal"), p.ValorIdentificador("delante"));  // 0x68
                p.MarcaGlobal("comun");
                ConEtiqueta(p, "delante", [&] { p.InstruccionNop(); });  // 0x6C
                // The branch targets its own address, so its encoded offset is 0.
                ConEtiqueta(p, largo, [&] { p.InstruccionBranch(I("bnez"), 1, p.ValorIdentificador(largo)); });
                ConEtiqueta(p, "comun", [&] { p.InstruccionNop(); });  // 0x74
                p.DefineConstante("n", 12);
                p.InstruccionI(I("addi"), 1, 0, p.ValorIdentificador("n"));
              },
              [](TParser& p) {
                ConEtiqueta(p, "fin", [&] { p.InstruccionSalto(I("j"), p.ValorIdentificador("comun")); });  // 0x7C
                p.InstruccionI(I("addi"), 1, 0, p.ValorIdentificador("n"));  // a constant stays in its source
              }});
  EXPECT_FALSE(m.Monta());
  EXPECT_EQ(m.Diagnosticos(), (V{"Error: Simbolo n no definido", "Hay simbolos no definidos"}));

  m.FFuentes[1] = [](TParser& p) {
    ConEtiqueta(p, "fin", [&] { p.InstruccionSalto(I("j"), p.ValorIdentificador("comun")); });
  };
  // A fresh Montador starts with an empty symbol table and no messages from the failed run.
  Montador bien(m.FFuentes);
  ASSERT_TRUE(bien.Monta()) << testing::PrintToString(bien.FMensajes);
  EXPECT_EQ(bien.Palabra(0x64), 0x08000006u);  // (0x7C - 0x64) / 4
  // Jump offsets count words from the jump itself, not from the instruction after it: (0x6C -
  // 0x68) / 4 = 1.
  EXPECT_EQ(bien.Palabra(0x68), 0x0C000001u);
  EXPECT_EQ(bien.Palabra(0x70), 0x14200000u);
  EXPECT_EQ(bien.Palabra(0x78), 0x2001000Cu);
  // (0x74 - 0x7C) / 4 = -2, kept as 26 bits: 0x3FFFFFE below opcode 2.
  EXPECT_EQ(bien.Palabra(0x7C), 0x0BFFFFFEu);  // back to comun in the first source
  TSimbolo* fin = BuscaSimbolo(bien.FSimbolos, "fin");
  ASSERT_NE(fin, nullptr);
  EXPECT_EQ(fin->FNombre, "fin");
  // fin is global through the first source's pending reference, and its flags have REF but no
  // LABEL. _main below has the reverse.
  EXPECT_EQ(fin->FFlags, TEXT | GLOBAL | DEF | REF);
  EXPECT_EQ(fin->FValor, 0x7C);
  TSimbolo* principal = BuscaSimbolo(bien.FSimbolos, "_main");
  ASSERT_NE(principal, nullptr);
  EXPECT_EQ(principal->FFlags, TEXT | GLOBAL | LABEL | DEF);
  // A symbol local to a source is keyed by its name, an underscore and the source number in three
  // digits.
  EXPECT_EQ(BuscaSimbolo(bien.FSimbolos, largo + "_000")->FValor, 0x70);
  EXPECT_EQ(bien.Valor("comun"), 0x74);
  EXPECT_EQ(BuscaSimbolo(bien.FSimbolos, "comun")->FFlags, TEXT | GLOBAL | DEF | REF);
  EXPECT_EQ(BuscaSimbolo(bien.FSimbolos, "n_000")->FValor, 12);
  EXPECT_EQ(BuscaSimbolo(bien.FSimbolos, "_edata"), nullptr);  // no data
  for (const auto& s : bien.FSimbolos.FSimbolos) EXPECT_EQ(s->FAux1, 0) << s->FNombre;
}

// Keys that differ only in case share a bucket entry chain, so lookup returns the earlier symbol
// while deletion removes both and returns 2. ResuelveGlobales rekeys the undefined x_000 as plain
// x and marks it global, which lets a later source define it.
TEST(Simbolos, TableOperations) {
  TTablaSimbolos t;
  InsertaSimboloEntero(t, "ab", DEF, 0, "ab", 1);
  InsertaSimboloEntero(t, "AB", DEF, 0, "AB", 2);
  InsertaSimboloEntero(t, "x_000", UNK | REF, 0, "x", 0);
  EXPECT_EQ(BuscaSimbolo(t, "aB")->FValor, 1);  // the first of the bucket
  EXPECT_EQ(BuscaSimbolo(t, "zz"), nullptr);
  ResuelveGlobales(t);
  EXPECT_EQ(BuscaSimbolo(t, "x_000"), nullptr);
  EXPECT_EQ(BuscaSimbolo(t, "x")->FFlags, UNK | REF | GLOBAL);
  V nombres;
  EXPECT_EQ(NoDefinidos(t, nombres), 1);
  EXPECT_EQ(nombres, V{"x"});
  EXPECT_EQ(BorraSimbolo(t, "Ab"), 2);
  EXPECT_EQ(t.FNumElementos, 1);
  EXPECT_EQ(t.FSimbolos.size(), 1u);
}

// Results wrap to 32 bits. Shift counts are taken modulo 32, so 33 shifts by 1, and the right
// shift is logical: -8 is 0xFFFFFFF8 and becomes 0x7FFFFFFC. Division truncates toward zero.
// INT32_MIN divided by -1 overflows a plain C++ int, so it needs its own handling.
TEST(Expresiones, WrappingArithmetic) {
  Montador m({});
  m.SeleccionaFuente(0, "e.s");
  struct Caso {
    int op;
    int32_t a, b, r;
  } casos[] = {
      {DESP_IZQ, 1, 33, 2},
      {DESP_DER, -8, 1, 2147483644},
      {'%', 7, -2, 1},
      {'/', -7, 2, -3},
      {'/', INT32_MIN, -1, INT32_MIN},
      {'%', INT32_MIN, -1, 0},
      {'+', INT32_MAX, 1, INT32_MIN},
      {'*', 0x10000, 0x10000, 0},
      {'-', INT32_MIN, 1, INT32_MAX},
      {'|', 0xF0, 0x0F, 0xFF},
      {'^', 0xFF, 0x0F, 0xF0},
      {'&', 0xF0, 0x3C, 0x30},
  };
  for (const auto& c : casos) EXPECT_EQ(m.Operacion(c.op, c.a, c.b), c.r) << c.op << " " << c.a << " " << c.b;
  EXPECT_EQ(TParser::OperacionUnaria('-', -5), 5);
  EXPECT_EQ(TParser::OperacionUnaria('-', INT32_MIN), INT32_MIN);
  EXPECT_EQ(TParser::OperacionUnaria('~', 0), -1);
  // Operator 0 means no unary operator and returns the value unchanged.
  EXPECT_EQ(TParser::OperacionUnaria(0, 7), 7);

  // Division by zero: pass 1 may still see 0 for a later name; pass 2 reports it.
  EXPECT_EQ(m.Operacion('/', 1, 0), 0);
  EXPECT_EQ(m.FErrores, 0);
  m.IniciaPasada(2);
  EXPECT_EQ(m.Operacion('%', 1, 0), 0);
  EXPECT_EQ(m.Diagnosticos(), V{"Error: Division por cero"});
}

// Busca tries the key of the current source first and falls back to the plain name, so the result
// depends on the last SeleccionaFuente call.
TEST(Simbolos, LocalKeyFirstThenPlainName) {
  Montador m({});
  m.SeleccionaFuente(12, "f.s");
  InsertaSimboloEntero(m.FSimbolos, "bucle", DEF, 0, "bucle", 1);
  EXPECT_EQ(m.Busca("BUCLE")->FValor, 1);
  InsertaSimboloEntero(m.FSimbolos, "Bucle_012", DEF, 12, "Bucle", 2);
  EXPECT_EQ(m.Busca("bUCLE")->FValor, 2);
  m.SeleccionaFuente(3, "g.s");
  EXPECT_EQ(m.Busca("bucle")->FValor, 1);  // another source's local key is not this one's
  // A NUL ends the name in its local key, not in the plain one.
  const std::string conNulo("a\0b", 3);
  InsertaSimboloEntero(m.FSimbolos, conNulo, DEF, 0, "a", 3);
  EXPECT_EQ(m.Busca(conNulo)->FValor, 3);
  InsertaSimboloEntero(m.FSimbolos, "a_003", DEF, 3, "a", 4);
  EXPECT_EQ(m.Busca(conNulo)->FValor, 4);
  // Past 100 characters the local key and the plain name compare the same.
  const std::string largo(120, 'L');
  InsertaSimboloEntero(m.FSimbolos, largo + "x", DEF, 0, "L", 5);
  EXPECT_EQ(m.Busca(largo)->FValor, 5);
}

// EtiquetaLeida runs when a label is read and DefineEtiqueta when its line ends. A symbol inserted
// or deleted in between must be noticed, because a result kept from the first call could be
// missing the symbol or refer to a deleted one.
TEST(Simbolos, LabelLookedUpAgainWhenTheTableChangedInTheLine) {
  Montador m({[](TParser& p) {
    p.SeccionTexto(0, false);
    ConEtiqueta(p, "q", [&] { p.InstruccionNop(); });
  }});
  ASSERT_TRUE(m.Monta()) << testing::PrintToString(m.FMensajes);
  m.FMensajes.clear();
  m.IniciaPasada(2);
  m.SeleccionaFuente(0, "f0.s");
  m.EtiquetaLeida("r");
  InsertaSimboloEntero(m.FSimbolos, "r_000", DEF | LABEL | TEXT, 0, "r", 0x64);
  m.DefineEtiqueta("r");
  EXPECT_EQ(m.Diagnosticos(), V{}) << "r was found at the line's end";
  m.EtiquetaLeida("q");
  BorraSimbolo(m.FSimbolos, "q_000");
  m.DefineEtiqueta("q");
  EXPECT_EQ(m.Diagnosticos(), V{"Error: No encuentro etiqueta q"});
}

TEST(Simbolos, DeletedSymbolsLeaveTheListAtOnce) {
  // The list keeps exactly the symbols the buckets hold, whichever go.
  TTablaSimbolos t;
  for (int i = 0; i < 200; ++i) InsertaSimboloEntero(t, "s" + std::to_string(i), DEF, 0, "s", i);
  InsertaSimboloEntero(t, "S7", DEF, 0, "s", 1000);  // a second one under the key s7
  // Removes the multiples of three from 0 to 198, which are 67 symbols.
  for (int i = 0; i < 200; i += 3) EXPECT_EQ(BorraSimbolo(t, "s" + std::to_string(i)), 1);
  EXPECT_EQ(BorraSimbolo(t, "s7"), 2);
  // Compares addresses rather than names. A multiset also exposes a symbol held twice on one side.
  std::multiset<const TSimbolo*> enLista, enCubetas;
  for (const auto& s : t.FSimbolos) enLista.insert(s.get());
  for (const auto& c : t.FCubetas)
    for (const THashElement* e : c) enCubetas.insert(static_cast<const TSimbolo*>(e));
  EXPECT_EQ(enLista, enCubetas);
  EXPECT_EQ(static_cast<int>(t.FSimbolos.size()), t.FNumElementos);
  EXPECT_EQ(t.FNumElementos, 201 - 67 - 2);
  // Steps through numbers that leave remainder 1 when divided by three, so the loop above spared
  // them; only s7 was deleted.
  for (int i = 1; i < 200; i += 3) EXPECT_EQ(BuscaSimbolo(t, "s" + std::to_string(i)) != nullptr, i != 7) << i;
}
