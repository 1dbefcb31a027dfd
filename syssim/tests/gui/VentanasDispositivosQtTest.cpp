// The device windows and dialogs opened from the elements' menus of a
// DLXint computer, in an MDI area as the main window has them.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "../../../orgsim/tests/gui/AplicacionPrueba.h"
#include "../ProgramaDLXint.h"
#include "DibujosTeclado.h"
#include "FuentesPrueba.h"
#include "MapaHDFrm.h"
#include "PantallaFrm.h"
#include "RegHDDlg.h"
#include "RegPantallaDlg.h"
#include "RegTecladoDlg.h"
#include "RegTempSisDlg.h"
#include "TecladoFrm.h"
#include "VentanasSistemaQt.h"

namespace {
// Fixture that gives the simulated computer a real main window, so that choosing an element's menu
// entry opens an actual Qt window or dialog. A test picks the entry with Elige, fetches the
// resulting child with Hija and then reads its widgets.
class VentanasDispositivosQt : public SistemaDLXint {
protected:
  // The area is created without a parent; addWidget puts it under FPrincipal, which then deletes
  // it. The Qt windows are installed once the area exists, because they receive its pointer.
  void SetUp() override {
    SistemaDLXint::SetUp();
    FPrincipal.resize(1100, 800);
    auto* capa = new QVBoxLayout(&FPrincipal);
    FArea = new QMdiArea;
    capa->addWidget(FArea);
    FPrincipal.show();
    InstalaVentanasSistemaQt(&FPrincipal, FArea);
    Nuevo();
  }
  // The computer goes first and the Qt windows are withdrawn after it. FPrincipal is a member, so
  // it is still alive at this point.
  void TearDown() override {
    SistemaDLXint::TearDown();
    InstalaVentanasSistemaQt(nullptr);
  }
  // Assembles one of the example sources into the test's folder: "hola.s" becomes FDir/hola.s.kes.
  // A failed assembly is recorded, but the path is returned all the same.
  std::string Ensambla(const std::string& fuente) {
    VisorPrueba visor;
    const std::string kes = FDir + "/" + fuente + ".kes";
    EXPECT_TRUE(EjecutaParser(visor, FDir + "/", {std::string(KESU_EJEMPLOS) + "/" + fuente}, kes, 65536, 32768));
    return kes;
  }
  // The ASSERTs leave only this helper, not the calling test, so callers that need a window still
  // check what Hija returns.
  void Elige(TElemento& e, const char* caption) {
    ASSERT_TRUE(e.ShowPopup(0, 1, 1));
    ASSERT_TRUE(e.FPopup);
    TItemMenu* i = e.FPopup->Item(caption);
    ASSERT_TRUE(i) << caption;
    EXPECT_TRUE(i->Enabled);
    e.FPopup->Elige(caption);
  }
  // Finds the first child window whose content is a V, or null when there is none. Minimised
  // windows stay in the list and are found too.
  template <class V>
  V* Hija() {
    for (QMdiSubWindow* s : FArea->subWindowList())
      if (auto* v = qobject_cast<V*>(s->widget())) return v;
    return nullptr;
  }
  // Sends only the release, at the centre of the key's rectangle in Image1's coordinates.
  // sendEvent delivers at once, so the registers can be checked on the next line.
  void Clic(TTecladoFrm& t, int tecla) {
    const QPoint p = RectTecla(tecla).center();
    QMouseEvent suelta(QEvent::MouseButtonRelease, p, t.Image1->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
    QApplication::sendEvent(t.Image1, &suelta);
  }
  // The key code is 0, so the text is all the form has to tell which key it was. It goes straight
  // to the form and needs no keyboard focus.
  void Teclea(TTecladoFrm& t, const QString& texto) {
    QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, texto);
    QApplication::sendEvent(&t, &e);
  }
  bool IRQ1() {
    uint32_t v = 0;
    FSim->Teclado()->GetOutputWire(2)->Read(v);
    return v == 1;
  }

