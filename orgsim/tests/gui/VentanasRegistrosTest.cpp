/*
 * Checks the dialogs and windows that show register contents: entering a new value, the fields of
 * the instruction register, the register bank and the list of datapath registers. The dialogs are
 * worked without exec(): a test fills the fields, calls Acepta() or sends a key, and reads
 * result(). The windows are found in the subwindow list of a local QMdiArea. Values are set on the
 * elements, and the tables are read after an explicit refresh. Where only the painting can tell,
 * as with the selected row, the test grabs the grid and looks at its pixels.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <cstdlib>

#include "../MontajeElemento.h"
#include "AplicacionPrueba.h"
#include "Avisos.h"
#include "BancoRegistrosNuevo.h"
#include "DlgIr.h"
#include "DlgModValor.h"
#include "EOBR.h"
#include "EOReg.h"
#include "EORegIR.h"
#include "FormatEdit.h"
#include "RegRutaDatos.h"
#include "VentanasRutaDatosQt.h"

namespace {
class VentanasRegistros : public ::testing::Test {
protected:
  void SetUp() override {
    Aplicacion();
    ReiniciaEntorno();
  }
  void TearDown() override { ReiniciaEntorno(); }
  // Collects the texts of the notices. The tests that loop over cases clear it each time, so that
  // a notice is counted for its own case.
  GuionAvisos FAvisos;
};

// Pixels of a cell drawn plainly blue, and whether its right end is yellow.
int PixelesAzules(QTableWidget* rejilla, int fila, int columna) {
  const QImage imagen = rejilla->viewport()->grab().toImage();
  const QRect r = rejilla->visualRect(rejilla->model()->index(fila, columna));
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor c = imagen.pixelColor(x, y);
      // The limits leave room for the smoothed edges of letters, yet yellow (255, 255, 0) fails on
      // blue and white fails on red.
      if (c.blue() > 150 && c.red() < 100 && c.green() < 100) ++n;
    }
  return n;
}
QColor FondoCelda(QTableWidget* rejilla, int fila, int columna) {
  // The sample is taken 3 pixels in from the right edge at half height, away from text that starts
  // at the left.
  const QRect r = rejilla->visualRect(rejilla->model()->index(fila, columna));
  return rejilla->viewport()->grab().toImage().pixelColor(r.right() - 3, r.center().y());
}

// Packs an instruction word: operation code from bit 26, rs1 from 21, rs2 from 16 and the rest
// below. Nothing is masked, so a value too large for its field would spill into the next one.
// Palabra(35, 2, 4, 8) gives 0x8C440008.
constexpr uint32_t Palabra(uint32_t co, uint32_t rs1, uint32_t rs2, uint32_t resto) {
  return (co << 26) | (rs1 << 21) | (rs2 << 16) | resto;
}
}  // namespace

TEST_F(VentanasRegistros, NewValueDialogAcceptsOnlyWhatConverts) {
  // The cases sit at the edges of the conversion: -2147483648 is the lowest signed 32-bit value
  // and is taken as 0x80000000, while 2147483648 is one above the highest and is refused. A prefix
  // with no digits is refused too.
  struct {
    const char* texto;
    bool acepta;
    uint32_t valor;
  } casos[] = {
      {"0x10", true, 16}, {"", true, 0xFFFFFFFB}, {"-2147483648", true, 0x80000000},
      {"0x", false, 0},   {"0xZ1", false, 0},     {"2147483648", false, 0},
  };
  for (auto& c : casos) {
    FAvisos->FCajas.clear();
    TDlgModValor d;
    EXPECT_EQ(d.windowTitle(), "Modificacion  de Valores");
    // An empty new value means keeping the old one, so -5 comes back as 0xFFFFFFFB.
    d.m_edValorAnt->setText("-5");
    d.m_edValorNue->setText(c.texto);
    d.Acepta();
    EXPECT_EQ(d.result() == QDialog::Accepted, c.acepta) << c.texto;
    if (c.acepta) {
      EXPECT_EQ(d.FNuevoValor, c.valor) << c.texto;
      EXPECT_TRUE(FAvisos->FCajas.empty());
    } else {
      EXPECT_EQ(FAvisos->Textos(), std::vector<std::string>{std::string("Nuevo valor incorrecto : ") + c.texto});
    }
  }
}

TEST_F(VentanasRegistros, EnterInTheNewValueActsAsOkOnce) {
  struct {
    const char* texto;
    size_t cajas;
    bool acepta;
  } casos[] = {{"0x", 1, false}, {"12", 0, true}};
  for (auto& c : casos) {
    FAvisos->FCajas.clear();
    TDlgModValor d;
    d.show();
    d.m_edValorNue->setText(c.texto);
    QKeyEvent intro(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The key goes to the edit box, but a QDialog also acts on Return through its default button.
    // Exactly one notice for "0x" shows that the value was not processed twice.
    QApplication::sendEvent(d.m_edValorNue, &intro);
    EXPECT_EQ(FAvisos->FCajas.size(), c.cajas) << c.texto;
    EXPECT_EQ(d.result() == QDialog::Accepted, c.acepta) << c.texto;
  }
}

TEST_F(VentanasRegistros, InstructionDialogMarksWhatTheTypeLacks) {
  struct {
    uint32_t palabra;
    const char* tipo;
    bool rs1, rs2, rd, inme;
    const char* etiquetaInme;
  } casos[] = {
      {Palabra(8, 1, 3, 0xFFFE), "Tipo I", true, false, false, true, "Inmed."},             // ADDI
      {Palabra(35, 2, 4, 8), "Tipo I", true, true, false, true, "Inmed."},                  // LW: rs2 is the target
      {Palabra(0, 6, 7, (5u << 11) | 0x22), "Tipo R ", true, true, true, true, "Función"},  // SUB
      {Palabra(2, 0, 0, 0x40), "Tipo J ", false, false, false, false, "(No hay más informacion)"},  // J
  };
  for (auto& c : casos) {
    auto m = Montaje::De<TEORegIR>(ConfPrueba(tteIR, 1, 7, 1, "IR"));
    auto& ir = m.Como<TEORegIR>();
    // A fresh element decodes each word, and the dialog is filled from its details alone. In the
    // SUB case 5 << 11 puts R5 in the rd field and 0x22 is the function code, which takes the
    // place of the immediate.
    ir.SetValor(c.palabra);
    TDlgIr d;
    d.Carga(ir.DatosDetalles());
    EXPECT_EQ(d.windowTitle(), "Detalles del IR (Instruction Register)");
    if (const char* ruta = std::getenv("KESU_CAPTURA")) {
      d.show();
      d.grab().save(QString(ruta) + "/ir" + QString::number(c.palabra >> 26) + ".png");
    }
    EXPECT_EQ(d.m_edTipo->text().toStdString(), c.tipo);
    // isHidden() tells whether the field itself was hidden. isVisible() would be false for all of
    // them here, since the dialog is normally not shown.
    EXPECT_EQ(!d.m_feRs1->isHidden(), c.rs1) << c.tipo;
    // For ADDI the field is hidden although its bits hold 3.
    EXPECT_EQ(!d.m_feRs2->isHidden(), c.rs2) << c.palabra;
    EXPECT_EQ(!d.m_feRd->isHidden(), c.rd) << c.palabra;
    EXPECT_EQ(!d.m_feInme->isHidden(), c.inme) << c.palabra;
    EXPECT_EQ(d.m_etInme->text().toStdString(), c.etiquetaInme);
    if (!c.rd) {
      EXPECT_EQ(d.m_etRd->text(), "(RD no disponible)");
    }
    EXPECT_EQ(d.m_feValor->prRaw(), c.palabra);
    EXPECT_EQ(d.m_etInst->text().toStdString(), ir.DatosDetalles().Instruccion);
  }
}

TEST_F(VentanasRegistros, RegisterBankWindowsAreMdiChildrenOfTheBank) {
  QMdiArea area;
  area.resize(800, 600);
  area.show();
  Guion<IVentanasRutaDatos, TVentanasRutaDatosQt, &InstalaVentanasRutaDatos>
      restaura;  // the previous service comes back at the end
  // The service must be in place before the bank is built, because the bank opens its first window
  // while being set up. restaura is declared after area, so the earlier service is back before the
  // area is destroyed.
  InstalaVentanasRutaDatos(std::make_unique<TVentanasRutaDatosQt>(&area));

  auto m = Montaje::De<TEOBR>(ConfPrueba(tteBR, 4, 2, 1, "BR"));
  auto& br = m.Como<TEOBR>();
  ASSERT_EQ(area.subWindowList().size(), 1);
  QMdiSubWindow* marco = area.subWindowList().front();
  auto* v = qobject_cast<TfmrBancoRegistrosNuevo*>(marco->widget());
  ASSERT_NE(v, nullptr);
  // The bank opens it minimised, with its short caption.
  EXPECT_TRUE(marco->isMinimized());
  EXPECT_EQ(marco->windowTitle(), "BR #1");
  marco->showNormal();
  EXPECT_EQ(marco->windowTitle(), "Banco de Registros #1");

  ASSERT_EQ(v->m_grMemoria->rowCount(), 32);
  EXPECT_EQ(v->m_grMemoria->item(31, 0)->text(), "  R31");
  // The selected row is drawn on yellow with the register's name still in blue.
  EXPECT_EQ(FondoCelda(v->m_grMemoria, 0, 1), QColor(0xFF, 0xFF, 0x00));
  // Row 0 is selected and row 1 is not; the name has to stay blue in both.
  EXPECT_GT(PixelesAzules(v->m_grMemoria, 0, 0), 0);
  EXPECT_GT(PixelesAzules(v->m_grMemoria, 1, 0), 0);
  br.SetRegistro(5, 0xABCD);
  // The table keeps its own texts, so the new value is looked for after this call. R4, which was
  // not written, serves as the contrast.
  br.ActualizaVentanas();
  EXPECT_EQ(v->m_grMemoria->item(5, 1)->text().toStdString(), v->FVista.TextoValor(5));
  EXPECT_NE(v->m_grMemoria->item(5, 1)->text(), v->m_grMemoria->item(4, 1)->text());
  if (const char* ruta = std::getenv("KESU_CAPTURA")) area.grab().save(QString(ruta) + "/banco.png");

  // R0 is read only in the window.
  v->FVista.SeleccionaFila(0);
  v->EditaFila();
  EXPECT_EQ(FAvisos->Textos(), std::vector<std::string>{"R0 es de sólo lectura y no puede ser editado"});

  // Escape minimises; the menu has the format, print and help items.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // The key is sent to the grid, not to the form, and still has to minimise the frame.
  QApplication::sendEvent(v->m_grMemoria, &escape);
  EXPECT_TRUE(marco->isMinimized());
  TMenu menu = v->Menu();
  ASSERT_EQ(menu.Items.size(), 4u);
  EXPECT_EQ(menu.Items[0].Caption, "Cambiar formato &Todos");
  EXPECT_EQ(menu.Items[2].Caption, "Imprimir");

  // A second window; closing the first is counted once, and the bank frees the rest.
  br.AbreVentana();
  ASSERT_EQ(area.subWindowList().size(), 2);
  EXPECT_EQ(area.subWindowList()[1]->windowTitle(), "Banco de Registros #2");
  marco->close();
  // Lets work queued by the closing run before the count is read. Two windows less one is 1;
  // counting the close twice would give 0.
  QApplication::processEvents();
  EXPECT_EQ(br.Ventanas().Abiertas(), 1);
  br.CierraVentanas();
  EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST_F(VentanasRegistros, DatapathRegistersWindowListsTheRegisterElements) {
  QMdiArea area;
  area.resize(800, 600);
  area.show();
  TVentanasRutaDatosQt ventanas(&area);
  // The returned object owns the window: the subwindow is there as soon as it is created and goes
  // when it is reset.
  auto registros = ventanas.RegistrosRutaDatos();
  ASSERT_EQ(area.subWindowList().size(), 1);
  QMdiSubWindow* marco = area.subWindowList().front();
  auto* v = qobject_cast<TfrmRegRutaDatos*>(marco->widget());
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->windowTitle(), "R.R.D.");
  EXPECT_FALSE(marco->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(marco->windowFlags() & Qt::WindowMinimizeButtonHint);

  TSuperficie s;
  TEOReg pc(&s, ConfPrueba(ttePC, 1, 1, 1, "PC"));
  TEORegIR ir(&s, ConfPrueba(tteIR, 1, 7, 1, "IR"));
  TEOSex sex(&s, ConfPrueba(tteMult4, 1, 1, 0, "SEX"));
  // The middle element is not a register and gets no row, so the IR moves up to row 1.
  registros->SetElementos({&pc, &sex, &ir});
  ASSERT_EQ(v->m_grRegistros->rowCount(), 2);
  EXPECT_EQ(v->m_grRegistros->item(0, 0)->text(), "   PC");
  EXPECT_EQ(v->m_grRegistros->item(1, 0)->text(), "   IR");
  // Its first row is selected at first, as in the register bank.
  EXPECT_EQ(v->FVista.FFilaSel, 0);
  EXPECT_EQ(FondoCelda(v->m_grRegistros, 0, 1), QColor(0xFF, 0xFF, 0x00));
  EXPECT_NE(FondoCelda(v->m_grRegistros, 1, 1), QColor(0xFF, 0xFF, 0x00));
  EXPECT_GT(PixelesAzules(v->m_grRegistros, 0, 0), 0);
  pc.SetValor(0x100);
  // As in the bank, the table is read only after a refresh. The IR was given no value, so its text
  // must differ from that of the PC.
  registros->Refresca();
  EXPECT_EQ(v->m_grRegistros->item(0, 1)->text().toStdString(), v->FVista.TextoValor(0));
  EXPECT_NE(v->m_grRegistros->item(0, 1)->text(), v->m_grRegistros->item(1, 1)->text());

  // A false result means that the close event was refused, so the frame stays in the area.
  EXPECT_FALSE(marco->close());  // closing only minimises
  EXPECT_TRUE(marco->isMinimized());
  registros.reset();  // the simulator frees it
  EXPECT_TRUE(area.subWindowList().isEmpty());
}
