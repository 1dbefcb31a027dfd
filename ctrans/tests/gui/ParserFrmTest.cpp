// Pasrin's window offscreen, with scripted dialogs: first with a recording
// stand-in library, then with the real one and the stand-in compilers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <filesystem>
#include <sstream>

#include "AcercaDeDlg.h"
#include "AplicacionQt.h"
#include "Avisos.h"
#include "Ayuda.h"
#include "CarpetaPrueba.h"
#include "Entorno.h"
#include "ErroresGccDlg.h"
#include "ParserFrm.h"
#include "Procesos.h"
#include "Selectores.h"
#include "TeclaAyuda.h"

namespace fs = std::filesystem;

namespace {

// One text for either program, missing or not executable.
const std::string kFaltanBinarios =
    "Falta alguno de los ficheros binarios necesarios para la compilacion\n"
    " Compruebe que cc1w32 y cppw32 se encuentran en el directorio de ejecutables auxiliares.";

// getline drops the line ends, and the final newline gives no extra empty line, so positions
// counted from the end of the result are reliable.
std::vector<std::string> Lineas(const std::string& texto) {
  std::vector<std::string> r;
  std::istringstream in(texto);
  for (std::string l; std::getline(in, l);) r.push_back(l);
  return r;
}

class Pasrin : public ::testing::Test {
protected:
  void SetUp() override {
    // Both variables, and the settings file below, must be ready before the window is made, since
    // it has its directories from them as soon as it exists.
    setenv("KESU_CONFIG_DIR", carpeta.Dir().c_str(), 1);
    setenv("TMPDIR", temporal.c_str(), 1);
    fs::create_directories(temporal);
    fs::create_directories(carpeta.Dir() + "src");
    PonCompiladores();
    // An existing settings file: no question at the start or the end.
    carpeta.Escribe("KESU.ini", "[Directorio]\ndirectorio_ejecutables_auxiliares=" + bin +
                                    "\ndirectorio_ayuda=" + carpeta.Dir() + "ayuda\n");
    frm = std::make_unique<TParserFrm>();
    frm->FCarpetaPrograma = KESU_GRABADOR_DIR;
    // Stands in for showing the error window, which would wait for a user. The dialog is only lent
    // for the call, so its title and a copy of its text are kept for the checks.
    frm->FMuestraErrores = [this](TErroresGccDlg& d) {
      titulo = d.windowTitle().toStdString();
      lista = d.m_ListaErrores->document()->clone();
      // The run's folder is there while the window is open.
      carpetaAbierta = Llamada().size() > 5 && fs::is_directory(Llamada()[Llamada().size() - 2]);
    };
  }
  void TearDown() override {
    // The window goes first, while the settings variable still leads to the scratch folder.
    frm.reset();
    // clone() was given no parent, so the copy belongs to the fixture.
    delete lista;
    unsetenv("KESU_CONFIG_DIR");
    unsetenv("TMPDIR");
  }
  void PonCompiladores() {
    fs::create_directories(bin);
    for (const char* p : {"cppw32", "cc1w32"})
      fs::copy_file(std::string(KESU_TEST_DATA) + "/" + p, bin + p, fs::copy_options::overwrite_existing);
  }
  std::string Fuente(const std::string& nombre, const std::string& texto) {
    return carpeta.Escribe("src/" + nombre, texto);
  }
  void Nuevo(const std::vector<std::string>& fuentes) {
    // The list is what the next file dialog will return; the menu entry is then triggered as a
    // user would do it.
    selectores->FListas.push_back(fuentes);
    frm->m_itNuevo->trigger();
  }
  std::vector<std::string> Titulos(QTabWidget* p) const {
    std::vector<std::string> r;
    for (int i = 0; i < p->count(); ++i) r.push_back(p->tabText(i).toStdString());
    return r;
  }
  std::string Pagina(QTabWidget* p, int i) const {
    return qobject_cast<QPlainTextEdit*>(p->widget(i))->toPlainText().toStdString();
  }
  // What the recording library was given: directory, argc, argv..., current directory, its mode.
  std::vector<std::string> Llamada() const { return Lineas(LeeFichero(carpeta.Dir() + "src/llamada.txt")); }
  // One pair for each line, with the colour of its first stretch of text. An empty document still
  // has one block but no text in it, so it is answered before the loop, as is a window never
  // shown.
  std::vector<std::pair<std::string, QColor>> ListaMostrada() const {
    std::vector<std::pair<std::string, QColor>> r;
    if (!lista || lista->isEmpty()) return r;
    for (QTextBlock b = lista->begin(); b.isValid(); b = b.next())
      r.emplace_back(b.text().toStdString(), b.begin().fragment().charFormat().foreground().color());
    return r;
  }