  // Must stay before FPrincipal: members are built in order and a QWidget needs an existing
  // QApplication.
  QApplication& FAplicacion = Aplicacion();
  QWidget FPrincipal;
  QMdiArea* FArea = nullptr;
};

TEST_F(VentanasDispositivosQt, LaPantallaMuestraTodasLasCeldasYSeRepintaUnaVezTrasLasEscrituras) {
  CargaFichero(Ensambla("hola.s"));
  Elige(*FSim->Pantalla(), "Ver Pantalla");
  TPantallaFrm* v = Hija<TPantallaFrm>();
  ASSERT_TRUE(v);
  // Lets the pending layout and first paint happen before the visible area and the paint count are
  // read.
  QApplication::processEvents();
  EXPECT_EQ(v->Marco()->windowTitle(), "Pantalla");
  // The whole screen is in view, no scroll bar.
  const QRect visible = v->m_grPantalla->visibleRegion().boundingRect();
  // 80 columns of 8 pixels by 25 rows of 14.
  EXPECT_EQ(visible.size(), QSize(640, 350));
  const int antes = v->m_grPantalla->Pintados();
  Ejecuta();
  ASSERT_EQ(Entorno.FMotivoParada, TMotivoParada::FinPrograma);
  EXPECT_TRUE(v->m_grPantalla->RepintePendiente());
  EXPECT_EQ(v->m_grPantalla->Pintados(), antes);  // nothing painted inside the run
  QApplication::processEvents();
  EXPECT_EQ(v->m_grPantalla->Pintados(), antes + 1);
  // Grabbing renders the widget again, so the paint count has to be compared before this.
  const QImage img = v->m_grPantalla->grab().toImage();
  // The bottom right pixel of the cell at column 34, row 12: (279, 181).
  EXPECT_EQ(img.pixelColor(34 * 8 + 7, 12 * 14 + 13), QColor(Qt::white));  // black on white
  EXPECT_EQ(img.pixelColor(1, 1), QColor(Qt::black));
  // Closing minimises it; asked again it is the same window, shown normally.
  v->Marco()->close();
  QApplication::processEvents();
  ASSERT_EQ(Hija<TPantallaFrm>(), v);
  EXPECT_TRUE(v->Marco()->isMinimized());
  Elige(*FSim->Pantalla(), "Ver Pantalla");
  EXPECT_FALSE(v->Marco()->isMinimized());
  EXPECT_EQ(FArea->subWindowList().size(), 1);
}

TEST_F(VentanasDispositivosQt, ElTecladoEntregaClicsYTeclasRealesAlControlador) {
  Elige(*FSim->Teclado(), "&Ver teclado");
  TTecladoFrm* t = Hija<TTecladoFrm>();
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Image1->size(), QSize(319, 111));
  // The latched keys' pictures are the program's resources, each the size of
  // its key; the right Control key shares the left one's.
  for (auto [nombre, tecla] : {std::pair{"CAPS_PULSADO", 29},
                               {"SHIFT_LEFT", 43},
                               {"SHIFT_RIGHT", 55},
                               {"CONTROL", 56},
                               {"ALT", 57},
                               {"ALTGR", 59}})
    EXPECT_EQ(DibujoTeclaMarcada(nombre).size(), RectTecla(tecla).size()) << nombre;
  // With 1 in the control register a key raises the interrupt line; further down, with 0, the line
  // stays low.
  FSim->Teclado()->FRegControl = 1;
  Clic(*t, 30);  // a
  EXPECT_EQ(FSim->Teclado()->FRegDatos, 'a');
  EXPECT_EQ(FSim->Teclado()->FRegEstado & 1, 1);
  EXPECT_TRUE(IRQ1());
  EXPECT_EQ(FAvisos->FBeeps, 1);
  Clic(*t, 43);  // left Shift: latched, nothing handed on
  EXPECT_EQ(t->Image1->Marcadas().at(43), "SHIFT_LEFT");
  EXPECT_EQ(FSim->Teclado()->FRegDatos, 'a');
  Clic(*t, 30);
  EXPECT_EQ(FSim->Teclado()->FRegDatos, 'A');
  // Shift lasts for a single key: the 'A' has used it up.
  EXPECT_FALSE(t->Image1->Marcadas().count(43));
  EXPECT_EQ(t->Image1->Pulsada(), 0);
  // A real key: the desktop's character goes, a latched AltGr is released.
  Clic(*t, 59);
  // Clears what the clicks left behind, the raised line included, so that the checks below show
  // the effect of the real key alone.
  FSim->Teclado()->FRegEstado = 0;
  FSim->Teclado()->FRegControl = 0;
  PonLineaIRQ(*FSim->Teclado(), 2, false);
  Teclea(*t, QStringLiteral("ñ"));
  // 0xF1 is the Latin-1 code of ñ.
  EXPECT_EQ(FSim->Teclado()->FRegDatos, 0xF1);
  EXPECT_EQ(FSim->Teclado()->FRegEstado & 1, 1);
  EXPECT_FALSE(IRQ1());
  EXPECT_TRUE(t->Image1->Marcadas().empty());
  EXPECT_EQ(t->Image1->Pulsada(), 39);
  Teclea(*t, QStringLiteral("\r"));      // not handed on
  Teclea(*t, QStringLiteral("\u20AC"));  // the euro sign is not Latin-1
  EXPECT_EQ(FSim->Teclado()->FRegDatos, 0xF1);
  // Only characters handed to the controller are kept: Shift, AltGr, the return and the euro sign
  // leave no trace.
  EXPECT_EQ(t->m_efHistorial->text(), QStringLiteral("aAñ"));
  // Closed, it is freed and the next request builds a new one.
  t->Marco()->close();
  // processEvents would not run a deferred deletion here, outside an event loop, so it is sent
  // explicitly.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(Hija<TTecladoFrm>());
  EXPECT_FALSE(VentanaVigilada<TVentanaElemento>(FSim->Teclado()->FVentana));
  Elige(*FSim->Teclado(), "&Ver teclado");
  ASSERT_TRUE(Hija<TTecladoFrm>());
  EXPECT_TRUE(Hija<TTecladoFrm>()->m_efHistorial->text().isEmpty());
}

