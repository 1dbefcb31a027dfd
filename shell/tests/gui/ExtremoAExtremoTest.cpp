// The whole program as a student uses it: start, load, run, re-run, step.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolBar>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "Avisos.h"
#include "ConstructorKES.h"
#include "EOBR.h"
#include "Entorno.h"
#include "MainWin.h"
#include "Procesos.h"
#include "RetardoFrm.h"
#include "SelecProcDlg.h"
#include "SesionPrueba.h"
#include "EsperaDialogo.h"
#include "EstadisticasSisDlg.h"
#include "SimuDLXint.h"
#include "SimuSubDLX.h"
#include "EstadisticasDlg.h"

namespace fs = std::filesystem;

namespace {

// A fixture that runs the window with its own simulators: just the processor dialog is answered by
// a hook, and the program files, the settings and the run are real. The members' order matters.
// FDir refers into FSesion and so must follow it, and the window, declared after the session and
// the scripted boxes, may use both until it goes.
class ExtremoAExtremo : public ::testing::Test {
protected:
  // The hook is in place before FormCreate, so no load can open the real dialog. The list of boxes
  // is emptied last: the start shows boxes of its own, and the tests compare the whole list with
  // what their commands produced.
  void SetUp() override {
    FVentana = std::make_unique<TMainWin>(KESU_HOME_DIR);
    // Stands in the place of showing the dialog: true means accepted. The dialog is left
    // untouched, so the choice it made from Entorno is the one that counts, and a test picks a
    // processor by setting Entorno before it loads.
    FVentana->FMuestraSelecProc = [this](TSelecProcDlg& d) {
      FTitulo = d.windowTitle().toStdString();
      return true;  // the processor the settings choose
    };
    FVentana->FormCreate();
    FVentana->show();
    FAvisos->FCajas.clear();
  }
  void TearDown() override { FVentana.reset(); }

  // For tests with a SubDLX processor loaded. After a refused load there is no simulator, and a
  // DLXint one fails the cast, so those tests ask the window itself.
  TSimuSubDLX& Simulador() {
    auto* s = dynamic_cast<TSimuSubDLX*>(FVentana->Simulador());
    EXPECT_NE(s, nullptr);
    return *s;
  }
  // The cast makes the value signed, so it compares with plain int literals without a sign
  // warning.
  int32_t R(int n) { return static_cast<int32_t>(Simulador().BR()->GetRegistro(n)); }
  std::string Estado() const { return FVentana->TextoEstado().toStdString(); }
  // The lines of the statistics dialog that "&Estadísticas" opens.
  std::vector<std::string> Estadisticas() {
    std::vector<std::string> lineas;
    // Set up before the command is triggered, since the lambda must be waiting when the dialog
    // appears. It copies the lines first and closes the dialog afterwards; by the time trigger()
    // returns, lineas is filled.
    EsperaDialogo<TEstadisticasDlg> espera([&](TEstadisticasDlg* d) {
      lineas = d->Lineas();
      d->m_btOK->click();
    });
    FVentana->m_miEstadisticas->trigger();
    return lineas;
  }

