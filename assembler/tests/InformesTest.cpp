/*
 * Compares the memory and symbol reports with exact texts, checks that they reach the disk, and
 * covers how a source file is opened, read and closed. The reports come from programs that
 * Montador assembles from function sources. The source file test uses Lector instead, which runs
 * the real scanner without a grammar and calls a replaceable action at each line end, so the test
 * can warn or throw at a known line. Directorio supplies a folder that is removed after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Avisos.h"
#include "Montador.h"
#include "TablaSimbolosMontador.h"

using V = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

std::string Lee(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

Montador Pequeno() {
  // Assembles to code [0x60, 0x64) and data [0x68, 0x78); the expected report texts depend on
  // these addresses.
  return Montador({[](TParser& p) {
    p.SeccionTexto(0, false);
    ConEtiqueta(p, "_main", [&] { p.InstruccionTrap(I("trap"), 0); });
    p.SeccionDatos(0, false);
    ConEtiqueta(p, "d", [&] {
      Datos(p, &TParser::DirectivaByte, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    });
  }});
}

class Directorio : public testing::Test {
protected:
  void SetUp() override {
    FDir = fs::temp_directory_path() / ("kesu_montador_" + std::to_string(::getpid()));
    fs::create_directories(FDir);
  }
  void TearDown() override { fs::remove_all(FDir); }
  fs::path FDir;
};

// Reads every token of the source; an action per line end.
class Lector : public TParser {
public:
  std::function<void(TParser&)> FAlFinDeLinea;
  int yyparse() override {
    // The action runs before the next token is read, so a diagnostic raised in it belongs to the
    // line that has just ended.
    for (int t; (t = yylex()) != FIN_ENTRADA;)
      if (t == FIN_LINEA && FAlFinDeLinea) FAlFinDeLinea(*this);
    return 0;
  }
};

}  // namespace

TEST(Informes, MemoryReport) {
  Montador m = Pequeno();
  ASSERT_TRUE(m.Monta());
  const std::string guiones(49, '-');
  // Data is listed 16 bytes a line. The 16 bytes here fill one line exactly, and the report still
  // opens the next with its address, 00000078.
  EXPECT_EQ(m.FImagen.TextoInforme(),
            "***************************\nInforme de zonas de memoria\n***************************\n\n" + guiones +
                "\nBloque num. 000 (Codigo): 0x00000060 .. 0x00000064\n" + guiones + "\n00000060:   44000000 \n\n" +
                guiones + "\nBloque num. 001 (Datos): 0x00000068 .. 0x00000078\n" + guiones +
                "\n00000068:   00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F \n00000078:   \n\n");
}

TEST(Informes, CodeListsSevenWordsALine) {
  Montador m({[](TParser& p) {
    p.SeccionTexto(0, false);
    for (int i = 0; i < 8; ++i) p.InstruccionNop();
  }});
  ASSERT_TRUE(m.Monta());
  std::string t = m.FImagen.TextoInforme();
  // Seven words take 28 bytes, so the eighth starts the second line at 0x60 + 0x1C = 0x7C.
  EXPECT_NE(t.find("\n00000060:   00000000 00000000 00000000 00000000 00000000 00000000 00000000 \n"
                   "0000007C:   00000000 \n\n"),
            std::string::npos)
      << t;
}

TEST(Informes, SymbolReport) {
  Montador m = Pequeno();
  ASSERT_TRUE(m.Monta());
  const std::string asteriscos = "      " + std::string(57, '*') + "\n";
  // Entries come in ascending order of the number before the colon, not by name or address. The
  // label d is keyed d_000 but keeps d as its output name, while the global _main has the same
  // text for both.
  EXPECT_EQ(TextoInformeSimbolos(m.FSimbolos),
            asteriscos +
                "      *         Tabla de Símbolos. Compilador DLX-KESU.       *\n"
                "      *         ---------------------------------------       *\n" +
                asteriscos +
                "\n\n"
                "#Elemento 1458:0\n Nombre    : d_000\n OutName   : d\n Direccion : 0x00000068   (104)\n"
                " Flags     : DATA LABEL DEF\n\n"
                "#Elemento 1559:0\n Nombre    : _main\n OutName   : _main\n Direccion : 0x00000060   (96)\n"
                " Flags     : TEXT GLOBAL LABEL DEF\n\n"
                "#Elemento 1806:0\n Nombre    : _etext\n OutName   : _etext\n Direccion : 0x00000064   (100)\n"
                " Flags     : TEXT GLOBAL CONST DEF\n\n"
                "#Elemento 3180:0\n Nombre    : _edata\n OutName   : _edata\n Direccion : 0x00000078   (120)\n"
                " Flags     : DATA GLOBAL CONST DEF\n\n"
                "#Elemento 3679:0\n Nombre    : memSize\n OutName   : memSize\n Direccion : 0x00010000   (65536)\n"
                " Flags     : GLOBAL CONST DEF\n\n");
}

TEST_F(Directorio, ReportsAreWrittenIntoTheDirectory) {
  Montador m = Pequeno();
  ASSERT_TRUE(m.Monta());
  // The directory is given with and without a final slash. Deleting simbolos.txt first means the
  // second round cannot pass on the file left by the first.
  for (std::string dir : {FDir.string(), FDir.string() + "/"}) {
    fs::remove(FDir / "simbolos.txt");
    m.EscribeInformes(dir);
    EXPECT_EQ(Lee(FDir / "simbolos.txt"), TextoInformeSimbolos(m.FSimbolos));
    EXPECT_EQ(Lee(FDir / "memoria.txt"), m.FImagen.TextoInforme());
  }
  EXPECT_THROW(m.EscribeInformes((FDir / "no" / "existe").string()), EInOutError);
  // A file that opens but takes no bytes: the buffered write fails too.
  if (fs::exists("/dev/full")) {
    EXPECT_THROW(InformeSimbolos(m.FSimbolos, "/dev/full"), EInOutError);
    EXPECT_THROW(m.FImagen.Informe("/dev/full"), EInOutError);
  }
}

TEST_F(Directorio, AnalizaFichero) {
  GuionAvisos avisos;
  Lector l;
  EXPECT_EQ(l.AnalizaFichero(4096, (FDir / "nada.s").string()), -1);
  EXPECT_EQ(avisos->Textos(), V{"Fichero " + (FDir / "nada.s").string() + " inexistente"});
  EXPECT_EQ(l.AnalizaFichero(4096, FDir.string()), -1);  // a directory is no source

  // Diagnostics name the file without its directory, the line and its echo;
  // source bytes that are not UTF-8 are shown as Latin-1.
  std::ofstream(FDir / "prog.s", std::ios::binary) << "add  r1 ; a\xF1o\r\n  lw r2\r\n";
  l.FAlFinDeLinea = [](TParser& p) { p.ReportaAviso("fin de linea"); };
  EXPECT_EQ(l.AnalizaFichero(4096, (FDir / "prog.s").string()), 0);
  EXPECT_EQ(l.FTamMemoria, 4096);
  EXPECT_EQ(l.FImagen.FTamMemoria, 4096);
  // The echo squeezes runs of blanks into one and drops the carriage return; byte F1 comes out as
  // C3 B1, its UTF-8 form.
  EXPECT_EQ(l.FMensajes, (V{"prog.s:1, Aviso: fin de linea", "-----> add r1 ; a\xC3\xB1o",
                            "prog.s:2, Aviso: fin de linea", "----->  lw r2"}));
  EXPECT_EQ(l.FAvisos, 2);

  // An overlap raised while parsing is reported and ends the source with 1.
  l.FMensajes.clear();
  l.FAlFinDeLinea = [](TParser&) { throw EMBSobreescritura("Sobreescritura de memoria en la direccion 0x00000100"); };
  EXPECT_EQ(l.AnalizaFichero(4096, (FDir / "prog.s").string()), 1);
  EXPECT_EQ(l.FMensajes,
            (V{"prog.s:1, Error: Se ha producido un solapamiento de memoria", "-----> add r1 ; a\xC3\xB1o"}));

  // Fatal errors leave it; the source is closed all the same.
  l.FAlFinDeLinea = [](TParser& p) { p.ErrorGrave("grave"); };
  EXPECT_THROW(l.AnalizaFichero(4096, (FDir / "prog.s").string()), EParserSyntax);
  EXPECT_EQ(l.LeeCaracter(), TParserLexer::FinFichero);
}