TEST_F(VentanasDispositivosQt, ElMapaDelDiscoMuestraUnSectorYAvisaDeUnoDanado) {
  Elige(*FSim->Disco(), "&Contenido disco duro");
  TMapaHDFrm* m = Hija<TMapaHDFrm>();
  ASSERT_TRUE(m);
  // One column for the offset and 16 for the bytes; with 16 rows the grid holds 256 bytes, and the
  // last row starts at 15 * 16 = 0x0F0.
  EXPECT_EQ(m->m_grDatosSector->columnCount(), 17);
  EXPECT_EQ(m->m_grDatosSector->columnWidth(0), 49);
  EXPECT_EQ(m->m_grDatosSector->columnWidth(16), 24);
  EXPECT_EQ(m->m_grDatosSector->rowCount(), 16);
  QTreeWidgetItem* raiz = m->m_tvDisco->topLevelItem(0);
  ASSERT_TRUE(raiz);
  EXPECT_EQ(raiz->text(0), "Disco Duro");
  ASSERT_EQ(raiz->childCount(), 8);
  QTreeWidgetItem* cilindro = raiz->child(1);
  cilindro->setExpanded(true);
  ASSERT_EQ(cilindro->childCount(), 2);
  QTreeWidgetItem* cara = cilindro->child(1);
  cara->setExpanded(true);
  ASSERT_EQ(cara->childCount(), 4);
  EXPECT_EQ(cara->child(2)->text(0), "Sector 2");
  // Fills the first byte of the buffer and writes it to cylinder 1, face 1, sector 2, before that
  // node is selected and its sector read.
  FSim->Disco()->Disco().EscribeByte(0, 0xAB);
  FSim->Disco()->Disco().EscribeSector(1, 1, 2);
  m->m_tvDisco->setCurrentItem(cara->child(2));
  EXPECT_EQ(m->m_grDatosSector->item(0, 1)->text(), "AB");
  EXPECT_EQ(m->m_grDatosSector->item(15, 0)->text(), " 0x0F0");
  EXPECT_TRUE(m->m_grDatosSector->item(0, 0)->font().bold());
  // A damaged record: its message in a box, the grid blank, the map still there.
  std::string imagen = LeeFichero(FDir + "/hd.dat");
  // Zeroes the first byte of sector 3's record in the image file, leaving sector 2 as it was.
  imagen[FSim->Disco()->Disco().DesplazamientoSector(1, 1, 3)] = 0;
  EscribeFichero(FDir + "/hd.dat", imagen);
  m->m_tvDisco->setCurrentItem(cara->child(3));
  ASSERT_EQ(FAvisos->Textos(), std::vector<std::string>{"Disco corrupto."});
  // The AB of the sector shown before must not remain.
  EXPECT_EQ(m->m_grDatosSector->item(0, 1)->text(), "");
  EXPECT_EQ(Hija<TMapaHDFrm>(), m);
}