  TSesionPrueba FSesion;
  const std::string& FDir = FSesion.FDir;
  GuionAvisos FAvisos;
  std::unique_ptr<TMainWin> FVentana;
  std::string FTitulo;
};

// Writes the small program most tests here share, and returns the path of its file. It leaves r1 =
// 10, r2 = 32, r3 = 10 + 32 = 42 and r4 = 32 - 10 = 22, which the checks rely on; a change to the
// code or the data must be carried over to them.
std::string ProgramaSuma(const std::string& ruta) {
  ConstructorKES k;
  k.subdlx = 1;
  // This name is what the window's caption shows between brackets after the load.
  k.fuentes = {"suma.s"};
  k.Codigo(0, {0x8C011000,    // lw r1, 0x1000(r0)
               0x8C021004,    // lw r2, 0x1004(r0)
               0x00221820,    // add r3, r1, r2
               0x00412022,    // sub r4, r2, r1
               0xAC031008,    // sw 0x1008(r0), r3
               0x44000000});  // trap 0
  // Three big-endian words: bytes 0, 0, 0, 10 at 0x1000 are 10, the word at 0x1004 is 32, and the
  // zero word at 0x1008 is room for the sum that sw stores.
  k.Datos(0x1000, {0, 0, 0, 10, 0, 0, 0, 32, 0, 0, 0, 0});
  return k.Guarda(ruta);
}

TEST_F(ExtremoAExtremo, AProgramFileRunsToItsEndReRunsAndSteps) {
  const std::string kes = ProgramaSuma(FDir + "suma.kes");

  TMainWin& v = *FVentana;
  v.CargaEjecutable(kes);
  // Stops the test here if the load failed, as the rest would have no simulator to read. The boxes
  // shown so far are printed because they hold the reason.
  ASSERT_EQ(Estado(), "KESU en espera") << testing::PrintToString(FAvisos->Textos());
  EXPECT_EQ(FTitulo, "Seleccion procesador [Repertorio SubDLX]");
  EXPECT_EQ(v.windowTitle().toStdString(), "KESU (Kesudora) - [suma.s]");
  EXPECT_EQ(Entorno.FCicloLargo, 1);
  EXPECT_EQ(Entorno.FCableada, 1);
  EXPECT_FALSE(v.Area()->subWindowList().isEmpty());  // the organisation and source windows

  v.m_miCompleta->trigger();
  EXPECT_EQ(Estado(), "Final de ejecucion del programa");
  EXPECT_EQ(FAvisos->Textos(), std::vector<std::string>{"Fin de Simulacion"});
  EXPECT_EQ(R(1), 10);
  EXPECT_EQ(R(2), 32);
  EXPECT_EQ(R(3), 42);
  EXPECT_EQ(R(4), 22);
  // The count the control keeps for the finished run must agree with the simulator's own, which
  // the re-run below sets back to zero.
  EXPECT_EQ(v.Control().InstruccionesCompleta(), Simulador().Instrucciones());
  // A lower bound in place of an exact count: six instructions take more than six cycles here. The
  // exact cycles of each processor are checked with the example program further down.
  EXPECT_GT(v.Control().CiclosCompleta(), 6);
  EXPECT_FALSE(v.m_miCiclo->isEnabled());
  EXPECT_TRUE(v.m_miReEjecucion->isEnabled());

  // A re-run rewinds the program and waits; nothing is executed until the next command, so both
  // counters read zero.
  v.m_miReEjecucion->trigger();
  EXPECT_EQ(Estado(), "KESU en espera");
  EXPECT_EQ(Simulador().Ciclos(), 0);
  EXPECT_EQ(Simulador().Instrucciones(), 0);

  // One cycle is less than the first lw needs, so the instruction command that follows starts in
  // the middle of it and must stop at its end, not at the end of the second one.
  v.m_miCiclo->trigger();
  EXPECT_EQ(Simulador().Ciclos(), 1);
  EXPECT_EQ(Estado(), "KESU en espera");
  v.m_miInstruccion->trigger();  // finishes the first load
  EXPECT_EQ(Simulador().Instrucciones(), 1);
  const int32_t ciclos = Simulador().Ciclos();
  EXPECT_GT(ciclos, 1);
  v.m_miInstruccion->trigger();
  EXPECT_EQ(Simulador().Instrucciones(), 2);
  // The second lw takes more than one cycle, so the command went through a whole instruction and
  // did not just advance one cycle.
  EXPECT_GT(Simulador().Ciclos(), ciclos + 1);
  EXPECT_EQ(R(1), 10);  // the register bank takes the load at the latest by the next instruction
  EXPECT_EQ(Estado(), "KESU en espera");
}

// A short-cycle configuration whose control unit has one wire's origin class
// changed: refused as the program is loaded, with its message, and the
// session goes on; the built-in files load and run again.
TEST_F(ExtremoAExtremo, ADamagedConfigurationIsRefusedAtLoadAndTheSessionGoesOn) {
  const std::string kes = ProgramaSuma(FDir + "suma.kes");
  TMainWin& v = *FVentana;
  // Done after the start, which writes the configuration files itself, and before the load, which
  // reads them. All three parts are replaced so that they belong together.
  for (const char* extension : {".rd", ".uc", ".ani"})
    fs::copy_file(std::string(KESU_TEST_DATA) + "/late-refusal/FicCCCab" + extension,
                  Entorno.FDirDatos + Entorno.FFicCCCab + extension, fs::copy_options::overwrite_existing);
  // These two values select the configuration just overwritten, short cycle and wired control;
  // with another pair the load would not meet the changed files.
  Entorno.FCicloLargo = 0;
  Entorno.FCableada = 1;
  v.CargaEjecutable(kes);
  EXPECT_EQ(FAvisos->Textos(),
            std::vector<std::string>{
                "Error en ficheros de configuracion : Faltan Elementos en los ficheros de configuracion"});
  // A refused load must leave nothing half made: no simulator, no program state, and the load
  // command still enabled so that the user can go on.
  EXPECT_EQ(v.Simulador(), nullptr);
  EXPECT_EQ(v.Control().Estado(), TEstadoKESU::SinPrograma);
  EXPECT_FALSE(v.SesionTerminada());
  EXPECT_TRUE(v.m_miCargarKES->isEnabled());
  EXPECT_FALSE(v.m_miCiclo->isEnabled());

  FAvisos->FCajas.clear();
  fs::remove(Entorno.FDirDatos + Entorno.FFicCCCab + ".uc");  // written again from the built-in tables
  v.CargaEjecutable(kes);
  ASSERT_EQ(Estado(), "KESU en espera") << testing::PrintToString(FAvisos->Textos());
  v.m_miCompleta->trigger();
  EXPECT_EQ(Estado(), "Final de ejecucion del programa");
  EXPECT_EQ(R(3), 42);
  EXPECT_FALSE(v.SesionTerminada());
}

TEST_F(ExtremoAExtremo, ADelayedRunWithTheDelayAtZeroRunsToTheEnd) {
  TMainWin& v = *FVentana;
  v.CargaEjecutable(ProgramaSuma(FDir + "suma.kes"));
  // Handled in the run's first wait for messages, before any tick is due.
  QTimer::singleShot(0, &v, [&v] {
    ASSERT_NE(v.VentanaRetardo(), nullptr);
    EXPECT_TRUE(v.VentanaRetardo()->isVisible());
    EXPECT_TRUE(v.m_miControlRetardo->isEnabled());
    // It leaves the menus and the tool bar uncovered.
    const QRect retardo = v.VentanaRetardo()->frameGeometry();
    // A widget's own position is relative to its parent, so its corner is mapped to the screen
    // before it is compared with the frame of the delay window.
    for (QWidget* w : {static_cast<QWidget*>(v.menuBar()), static_cast<QWidget*>(v.findChild<QToolBar*>())})
      EXPECT_FALSE(retardo.intersects(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()))) << w->objectName().toStdString();
    // The slider starts at a one-second delay; at zero the remaining steps run without waiting for
    // it.
    v.VentanaRetardo()->m_tbRetardo->setValue(0);
  });
  v.m_miRetardada->trigger();
  EXPECT_EQ(Estado(), "Final de ejecucion del programa");
  EXPECT_EQ(R(3), 42);
  // At the end the window is gone, not hidden, and the timer is stopped, so no late tick can reach
  // a finished run.
  EXPECT_EQ(v.VentanaRetardo(), nullptr);
  EXPECT_FALSE(v.m_miControlRetardo->isEnabled());
  EXPECT_FALSE(v.m_timer.isActive());
}