  // Runs Aplicacion() for its effect and keeps true. It comes first because Qt needs its
  // application object before any widget is made.
  bool aplicacion = (Aplicacion(), true);
  CarpetaPrueba carpeta{"kesu_pasrin"};
  const std::string bin = carpeta.Dir() + "bin/";
  const std::string temporal = carpeta.Dir() + "tmp/";
  GuionAvisos avisos;
  GuionSelectores selectores;
  std::unique_ptr<TParserFrm> frm;
  std::string titulo;
  QTextDocument* lista = nullptr;
  bool carpetaAbierta = false;
};

}  // namespace

TEST_F(Pasrin, AfterStartOnlyTranslateIsDisabledAndBothSidesAreEmpty) {
  EXPECT_EQ(frm->windowTitle().toStdString(), "Pasrin a DLX");
  EXPECT_EQ(frm->FDirEjecutables, bin);
  // The settings file gives this directory without its final slash; it is added on reading.
  EXPECT_EQ(Entorno.FDirAyuda, carpeta.Dir() + "ayuda/");
  // An empty side is not without tabs: it has one placeholder page, which other tests recognise by
  // its title "vacio".
  for (QTabWidget* p : {frm->m_pgEntrada, frm->m_pgSalida}) {
    EXPECT_EQ(Titulos(p), std::vector<std::string>{"vacio"});
    EXPECT_EQ(Pagina(p, 0), "No hay ficheros cargados");
  }
  EXPECT_TRUE(frm->m_itNuevo->isEnabled());
  EXPECT_FALSE(frm->m_itTraducir->isEnabled());
  EXPECT_TRUE(frm->m_itSalir->isEnabled());
  EXPECT_TRUE(frm->m_itAcercaDe->isEnabled());
  std::vector<std::string> menus;
  for (QAction* m : frm->menuBar()->actions()) {
    menus.push_back(m->text().toStdString());
    for (QAction* a : m->menu()->actions())
      if (!a->isSeparator()) menus.push_back(a->text().toStdString());
  }
  EXPECT_EQ(menus, (std::vector<std::string>{"&Archivo", "&Nuevo", "&Traducir", "&Salir", "&Ayuda", "Acerca de..."}));
  EXPECT_TRUE(avisos->Textos().empty());
}

