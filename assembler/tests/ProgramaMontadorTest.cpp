// The built montador program, run as the simulator runs it: no display,
// exit codes, the program file's bytes, the reports and standard error.
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "FuentesPrueba.h"
#include "ProgramaPrueba.h"

namespace {

using Salida = SalidaPrograma;

// Points the home and configuration folders at the test folder, so that the settings of whoever
// runs the tests play no part. Leak detection is switched off because its report would go to
// standard error, which the tests compare exactly.
std::vector<std::string> EntornoDe(const CarpetaPrueba& carpeta) {
  return {"HOME=" + carpeta.FRuta.string(), "KESU_CONFIG_DIR=" + carpeta.FRuta.string(), "ASAN_OPTIONS=detect_leaks=0"};
}

// Runs montador in the folder with no display.
Salida Ejecuta(const CarpetaPrueba& carpeta, const std::vector<std::string>& argumentos) {
  std::vector<std::string> entorno = EntornoDe(carpeta);
  // This Qt platform draws in memory and needs no display.
  entorno.push_back("QT_QPA_PLATFORM=offscreen");
  return EjecutaPrograma(KESU_MONTADOR, argumentos, entorno, carpeta);
}

// The expected program file, field by field.
class Esperado {
public:
  void U8(uint8_t v) { b.push_back(v); }
  // Low byte first, whatever the order of the machine running the test: 0x60 becomes 60 00 00 00.
  void U32(uint32_t v) {
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<uint8_t>(v >> (8 * k)));
  }
  void Texto(const std::string& t) { b.insert(b.end(), t.begin(), t.end()); }
  void Ceros(size_t n) { b.insert(b.end(), n, 0); }
  // A text in a fixed field of 31 bytes: its length, its characters, and zeros up to 30. The text
  // must not be longer than 30, as the difference is unsigned and would wrap to a huge count.
  void Corta(const std::string& t) {
    U8(static_cast<uint8_t>(t.size()));
    Texto(t);
    Ceros(30 - t.size());
  }
  // One symbol record of 84 bytes: two fields of 31, two zeros that bring the value to offset 64,
  // four bytes of value, two of flags with the low one first, and fourteen zeros.
  void Simbolo(const std::string& clave, const std::string& salida, int32_t valor, uint16_t flags) {
    Corta(clave);
    Corta(salida);
    Ceros(2);
    U32(static_cast<uint32_t>(valor));
    U8(static_cast<uint8_t>(flags));
    U8(static_cast<uint8_t>(flags >> 8));
    Ceros(2 + 12);
  }
  // As a string, to compare with the file as Lee returns it.
  std::string Bytes() const { return std::string(b.begin(), b.end()); }
  std::vector<uint8_t> b;
};

// The smallest program with both zones and no warnings: one data word, a load from it, _main and
// trap 0.
const std::string kSuma = "\t.data\nx:\t.word 5\n\t.text\n_main:\tlw r1, x\n\ttrap 0\n";

}  // namespace

