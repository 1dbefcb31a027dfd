#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "AplicacionPrueba.h"
#include "Avisos.h"
#include "Ayuda.h"
#include "DialogosInfo.h"
#include "Entorno.h"
#include "EstadisticasDlg.h"
#include "Impresora.h"
#include "InformeEstadisticas.h"
#include "Selectores.h"
#include "TablaInstrucciones.h"
#include "TeclaAyuda.h"
#include "UtilidadesSistema.h"

namespace {

class EstadisticasDlg : public ::testing::Test {
protected:
  void SetUp() override {
    Aplicacion();
    ReiniciaEntorno();
    Entorno.FNombrePrograma = "suma.s";
    Entorno.FDirAyuda = "/h/";
    BorraContadoresInstrucciones();
    // Three adds and one trap make four instructions, the first figure the tests hand to the
    // report.
    for (int i = 0; i < 3; ++i) CuentaInstruccion(0, 0x20);  // add
    CuentaInstruccion(0x11, 0);                              // trap
  }
  // The counters live outside the fixture and would otherwise carry over into later tests.
  void TearDown() override { BorraContadoresInstrucciones(); }
  GuionAvisos FAvisos;
};

TEST_F(EstadisticasDlg, ShowsTheReportOneLineATextLine) {
  TEstadisticasDlg d;
  d.Informe(4, 20, 0);
  const auto lineas = InformeEstadisticas("suma.s", 4, 20, 0, TablaInstrucciones);
  EXPECT_EQ(d.Lineas(), lineas);
  QStringList texto;
  for (const auto& l : lineas) texto << QString::fromStdString(l);
  EXPECT_EQ(d.m_reDatos->toPlainText(), texto.join('\n'));
  EXPECT_EQ(d.windowTitle(), "Estadísticas");
  EXPECT_EQ(d.size(), QSize(464, 319));
  EXPECT_TRUE(d.m_reDatos->isReadOnly());
  EXPECT_EQ(d.m_reDatos->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_EQ(d.m_reDatos->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(d.m_reDatos->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(d.m_reDatos->font().pixelSize(), 11);
  EXPECT_EQ(d.m_reDatos->font().family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
  EXPECT_EQ(d.m_reDatos->palette().color(QPalette::Base), QColor(192, 192, 192));
  EXPECT_EQ(d.m_btOK->text(), "OK");
  EXPECT_EQ(d.BitBtn2->text(), "Imprimir");

  GuionAyuda ayuda;
  InstalaTeclaAyuda();
  d.BitBtn1->click();
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  // The key goes to the text box, not to the dialog, and must still open topic 29, as the help
  // button does.
  QApplication::sendEvent(d.m_reDatos, &f1);
  EXPECT_EQ(ayuda->FAbiertas, (std::vector<std::pair<std::string, int>>{{"/h/ONLINE.HLP", 29}, {"/h/ONLINE.HLP", 29}}));
}

// After the print dialog, the banner and the report; a cancelled dialog or no
// printer prints nothing, and no printer says so.
TEST_F(EstadisticasDlg, PrintsTheReportWithTheBanner) {
  TEstadisticasDlg d;
  d.Informe(4, 20, 5);
  GuionSelectores selectores;
  GuionImpresora impresora;
  // Answers to three successive print dialogs: the first click is cancelled, the second prints,
  // and the third is accepted but finds no printer.
  selectores->FImpresora = {false, true, true};
  d.BitBtn2->click();
  EXPECT_TRUE(impresora->FDocumentos.empty());
  d.BitBtn2->click();
  ASSERT_EQ(impresora->FDocumentos.size(), 1u);
  const auto& impreso = impresora->FDocumentos[0].lineas;
  // Only the length of the banner is needed, to find where the report starts in the printed lines.
  const size_t cabecera = CabeceraImpresion("suma.s", "").size();
  ASSERT_EQ(impreso.size(), cabecera + d.Lineas().size());
  EXPECT_EQ(std::vector<std::string>(impreso.begin() + cabecera, impreso.end()), d.Lineas());
  impresora->FHayImpresora = false;
  d.BitBtn2->click();
  EXPECT_EQ(impresora->FDocumentos.size(), 1u);
  EXPECT_EQ(FAvisos->Textos(),
            (std::vector<std::string>{"Impresion finalizada",
                                      "No hay ninguna impresora disponible: no se ha impreso nada."}));
  // The override cursor belongs to the whole application, so one left behind after printing would
  // stay over every window.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The dialog service shows it modally with the figures it is given.
TEST_F(EstadisticasDlg, TheServiceShowsItModally) {
  InstalaDialogosOrgQt();
  std::vector<std::string> vistas;
  AlAbrir<TEstadisticasDlg>([&](TEstadisticasDlg& d) {
    // The lines are copied while the dialog is open, because the test has no access to it once the
    // service returns.
    vistas = d.Lineas();
    d.m_btOK->click();
  });
  DialogosOrg().Estadisticas(4, 20, 5);
  // The installed service is global, so it is taken out before the next test.
  InstalaDialogosOrg(nullptr);
  EXPECT_EQ(vistas, InformeEstadisticas("suma.s", 4, 20, 5, TablaInstrucciones));
}

}  // namespace