TEST_F(Pasrin, NewShowsTheSourcesAndTranslateShowsTheirAssembly) {
  // Cancelled: nothing changes.
  frm->m_itNuevo->trigger();
  EXPECT_FALSE(frm->m_itTraducir->isEnabled());

  std::string a = Fuente("a.c", "int a;\n");
  // The literal is split because "d" is a hexadecimal digit: joined, \xf3d would be read as one
  // escape. The byte is Latin-1 and must be shown as the letter ó, c3 b3 in UTF-8.
  std::string b = Fuente("b.c",
                         "int b; /* c\xf3"
                         "digo */\n");
  std::string ilegible = carpeta.Dir() + "src";  // a directory: an empty page
  Nuevo({a, b, ilegible});
  EXPECT_EQ(Titulos(frm->m_pgEntrada), (std::vector<std::string>{"a.c", "b.c", "src"}));
  EXPECT_EQ(Pagina(frm->m_pgEntrada, 0), "int a;\n");
  EXPECT_EQ(Pagina(frm->m_pgEntrada, 1),
            "int b; /* c\xc3\xb3"
            "digo */\n");
  EXPECT_EQ(Pagina(frm->m_pgEntrada, 2), "");
  // Choosing sources fills only the left side; the right one waits for a translation.
  EXPECT_EQ(Titulos(frm->m_pgSalida), std::vector<std::string>{"vacio"});
  EXPECT_TRUE(frm->m_itTraducir->isEnabled());

  // The Part's case: two sources, argc 4.
  frm->FFuentes = {a, b};
  // FFuentes was cut to two behind the window's back, so the directory is not sent to the library
  // while its tab stays on the left, as checked further down.
  frm->m_itTraducir->trigger();
  std::vector<std::string> l = Llamada();
  // Directory, argc, four arguments, current directory and mode: 2 + 4 + 2 lines.
  ASSERT_EQ(l.size(), 8u);
  EXPECT_EQ(l[0], bin);
  EXPECT_EQ(l[1], "4");
  EXPECT_EQ(std::vector<std::string>(l.begin() + 2, l.begin() + 6),
            (std::vector<std::string>{"gcc", a, b, "-Ystacksize-32"}));
  // A private current directory of mode 0700 under the temporary one, gone after a success.
  EXPECT_TRUE(l[6].starts_with(temporal + "pasrin_")) << l[6];
  EXPECT_EQ(l[7], "700");
  EXPECT_FALSE(fs::exists(l[6]));
  EXPECT_NE(fs::current_path().string(), l[6]);
  EXPECT_EQ(Titulos(frm->m_pgSalida), (std::vector<std::string>{"a.s", "b.s"}));
  EXPECT_EQ(Pagina(frm->m_pgSalida, 1), "; ensamblador de " + b + "\n");
  EXPECT_EQ(Titulos(frm->m_pgEntrada), (std::vector<std::string>{"a.c", "b.c", "src"}));
  EXPECT_TRUE(avisos->Textos().empty());
  EXPECT_EQ(titulo, "");

  // A ".s" that cannot be read shows an empty page.
  fs::remove(carpeta.Dir() + "src/b.s");
  // A directory named b.s can be neither written by the library nor read by the window. The
  // recording library still returns 0, so the run counts as good and only the page is empty.
  fs::create_directory(carpeta.Dir() + "src/b.s");
  frm->Traducir();
  EXPECT_EQ(Pagina(frm->m_pgSalida, 1), "");
}

TEST_F(Pasrin, AFailureShowsTheColouredMessagesAndThenRemovesTheRunsFolder) {
  Nuevo({Fuente("a.c", "FALLA\n")});
  // An assembly from an earlier run: after the failure it must neither be shown on the right nor
  // be touched.
  carpeta.Escribe("src/a.s", "antiguo\n");
  frm->Traducir();
  EXPECT_EQ(titulo, "Errores de compilacion C");
  EXPECT_TRUE(carpetaAbierta);
  // The folder has to outlive the error window, as the check above shows, and go once that is
  // closed.
  EXPECT_FALSE(fs::exists(Llamada()[Llamada().size() - 2]));
  // Warnings in blue, errors in red and the rest in black, in the order of the file.
  const std::vector<std::pair<std::string, QColor>> esperadas = {
      {"a.c:3: Warning: la variable 'x' no se usa", QColor(0, 0, 0xFF)},
      {"a.c:5: Error: falta ';'", QColor(0xFF, 0, 0)},
      {"compilaci\xc3\xb3n terminada", QColor(0, 0, 0)},  // Latin-1 bytes shown as such
  };
  EXPECT_EQ(ListaMostrada(), esperadas);
  EXPECT_EQ(Titulos(frm->m_pgSalida), std::vector<std::string>{"vacio"});
  EXPECT_EQ(carpeta.Lee("src/a.s"), "antiguo\n");

  // Without a message file: an empty window, and the folder goes all the same.
  Nuevo({Fuente("b.c", "SIN_MENSAJES\n")});
  // Cleared so that the same title below proves a second window and not the first one.
  titulo.clear();
  frm->Traducir();
  EXPECT_EQ(titulo, "Errores de compilacion C");
  EXPECT_TRUE(ListaMostrada().empty());
  EXPECT_FALSE(fs::exists(Llamada()[Llamada().size() - 2]));
  EXPECT_TRUE(fs::is_empty(temporal));
}