// Builds the whole expected file by hand in the order in which it is stored: header, source names,
// symbols, memory blocks and a closing mark. Any change to the layout shows up here.
TEST(ProgramaMontador, FicheroEInformesByteAByte) {
  CarpetaPrueba c;
  c.Escribe("prog.s", kSuma);
  Salida s = Ejecuta(c, {"-in", "prog.s", "-out", "p.kes", "-dirtmp", "."});
  EXPECT_EQ(s.codigo, 0);
  EXPECT_EQ(s.error, "");

  Esperado e;
  e.Texto("KESU");
  e.U8(1);
  e.Ceros(3);
  e.U32(0x60);  // entry: _main
  e.U8(1);      // only SubDLX instructions
  e.U8(0);      // no stack address
  e.Ceros(2);
  // One source, whose name has 6 characters. Unlike the symbol names, it is stored without
  // padding.
  e.U32(1);
  e.U32(6);
  e.Texto("prog.s");
  // Symbols in bucket order: _main 1559, _etext 1806, _edata 3180, memSize 3679, x_000 3851.
  e.Texto("KESU");
  e.U32(5);
  e.Simbolo("_main", "_main", 0x60, 0x11A);
  // The code ends at 0x60 + 2 * 4 = 0x68, after two instructions; the data ends at 0x6C + 4 =
  // 0x70, after one word.
  e.Simbolo("_etext", "_etext", 0x68, 0x18A);
  e.Simbolo("_edata", "_edata", 0x70, 0x189);
  e.Simbolo("memSize", "memSize", 65536, 0x188);
  // The one symbol whose two names differ: it is filed under x_000 and shown as x.
  e.Simbolo("x_000", "x", 0x6C, 0x311);
  // Code at 0x60, data 4 bytes after its end.
  e.Texto("KESU");
  e.U32(2);
  // Block head: start, end, and 0 for code or 1 for data. The end is the address just after the
  // last byte.
  e.U32(0x60), e.U32(0x68), e.U8(0), e.Ceros(3);
  // The start and end are repeated, and then comes the number of entries. There is one per byte
  // address and one more at the end: 0x68 - 0x60 + 1 = 9.
  e.Texto("ME"), e.Ceros(2), e.U32(0x60), e.U32(0x68), e.U32(9);
  // Code has a whole 32-bit word per byte address, so each instruction appears four times.
  for (int k = 0; k < 4; ++k) e.U32(0x8C01006C);  // lw r1, 0x6C(r0)
  for (int k = 0; k < 4; ++k) e.U32(0x44000000);  // trap 0
  e.U32(0);
  e.U32(0x6C), e.U32(0x70), e.U8(1), e.Ceros(3);
  // Data has a single byte per address, which gives 0x70 - 0x6C + 1 = 5 entries.
  e.Texto("VB"), e.Ceros(2), e.U32(0x6C), e.U32(0x70), e.U32(5);
  // The word 5 lies in the simulated memory with its high byte first, although the numbers of the
  // file format itself go low byte first. The last zero is the extra entry.
  e.U8(0), e.U8(0), e.U8(0), e.U8(5), e.U8(0);
  e.Texto("KESU");
  EXPECT_EQ(c.Lee("p.kes"), e.Bytes());

  // The memory report frames its blocks with 49 dashes, one more than the incidence list.
  const std::string guiones(49, '-');
  EXPECT_EQ(c.Lee("memoria.txt"),
            "***************************\nInforme de zonas de memoria\n***************************\n\n" + guiones +
                "\nBloque num. 000 (Codigo): 0x00000060 .. 0x00000068\n" + guiones +
                "\n00000060:   8C01006C 44000000 \n\n" + guiones +
                "\nBloque num. 001 (Datos): 0x0000006C .. 0x00000070\n" + guiones + "\n0000006C:   00 00 00 05 \n\n");
  std::string simbolos = c.Lee("simbolos.txt");
  // Just the entry of x is compared, as it shows both names, the address in hexadecimal and
  // decimal, and the flags as words.
  EXPECT_NE(simbolos.find("#Elemento 3851:0\n Nombre    : x_000\n OutName   : x\n Direccion : 0x0000006C   (108)\n"
                          " Flags     : DATA LABEL DEF REF\n\n"),
            std::string::npos)
      << simbolos;
  // Assembling again gives the same bytes.
  std::string primero = c.Lee("p.kes");
  // The second run writes over the existing file, so nothing of the first may remain.
  EXPECT_EQ(Ejecuta(c, {"-in", "prog.s", "-out", "p.kes", "-dirtmp", "."}).codigo, 0);
  EXPECT_EQ(c.Lee("p.kes"), primero);
}

