/*
 * Runs the assembler's parser inside the test process on short sources, and checks command lines
 * without assembling anything. In the assembly tests, Ejecucion writes the source texts into its
 * own folder, calls EjecutaParser and keeps the outcome: the result flag, the incidence list in
 * visor, the message boxes in avisos and the directory that was used. The tests compare those
 * records and the files left in the folder, so Monta has to run before the checks. The last test
 * feeds argument lists to LineaOrdenesMontador and compares the fields it fills in.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Avisos.h"
#include "FichDLX.h"
#include "FuentesPrueba.h"
#include "LineaOrdenesMontador.h"
#include "MemBlock.h"
#include "ParserDLX.h"
#include "TablaSimbolos.h"

using C = TLineaIncidencia::Color;

namespace {

// Frame of the incidence list. The lists are compared as whole strings, so the length of 48
// matters.
const std::string kGuiones(48, '-');

// One assembly with its inputs and results. A test builds its own, so it starts with no sources
// and with a result of false.
struct Ejecucion {
  CarpetaPrueba carpeta;
  VisorPrueba visor;
  GuionAvisos avisos;
  std::vector<std::string> fuentes;
  std::string salida;
  std::string dirUsado;
  bool bien = false;

  // Writes the texts as f0.s, f1.s and so on, in the order in which they are assembled. The paths
  // are appended to fuentes, so a path that a test put there beforehand is assembled first. An
  // empty dir stands for the test folder itself.
  void Monta(const std::vector<std::string>& textos, std::string dir = {}) {
    for (size_t i = 0; i < textos.size(); ++i)
      fuentes.push_back(carpeta.Escribe("f" + std::to_string(i) + ".s", textos[i]));
    salida = carpeta.Dir() + "p.kes";
    // The two sizes equal the defaults that LineaOrdenes.Opciones expects for memory and stack.
    bien = EjecutaParser(visor, dir.empty() ? carpeta.Dir() : dir, fuentes, salida, 65536, 32768, &dirUsado);
  }
};

}  // namespace

TEST(Montaje, ProgramaCorrectoSinAvisos) {
  Ejecucion e;
  e.Monta({"\t.data\nx:\t.word 1\n\t.text\n_main:\tlw r1, x\n\ttrap 0\n"});
  EXPECT_TRUE(e.bien);
  // With nothing to report the list is not shown at all, not even as an empty frame.
  EXPECT_EQ(e.visor.FVeces, 0);
  EXPECT_TRUE(e.avisos->FCajas.empty());
  EXPECT_TRUE(e.carpeta.Existe("p.kes"));
  EXPECT_TRUE(e.carpeta.Existe("simbolos.txt"));
  EXPECT_TRUE(e.carpeta.Existe("memoria.txt"));
  EXPECT_EQ(e.dirUsado, e.carpeta.Dir());
  // No file of the unique-name probe is left behind.
  for (const auto& f : std::filesystem::directory_iterator(e.carpeta.FRuta))
    EXPECT_NE(f.path().filename().string().rfind("dlx", 0), 0u) << f.path();
}

TEST(Montaje, ErrorEnElPrimerFuenteNoLeeElSegundo) {
  Ejecucion e;
  // The second source would end the assembly if it were read.
  e.Monta({"\t.text\n\tadd r1, r2\n", ".nada\n"});
  EXPECT_FALSE(e.bien);
  // The absence of a box shows that the second source was not read: an unknown directive is a
  // fatal error, and FalloGraveSeMuestraEnUnaCaja shows that those raise one.
  EXPECT_TRUE(e.avisos->FCajas.empty());
  EXPECT_EQ(e.visor.FVeces, 1);
  // The arrow ends in one blank and the echoed line begins with another, to which its leading tab
  // was reduced. That is why two blanks stand before add.
  EXPECT_EQ(e.visor.FLineas, (std::vector<TLineaIncidencia>{
                                 {"Listado de incidencias de  " + e.fuentes[0], C::Negro},
                                 {" ", C::Negro},
                                 {"f0.s:2, Error: syntax error", C::Rojo},
                                 {"----->  add r1, r2", C::Negro},
                                 {"Se han producido errores de compilacion", C::Negro},
                                 {kGuiones, C::Negro},
                                 {"avisos : 0     errores :1", C::Negro},
                                 {kGuiones, C::Negro},
                             }));
  EXPECT_FALSE(e.carpeta.Existe("p.kes"));
  EXPECT_FALSE(e.carpeta.Existe("simbolos.txt"));
}

TEST(Montaje, SinMainNiTrapCeroMontaConDosAvisos) {
  Ejecucion e;
  e.Monta({"\t.text\n\tadd r1, r2, r3\n\tsub r1, r2, r3\n"});
  // Warnings alone do not make the assembly fail: the list is shown and the program file is still
  // written.
  ASSERT_TRUE(e.bien);
  EXPECT_EQ(e.visor.FVeces, 1);
  // Both warnings concern the source as a whole, so they carry the number of its last line, 3, and
  // an empty echo.
  EXPECT_EQ(e.visor.FLineas, (std::vector<TLineaIncidencia>{
                                 {"Listado de incidencias de  " + e.fuentes[0], C::Negro},
                                 {" ", C::Negro},
                                 {"f0.s:3, Aviso: No se ha definido el inicio de programa (_main).", C::Azul},
                                 {"-----> ", C::Negro},
                                 {"f0.s:3, Aviso: No se ha definido el fin de programa (trap 0).", C::Azul},
                                 {"-----> ", C::Negro},
                                 {kGuiones, C::Negro},
                                 {"avisos : 2     errores :0", C::Negro},
                                 {kGuiones, C::Negro},
                             }));
  uint8_t version, subdlx, pila;
  uint32_t entrada;
  std::vector<std::string> fuentes;
  // Reads back just the header fields; the variables above are filled in by this call.
  TFichDLX().LeeCabecera(e.salida, version, entrada, subdlx, pila, fuentes);
  EXPECT_EQ(entrada, 0x60u);  // the first address of the code zone
  EXPECT_EQ(subdlx, 1);
  EXPECT_EQ(pila, 0);
  EXPECT_EQ(fuentes, e.fuentes);
}

TEST(Montaje, SinDatosNoHayEdataYLaPilaDadaSeMarca) {
  Ejecucion e;
  // The half word lies in the stack section, so the data section stays empty and no _edata is
  // expected. The address after .stack is what sets pila to 1; without one it is 0, as in the test
  // above.
  e.Monta({"\t.stack 0x1000\n\t.half 1\n\t.text\n_main:\ttrap 5\n\ttrap 0\n"});
  ASSERT_TRUE(e.bien);
  uint32_t entrada;
  uint8_t subdlx, pila;
  std::vector<std::string> fuentes;
  TTablaSimbolos simbolos;
  TMemBlock imagen;
  TFichDLX().Lee(e.salida, entrada, subdlx, pila, fuentes, simbolos, imagen);
  EXPECT_EQ(subdlx, 0);  // trap 5 is not in the subset
  EXPECT_EQ(pila, 1);
  bool edata = false, etext = false;
  // The flags gather over the whole table, since the order of the symbols is not part of what is
  // tested.
  for (const auto& s : simbolos.FSimbolos) {
    edata |= s->FNombre == "_edata";
    etext |= s->FNombre == "_etext";
  }
  EXPECT_FALSE(edata);
  EXPECT_TRUE(etext);
}

TEST(Montaje, FalloGraveSeMuestraEnUnaCaja) {
  Ejecucion e;
  e.Monta({"\t.text\n_main:\tnop\n  .nada 3\n"});
  EXPECT_FALSE(e.bien);
  // The box quotes the line as far as it had been scanned: the 3 after .nada was not read, because
  // the directive itself stopped the scan.
  EXPECT_EQ(e.avisos->Textos(),
            std::vector<std::string>{"Se ha producido un error critico en EjecutaParser: Error interno en el Parser!\n"
                                     "Linea: .nada"});
  // The list gathered so far says why.
  EXPECT_EQ(e.visor.FVeces, 1);
  EXPECT_EQ(e.visor.Textos(),
            (std::vector<std::string>{"Listado de incidencias de  " + e.fuentes[0], " ",
                                      "f0.s:3, Error: Directiva \".NADA\" desconocida", "----->  .nada", kGuiones,
                                      "avisos : 0     errores :1", kGuiones}));
  EXPECT_FALSE(e.carpeta.Existe("p.kes"));
}

TEST(Montaje, FuenteInexistente) {
  Ejecucion e;
  std::string falta = e.carpeta.Dir() + "no.s";
  // The missing path goes in by hand and Monta gets no texts, so that nothing creates the file.
  e.fuentes.push_back(falta);
  e.Monta({});
  EXPECT_FALSE(e.bien);
  EXPECT_EQ(e.avisos->Textos(),
            (std::vector<std::string>{"Fichero " + falta + " inexistente", "No puedo abrir " + falta}));
  ASSERT_EQ(e.visor.FVeces, 1);
  // Without errors or warnings counted the list shows only its frame.
  EXPECT_EQ(e.visor.Textos(), (std::vector<std::string>{"Listado de incidencias de  " + falta, " ", kGuiones,
                                                        "avisos : 0     errores :0", kGuiones}));
}

TEST(Montaje, SimbolosNoDefinidos) {
  Ejecucion e;
  e.Monta({"\t.text\n_main:\tj fuera\n\ttrap 0\n"});
  EXPECT_FALSE(e.bien);
  std::vector<std::string> t = e.visor.Textos();
  // Guards the iterators below, which reach up to the fifth entry.
  ASSERT_GE(t.size(), 5u);
  // Skips the heading and the blank line. An undefined symbol is reported without file or line
  // number.
  EXPECT_EQ(std::vector<std::string>(t.begin() + 2, t.begin() + 5),
            (std::vector<std::string>{"Error: Simbolo fuera no definido", "Hay simbolos no definidos",
                                      "Se han producido errores de compilacion"}));
  EXPECT_EQ(e.visor.FLineas[2].FColor, C::Rojo);
}

TEST(Montaje, DirectorioTemporalInexistenteUsaElActual) {
  Ejecucion e;
  // The working directory belongs to the whole process, so it is moved into the test folder, where
  // the fallback will write, and put back before the checks.
  auto antes = std::filesystem::current_path();
  std::filesystem::current_path(e.carpeta.FRuta);
  e.Monta({"\t.text\n_main:\ttrap 0\n"}, e.carpeta.Dir() + "no/existe/");
  std::filesystem::current_path(antes);
  EXPECT_TRUE(e.bien);
  // Compared with the plain path, not with Dir(), to which file names can be appended directly.
  EXPECT_EQ(e.dirUsado, e.carpeta.FRuta.string());
  EXPECT_TRUE(e.carpeta.Existe("simbolos.txt"));
  EXPECT_TRUE(e.carpeta.Existe("memoria.txt"));
}

TEST(LineaOrdenes, Opciones) {
  struct Caso {
    std::vector<std::string> argumentos;
    bool valida;
    std::vector<std::string> fuentes;
    // Rows that leave out the trailing fields get these values, which are thus the defaults
    // expected from the parser.
    std::string salida = "out.kes";
    std::string dir = "./tmp";
    int32_t memoria = 65536, pila = 32768;
  };
  // Option names match in either case, and -in followed at once by another option is valid with no
  // sources. Rejected are an unknown option, an option without its value, a number with a suffix,
  // a number beyond 32 bits, and a file name that no -in precedes.
  const Caso casos[] = {
      {{"-in", "a.s", "b.s"}, true, {"a.s", "b.s"}},
      {{"-out", "x.kes", "-in", "a.s"}, true, {"a.s"}, "x.kes"},
      {{"-IN", "a.s", "-Out", "y.kes"}, true, {"a.s"}, "y.kes"},
      {{"-in", "-out", "p.kes"}, true, {}, "p.kes"},
      {{"-in", "a.s", "-dirtmp", "/t/", "-mem", "1024", "-stacksize", "512"},
       true,
       {"a.s"},
       "out.kes",
       "/t/",
       1024,
       512},
      {{"-in", "a.s", "-raro"}, false, {}},
      {{"-out"}, false, {}},
      {{"-in", "a.s", "-mem"}, false, {}},
      {{"-mem", "64k"}, false, {}},
      {{"-stacksize", "99999999999"}, false, {}},
      {{"a.s"}, false, {}},
  };
  for (const auto& c : casos) {
    LineaOrdenesMontador l;
    std::string texto;
    for (const auto& a : c.argumentos) texto += a + " ";
    ASSERT_EQ(l.Analiza(c.argumentos), c.valida) << texto;
    // For a rejected line just the refusal counts; the fields are not looked at.
    if (!c.valida) continue;
    EXPECT_EQ(l.FFuentes, c.fuentes) << texto;
    EXPECT_EQ(l.FSalida, c.salida) << texto;
    EXPECT_EQ(l.FDirTemporal, c.dir) << texto;
    EXPECT_EQ(l.FTamMemoria, c.memoria) << texto;
    EXPECT_EQ(l.FTamPila, c.pila) << texto;
  }
}