TEST_F(Pasrin, MissingCompilersOrLibraryAreToldAndNothingRuns) {
  std::string a = Fuente("a.c", "int a;\n");
  Nuevo({a});
  const std::string falta = bin + "cc1w32";
  // Renamed instead of deleted, so that it can be put back before the second case.
  fs::rename(falta, bin + "otro");
  frm->Traducir();
  fs::rename(bin + "otro", falta);
  // The file stays and only loses its execute permission: being there is not enough to pass the
  // check.
  fs::permissions(bin + "cppw32", fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                  fs::perm_options::remove);
  frm->Traducir();
  fs::permissions(bin + "cppw32", fs::perms::owner_exec, fs::perm_options::add);
  EXPECT_EQ(avisos->Textos(), (std::vector<std::string>{kFaltanBinarios, kFaltanBinarios}));
  // The recording library would have left this file beside a.c, so its absence shows that it was
  // never called.
  EXPECT_FALSE(carpeta.Existe("src/llamada.txt"));

  avisos->FCajas.clear();
  // Both compilers are usable again, so the library is the one thing missing and the box must name
  // it and the folder searched.
  frm->FCarpetaPrograma = carpeta.Dir() + "sin_biblioteca";
  frm->Traducir();
  EXPECT_EQ(avisos->Textos(),
            std::vector<std::string>{"Falta alguno de los ficheros binarios necesarios para la compilacion\n"
                                     " Compruebe que libranvotek.so se encuentra en el directorio " +
                                     carpeta.Dir() + "sin_biblioteca."});
  EXPECT_FALSE(carpeta.Existe("src/llamada.txt"));
  EXPECT_TRUE(fs::is_empty(temporal));

  // With no sources chosen nothing happens, and nothing is said.
  avisos->FCajas.clear();
  frm->FCarpetaPrograma = KESU_GRABADOR_DIR;
  // Everything else is in place again, so the empty list alone accounts for the silence.
  frm->FFuentes.clear();
  frm->Traducir();
  EXPECT_TRUE(avisos->Textos().empty());
  EXPECT_FALSE(carpeta.Existe("src/llamada.txt"));
}

TEST_F(Pasrin, ThePanelsStayHalfTheWidthAfterAResize) {
  frm->show();
  // The odd width shows where the spare pixel goes: 901 gives 450 on the left and 451 on the
  // right.
  for (QSize s : {QSize(760, 480), QSize(901, 500), QSize(400, 300)}) {
    frm->resize(s);
    QApplication::processEvents();
    // Read back instead of taken from s, since the window need not get exactly the size asked for.
    const int w = frm->width();
    EXPECT_EQ(frm->m_PanelFuente->width(), w / 2) << w;
    EXPECT_EQ(frm->m_PanelSalida->width(), w - w / 2) << w;
    EXPECT_EQ(frm->m_PanelSalida->x(), w / 2) << w;
    EXPECT_EQ(frm->m_pgEntrada->width(), w / 2) << w;
  }
}

TEST_F(Pasrin, HelpAndTheAboutBox) {
  // Records the help file and number asked for in place of opening a help window.
  GuionAyuda ayuda;
  InstalaTeclaAyuda();
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  // Sent to the page inside the tabs, where the focus would be, and not to the window: the key
  // must find the window's help from there.
  QCoreApplication::sendEvent(frm->m_pgEntrada->widget(0), &f1);
  // Nothing exists at this path, so the dialog must open with an empty list. F1 in it leads to the
  // same help entry as in the main window.
  TErroresGccDlg errores(frm.get(), carpeta.Dir() + "no_hay");
  QCoreApplication::sendEvent(&errores, &f1);
  EXPECT_EQ(ayuda->FAbiertas, (std::vector<std::pair<std::string, int>>{{carpeta.Dir() + "ayuda/ONLINE.HLP", 28},
                                                                        {carpeta.Dir() + "ayuda/ONLINE.HLP", 28}}));
  EXPECT_TRUE(errores.m_ListaErrores->document()->isEmpty());
  EXPECT_TRUE(errores.m_ListaErrores->isReadOnly());
  EXPECT_EQ(errores.m_ListaErrores->lineWrapMode(), QTextEdit::NoWrap);

  TAcercaDeDlg acerca(frm.get(), "Pasrin a DLX", "x");
  EXPECT_EQ(acerca.windowTitle().toStdString(), "Acerca de...");
  EXPECT_EQ(acerca.findChild<QLabel*>("m_lbProducto")->text().toStdString(), "Pasrin a DLX");
}