// The exit code is 255 with the usage text for a bad command line, 254 when the assembly fails,
// and 0 when it succeeds, warnings included. Standard error is compared whole, so the order of its
// parts counts: for a missing file the boxes come before the list, for a fatal error after it.
TEST(ProgramaMontador, CodigosDeSalidaYErrorEstandar) {
  struct Caso {
    std::vector<std::string> argumentos;
    int codigo;
    std::string error;
    // Whether a program file must exist afterwards.
    bool escribe;
  };
  const std::string marco = std::string(48, '-');
  const std::string uso =
      "Uso: montador -in fuente.s ... [-out programa.kes] [-dirtmp dir] [-mem bytes] [-stacksize bytes]\n";
  const Caso casos[] = {
      {{"-in", "prog.s", "-raro"}, 255, uso, false},
      {{"-out"}, 255, uso, false},
      {{"prog.s"}, 255, uso, false},
      {{"-in", "prog.s", "-mem", "mucha"}, 255, uso, false},
      {{"-in", "mal.s", "-out", "p.kes", "-dirtmp", "."},
       254,
       "Listado de incidencias de  mal.s\n \nmal.s:2, Error: syntax error\n----->  add r1, r2\n"
       "Se han producido errores de compilacion\n" +
           marco + "\navisos : 0     errores :1\n" + marco + "\n",
       false},
      {{"-in", "no.s", "-out", "p.kes", "-dirtmp", "."},
       254,
       "Fichero no.s inexistente\nNo puedo abrir no.s\nListado de incidencias de  no.s\n \n" + marco +
           "\navisos : 0     errores :0\n" + marco + "\n",
       false},
      {{"-in", "grave.s", "-out", "p.kes", "-dirtmp", "."},
       254,
       "Listado de incidencias de  grave.s\n \ngrave.s:1, Error: La direccion 0x00000062 no esta alineada a frontera "
       "de palabra\n-----> .data 0x62\n" +
           marco + "\navisos : 0     errores :1\n" + marco +
           "\nSe ha producido un error critico en EjecutaParser: Error interno en el Parser!\nLinea:.data 0x62\n",
       false},
      {{"-in", "prog.s", "-out", "no/existe/p.kes", "-dirtmp", "."},
       254,
       "Se ha producido un error critico en EjecutaParser: No se puede crear el fichero no/existe/p.kes\n",
       false},
      {{"-in", "prog.s", "sin.s", "-out", "p.kes", "-dirtmp", "."},
       0,
       "Listado de incidencias de  sin.s\n \nsin.s:1, Aviso: La directiva \".word\" debe aparecer en la seccion de "
       "datos y/o pila\n----->  .word 1\n" +
           marco + "\navisos : 1     errores :0\n" + marco + "\n",
       true},
  };
  for (const auto& k : casos) {
    // A new folder for each case, so that a file written by one cannot satisfy the check of
    // another.
    CarpetaPrueba c;
    c.Escribe("prog.s", kSuma);
    c.Escribe("mal.s", "\t.text\n\tadd r1, r2\n");
    c.Escribe("grave.s", ".data 0x62\n");
    c.Escribe("sin.s", "\t.word 1\n");
    std::string texto;
    for (const auto& a : k.argumentos) texto += a + " ";
    Salida s = Ejecuta(c, k.argumentos);
    EXPECT_EQ(s.codigo, k.codigo) << texto;
    EXPECT_EQ(s.error, k.error) << texto;
    // Looks for both names, since without -out the program goes to out.kes.
    EXPECT_EQ(c.Existe("p.kes") || c.Existe("out.kes"), k.escribe) << texto;
  }
}

TEST(ProgramaMontador, SinFuentesMontaUnProgramaVacio) {
  CarpetaPrueba c;
  // The option after -in ends the list of sources at once, leaving it empty. That is accepted: the
  // missing start is only a warning.
  Salida s = Ejecuta(c, {"-in", "-out", "p.kes", "-dirtmp", "."});
  EXPECT_EQ(s.codigo, 0);
  EXPECT_TRUE(c.Existe("p.kes"));
  EXPECT_NE(s.error.find("Aviso: No se ha definido el inicio de programa (_main)."), std::string::npos) << s.error;
}