// Each handler is registered before the entry that opens its dialog is chosen, and ends with
// accept() to close it.
TEST_F(VentanasDispositivosQt, CadaControladorAbreSuDialogo) {
  AlAbrir<TRegHDDlg>([](TRegHDDlg& d) {
    EXPECT_EQ(d.windowTitle(), "Controlador de Disco Duro");
    EXPECT_EQ(d.m_laCilindro->text(), "en 0xFFFF91F4");
    EXPECT_EQ(d.m_efDatos->text(), "0x0000");
    EXPECT_EQ(d.m_efPosicionamiento->text(), "2");
    d.accept();
  });
  Elige(*FSim->Disco(), "&Información controlador");
  AlAbrir<TRegTecladoDlg>([](TRegTecladoDlg& d) {
    EXPECT_EQ(d.windowTitle(), "Controlador de teclado");
    EXPECT_EQ(d.m_efDatos->text(), "0x41");
    EXPECT_EQ(d.m_laControl->text(), "(direc. 0xFFFFFF61)");
    EXPECT_EQ(d.m_efCiclosRestantes->text(), "0");
    d.accept();
  });
  FSim->Teclado()->PulsaTecla(0x41);
  Elige(*FSim->Teclado(), "&Información controlador");
  AlAbrir<TRegPantallaDlg>([](TRegPantallaDlg& d) {
    EXPECT_EQ(d.windowTitle(), "Controlador de pantalla");
    EXPECT_EQ(d.m_efTamayo->text(), "80x25");
    // One line of text for each of the 25 screen rows.
    EXPECT_EQ(d.m_MemoriaPantalla->document()->blockCount(), 25);
    EXPECT_TRUE(d.m_MemoriaPantalla->toPlainText().startsWith("0x8000    0720 0720"));
    d.accept();
  });
  Elige(*FSim->Pantalla(), "&Información controlador");
  // The 3 set here appears as 300 in the frequency field.
  Entorno.FCiclosIrq = 3;
  AlAbrir<TRegTempSisDlg>([](TRegTempSisDlg& d) {
    EXPECT_EQ(d.windowTitle(), "Temporizador del sistema");
    EXPECT_EQ(d.m_efFrecuencia->text(), "300");
    EXPECT_EQ(d.m_efCiclosTranscurridos->text(), "0");
    d.accept();
  });
  Elige(*FSim->Temporizador(), "&Información controlador");
}
}  // namespace