TEST_F(ExtremoAExtremo, ASourceIsAssembledByMontadorAndRuns) {
  // Directory settings end in a slash, since file names are appended to them directly.
  Entorno.FDirEjecutables = std::string(KESU_HOME_DIR) + "/dlxbin/";
  FVentana->CargaFuente(std::string(KESU_EJEMPLOS) + "suma.s");
  ASSERT_EQ(Estado(), "KESU en espera") << testing::PrintToString(FAvisos->Textos());
  // The assembler's output takes the base name of the source and goes to the session's temporary
  // directory, so the directory of the examples is not written to.
  EXPECT_EQ(Entorno.FFicheroPrograma, FDir + "tmp/suma.kes");
  FVentana->m_miCompleta->trigger();
  EXPECT_EQ(Estado(), "Final de ejecucion del programa");
  EXPECT_EQ(R(3), 150);
}

TEST_F(ExtremoAExtremo, AnExampleRunOnDLXintReportsItsStatistics) {
  Entorno.FDirEjecutables = std::string(KESU_HOME_DIR) + "/dlxbin/";
  FVentana->FMuestraSelecProc = [](TSelecProcDlg& d) {
    // A click toggles, so it is given just when the box is still unchecked. Unlike setting the
    // value, it also runs what the dialog ties to a click.
    if (!d.m_cbDLXint->isChecked()) d.m_cbDLXint->click();
    return true;
  };
  FVentana->CargaFuente(std::string(KESU_EJEMPLOS) + "suma.s");
  ASSERT_EQ(Estado(), "KESU en espera") << testing::PrintToString(FAvisos->Textos());
  ASSERT_NE(dynamic_cast<TSimuDLXint*>(FVentana->Simulador()), nullptr);
  ASSERT_TRUE(FVentana->m_miEstadisticas->isEnabled());
  FVentana->m_miCompleta->trigger();
  ASSERT_EQ(Estado(), "Final de ejecucion del programa");
  const auto& c = FVentana->Control();
  ASSERT_GT(c.InstruccionesCompleta(), 0);

  QStringList lineas;
  QString titulo;
  {
    EsperaDialogo<TEstadisticasSisDlg> espera([&](TEstadisticasSisDlg* d) {
      titulo = d->windowTitle();
      lineas = d->m_reDatos->toPlainText().split('\n');
      d->m_btOK->click();
    });
    FVentana->m_miEstadisticas->trigger();
  }
  EXPECT_EQ(titulo, "Estadísticas");
  // Compares whole lines, not parts of them, so a label with another number does not match.
  auto tiene = [&lineas](const std::string& l) { return lineas.contains(QString::fromStdString(l)); };
  // value(0) gives an empty string for an empty list, so a dialog without text fails the check
  // instead of reading out of range.
  EXPECT_EQ(lineas.value(0), "Nombre de programa: " + QString::fromStdString(Entorno.FNombrePrograma));
  EXPECT_TRUE(tiene("1) Número de instrucciones ejecutadas : " + std::to_string(c.InstruccionesCompleta())));
  EXPECT_TRUE(tiene("3) Medidas para " + std::to_string(c.CiclosCompleta()) + " ciclos"));
  // The three counters are checked for being above zero first; otherwise the lines below could
  // agree on zeros from a run that never touched the cache.
  EXPECT_GT(Entorno.FAciertosCache, 0u);
  EXPECT_GT(Entorno.FFallosCache, 0u);
  EXPECT_GT(Entorno.FTraficoBus, 0u);
  EXPECT_TRUE(tiene("          - Aciertos          [h] : " + std::to_string(Entorno.FAciertosCache)));
  EXPECT_TRUE(tiene("          - Fallos            [m] : " + std::to_string(Entorno.FFallosCache)));
  EXPECT_TRUE(tiene("          - Trafico bytes         : " + std::to_string(Entorno.FTraficoBus)));
}