// A fatal error ends the assembly with its box, after the list gathered so
// far, which names the reason with the line it was found on.
TEST(ProgramaMontador, ErrorCriticoDiceElMotivo) {
  struct Caso {
    std::string fuente;
    int linea;
    std::string motivo;  // empty: nothing listed, the reason is in a box of its own
    // The line as far as it had been scanned, ending with the token that failed; its first blank
    // is what remains of the tab.
    std::string eco;
    std::string caja;  // before the box of the driver
  };
  // Most rows fail in the scanner, where the echo breaks off within the line. The three with an
  // address fail on its value: 0x62 is not a multiple of 4, 0x10 lies below the code zone that
  // begins at 0x60, and 0x20000 = 131072 is beyond the default memory of 65536 bytes.
  const Caso casos[] = {
      {"\t.text\n\t.nada 3\n", 2, "Directiva \".NADA\" desconocida", " .nada", ""},
      {"\t.text\n\tadd r32, r1, r2\n", 2, "Registro r32 no valido", " add r32", ""},
      {"\t.text\n\tadd r1, R256, r2\n", 2, "Registro R256 no valido", " add r1, R256", ""},
      {"\t.text\n\tadd f1, r1, r2\n", 2, "Punto flotante no soportado.", " add f1", ""},
      {"\t.data\n\t.word 09\n", 2, "09 no es un valor octal valido.", " .word 09", ""},
      {"\t.data\n\t.word 1201%\n", 2, "1201% no es un valor binario valido.", " .word 1201%", ""},
      {"\t.data\n\t.word 0x123456789\n", 2, "Numero 0x123456789 demasiado grande", " .word 0x123456789", ""},
      {"\t.data\n\t.word 0123456701234\n", 2, "Numero 0123456701234 demasiado grande", " .word 0123456701234", ""},
      {"\t.data\n\t.word $\n", 2, "$no reconocido!", " .word $", ""},
      {".data 0x62\n", 1, "La direccion 0x00000062 no esta alineada a frontera de palabra", ".data 0x62", ""},
      {"\t.text\n.data 0x10\n", 2, "La direccion 0x00000010 está definida sobre la zona de interrupciones",
       ".data 0x10", ""},
      {".text 0x20000\n", 1, "La direccion 0x00020000 no es una direccion de memoria valida.", ".text 0x20000", ""},
      {"\t.text\n;" + std::string(300, 'c') + "\n", 0, "", "", "Error Fatal. LexLib: yytext overflow\n"},
  };
  const std::string marco(48, '-');
  for (const auto& k : casos) {
    CarpetaPrueba c;
    c.Escribe("f.s", k.fuente);
    Salida s = Ejecuta(c, {"-in", "f.s", "-out", "p.kes", "-dirtmp", "."});
    std::string lista;
    // The overlong comment is reported by its box alone, so no list is expected for it.
    if (!k.motivo.empty())
      lista = "Listado de incidencias de  f.s\n \nf.s:" + std::to_string(k.linea) + ", Error: " + k.motivo +
              "\n-----> " + k.eco + "\n" + marco + "\navisos : 0     errores :1\n" + marco + "\n";
    // The comment that overflows never reaches the echo, which still holds the line before it.
    const std::string linea = k.motivo.empty() ? " .text" : k.eco;
    EXPECT_EQ(s.error, k.caja + lista +
                           "Se ha producido un error critico en EjecutaParser: Error interno en el Parser!\n"
                           "Linea:" +
                           linea + "\n")
        << k.fuente;
    EXPECT_EQ(s.codigo, 254) << k.fuente;
    EXPECT_FALSE(c.Existe("p.kes")) << k.fuente;
  }
}

// Without a display and no platform that needs none, the window cannot be
// made: one line says so. A batch run needs no display.
TEST(ProgramaMontador, SinPantalla) {
  CarpetaPrueba c;
  c.Escribe("prog.s", kSuma);
  // No arguments ask for the window, and this environment leaves out the platform setting that
  // Ejecuta adds.
  Salida s = EjecutaPrograma(KESU_MONTADOR, {}, EntornoDe(c), c);
  EXPECT_EQ(s.codigo, 1);
  EXPECT_EQ(s.error, "Montador necesita un entorno gráfico: no hay pantalla (DISPLAY).\n");
  s = EjecutaPrograma(KESU_MONTADOR, {"-in", "prog.s", "-out", "p.kes", "-dirtmp", "."}, EntornoDe(c), c);
  EXPECT_EQ(s.codigo, 0);
  EXPECT_EQ(s.error, "");
  EXPECT_TRUE(c.Existe("p.kes"));
  // A bad command line is also answered without a display: the usage text and 255, not the
  // complaint about the screen.
  s = EjecutaPrograma(KESU_MONTADOR, {"-in", "prog.s", "-raro"}, EntornoDe(c), c);
  EXPECT_EQ(s.codigo, 255);
  EXPECT_EQ(s.error,
            "Uso: montador -in fuente.s ... [-out programa.kes] [-dirtmp dir] [-mem bytes] [-stacksize bytes]\n");
}