// The real library beside the built pasrin, with the stand-in compilers.
TEST_F(Pasrin, EndToEndTheAssemblyOfEachSourceIsShownAndAssembles) {
  frm->FCarpetaPrograma = KESU_DLXBIN_DIR;
  std::string a = Fuente("a.c", "int main() { return 5; } /* VALOR=5 */\n");
  std::string b = Fuente("b.c", "/* VALOR=9 */\n");
  Nuevo({a, b});
  frm->Traducir();
  EXPECT_TRUE(avisos->Textos().empty());
  EXPECT_EQ(titulo, "");
  EXPECT_EQ(Titulos(frm->m_pgSalida), (std::vector<std::string>{"a.s", "b.s"}));
  // The 5 comes from the marker in a.c, having passed through the preprocessor, the compiler and
  // the final rename; the 32 is the stack size in the window's option.
  EXPECT_EQ(Pagina(frm->m_pgSalida, 0),
            "; Traducido por el cc1w32 de prueba (pila de 32 KB).\n"
            "        .data\n"
            "valor:  .word   5\n"
            "        .text\n"
            "_main:  lw      r1, valor\n"
            "        trap    0\n");
  EXPECT_NE(Pagina(frm->m_pgSalida, 1).find("valor:  .word   9\n"), std::string::npos);
  // Two folders were made here, the window's for the call and the library's for its intermediates,
  // and both must be gone.
  EXPECT_TRUE(fs::is_empty(temporal));
#ifdef KESU_MONTADOR
  // Done only where the build names an assembler: exit code 0 and an output file show that the
  // text is real assembly and not just the expected characters.
  EXPECT_EQ(Procesos::EjecutaYEspera(KESU_MONTADOR, {"-in", carpeta.Dir() + "src/a.s", "-out", carpeta.Dir() + "a.kes",
                                                     "-dirtmp", temporal}),
            0);
  EXPECT_TRUE(carpeta.Existe("a.kes"));
#endif
}

TEST_F(Pasrin, EndToEndTheCompilersMessagesAndNoAssembly) {
  frm->FCarpetaPrograma = KESU_DLXBIN_DIR;
  // The preprocessor passes this marker on in silence and the compiler fails on it, so the
  // messages are the compiler's two lines alone.
  Nuevo({Fuente("a.c", "CC1_FALLA\n")});
  frm->Traducir();
  EXPECT_EQ(titulo, "Errores de compilacion C");
  const std::vector<std::pair<std::string, QColor>> esperadas = {
      {"prueba.c:3: Warning: la variable 'x' no se usa", QColor(0, 0, 0xFF)},
      {"prueba.c:5: Error: falta ';' antes de '}'", QColor(0xFF, 0, 0)},
  };
  EXPECT_EQ(ListaMostrada(), esperadas);
  // The library puts a ".s" in place only after both programs succeed.
  EXPECT_FALSE(carpeta.Existe("src/a.s"));
  EXPECT_EQ(Titulos(frm->m_pgSalida), std::vector<std::string>{"vacio"});
  EXPECT_TRUE(fs::is_empty(temporal));
}

TEST_F(Pasrin, EndToEndAMissingCompilerAndAPasrinWithoutItsLibrary) {
  Nuevo({Fuente("a.c", "int a;\n")});
  frm->FCarpetaPrograma = KESU_DLXBIN_DIR;
  // The real library would report this as a message line in the error window, but the window looks
  // for the compilers first and shows its box instead.
  fs::remove(bin + "cppw32");
  frm->Traducir();
  EXPECT_EQ(avisos->Textos(), std::vector<std::string>{kFaltanBinarios});

  // Puts cppw32 back, so that the second half can only stop at the library.
  PonCompiladores();
  const std::string solo = carpeta.Dir() + "solo";
  fs::create_directories(solo);
  fs::copy_file(KESU_PASRIN, solo + "/pasrin");
  avisos->FCajas.clear();
  // The copied program is not run: the window under test is told that this is its folder, where
  // pasrin stands without libranvotek.so.
  frm->FCarpetaPrograma = solo;
  frm->Traducir();
  EXPECT_EQ(avisos->Textos(),
            std::vector<std::string>{"Falta alguno de los ficheros binarios necesarios para la compilacion\n"
                                     " Compruebe que libranvotek.so se encuentra en el directorio " +
                                     solo + "."});
  EXPECT_FALSE(carpeta.Existe("src/a.s"));
}