// A complete run of the example on each SubDLX processor: the same counts in
// the statistics, each with its own cycles and CPI.
TEST_F(ExtremoAExtremo, TheStatisticsOfACompleteRunOfTheExampleOnEachProcessor) {
  Entorno.FDirEjecutables = std::string(KESU_HOME_DIR) + "/dlxbin/";
  TMainWin& v = *FVentana;
  EXPECT_FALSE(v.m_miEstadisticas->isEnabled());  // no program yet
  // N leaves out the final trap, which the counters hold.
  std::vector<std::string> cuentas = {
      "",
      "",
      "1) Número de instrucciones ejecutadas : 42",
      "    a)Accesos a memoria : 9",
      "        * Lecturas      : 8",
      "        * Escrituras    : 1",
      "",
      "    b) Aritméticas      : 22",
      "        * Suma  (add)   : 17",
      "        * Resta (sub)   : 5",
      "        * SLT           : 0",
      "",
      "    c) Saltos           : 11",
      "",
      "",
      "2) Recuento de instrucciones individuales.",
      "   *SUBDLX",
      "          beqz      11      bnez       0",
      "            lw       8        sw       1",
      "          sltu       0       add      17",
      "           sub       5       slt       0",
      "",
      "   *Otras",
      "",
  };
  struct {
    Flag largo, cableada;
    // Cycles of the same 42 instructions on each processor. They give the CPI checked below: 95 /
    // 42 = 2.262, 156 / 42 = 3.714, 138 / 42 = 3.286 and 168 / 42 = 4.000.
    int32_t ciclos;
  } procesadores[] = {{1, 1, 95}, {0, 1, 156}, {1, 0, 138}, {0, 0, 168}};
  for (auto [largo, cableada, ciclos] : procesadores) {
    SCOPED_TRACE(testing::Message() << "ciclo largo " << int(largo) << ", cableada " << int(cableada));
    // Set before the load, since the processor is chosen while loading. The same window is used
    // for the four turns, so each load must also start the counters afresh.
    Entorno.FCicloLargo = largo;
    Entorno.FCableada = cableada;
    v.CargaFuente(std::string(KESU_EJEMPLOS) + "suma.s");
    ASSERT_EQ(Estado(), "KESU en espera") << testing::PrintToString(FAvisos->Textos());
    EXPECT_TRUE(v.m_miEstadisticas->isEnabled());
    cuentas[0] = "Nombre de programa: " + Entorno.FNombrePrograma;
    v.m_miCompleta->trigger();
    ASSERT_EQ(Estado(), "Final de ejecucion del programa");
    EXPECT_EQ(R(3), 150);
    ASSERT_TRUE(v.m_miEstadisticas->isEnabled());
    const std::vector<std::string> informe = Estadisticas();
    const int32_t c = v.Control().CiclosCompleta(), t = v.Control().MilisegundosCompleta();
    EXPECT_EQ(c, ciclos);
    EXPECT_EQ(v.Control().InstruccionesCompleta(), 42);
    // Six lines of measures follow the counts. The size is asserted first because the checks below
    // index into them from the end of the counts.
    ASSERT_EQ(informe.size(), cuentas.size() + 6);
    EXPECT_EQ(std::vector<std::string>(informe.begin(), informe.begin() + long(cuentas.size())), cuentas);
    EXPECT_EQ(informe[cuentas.size()], "3) Medidas para " + std::to_string(c) + " ciclos");
    EXPECT_EQ(informe[cuentas.size() + 1], "   * Tiempo de programa       [T] : " + std::to_string(t));
    char cpi[64];
    std::snprintf(cpi, sizeof cpi, "   * CPI (C/N)                    : %2.3f", c / 42.0);
    EXPECT_EQ(informe[cuentas.size() + 4], cpi);
    // rfind from position 0 tests that the line starts with the label. The number after it depends
    // on elapsed time and is not compared.
    EXPECT_EQ(informe.back().rfind("   * Tiempo ciclo (C/T)           : ", 0), 0u) << informe.back();
  }
  // A re-run keeps the counters, which count it too; N is the last run's.
  v.m_miReEjecucion->trigger();
  v.m_miCompleta->trigger();
  const std::vector<std::string> otra = Estadisticas();
  // Guards the highest index used below. The counters double, 2 * 9 = 18 accesses and 2 * 11 = 22
  // beqz, while N stays at the 42 of one run.
  ASSERT_GT(otra.size(), 17u);
  EXPECT_EQ(otra[2], "1) Número de instrucciones ejecutadas : 42");
  EXPECT_EQ(otra[3], "    a)Accesos a memoria : 18");
  EXPECT_EQ(otra[17], "          beqz      22      bnez       0");
}