namespace {

// FNV-1a: a file's bytes in 64 bits, to compare large outputs with what an
// earlier build wrote.
uint64_t Huella(const std::string& bytes) {
  uint64_t h = 0xcbf29ce484222325ull;
  // The bytes are taken as unsigned: a negative char would be widened with ones and change the
  // upper bits as well. The product wraps at 64 bits, which is intended and well defined for this
  // type.
  for (unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ull;
  return h;
}

// The examples as they stood when the reference bytes were taken: the
// examples themselves may change.
std::string Ejemplo(const std::string& nombre) {
  return LeeFichero(std::string(KESU_TEST_DATA) + "/como-antes/" + nombre);
}

// Blocks of every kind at and around the report's line lengths, empty ones
// among them.
std::string FuenteBloques() {
  // Starts with a block of 15 bytes; the next ones hold 16 and then 17 bytes followed by wider
  // values.
  std::string t = "\t.data\na:\t.byte 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15\n";
  t += "\t.data 0x1000\nb:\t.space 16\n\t.data 0x2000\nc:\t.byte -1, 0x7F, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, "
       "14, 15, 16, 17\n\t.half 0x1234\n\t.align 2\n\t.word 0xCAFEBABE, -2\n";
  t += "\t.stack\n\t.space 64\n\t.text\n_main:\tnop\n\tnop\n\tnop\n\tnop\n\tnop\n\tnop\n";
  // Seven instructions here, after six in _main and before four at 0x4000. The load, the jump and
  // the branch refer to labels in other blocks.
  t += "\t.text 0x3000\nsiete:\tadd r1, r2, r3\n\tadd r1, r2, r3\n\tadd r1, r2, r3\n\tadd r1, r2, r3\n"
       "\tadd r1, r2, r3\n\tadd r1, r2, r3\n\tlw r1, c\n";
  t += "\t.text 0x4000\n\tj siete\n\tsw b, r4\n\tbeqz r0, _main\n\ttrap 0\n";
  return t;
}

// Thousands of labels, long code and data blocks: every output many times
// the size of any buffer it may go through.
std::string FuenteGrande() {
  std::string t = "\t.data\n";
  // A thousand labels, each with two words and a byte. The odd byte leaves the next words off
  // their boundary.
  for (int i = 0; i < 1000; ++i)
    t += "d" + std::to_string(i) + ":\t.word " + std::to_string(i * 7919) + ", " + std::to_string(-i) + "\n\t.byte " +
         std::to_string(i % 256) + "\n";
  // This space alone exceeds the default memory of 65536 bytes, which is why the case passes -mem
  // 2000000.
  t += "zona:\t.space 300000\n\t.word 1\n\t.text\n_main:\tadd r1, r0, r0\n";
  // Each d label is loaded six times, and the second operand runs through all 32 registers.
  for (int i = 0; i < 6000; ++i)
    t += "e" + std::to_string(i) + ":\tlw r2, d" + std::to_string(i % 1000) + "\n\tadd r3, r2, r" +
         std::to_string(i % 32) + "\n";
  t += "\ttrap 0\n";
  return t;
}

}  // namespace

// The program file and the reports are the bytes the earlier builds wrote.
TEST(ProgramaMontador, FicherosComoAntes) {
  struct Caso {
    std::string nombre, fuente;
    std::vector<std::string> opciones;
    // program file, symbol report, memory report: size and FNV-1a
    std::array<std::pair<size_t, uint64_t>, 3> huellas;
  };
  const Caso casos[] = {
      {"suma.s",
       Ejemplo("suma.s"),
       {},
       {{{1279, 0x69eb448f74e91af2ull}, {1599, 0xbd60b155f6da2fc0ull}, {678, 0x5361ff89712c917eull}}}},
      {"maximo.s",
       Ejemplo("maximo.s"),
       {},
       {{{1417, 0x5523aac1478374c1ull}, {1720, 0x83b5e6bfaa259e7aull}, {730, 0xa0a26eda46501ff1ull}}}},
      {"factorial.s",
       Ejemplo("factorial.s"),
       {},
       {{{1292, 0x6fdc60c5ee18e97aull}, {1615, 0xd677e2a3dcb317f0ull}, {611, 0x82e10f21ae47776eull}}}},
      {"longitud.s",
       Ejemplo("longitud.s"),
       {},
       {{{1183, 0x6852c9199e560bedull}, {1491, 0xcd553d522f7835d4ull}, {721, 0x55c76a9896ee2ccull}}}},
      {"bloques.s",
       FuenteBloques(),
       {},
       {{{1272, 0x947eead9e69ac0fcull}, {1233, 0x40fa18994fd33daeull}, {1535, 0xd49a881bfeb95ed0ull}}}},
      {"grande.s",
       FuenteGrande(),
       {"-mem", "2000000"},
       {{{1089569, 0x8fce0b6ec642fdb3ull}, {851212, 0x203fdb52288fcd39ull}, {1308782, 0xb286a0b327c38cd1ull}}}},
  };
  // In the same order as the pairs in huellas, which are matched by index.
  const char* ficheros[] = {"p.kes", "simbolos.txt", "memoria.txt"};
  for (const auto& k : casos) {
    // Tells a missing example apart from changed output.
    ASSERT_FALSE(k.fuente.empty()) << k.nombre;
    CarpetaPrueba c;
    // The name matters as well as the text, because the program file stores it.
    c.Escribe(k.nombre, k.fuente);
    std::vector<std::string> argumentos{"-in", k.nombre, "-out", "p.kes", "-dirtmp", "."};
    argumentos.insert(argumentos.end(), k.opciones.begin(), k.opciones.end());
    Salida s = Ejecuta(c, argumentos);
    EXPECT_EQ(s.codigo, 0) << k.nombre << s.error;
    for (size_t f = 0; f < 3; ++f) {
      const std::string bytes = c.Lee(ficheros[f]);
      // Size and hash are compared together. On failure the message prints the new pair in the
      // notation of the table above.
      EXPECT_EQ(std::make_pair(bytes.size(), Huella(bytes)), k.huellas[f])
          << k.nombre << " " << ficheros[f] << ": {" << bytes.size() << ", 0x" << std::hex << Huella(bytes) << "ull}";
    }
  }
}

// Damaged sources that once wrote past the scanner's line echo: the whole
// program, sanitized, reports their syntax errors and writes nothing.
TEST(ProgramaMontador, FuentesDanadasDanSusErrores) {
  // The same two sources that the scanner test reads directly.
  for (const char* nombre : {"montador-echo-overflow.s", "montador-echo-overflow-min.s"}) {
    CarpetaPrueba c;
    c.Escribe("f.s", LeeFichero(std::string(KESU_TEST_DATA) + "/" + nombre));
    Salida s = Ejecuta(c, {"-in", "f.s", "-out", "p.kes", "-dirtmp", "."});
    EXPECT_EQ(s.codigo, 254) << nombre << s.error;
    // Looks for fixed parts of the messages only, not for line numbers or the text echoed from the
    // damaged lines.
    EXPECT_NE(s.error.find(", Error: syntax error\n-----> "), std::string::npos) << nombre << s.error;
    EXPECT_NE(s.error.find("Se han producido errores de compilacion\n"), std::string::npos) << nombre;
    EXPECT_FALSE(c.Existe("p.kes")) << nombre;
  }
}
