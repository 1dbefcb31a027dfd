/*
 * Drives the main window, its menus and its dialogs without a user, and checks the texts,
 * settings, files and states that result. Fixture tests call Arranca, which builds the window with
 * hooks for the processor dialog and the simulator, while scripted boxes and file selectors supply
 * the answers and record what was asked. TSimuladorPrueba keeps a journal of the calls that reach
 * it, and its cycles can be scripted; a test that needs real execution puts the window's own
 * factory back before it loads. Entorno, the journal and the environment variables are shared by
 * the whole process, so they are reset between tests or between cases. The last tests handle the
 * recent-file list and two dialogs without a main window.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "Avisos.h"
#include "AvisosConAyuda.h"
#include "EOBR.h"
#include "ColoresDlg.h"
#include "ConfigSistemaDlg.h"
#include "DirectoriosSesionDlg.h"
#include <QGroupBox>
#include "Ayuda.h"
#include "ConstructorKES.h"
#include "Entorno.h"
#include "Excepciones.h"
#include "FichIni.h"
#include "Guardia.h"
#include "ListaMenuItems.h"
#include "MainWin.h"
#include "Memoria.h"
#include "SimuDLXint.h"
#include "SimuSubDLX.h"
#include "Montador.h"
#include "RetardoFrm.h"
#include "SelecProcDlg.h"
#include "SesionPrueba.h"
#include "TeclaAyuda.h"
#include "UtilidadesSistema.h"
#include "Selectores.h"
#include "Terminacion.h"

namespace fs = std::filesystem;

namespace {

// A simulator over the real base: it loads the program file into its memory,
// and its cycles follow a script.
struct TSimuladorPrueba : TSimulador {
  using TSimulador::TSimulador;
  // Static, because the window creates and destroys the simulators itself: the journal can be read
  // after one is gone, and a script can be set before the next exists.
  static inline std::vector<std::string> FRegistro;
  static inline std::function<void(TSimuladorPrueba&)> FAlCiclo;
  void ColorearCables() override { FRegistro.push_back("ColorearCables"); }
  void ActualizarVista() override { FRegistro.push_back("ActualizarVista"); }
  void CambiarColorVentana(TColor c) override { FRegistro.push_back("CambiarColorVentana " + std::to_string(c)); }
  void ToggleMemoriaLogica() override { FRegistro.push_back("ToggleMemoriaLogica"); }
  void Reiniciar() override {
    // Noted before the base class acts, so the journal shows the call even when the base throws.
    FRegistro.push_back("Reiniciar");
    TSimulador::Reiniciar();
  }
  void CargarPrograma(const std::string& f) override {
    FRegistro.push_back("CargarPrograma " + f);
    TSimulador::CargarPrograma(f);
  }
  void EjecutarCiclo() override {
    // The real cycle comes first, so a script sees Ciclos() with the current cycle counted: a test
    // for 1 is met in the first cycle. What the script throws leaves through the run command like
    // a fault of the simulator.
    TSimulador::EjecutarCiclo();
    if (FAlCiclo) FAlCiclo(*this);
  }
};

// Each test starts its window by calling Arranca, not in SetUp, so that it can first prepare a
// settings file or other scripts. FDir refers into FSesion and must stay declared after it.
class MainWinTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Static state outlives the test before; a script left there could also refer to that test's
    // local variables.
    TSimuladorPrueba::FRegistro.clear();
    TSimuladorPrueba::FAlCiclo = nullptr;
  }
  void TearDown() override {
    // The window goes first, while the scripts its hooks use are still alive. The variables belong
    // to the process and would otherwise steer the assembler in the next test.
    FVentana.reset();
    unsetenv("KESU_MONTADOR_SALIDA");
    unsetenv("KESU_MONTADOR_KES");
    unsetenv("KESU_MONTADOR_REGISTRO");
  }

  // The main window after its start, with a scripted simulator.
  TMainWin& Arranca() {
    FVentana = std::make_unique<TMainWin>(KESU_HOME_DIR);
    // Kept before it is replaced, so a test can hand the window its real simulators again.
    FCreaReal = FVentana->FCreaSimulador;
    // The processor choice in the last argument is ignored: whatever was chosen, the test gets the
    // scripted simulator. The counter lets a test prove that a load never got as far as creating
    // one.
    FVentana->FCreaSimulador = [this](IPropietarioSimulador& p, const std::vector<std::string>* fuentes,
                                      bool) -> std::unique_ptr<TSimulador> {
      ++FSimuladoresCreados;
      return std::make_unique<TSimuladorPrueba>(p, fuentes);
    };
    // FAceptaDialogo is read at each call, so a test can accept one load and cancel the next
    // without replacing the hook.
    FVentana->FMuestraSelecProc = [this](TSelecProcDlg& d) {
      FTituloDialogo = d.windowTitle().toStdString();
      return FAceptaDialogo;
    };
    // Comes after the hooks, so that whatever the start does already meets them.
    FVentana->FormCreate();
    FAvisos->FCajas.clear();  // the settings file made from defaults
    return *FVentana;
  }

  // Builds a small SubDLX program: addi r1, r0, 5; addi r2, r0, 7; add r3, r1, r2; trap 0. The
  // list of sources may be empty; its first name is the one the caption shows.
  std::string Programa(const std::string& nombre, std::vector<std::string> fuentes = {"prog.s"}) {
    ConstructorKES k;
    k.subdlx = 1;
    k.fuentes = std::move(fuentes);
    k.Codigo(0, {0x20010005, 0x20020007, 0x00221820, 0x44000000});
    return k.Guarda(FDir + nombre);
  }

  std::string Estado() const { return FVentana->TextoEstado().toStdString(); }
  std::string Caption() const { return FVentana->windowTitle().toStdString(); }

  TSesionPrueba FSesion;
  const std::string& FDir = FSesion.FDir;
  GuionAvisos FAvisos;
  GuionSelectores FSelectores;
  std::unique_ptr<TMainWin> FVentana;
  decltype(TMainWin::FCreaSimulador) FCreaReal;  // the window's own simulators
  int FSimuladoresCreados = 0;
  bool FAceptaDialogo = true;
  std::string FTituloDialogo;
};

TEST_F(MainWinTest, StartReadsTheSettingsMakesTheDirectoriesAndWaitsForAProgram) {
  auto& v = Arranca();
  EXPECT_EQ(Caption(), "KESU (Kesudora)");
  // The text ends in a space, which belongs to it; the comparisons are exact.
  EXPECT_EQ(Estado(), "Para ejecutar un programa despliegue el menu ARCHIVO ");
  EXPECT_FALSE(v.m_tbControl->isHidden());
  for (const char* d : {"tmp", "help", "microcodigo", "dlxbin", "datos"}) EXPECT_TRUE(fs::is_directory(FDir + d)) << d;
  EXPECT_EQ(Entorno.FDirDatos, FDir + "datos/");
  // All four configurations are written at every start.
  for (const char* base : {"FicCLCab", "FicCLMpr", "FicCCCab", "FicCCMpr"})
    for (const char* ext : {".rd", ".uc", ".ani"}) EXPECT_TRUE(fs::exists(FDir + "datos/" + base + ext)) << base << ext;
  // The exact size catches a configuration that is written but cut short.
  EXPECT_EQ(fs::file_size(FDir + "datos/FicCLMpr.rd"), 66504u);
  EXPECT_EQ(Entorno.FTamMemoria, 64);
  EXPECT_EQ(Entorno.FUCAbierta, 1);
  EXPECT_EQ(Entorno.FTemporizador != nullptr, true);
  EXPECT_TRUE(v.m_miCargaPrograma->isEnabled());
  // Without a program there is nothing to run: loading is enabled, cycle and re-run are not.
  EXPECT_FALSE(v.m_miCiclo->isEnabled());
  EXPECT_FALSE(v.m_miReEjecucion->isEnabled());
}

TEST_F(MainWinTest, ToolButtonsShareTheirMenuItemsAndHaveTheirPictures) {
  auto& v = Arranca();
  const char* botones[] = {
      "m_pbAbrir",          "m_pbAbrirKESU", "m_pbEjecutaCiclo", "m_pbInstruccion", "m_pbCOmpleta",
      "m_pbRetardada",      "m_pbParada",    "m_pbFin",          "m_pbReejecucion", "m_pbVentanaEjecucion",
      "m_pbVentanaRetardo", "m_pbMosaico",   "m_pbCascada",      "m_pbUC"};
  // Collects the actions of the menus so that each button's action can be looked for among them.
  // Sharing one action is what keeps a button enabled, checked and named like its menu item
  // without code of its own.
  std::vector<QAction*> menu;
  for (QAction* m : v.menuBar()->actions())
    for (QAction* a : m->menu()->actions()) menu.push_back(a);
  for (const char* b : botones) {
    auto* boton = v.m_tbControl->findChild<QToolButton*>(b);
    ASSERT_NE(boton, nullptr) << b;
    QAction* a = boton->defaultAction();
    EXPECT_NE(std::find(menu.begin(), menu.end(), a), menu.end()) << b << " has an action of its own";
    EXPECT_FALSE(a->icon().isNull()) << b;
    EXPECT_FALSE(a->toolTip().isEmpty()) << b;
  }
  EXPECT_EQ(v.m_tbControl->findChild<QToolButton*>("m_pbFin")->defaultAction(), v.m_miTerminar);
  EXPECT_EQ(v.m_miCiclo->shortcut(), QKeySequence(Qt::Key_F5));
  EXPECT_EQ(v.m_miReEjecucion->shortcut(), QKeySequence(Qt::Key_F11));
  EXPECT_TRUE(v.m_miUCAbierta->isCheckable());
  // The control unit starts open, so the shared checkable action shows the button pressed from the
  // start.
  EXPECT_TRUE(v.m_tbControl->findChild<QToolButton*>("m_pbUC")->isChecked());
}

// F1 on the settings file's question at start-up, before any setting is read.
TEST_F(MainWinTest, HelpAskedForBeforeTheSettingsAreReadIsTheProgramsOwn) {
  // Both scripts exist before Arranca, since the box under test comes up inside the start. Help
  // can be asked for from this box, and ayuda records which file is opened instead of showing it.
  GuionAvisosConAyuda<&AyudaEnLinea> avisos;
  GuionAyuda ayuda;
  Arranca();
  ASSERT_FALSE(ayuda->FAbiertas.empty());
  // The help directory of the settings is not known yet at this moment, so the path must come from
  // the program's home directory.
  EXPECT_EQ(ayuda->FAbiertas.front().first, std::string(KESU_HOME_DIR) + "/help/ONLINE.HLP");
  EXPECT_TRUE(fs::exists(ayuda->FAbiertas.front().first));
}

TEST_F(MainWinTest, HelpKeyOpensEachWindowsContextAndTheHelpMenuEachFile) {
  auto& v = Arranca();
  InstalaTeclaAyuda();
  GuionAyuda ayuda;
  const std::string h = Entorno.FDirAyuda;
  TRetardoFrm retardo(&v);
  TSelecProcDlg seleccion(&v);
  for (QWidget* w : {static_cast<QWidget*>(&v), static_cast<QWidget*>(v.m_tbControl), static_cast<QWidget*>(&retardo),
                     static_cast<QWidget*>(&seleccion)}) {
    // A new event for each widget, as an event keeps its accepted state after delivery. The
    // windows need not be shown, because the event is sent straight to them.
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &f1);
  }
  v.Recientes().Anade("/a.s");
  // A recent file's item is made at run time, so it must receive its help context when it is
  // added.
  EXPECT_EQ(v.Recientes().Items().back()->property(kPropiedadContextoAyuda).toInt(), 10);
  EXPECT_EQ(ContextoAyudaDe(v.m_miArchivo), 2);
  for (QAction* a : {v.m_miAyudaOnLine, v.m_miAyudaEO, v.m_miAyudaES, v.m_miAyudaDLX}) {
    EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    a->trigger();
  }
  using Abiertas = std::vector<std::pair<std::string, int>>;
  // The order is that of the calls: contexts 2, 3, 23 and 27 for the main window, the tool bar,
  // the delay window and the processor dialog, then the four help commands, which open their file
  // at context 0.
  EXPECT_EQ(ayuda->FAbiertas, (Abiertas{{h + "ONLINE.HLP", 2},
                                        {h + "ONLINE.HLP", 3},
                                        {h + "ONLINE.HLP", 23},
                                        {h + "ONLINE.HLP", 27},
                                        {h + "ONLINE.HLP", 0},
                                        {h + "EO.HLP", 0},
                                        {h + "ES.HLP", 0},
                                        {h + "DLX.HLP", 0}}));
}

// F1 on an open menu opens the topic of the highlighted command, else of its menu.
TEST_F(MainWinTest, HelpKeyOnAnOpenMenuOpensTheTopicOfItsCommand) {
  auto& v = Arranca();
  v.show();
  FAceptaDialogo = true;
  v.CargaEjecutable(Programa("prog.kes"));  // the window commands are enabled
  InstalaTeclaAyuda();
  GuionAyuda ayuda;
  // Finds the menu that holds an action by searching the menu bar, so the table below needs no
  // menu names and survives an item moving to another menu.
  auto menuDe = [&](QAction* a) {
    for (QAction* m : v.menuBar()->actions())
      if (m->menu() && m->menu()->actions().contains(a)) return m->menu();
    return static_cast<QMenu*>(nullptr);
  };
  struct Caso {
    QAction* item;
    int tema;
  };
  // The last case highlights nothing: its menu is the one of m_miCiclo, and F1 must fall back to
  // that menu's topic, 3.
  const Caso casos[] = {{v.m_miCiclo, 3},         {v.m_miReEjecucion, 3},      {v.m_miMosaico, 3},
                        {v.m_miEstadisticas, 29}, {v.m_miEstadoEjecucion, 18}, {v.m_miElementosSistema, 31},
                        {v.m_miColores, 5},       {v.m_miUCAbierta, 21},       {v.m_miMontador, 28},
                        {v.m_miPasrin, 28},       {v.m_miCargaPrograma, 2},    {nullptr, 3}};
  for (const Caso& c : casos) {
    QMenu* menu = menuDe(c.item ? c.item : v.m_miCiclo);
    ASSERT_NE(menu, nullptr);
    // popup() returns at once, while exec() would block the test. The events are processed so that
    // the menu is open before an item is highlighted.
    menu->popup(QPoint(10, 10));
    QCoreApplication::processEvents();
    menu->setActiveAction(c.item);
    // Emptied for each case, so that the size of 1 below means this key press opened exactly one
    // topic.
    ayuda->FAbiertas.clear();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &f1);
    menu->close();
    ASSERT_EQ(ayuda->FAbiertas.size(), 1u) << (c.item ? c.item->objectName().toStdString() : "ninguno");
    EXPECT_EQ(ayuda->FAbiertas.front().second, c.tema) << (c.item ? c.item->objectName().toStdString() : "ninguno");
  }
}

// A help topic that sends the student to a menu item names it as the menu shows it.
TEST_F(MainWinTest, EveryMenuItemTheHelpQuotesIsInItsMenu) {
  auto& v = Arranca();
  // Captions mark their shortcut letter with &, which the help text does not have: "&Salir"
  // becomes "Salir".
  auto sinAtajo = [](QString t) { return t.remove('&').toStdString(); };
  std::map<std::string, std::vector<std::string>> items;
  for (QAction* m : v.menuBar()->actions())
    for (QAction* a : m->menu()->actions())
      if (!a->isSeparator()) items[sinAtajo(m->text())].push_back(sinAtajo(a->text()));
  // Matches a menu name, then a comma or " de KESU", then a caption in quotes. Group 1 is the menu
  // and group 2 the caption, so both can be looked up.
  const std::regex cita("(Archivo|Ejecución|Ventanas|Configuración|Utilidades|Ayuda)(?:,| de KESU)\\s+\"([^\"]+)\"");
  int citas = 0;
  for (const char* fichero : {"ONLINE.HLP", "EO.HLP", "ES.HLP", "DLX.HLP"}) {
    std::ifstream f(std::string(KESU_HOME_DIR) + "/help/" + fichero, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    const std::string texto = s.str();
    ASSERT_FALSE(texto.empty()) << fichero;
    for (std::sregex_iterator i(texto.begin(), texto.end(), cita), fin; i != fin; ++i, ++citas) {
      // A menu name not in the map gets an empty list here, so its quotations fail the search
      // below.
      const auto& menu = items[(*i)[1].str()];
      // A caption may break across two lines of the file.
      const std::string caption = std::regex_replace((*i)[2].str(), std::regex("\\s+"), " ");
      EXPECT_NE(std::find(menu.begin(), menu.end(), caption), menu.end()) << fichero << ": " << (*i)[0].str();
    }
  }
  // Without this the test would pass with no quotation found at all, for instance after a change
  // in the help's wording that the pattern misses.
  EXPECT_GT(citas, 0);
}

TEST_F(MainWinTest, AMissingPictureLibraryEndsTheProgram) {
  // Turns the end of the program into an exception, so the test can observe it and the process
  // lives on.
  GuionTerminacion terminacion;
  TMainWin v(FDir + "sin_biblioteca");
  EXPECT_THROW(v.FormCreate(), EProgramaTerminado);
  EXPECT_EQ(FAvisos->Textos(), std::vector<std::string>{"No encuentro la DLL de recursos."});
}

TEST_F(MainWinTest, LoadingAProgramFileAsksForTheProcessorAndLoadsIt) {
  auto& v = Arranca();
  // Two sources, to show that the caption takes just the first.
  const std::string kes = Programa("prog.kes", {"/home/ana/prog.s", "/home/ana/lib.s"});
  v.CargaEjecutable(kes);
  EXPECT_EQ(FTituloDialogo, "Seleccion procesador [Repertorio SubDLX]");
  EXPECT_EQ(Caption(), "KESU (Kesudora) - [/home/ana/prog.s]");
  EXPECT_EQ(Estado(), "KESU en espera");
  // The simulator is reset before it receives the program; in the other order the reset could act
  // on what was just loaded.
  EXPECT_EQ(TSimuladorPrueba::FRegistro, (std::vector<std::string>{"Reiniciar", "CargarPrograma " + kes}));
  EXPECT_EQ(Entorno.FFicheroPrograma, kes);
  EXPECT_EQ(Entorno.FRepertorioSubDLX, 1);
  EXPECT_TRUE(v.m_miCiclo->isEnabled());

  // A list without sources loads with an empty name.
  v.CargaEjecutable(Programa("vacio.kes", {}));
  EXPECT_EQ(Caption(), "KESU (Kesudora) - []");
  EXPECT_EQ(Entorno.FNombrePrograma, "");
  EXPECT_NE(v.Simulador(), nullptr);

  // Cancelling the dialog leaves no program.
  FAceptaDialogo = false;
  // A program was loaded just before, so the null simulator also shows that a cancelled choice
  // does not bring the previous one back.
  v.CargaEjecutable(kes);
  EXPECT_EQ(v.Simulador(), nullptr);
  EXPECT_EQ(v.Control().Estado(), TEstadoKESU::SinPrograma);
  EXPECT_EQ(Estado(), "Seleccione el programa a ejecutar");
}

TEST_F(MainWinTest, TheMicrocodeCommandsWriteEitherCycleWhereTheUserSays) {
  auto& v = Arranca();
  struct {
    QAction* item;
    const char* ciclo;
    uintmax_t bytes;
  } casos[] = {{v.m_miMicroCorto, "Ciclo Corto", 2797}, {v.m_miMicroLargo, "Ciclo Largo", 2320}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ciclo);
    ASSERT_TRUE(c.item->isEnabled());
    const std::string f = FDir + "microcodigo/" + c.ciclo + ".mcd";
    // One answer is queued for one dialog. The trigger further down finds the queue empty, and an
    // empty queue is how these scripts cancel.
    FSelectores->FFicheros.push_back(f);
    FAvisos->FCajas.clear();
    c.item->trigger();
    EXPECT_EQ(FSelectores->FLlamadas.back(), std::string("Generar Microcódigo ") + c.ciclo);
    // The dialog must open in the microcode directory of the settings and propose the mcd
    // extension for a name typed without one.
    EXPECT_EQ(FSelectores->FIniciales.back(), Entorno.FDirMicrocodigo);
    EXPECT_EQ(FSelectores->FExtensiones.back(), "mcd");
    EXPECT_EQ(FAvisos->Textos(),
              std::vector<std::string>{std::string("Microprograma ") + c.ciclo + " generado en " + f});
    EXPECT_EQ(FAvisos->FCajas[0].tipo, TipoAviso::Informacion);
    EXPECT_EQ(fs::file_size(f), c.bytes);
    // Cancelled: nothing.
    FAvisos->FCajas.clear();
    c.item->trigger();
    EXPECT_TRUE(FAvisos->FCajas.empty());
    // A file that cannot be written: the input/output box, no confirmation, and the session goes on.
    const std::string mal = FDir + "no/existe.mcd";
    FSelectores->FFicheros.push_back(mal);
    c.item->trigger();
    EXPECT_EQ(FAvisos->Textos(),
              std::vector<std::string>{"Error general de Entrada/Salida : No se puede crear el fichero " + mal +
                                       ": No such file or directory"});
    EXPECT_EQ(FAvisos->FCajas[0].tipo, TipoAviso::Error);
    EXPECT_EQ(v.Control().Estado(), TEstadoKESU::SinPrograma);
    EXPECT_TRUE(v.m_miCargarKES->isEnabled());
  }
  // Enabled whatever the state: with a program loaded too.
  v.CargaEjecutable(Programa("prog.kes"));
  EXPECT_TRUE(v.m_miMicroCorto->isEnabled());
  EXPECT_TRUE(v.m_miMicroLargo->isEnabled());
}

// A program of the whole instruction set runs on the microprogrammed unit
// with the short cycle's microprogram file, written by its command and
// extended by ADDI.
class MicroprogramaUsuario : public MainWinTest {
protected:
  // Starts the window with its real simulators, has the command write the short cycle's
  // microprogram and adds what ADDI needs. The lines stay in FLineas, so that a test can write
  // good or faulty versions of the file at will; the program to run is left in FPrograma.
  TMainWin& Prepara() {
    auto& v = Arranca();
    // Needed here because the scripted simulator executes no instructions, and these tests read
    // registers.
    v.FCreaSimulador = FCreaReal;
    // The file starts as the short cycle's microprogram, so the processor must use that cycle too.
    Entorno.FCicloLargo = 0;
    FFichero = FDir + "microcodigo/addi.mcd";
    FSelectores->FFicheros.push_back(FFichero);
    v.m_miMicroCorto->trigger();
    std::ifstream in(FFichero, std::ios::binary);
    // getline drops the LF, and the last character cut here is the CR before it. The lines are
    // kept without an ending so that Escribe can give them either one.
    for (std::string l; std::getline(in, l);) FLineas.push_back(l.substr(0, l.size() - 1));
    FLineas.insert(FLineas.begin() + 18, "001000 ; 000000 ; 010001 ; 010001;  Linea para ADDI (\xB5Inst = 17)");
    FLineas.push_back("  0100000000000001 ; 0000 ; 01 ; 10;  Microinstruccion 17 (Q2 de ADDI)");
    FLineas.push_back("  0000000100010010 ; 0000 ; 01 ; 01;  Microinstruccion 18 (Q3 de ADDI)");
    Escribe(FLineas, true);
    v.FMuestraSelecProc = [this](TSelecProcDlg& d) {
      // A whole-set program: only the microprogrammed unit, with a file.
      EXPECT_FALSE(d.m_rbCableada->isEnabled());
      EXPECT_TRUE(d.m_efMicroprograma->isEnabled());
      d.m_efMicroprograma->setText(QString::fromStdString(FFichero));
      return true;
    };
    ConstructorKES k;
    k.subdlx = 0;
    k.Codigo(0, {0x20010005, 0x44000000}).Datos(0x1000, std::vector<uint8_t>(4));  // addi r1, r0, 5; trap 0
    FPrograma = k.Guarda(FDir + "addi.kes");
    // The command above confirmed its file with a box; the tests expect to start from an empty
    // list.
    FAvisos->FCajas.clear();
    return v;
  }
  void Escribe(const std::vector<std::string>& lineas, bool crlf) {
    // Binary mode writes the line endings exactly as chosen, and truncation removes what is left
    // of a longer earlier version.
    std::ofstream out(FFichero, std::ios::binary | std::ios::trunc);
    for (const auto& l : lineas) out << l << (crlf ? "\r\n" : "\n");
  }
  TSimuSubDLX* SubDLX() const { return dynamic_cast<TSimuSubDLX*>(FVentana->Simulador()); }
  // Needs a loaded SubDLX simulator, since SubDLX() is null without one.
  int32_t R1() const { return int32_t(SubDLX()->BR()->GetRegistro(1)); }

  std::string FFichero, FPrograma;
  std::vector<std::string> FLineas;
};

TEST_F(MicroprogramaUsuario, AWholeSetProgramRunsOnTheFileItNames) {
  auto& v = Prepara();
  // Both endings must be read alike. The file is rewritten before each load, so each turn also
  // shows that the load reads it again.
  for (bool crlf : {true, false}) {
    SCOPED_TRACE(crlf ? "CR LF" : "LF");
    Escribe(FLineas, crlf);
    v.CargaEjecutable(FPrograma);
    EXPECT_EQ(FAvisos->Textos(), std::vector<std::string>{});
    ASSERT_NE(SubDLX(), nullptr);
    EXPECT_EQ(Entorno.FCableada, 0);
    EXPECT_EQ(Entorno.FUsaMicrocodigo, 1);
    EXPECT_EQ(Entorno.FFicheroMicrocodigo, FFichero);
    EXPECT_EQ(v.Control().Estado(), TEstadoKESU::EnEspera);
    v.m_miCompleta->trigger();
    EXPECT_EQ(Estado(), "Final de ejecucion del programa");
    EXPECT_EQ(R1(), 5);
    // The final trap is not counted, so addi is the one instruction of the run; it leaves r1 = 0 +
    // 5.
    EXPECT_EQ(v.Control().InstruccionesCompleta(), 1);
    FAvisos->FCajas.clear();
  }
}

TEST_F(MicroprogramaUsuario, AFaultyFileSaysWhichLineAtTheLoadAndAtTheReRun) {
  auto& v = Prepara();
  auto binario = FLineas;
  binario[12 - 1] = "000000 ; 10001x ; 000100 ; 000100;";
  auto mux = FLineas;
  // Here the fields are binary, but 11 is no valid value for the last one. It stands in the last
  // line, so the number expected in the message is the number of lines.
  mux.back() = "  0000000100010010 ; 0000 ; 01 ; 11;";
  const std::string enBinario =
      "Error en programa de usuario : Los campos del fichero " + FFichero + " deben ser binarios (línea 12)";
  const std::string enMux = "Error en programa de usuario : El campo µMUX del fichero " + FFichero +
                            " no puede valer 11 (línea " + std::to_string(mux.size()) + ")";
  for (bool crlf : {true, false}) {
    SCOPED_TRACE(crlf ? "CR LF" : "LF");
    // At the load: its box, and no program.
    Escribe(binario, crlf);
    FAvisos->FCajas.clear();
    v.CargaEjecutable(FPrograma);
    EXPECT_EQ(FAvisos->Textos(), std::vector<std::string>{enBinario});
    EXPECT_EQ(v.Simulador(), nullptr);
    EXPECT_EQ(v.Control().Estado(), TEstadoKESU::SinPrograma);
    EXPECT_EQ(Caption(), "KESU (Kesudora)");

    // At a re-run: its box, and the program stays as the run left it.
    Escribe(FLineas, crlf);
    v.CargaEjecutable(FPrograma);
    v.m_miCompleta->trigger();
    ASSERT_EQ(R1(), 5);
    // Kept to show that a failed re-run leaves the very same simulator in place, with its
    // registers and the final state, and does not load another.
    auto* s = v.Simulador();
    // The file is spoiled between the run and the re-run; the box that follows shows that a re-run
    // reads it again instead of using what the load read.
    Escribe(mux, crlf);
    FAvisos->FCajas.clear();
    v.m_miReEjecucion->trigger();
    EXPECT_EQ(FAvisos->Textos(), std::vector<std::string>{enMux});
    EXPECT_EQ(v.Simulador(), s);
    EXPECT_EQ(v.Control().Estado(), TEstadoKESU::Final);
    EXPECT_EQ(R1(), 5);
    EXPECT_TRUE(v.m_miReEjecucion->isEnabled());
    // Mended, it re-runs from the start.
    Escribe(FLineas, crlf);
    FAvisos->FCajas.clear();
    v.m_miReEjecucion->trigger();
    EXPECT_TRUE(FAvisos->Textos().empty());
    EXPECT_EQ(v.Control().Estado(), TEstadoKESU::EnEspera);
    EXPECT_EQ(R1(), 0);
    v.m_miCompleta->trigger();
    EXPECT_EQ(R1(), 5);
    // A missing file at the load names it.
    fs::remove(FFichero);
    FAvisos->FCajas.clear();
    v.CargaEjecutable(FPrograma);
    EXPECT_EQ(FAvisos->Textos(), std::vector<std::string>{"Error en programa de usuario : No encuentro el fichero de "
                                                          "microcodigo " +
                                                          FFichero});
    EXPECT_EQ(v.Control().Estado(), TEstadoKESU::SinPrograma);
  }
}

TEST_F(MainWinTest, AProgramWithAStackZoneRunsOnDLXintToItsEndAndAgain) {
  auto& v = Arranca();
  // Real execution is needed, as the test reads registers and the memory map of the DLXint
  // simulator.
  v.FCreaSimulador = FCreaReal;
  ConstructorKES k;
  k.pila = 1;
  k.entrada = 0x100;
  // addi r1, r0, 5; addi r1, r1, 1; trap 0
  k.Codigo(0x100, {0x20010005, 0x20210001, 0x44000000}).Datos(0x8000, std::vector<uint8_t>(256), 2);
  // The dialog itself chooses DLXint for a stack zone.
  v.FMuestraSelecProc = [](TSelecProcDlg&) { return true; };
  v.CargaEjecutable(k.Guarda(FDir + "pila.kes"));
  EXPECT_EQ(Entorno.FDLXint, 1);
  auto* s = dynamic_cast<TSimuDLXint*>(v.Simulador());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(v.Control().Estado(), TEstadoKESU::EnEspera);
  // The vector table came with the load: its shared return at 0x3C.
  EXPECT_EQ(s->Memoria().Imagen().BuscaBloque(0x3C)->FTipo, TipoZonaMemoria::Datos);
  EXPECT_FALSE(v.m_miUCAbierta->isEnabled());
  // Twice, because the re-run must restore everything the first run changed: the second turn gives
  // the same 5 + 1 = 6 in r1 and the same two instructions, not sums over both runs.
  for (int vez = 0; vez < 2; ++vez) {
    FAvisos->FCajas.clear();
    v.m_miCompleta->trigger();
    EXPECT_EQ(Estado(), "Final de ejecucion del programa");
    EXPECT_EQ(FAvisos->Textos(), std::vector<std::string>{"Fin de Simulacion"});
    EXPECT_EQ(s->UCP()->R(1), 6u);
    EXPECT_EQ(s->Instrucciones(), 2);
    ASSERT_TRUE(v.m_miReEjecucion->isEnabled());
    v.m_miReEjecucion->trigger();
    EXPECT_EQ(v.Simulador(), s);
    EXPECT_EQ(s->UCP()->R(1), 0u);
    // The re-run builds the memory image again, so the vector table has to be put back with it,
    // just as at the load.
    EXPECT_EQ(s->Memoria().Imagen().BuscaBloque(0x3C)->FTipo, TipoZonaMemoria::Datos);
  }
}

TEST_F(MainWinTest, TheCommandLineLoadsOneKnownFileOnly) {
  auto& v = Arranca();
  const std::string kes = Programa("prog.kes");
  EXPECT_TRUE(v.CargaLineaOrdenes({}));
  EXPECT_TRUE(v.CargaLineaOrdenes({kes, kes}));  // two arguments: nothing is loaded
  EXPECT_EQ(v.Simulador(), nullptr);
  EXPECT_TRUE(FAvisos->FCajas.empty());
  // The extension is compared with its case: .S is not .s. An unknown file is told in a box and
  // answered with false, unlike no argument or too many.
  EXPECT_FALSE(v.CargaLineaOrdenes({FDir + "prog.S"}));
  EXPECT_EQ(FAvisos->Textos(),
            std::vector<std::string>{"El fichero " + FDir + "prog.S no es reconocido por el simulador"});
  EXPECT_TRUE(v.CargaLineaOrdenes({kes}));
  EXPECT_EQ(Estado(), "KESU en espera");

  Entorno.FDirEjecutables = KESU_MONTADOR_FALSO_DIR;
  // Names the program file that the assembler in the directory above delivers, so the test needs
  // no real assembly. The load then continues with the output path in tmp, named after the source.
  setenv("KESU_MONTADOR_KES", kes.c_str(), 1);
  EXPECT_TRUE(v.CargaLineaOrdenes({FDir + "otro.s"}));
  EXPECT_EQ(Entorno.FFicheroPrograma, FDir + "tmp/otro.kes");
  EXPECT_EQ(Estado(), "KESU en espera");
}

TEST_F(MainWinTest, ABadProgramFileSaysWhyAndTheSessionGoesOn) {
  auto& v = Arranca();
  v.CargaEjecutable(Programa("bueno.kes"));
  std::string corrupto = FDir + "corrupto.kes";
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // loaded. It begins like a program file and goes wrong after that.
  std::ofstream(corrupto) << "KESU\x01 no es un programa";
  for (const std::string& f : {corrupto, FDir + "no_existe.kes"}) {
    FAvisos->FCajas.clear();
    v.CargaEjecutable(f);
    // One box for one failure; its text is not fixed here, just that it is an error and that the
    // session survives it.
    ASSERT_EQ(FAvisos->FCajas.size(), 1u) << f;
    EXPECT_EQ(FAvisos->FCajas[0].tipo, TipoAviso::Error);
    EXPECT_EQ(v.Simulador(), nullptr);
    EXPECT_EQ(v.Control().Estado(), TEstadoKESU::SinPrograma);
    EXPECT_FALSE(v.SesionTerminada());
  }
  v.CargaEjecutable(Programa("otro.kes"));
  EXPECT_EQ(Estado(), "KESU en espera");
}

TEST_F(MainWinTest, OpenCommandCancelledDropsThePreviousProgram) {
  auto& v = Arranca();
  v.CargaEjecutable(Programa("prog.kes"));
  // This command gives up the loaded program even when the dialog is then cancelled. The command
  // for sources keeps it, as the caption and status test checks.
  v.m_miCargarKES->trigger();  // the scripted dialog is cancelled
  EXPECT_EQ(FSelectores->FLlamadas.size(), 1u);
  EXPECT_EQ(v.Simulador(), nullptr);
  EXPECT_EQ(v.Control().Estado(), TEstadoKESU::SinPrograma);

  FSelectores->FFicheros.push_back(Programa("otro.kes"));
  v.m_miCargarKES->trigger();
  EXPECT_EQ(Estado(), "KESU en espera");
  EXPECT_TRUE(v.isEnabled());

  // A name typed without extension takes the one of the files asked for.
  v.m_miCargaPrograma->trigger();
  TSelecProcDlg d(&v);
  d.SetSubDLX(0);
  d.m_pbMicroprograma->click();
  // One entry for each dialog in order: two for program files, one for a source and one for the
  // microprogram, each with its own extension.
  EXPECT_EQ(FSelectores->FExtensiones, (std::vector<std::string>{"kes", "kes", "s", "mcd"}));
}

// A program file whose header reads but whose body is cut short is told in the
// reader's words before any processor is asked for, and leaves no program.
TEST_F(MainWinTest, AProgramFileCutShortIsToldBeforeTheProcessorIsChosen) {
  auto& v = Arranca();
  const std::string kes = Programa("prog.kes");
  std::string bytes;
  {
    std::ifstream f(kes, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(f), {});
  }
  const std::string cortado = FDir + "cortado.kes";
  // One cut loses the last four bytes, the other half of the file, so the reader stops at two
  // different places in the body.
  for (size_t resto : {size_t(4), bytes.size() / 2}) {
    std::ofstream(cortado, std::ios::binary) << bytes.substr(0, bytes.size() - resto);
    FAvisos->FCajas.clear();
    FTituloDialogo.clear();
    // Remembered so that an unchanged counter proves no simulator was created; the title, emptied
    // above, proves in the same way that the processor dialog was not asked.
    const int creados = FSimuladoresCreados;
    v.CargaEjecutable(cortado);
    EXPECT_TRUE(FTituloDialogo.empty()) << resto;
    EXPECT_EQ(FSimuladoresCreados, creados) << resto;
    EXPECT_EQ(v.Simulador(), nullptr) << resto;
    ASSERT_EQ(FAvisos->Textos().size(), 1u) << resto;
    EXPECT_EQ(FAvisos->Textos().front().find("Cargo de Datos"), std::string::npos) << FAvisos->Textos().front();
    EXPECT_NE(FAvisos->Textos().front().find(cortado), std::string::npos) << FAvisos->Textos().front();
    EXPECT_EQ(Estado(), "Para ejecutar un programa despliegue el menu ARCHIVO ") << resto;
  }
  // The whole file still loads.
  v.CargaEjecutable(kes);
  EXPECT_NE(v.Simulador(), nullptr);
}

// After any load that leaves no program the caption names none; a cancelled
// file dialog leaves the status text of the state KESU is in.
TEST_F(MainWinTest, CaptionAndStatusFollowTheStateAfterAFailedOrCancelledLoad) {
  auto& v = Arranca();
  Entorno.FDirEjecutables = KESU_MONTADOR_FALSO_DIR;
  const std::string kes = Programa("prog.kes", {"/home/ana/prog.s"});
  const std::string cargado = "KESU (Kesudora) - [/home/ana/prog.s]";
  const std::string sinPrograma = "Para ejecutar un programa despliegue el menu ARCHIVO ";
  std::string corrupto = FDir + "corrupto.kes";
  std::ofstream(corrupto) << "KESU\x01 no es un programa";
  std::ofstream(FDir + "prog.s") << "";

  // Each case is a way of losing the program, with the status text expected after it. The loop
  // starts each one with a program loaded, so an old caption left behind would show.
  struct {
    const char* caso;
    std::function<void()> carga;
    std::string estado;
  } fallos[] = {
      {"processor dialog cancelled",
       [&] {
         FAceptaDialogo = false;
         v.CargaEjecutable(kes);
       },
       "Seleccione el programa a ejecutar"},
      {"damaged program file", [&] { v.CargaEjecutable(corrupto); }, sinPrograma},
      {"program the simulator refuses",
       [&] {
         TSimuladorPrueba::FAlCiclo = nullptr;
         v.FCreaSimulador = [](IPropietarioSimulador& p, const std::vector<std::string>* f,
                               bool) -> std::unique_ptr<TSimulador> {
           // A simulator that refuses every program: it is created normally and fails when the
           // program is handed to it, which is later than a damaged file is noticed.
           struct TRechaza : TSimuladorPrueba {
             using TSimuladorPrueba::TSimuladorPrueba;
             void CargarPrograma(const std::string&) override { throw EFalloInterno("CargarPrograma"); }
           };
           return std::make_unique<TRechaza>(p, f);
         };
         v.CargaEjecutable(kes);
       },
       sinPrograma},
      {"assembly with errors",
       [&] {
         setenv("KESU_MONTADOR_SALIDA", "254", 1);
         v.CargaFuente(FDir + "prog.s");
       },
       "El programa a ejecutar tiene errores"},
      {"program file dialog cancelled", [&] { v.m_miCargarKES->trigger(); }, sinPrograma},
      {"re-run of a program file removed meanwhile",
       [&] {
         // A copy is loaded and removed, because the other cases and the checks after the loop
         // still need the original.
         const std::string copia = FDir + "copia.kes";
         fs::copy_file(kes, copia, fs::copy_options::overwrite_existing);
         v.CargaEjecutable(copia);
         ASSERT_EQ(Caption(), cargado);
         fs::remove(copia);
         v.m_miReEjecucion->trigger();
       },
       sinPrograma},
  };
  const auto creaSimulador = v.FCreaSimulador;
  const auto muestraSelecProc = v.FMuestraSelecProc;
  for (auto& f : fallos) {
    // Some cases replace a hook, cancel the dialog or set a variable. All of that is put back
    // before each turn, so the order of the cases does not matter.
    v.FCreaSimulador = creaSimulador;
    v.FMuestraSelecProc = muestraSelecProc;
    FAceptaDialogo = true;
    unsetenv("KESU_MONTADOR_SALIDA");
    v.CargaEjecutable(kes);
    ASSERT_EQ(Caption(), cargado) << f.caso;
    f.carga();
    EXPECT_EQ(v.Simulador(), nullptr) << f.caso;
    EXPECT_EQ(Caption(), "KESU (Kesudora)") << f.caso;
    EXPECT_EQ(Estado(), f.estado) << f.caso;
  }

  // While the next program is being chosen the previous one is gone.
  std::string durante;
  // Reads the caption from inside the load, the one moment at which the old program is gone and
  // the new one is not there yet.
  v.FMuestraSelecProc = [&](TSelecProcDlg&) {
    durante = Caption();
    return true;
  };
  v.CargaEjecutable(kes);
  EXPECT_EQ(durante, "KESU (Kesudora)");
  v.FMuestraSelecProc = muestraSelecProc;

  // Cancelling the source dialog keeps the program loaded and its status.
  FAceptaDialogo = true;
  v.CargaEjecutable(kes);
  v.m_miCargaPrograma->trigger();
  EXPECT_NE(v.Simulador(), nullptr);
  EXPECT_EQ(Caption(), cargado);
  EXPECT_EQ(Estado(), "KESU en espera");
  // Brings KESU to its final state, so the cancelled dialog below is tried in a second state and
  // must restore that state's text.
  v.Control().Terminar();
  FAvisos->FCajas.clear();
  v.m_miCargaPrograma->trigger();
  EXPECT_EQ(Estado(), "Final de ejecucion del programa");
  EXPECT_TRUE(FAvisos->FCajas.empty());  // the end box is not shown again
}

TEST_F(MainWinTest, SourcesAreAssembledByTheAssemblerAndLoaded) {
  auto& v = Arranca();
  Entorno.FDirEjecutables = KESU_MONTADOR_FALSO_DIR;
  // Has the assembler write its arguments to this file, one to a line, so that the whole command
  // line can be compared.
  setenv("KESU_MONTADOR_REGISTRO", (FDir + "argv.txt").c_str(), 1);
  setenv("KESU_MONTADOR_KES", Programa("fixture.kes").c_str(), 1);
  std::ofstream(FDir + "prog.s") << "";

  v.CargaFuente("prog.s");  // relative: made absolute for the assembler
  const std::string salida = FDir + "tmp/prog.kes";
  // The sizes are handed over in bytes: 64 * 1024 = 65536 for the memory and 32 * 1024 = 32768 for
  // the stack, from settings kept in KB.
  EXPECT_EQ(LeeFichero(FDir + "argv.txt"), "-in\n" + FDir + "prog.s\n-out\n" + salida + "\n-dirtmp\n" + FDir +
                                               "tmp/\n-mem\n65536\n-stacksize\n32768\n");
  EXPECT_EQ(Entorno.FFicheroPrograma, salida);
  EXPECT_EQ(Estado(), "KESU en espera");
  std::vector<std::string> recientes;
  v.Recientes().GetFicheros(recientes);
  // The list remembers the source by its absolute path, not the assembled file, so it can be
  // assembled again from any directory.
  EXPECT_EQ(recientes, std::vector<std::string>{FDir + "prog.s"});

  // How the assembler ends decides the text: 254 means errors in the source, 255 or death by a
  // signal that it could not be run, and another code such as 7 returns to the text for no
  // program.
  struct {
    const char* salida;
    const char* estado;
  } fallos[] = {{"254", "El programa a ejecutar tiene errores"},
                {"255", "No se puede ejecutar el parser."},
                {"senal", "No se puede ejecutar el parser."},
                {"7", "Para ejecutar un programa despliegue el menu ARCHIVO "}};
  for (auto& f : fallos) {
    setenv("KESU_MONTADOR_SALIDA", f.salida, 1);
    v.CargaFuente(FDir + "prog.s");
    EXPECT_EQ(Estado(), f.estado) << f.salida;
    EXPECT_EQ(v.Simulador(), nullptr);
    EXPECT_TRUE(v.isEnabled());
  }

  // Without the assembler nothing changes but the box.
  unsetenv("KESU_MONTADOR_SALIDA");
  // A good load first, so that the failure after it has a program to leave untouched. A missing
  // assembler is noticed before the old program is given up, unlike an assembly that fails.
  v.CargaFuente(FDir + "prog.s");
  Entorno.FDirEjecutables = FDir + "vacio/";
  FAvisos->FCajas.clear();
  v.CargaFuente(FDir + "prog.s");
  ASSERT_EQ(FAvisos->FCajas.size(), 1u);
  EXPECT_EQ(FAvisos->FCajas[0].tipo, TipoAviso::Simple);
  EXPECT_NE(FAvisos->FCajas[0].texto.find("Compruebe que montador se encuentra"), std::string::npos);
  EXPECT_EQ(Estado(), "KESU en espera");
  EXPECT_NE(v.Simulador(), nullptr);
}

TEST_F(MainWinTest, RecentFilesAreAssembledAfterTheQuestion) {
  auto& v = Arranca();
  Entorno.FDirEjecutables = KESU_MONTADOR_FALSO_DIR;
  setenv("KESU_MONTADOR_KES", Programa("fixture.kes").c_str(), 1);
  v.Recientes().Anade(FDir + "a.s");
  QAction* item = v.Recientes().Items().back();
  // The queued No is used up by the first trigger. The second finds no queued answer, and the
  // default one lets the load go on.
  FAvisos->FRespuestas.push_back(RespuestaAviso::No);
  item->trigger();
  EXPECT_EQ(v.Simulador(), nullptr);
  ASSERT_EQ(FAvisos->Textos().size(), 1u);
  EXPECT_EQ(FAvisos->Textos()[0], "Vamos a cargar el fichero " + FDir + "a.s. ¿Desea continuar?");
  item->trigger();
  EXPECT_EQ(Entorno.FFicheroPrograma, FDir + "tmp/a.kes");
  EXPECT_EQ(Estado(), "KESU en espera");
}

TEST_F(MainWinTest, AnEscapingExceptionIsShownStopsTheRunAndEndsTheSessionOnce) {
  auto& v = Arranca();
  v.CargaEjecutable(Programa("prog.kes"));
  // Throws in the third cycle, in the middle of a complete run, so the run has to be stopped as
  // well as the exception shown.
  TSimuladorPrueba::FAlCiclo = [](TSimuladorPrueba& s) {
    if (s.Ciclos() == 3) throw EConvertError("'x' no es un valor");
  };
  // A changed setting, so that the ending has something to save and the file can prove it was
  // written.
  Entorno.FTamMemoria = 128;
  v.m_miCompleta->trigger();
  EXPECT_EQ(FAvisos->Textos(),
            std::vector<std::string>{"Error inesperado en instrucción DLX : EConvertError.'x' no es un valor"});
  EXPECT_NE(v.Control().Estado(), TEstadoKESU::Ejecutando);
  EXPECT_FALSE(v.m_timer.isActive());
  EXPECT_FALSE(v.SesionTerminada());  // not inside the failing command
  v.m_miCiclo->trigger();             // nothing more runs meanwhile
  // The ending is queued rather than done at once, because the failing command is still on the
  // stack and destroying the simulator under it would break it. Processing events lets it happen.
  QCoreApplication::processEvents();
  EXPECT_TRUE(v.SesionTerminada());
  EXPECT_EQ(v.Simulador(), nullptr);
  // The settings were handed back, asked about and written.
  EXPECT_NE(LeeFichero(FDir + "config/KESU.ini").find("Tam_memoria=128"), std::string::npos);
  // A later exception still shows its own box, but neither it nor a direct FinSesion may end the
  // session again: the total grows by one.
  const size_t cajas = FAvisos->FCajas.size();
  Guardia::Ejecuta([] { throw EFalloInterno("otra"); });
  QCoreApplication::processEvents();
  v.FinSesion();
  EXPECT_EQ(FAvisos->FCajas.size(), cajas + 1);  // its box, and no second ending
}

TEST_F(MainWinTest, TheSystemDialogsChangesReachTheSettingsFileAtTheEnd) {
  auto& v = Arranca();
  EXPECT_TRUE(v.m_miElementosSistema->isEnabled());
  bool editable = false;
  // The hook plays the user: it fills in the fields and accepts. Its result tells the window
  // whether to take the values over.
  v.FMuestraDialogo = [&](QDialog& d) {
    auto& c = dynamic_cast<TConfigSistemaDlg&>(d);
    editable = c.m_efLatenciaRAfaga->isEnabled();
    c.m_efLatenciaRAfaga->setText("14");
    c.m_efRetardoVideo->setText("6");
    c.m_efCiclosTS->setText("300");  // out of range: back to 1
    c.accept();
    return c.result() == QDialog::Accepted;
  };
  v.m_miElementosSistema->trigger();
  EXPECT_TRUE(editable);
  // The one box belongs to the 300; the other edits are taken without remark. The fields left
  // alone must keep the values they had, as the latencies of 20 and 14 below show.
  EXPECT_EQ(FAvisos->Textos(), std::vector<std::string>{"Valor fuera de rango [0..20]"});
  EXPECT_EQ(Entorno.FLatenciaRafaga, 14);
  EXPECT_EQ(Entorno.FLatenciaPantalla, 20);
  EXPECT_EQ(Entorno.FLatenciaTeclado, 14);
  EXPECT_EQ(Entorno.FCiclosIrq, 1);

  // With a program loaded only the timer may change; Cancel changes nothing.
  v.CargaEjecutable(Programa("prog.kes"));
  v.FMuestraDialogo = [&](QDialog& d) {
    auto& c = dynamic_cast<TConfigSistemaDlg&>(d);
    editable = c.m_efLatenciaRAfaga->isEnabled();
    EXPECT_TRUE(c.m_efCiclosTS->isEnabled());
    c.m_efCiclosTS->setText("5");
    // Works as Cancel: the 5 typed above is dropped, and the timer keeps the 1 from before.
    return false;
  };
  v.m_miElementosSistema->trigger();
  EXPECT_FALSE(editable);
  EXPECT_EQ(Entorno.FCiclosIrq, 1);

  FAvisos->FCajas.clear();
  FAvisos->FRespuestas = {RespuestaAviso::Si};
  v.FinSesion();
  // The accepted dialog changed the settings, so the ending asks once whether to save them.
  EXPECT_EQ(FAvisos->FCajas.size(), 1u);  // the save question
  const std::string ini = LeeFichero(FDir + "config/KESU.ini");
  for (const char* linea : {"[Memoria Principal]\nTam_memoria=64\nTam_pila=32\nLatencia_rafaga=14\n",
                            "[Pantalla]\nLatencia=20\nRetardo_hardware=6\n", "[Teclado]\nLatencia=14\n"})
    EXPECT_NE(ini.find(linea), std::string::npos) << linea << ini;
}

TEST_F(MainWinTest, WindowConfigurationAndUtilityCommands) {
  auto& v = Arranca();
  // Directories: the dialog's "&Ok" hands them over.
  fs::create_directory(FDir + "otros");
  v.FMuestraDialogo = [&](QDialog& d) {
    auto& dd = dynamic_cast<TDirectoriosSesionDlg&>(d);
    EXPECT_EQ(dd.m_efDirectorioDatos->text().toStdString(), FDir + "datos/");
    dd.m_efDirectorioDatos->setText(QString::fromStdString(FDir + "otros"));
    dd.accept();
    return dd.result() == QDialog::Accepted;
  };
  v.m_miDirectorios->trigger();
  // The dialog was given the path without its final slash; it must be added, since file names are
  // appended directly.
  EXPECT_EQ(Entorno.FDirDatos, FDir + "otros/");

  // Montador from the auxiliary-executables directory, named when missing.
  Entorno.FDirEjecutables = FDir + "sin_ejecutables/";
  FAvisos->FCajas.clear();
  v.m_miMontador->trigger();
  EXPECT_EQ(FAvisos->Textos(), std::vector<std::string>{TextoFaltaEjecutable("montador")});

  // The about box names the program.
  std::string producto;
  v.FMuestraDialogo = [&](QDialog& d) {
    producto = d.findChild<QLabel*>("m_lbProducto")->text().toStdString();
    return true;
  };
  v.m_miAcercaDe->trigger();
  EXPECT_EQ(producto, "KESU (Kesudora)");
  FSelectores->FImpresora = {true};
  v.m_miImpresora->trigger();
  // The queued answer has been taken, which shows that the command opened the printer dialog.
  EXPECT_TRUE(FSelectores->FImpresora.empty());

  // The colours: before a cycle only the window's colour, after one the wires too.
  v.CargaEjecutable(Programa("prog.kes"));
  EXPECT_TRUE(v.m_miColores->isEnabled());
  v.FMuestraDialogo = [](QDialog& d) {
    auto& c = dynamic_cast<TColoresDlg&>(d);
    EXPECT_EQ(c.m_gbControl->title().toStdString(), "Señales de la Unidad de control");
    // The button opens the colour selector, which takes the colour queued below. The row is chosen
    // by its enumerator, so the order of the rows can change.
    c.FBuscar[static_cast<size_t>(TFilaColor::Ventana)]->click();
    return true;
  };
  FSelectores->FColores = {0x112233};
  TSimuladorPrueba::FRegistro.clear();
  v.m_miColores->trigger();
  EXPECT_EQ(Entorno.FColorVentana, 0x112233);
  // Exactly one entry: before the first cycle the wires have no values to show, so they are not
  // coloured again.
  EXPECT_EQ(TSimuladorPrueba::FRegistro, std::vector<std::string>{"CambiarColorVentana " + std::to_string(0x112233)});
  v.m_miCiclo->trigger();
  TSimuladorPrueba::FRegistro.clear();
  v.m_miColores->trigger();
  EXPECT_EQ(TSimuladorPrueba::FRegistro.front(), "ColorearCables");

  // The tool bar, the run-state window and the opened control unit.
  v.show();
  v.m_miControl->trigger();
  EXPECT_TRUE(v.m_tbControl->isHidden());
  v.m_miControl->trigger();
  EXPECT_FALSE(v.m_tbControl->isHidden());
  // The command toggles, so the earlier state is remembered instead of assuming that the window
  // starts visible.
  const bool estado = v.Simulador()->VentanaEstado().Visible();
  v.m_miEstadoEjecucion->trigger();
  EXPECT_NE(v.Simulador()->VentanaEstado().Visible(), estado);
  auto* uc = v.m_tbControl->findChild<QToolButton*>("m_pbUC");
  ASSERT_TRUE(v.m_miUCAbierta->isEnabled());
  // Clicking the button and triggering the menu item act on one shared action, so the setting and
  // both check marks must change together from either side.
  uc->click();
  EXPECT_EQ(Entorno.FUCAbierta, 0);
  EXPECT_FALSE(v.m_miUCAbierta->isChecked());
  EXPECT_FALSE(uc->isChecked());
  v.m_miUCAbierta->trigger();
  EXPECT_EQ(Entorno.FUCAbierta, 1);
  EXPECT_TRUE(uc->isChecked());
  v.m_miMosaico->trigger();
  v.m_miCascada->trigger();

  // The logical memory is the system level's alone.
  EXPECT_FALSE(v.m_miMemoriaLogica->isEnabled());
  v.FMuestraSelecProc = [](TSelecProcDlg& d) {
    d.m_cbDLXint->setChecked(true);
    return true;
  };
  v.CargaEjecutable(Programa("prog.kes"));
  ASSERT_TRUE(v.m_miMemoriaLogica->isEnabled());
  EXPECT_FALSE(v.m_miUCAbierta->isEnabled());
  TSimuladorPrueba::FRegistro.clear();
  // The journal was emptied just before, so its single entry is this command reaching the
  // simulator.
  v.m_miMemoriaLogica->trigger();
  EXPECT_EQ(TSimuladorPrueba::FRegistro, std::vector<std::string>{"ToggleMemoriaLogica"});
  v.FMuestraDialogo = [](QDialog& d) {
    EXPECT_EQ(dynamic_cast<TColoresDlg&>(d).m_gbControl->title().toStdString(), "Buses");
    return false;
  };
  v.m_miColores->trigger();
}

TEST_F(MainWinTest, SettingsReadOnlyInPartAreNotOfferedForSaving) {
  fs::create_directories(FDir + "config");
  // Nothing can be created under /proc, so this data directory is certain to be missing whoever
  // runs the test.
  const std::string ini = "[Directorio]\ndirectorio_datos=/proc/kesu_no/datos\n";
  std::ofstream(FDir + "config/KESU.ini") << ini;
  GuionTerminacion terminacion;
  // Create the four missing directories, not the data directory.
  FAvisos->FRespuestas = {RespuestaAviso::Si, RespuestaAviso::Si, RespuestaAviso::Si, RespuestaAviso::Si,
                          RespuestaAviso::No};
  // Built directly and not through Arranca, since FormCreate is expected to throw and the window
  // must remain available for FinSesion.
  auto v = std::make_unique<TMainWin>(KESU_HOME_DIR);
  EXPECT_THROW(v->FormCreate(), EProgramaTerminado);
  FAvisos->FCajas.clear();
  v->FinSesion();
  EXPECT_TRUE(FAvisos->FCajas.empty());  // no save question
  // Entorno holds just part of the settings at this point; writing it would replace the user's
  // file with defaults. The file must therefore be left exactly as it was.
  EXPECT_EQ(LeeFichero(FDir + "config/KESU.ini"), ini);
}

// Every setting goes from Entorno into the file at the end of a session and
// back into Entorno at the next start.
TEST_F(MainWinTest, EverySettingIsSavedAndReadBack) {
  Arranca();
  // Pointers to members let one table serve for writing the values and for checking them after the
  // restart. A new setting needs one more row here.
  struct {
    int32_t TEntorno::*campo;
    int32_t valor;
  } enteros[] = {
      {&TEntorno::FLatenciaDisco, 11},
      {&TEntorno::FPosicionamientoDisco, 16},
      {&TEntorno::FTransferenciaDisco, 51},
      {&TEntorno::FTamMemoria, 128},
      {&TEntorno::FTamPila, 48},
      {&TEntorno::FLatenciaRafaga, 12},
      {&TEntorno::FLatenciaMemoria, 17},
      {&TEntorno::FLatenciaPantalla, 19},
      {&TEntorno::FRetardoHardware, 3},
      {&TEntorno::FNumBloques, 64},
      {&TEntorno::FTamBloque, 16},
      {&TEntorno::FLatenciaTeclado, 13},
      {&TEntorno::FCaras, 4},
      {&TEntorno::FCilindros, 9},
      {&TEntorno::FSectores, 5},
      {&TEntorno::FBytesPorSector, 512},
      {&TEntorno::FColorDatosActivo, 0x010203},
      {&TEntorno::FColorDatosInactivo, 0x040506},
      {&TEntorno::FColorControlActivo, 0x070809},
      {&TEntorno::FColorControlInactivo, 0x0A0B0C},
      {&TEntorno::FColorBusActivo, 0x0D0E0F},
      {&TEntorno::FColorBusInactivo, 0x101112},
      {&TEntorno::FColorCortocircuito, 0x131415},
      {&TEntorno::FColorVentana, 0x161718},
      {&TEntorno::FColorEtiqueta, 0x191A1B},
  };
  Flag TEntorno::*opciones[] = {&TEntorno::FDLXint, &TEntorno::FCicloLargo, &TEntorno::FCableada};
  struct {
    std::string TEntorno::*campo;
    std::string valor;
  } textos[] = {
      {&TEntorno::FDirTemporal, FDir + "t2/"},    {&TEntorno::FDirAyuda, FDir + "a2/"},
      {&TEntorno::FDirMicrocodigo, FDir + "m2/"}, {&TEntorno::FDirEjecutables, FDir + "e2/"},
      {&TEntorno::FDirDatos, FDir + "d2/"},       {&TEntorno::FFicheroDisco, "otro.dat"},
  };
  for (auto& e : enteros) {
    // The value must differ from the one already present, or the comparison after the restart
    // would also succeed for a setting that was never saved.
    EXPECT_NE(Entorno.*e.campo, e.valor);
    Entorno.*e.campo = e.valor;
  }
  Flag leidas[std::size(opciones)];
  for (size_t k = 0; k < std::size(opciones); ++k) {
    leidas[k] = Entorno.*opciones[k];
    // A flag has just two values, so the one that differs is the opposite of what was read: 1
    // becomes 0 and 0 becomes 1. leidas keeps the original for the final check.
    Entorno.*opciones[k] = leidas[k] ? 0 : 1;
  }
  Entorno.FCiclosIrq = 7;
  for (auto& t : textos) {
    // The directories are made beforehand, because the next start would otherwise ask about
    // missing ones. The disk file's name has no final slash and is skipped.
    if (t.valor.ends_with("/")) fs::create_directories(t.valor);
    Entorno.*t.campo = t.valor;
  }
  FAvisos->FRespuestas = {RespuestaAviso::Si};  // save the changes
  FVentana->FinSesion();
  FVentana.reset();

  // Puts Entorno back to its initial values; without it the new window would find the old ones
  // still in memory, and the file would prove nothing.
  ReiniciaEntorno();
  Arranca();
  for (auto& e : enteros) EXPECT_EQ(Entorno.*e.campo, e.valor);
  for (size_t k = 0; k < std::size(opciones); ++k) EXPECT_EQ(Entorno.*opciones[k], leidas[k] ? 0 : 1) << k;
  EXPECT_EQ(Entorno.FCiclosIrq, 7);
  for (auto& t : textos) EXPECT_EQ(Entorno.*t.campo, t.valor);
}

TEST_F(MainWinTest, ClosingAsksAndIsRefusedDuringARun) {
  auto& v = Arranca();
  v.show();
  v.CargaEjecutable(Programa("prog.kes"));
  // The No answers the closing question once. The last close() of the test has no queued answer,
  // and the default one lets the window go.
  FAvisos->FRespuestas = {RespuestaAviso::No};
  EXPECT_FALSE(v.close());
  EXPECT_FALSE(v.SesionTerminada());

  // During a run: refused, and the run goes on.
  TSimuladorPrueba::FAlCiclo = [&](TSimuladorPrueba& s) {
    if (s.Ciclos() == 1) {
      EXPECT_FALSE(v.close());
    }
    if (s.Ciclos() == 5) v.Control().Terminar();
  };
  v.m_miCompleta->trigger();
  EXPECT_EQ(v.Control().CiclosCompleta(), 5);
  EXPECT_NE(
      std::find(FAvisos->Textos().begin(), FAvisos->Textos().end(), "KESU ejecutando programa, no se puede finalizar"),
      FAvisos->Textos().end());
  EXPECT_FALSE(v.SesionTerminada());
  EXPECT_EQ(v.VentanaRetardo(), nullptr);

  EXPECT_TRUE(v.close());
  EXPECT_TRUE(v.SesionTerminada());
}

TEST(ListaMenuItems, KeepsTheLastFilesInOrder) {
  Aplicacion();
  QMenu menu;
  menu.addAction("&Salir");
  std::vector<std::string> pulsados;
  // The 4 is the limit of files kept. The callback receives the action, and Fichero turns it back
  // into the path.
  TListaMenuItems lista(&menu, 4, [&](QAction* a) { pulsados.push_back(TListaMenuItems::Fichero(a)); });
  std::vector<std::string> f;
  EXPECT_EQ(lista.GetFicheros(f), 0);
  // The second /b.s is already listed and keeps its place. /e & f.s would be the fifth file, so
  // the oldest, /a.s, drops out and b, c, d, e & f remain.
  for (const char* n : {"/a.s", "/b.s", "/c.s", "/b.s", "/d.s", "/e & f.s"}) lista.Anade(n);
  // The result counts the separator with the files, 4 + 1 = 5; with no files there is no separator
  // and it is 0.
  EXPECT_EQ(lista.GetFicheros(f), 5);
  EXPECT_EQ(f, (std::vector<std::string>{"/b.s", "/c.s", "/d.s", "/e & f.s"}));
  EXPECT_EQ(menu.actions().size(), 6);  // Salir, separator, four files
  EXPECT_TRUE(menu.actions()[1]->isSeparator());
  // A single & would mark a shortcut letter in a Qt menu, so it is doubled in the text. The path
  // behind the item keeps its single &.
  EXPECT_EQ(menu.actions()[5]->text().toStdString(), "/e && f.s");
  menu.actions()[2]->trigger();
  EXPECT_EQ(pulsados, std::vector<std::string>{"/b.s"});

  // Being disabled applies to the list, not just to the items present: /g.s, added afterwards,
  // must come out disabled too. It also pushes out /b.s, which is why that one is not among those
  // removed below.
  lista.Habilita(false);
  lista.Anade("/g.s");
  for (QAction* a : lista.Items()) EXPECT_FALSE(a->isEnabled());
  for (const char* n : {"/c.s", "/d.s", "/e & f.s", "/g.s"}) lista.Quita(n);
  EXPECT_EQ(lista.GetFicheros(f), 0);
  EXPECT_EQ(menu.actions().size(), 1);  // the separator goes with the last file

  lista.SetFicheros({"/x.s", "/y.s"});
  EXPECT_EQ(lista.GetFicheros(f), 3);
}

TEST(SelecProcDlg, ChoicesFollowTheProgramAndTheSettings) {
  Aplicacion();
  struct {
    // The first two fields describe the program and the next three the settings; the others are
    // what the dialog must show for them. A program's needs win over the settings.
    Flag subdlx, pila, dlxint, cicloLargo, cableada;
    const char* titulo;
    bool dlxintMarcado, dlxintActivo, cableadaActiva, cableadaMarcada, largo, edicion;
  } casos[] = {
      {1, 0, 0, 1, 1, "Seleccion procesador [Repertorio SubDLX]", false, true, true, true, true, false},
      {1, 0, 0, 0, 0, "Seleccion procesador [Repertorio SubDLX]", false, true, true, false, false, false},
      // The whole instruction set needs a microprogram.
      {0, 0, 0, 1, 1, "Seleccion procesador [Repertorio DLXint]", false, true, false, false, true, true},
      // A DLXint choice of the settings is not shown.
      {1, 0, 1, 1, 0, "Seleccion procesador [Repertorio SubDLX]", false, true, true, true, false, false},
      // A stack zone: DLXint only.
      {1, 1, 0, 0, 1, "Seleccion procesador [Repertorio DLXint]", true, false, false, true, false, false},
  };
  for (auto& c : casos) {
    // The settings are put back and then written before the dialog is constructed, since it takes
    // them over from Entorno. The boxes are new in each turn too, so the count below belongs to
    // one case.
    ReiniciaEntorno();
    GuionAvisos avisos;
    Entorno.FDLXint = c.dlxint;
    Entorno.FCicloLargo = c.cicloLargo;
    Entorno.FCableada = c.cableada;
    TSelecProcDlg d(nullptr);
    d.SetSubDLX(c.subdlx);
    d.SetPila(c.pila);
    SCOPED_TRACE(testing::Message() << int(c.subdlx) << int(c.pila) << int(c.dlxint));
    EXPECT_EQ(d.windowTitle().toStdString(), c.titulo);
    EXPECT_EQ(d.m_cbDLXint->isChecked(), c.dlxintMarcado);
    EXPECT_EQ(d.m_cbDLXint->isEnabled(), c.dlxintActivo);
    EXPECT_EQ(d.m_rbCableada->isEnabled(), c.cableadaActiva);
    EXPECT_EQ(d.m_rbCableada->isChecked(), c.cableadaMarcada);
    EXPECT_EQ(d.m_rbCicloLargo->isChecked(), c.largo);
    EXPECT_EQ(d.m_efMicroprograma->isEnabled(), c.edicion);
    EXPECT_EQ(d.DLXint(), c.dlxintMarcado ? 1 : 0);
    // A stack zone takes the choice away from the user, so the dialog says so once; the other
    // programs cause no box.
    EXPECT_EQ(avisos->FCajas.size(), c.pila ? 1u : 0u);
  }
}

TEST(SelecProcDlg, AMicroprogramFileMustExistWhenAsked) {
  Aplicacion();
  ReiniciaEntorno();
  GuionAvisos avisos;
  TSelecProcDlg d(nullptr);
  d.SetSubDLX(0);
  d.SetPila(0);
  // A refused accept() leaves the dialog's result at Rejected, its starting value. The first try
  // has no name at all, the second one a name without a file, and each has its own message.
  d.accept();
  EXPECT_EQ(d.result(), QDialog::Rejected);
  d.m_efMicroprograma->setText("/no/existe.mcd");
  d.accept();
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_EQ(avisos->Textos(),
            (std::vector<std::string>{"Debe Existir nombre de fichero : ", "Nombre de fichero incorrecto : "}));
  // An array and not a literal, because mkstemp replaces the six X in place. It creates the file,
  // which stays empty: the dialog asks for its existence, not its contents.
  char plantilla[] = "/tmp/kesu_mcd_XXXXXX";
  int fd = mkstemp(plantilla);
  close(fd);
  d.m_efMicroprograma->setText(plantilla);
  d.accept();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.UsaMicrocodigo(), 1);
  EXPECT_EQ(d.Cableada(), 0);
  EXPECT_EQ(d.FicheroMicrocodigo(), plantilla);
  unlink(plantilla);

  // Clicking DLXint locks the SubDLX choices.
  d.m_cbDLXint->click();
  EXPECT_FALSE(d.m_efMicroprograma->isEnabled());
  EXPECT_FALSE(d.m_rbCicloCorto->isEnabled());
  // The microprogram chosen before no longer counts once DLXint is selected, although its name was
  // accepted.
  EXPECT_EQ(d.UsaMicrocodigo(), 0);
}

TEST(RetardoFrm, TheDelayMovesInQuartersOfASecond) {
  Aplicacion();
  TRetardoFrm r(nullptr);
  // One step of the slider is 250 ms: 4 * 250 = 1000 at the start, and 8 * 250 = 2000 below. Zero
  // is allowed and means no delay.
  EXPECT_EQ(r.Retardo(), 1000);
  EXPECT_EQ(r.m_tbRetardo->value(), 4);
  r.m_tbRetardo->setValue(0);
  EXPECT_EQ(r.Retardo(), 0);
  r.m_tbRetardo->setValue(8);
  EXPECT_EQ(r.Retardo(), 2000);
  r.show();
  r.close();
  EXPECT_FALSE(r.isVisible());  // only hidden
}

#ifdef KESU_PASRIN
// The children of this process whose program is ruta.
std::vector<pid_t> HijosConPrograma(const std::string& ruta) {
  std::vector<pid_t> r;
  // The links in /proc give the resolved path, so ruta is resolved too before they are compared;
  // canonical throws if the file does not exist.
  const fs::path buscado = fs::canonical(ruta);
  for (auto& e : fs::directory_iterator("/proc")) {
    const std::string n = e.path().filename().string();
    // Only the entries of /proc named by a number are processes.
    if (n.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code error;
    // A process may have ended meanwhile or belong to another user. The error_code form then
    // returns an empty path, which matches nothing, where the other form would throw.
    if (fs::read_symlink(e.path() / "exe", error) != buscado) continue;
    std::ifstream stat(e.path() / "stat");
    std::string linea;
    std::getline(stat, linea);
    // pid (comm) state ppid ...
    std::istringstream resto(linea.substr(linea.rfind(')') + 1));
    std::string estado;
    pid_t padre = 0;
    resto >> estado >> padre;
    if (padre == getpid()) r.push_back(static_cast<pid_t>(std::stoi(n)));
  }
  return r;
}

TEST_F(MainWinTest, TranslateACSourceStartsTheBuiltPasrinWithoutWaiting) {
  auto& v = Arranca();
  EXPECT_TRUE(v.m_miPasrin->isEnabled());
  // An empty place is tried first: the command stays enabled, and the box names the program that
  // is missing.
  Entorno.FDirEjecutables = FDir + "sin_ejecutables/";
  v.m_miPasrin->trigger();
  EXPECT_EQ(FAvisos->Textos(), std::vector<std::string>{TextoFaltaEjecutable("pasrin")});
  EXPECT_NE(FAvisos->Textos()[0].find("pasrin se encuentra"), std::string::npos);

  // An existing settings file: the started Pasrin only shows its window.
  EscribeFichero(FDir + "config/KESU.ini", "[Directorio]\ndirectorio_ejecutables_auxiliares=" + FDir + "\n");
  FAvisos->FCajas.clear();
  Entorno.FDirEjecutables = std::string(KESU_HOME_DIR) + "/dlxbin/";
  v.m_miPasrin->trigger();
  EXPECT_TRUE(FAvisos->Textos().empty());
  std::vector<pid_t> hijos;
  // The command does not wait, so the child may not be running Pasrin yet when it returns. The
  // search is repeated for up to 200 * 20 ms, four seconds of waiting, and ends at the first hit.
  for (int i = 0; i < 200 && hijos.empty(); ++i) {
    hijos = HijosConPrograma(KESU_PASRIN);
    if (hijos.empty()) usleep(20000);
  }
  ASSERT_EQ(hijos.size(), 1u);
  // Still running: KESU did not wait for it.
  EXPECT_EQ(kill(hijos[0], 0), 0);
  // Pasrin would keep its window open after the test, so it is ended here.
  kill(hijos[0], SIGKILL);
}
#endif

}  // namespace