#ifdef KESU_CTRANS_DATA
TEST_F(ExtremoAExtremo, TheAssemblyOfTheStandInCCompilerAssemblesAndRuns) {
  // The two steps the compiler library runs for a source.
  const std::string datos = KESU_CTRANS_DATA;
  const std::string c = FDir + "siete.c";
  EscribeFichero(c, "int main() { return 7; } /* VALOR=7 */\n");
  // Each step must end with exit code 0 before the next, as the second reads the file the first
  // one wrote. The resulting .s is then loaded like any other source, and main's return value is
  // found in r1.
  ASSERT_EQ(Procesos::EjecutaYEspera(datos + "/cppw32", {c, "-o", FDir + "siete.i"}), 0);
  ASSERT_EQ(Procesos::EjecutaYEspera(datos + "/cc1w32", {FDir + "siete.i", "-o", FDir + "siete.s", "-Ystacksize-32"}),
            0);
  Entorno.FDirEjecutables = std::string(KESU_HOME_DIR) + "/dlxbin/";
  FVentana->CargaFuente(FDir + "siete.s");
  ASSERT_EQ(Estado(), "KESU en espera") << testing::PrintToString(FAvisos->Textos());
  FVentana->m_miCompleta->trigger();
  EXPECT_EQ(Estado(), "Final de ejecucion del programa");
  EXPECT_EQ(R(1), 7);
}
#endif

}  // namespace
