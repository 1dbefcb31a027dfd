/*
 * Opens the instruction and data memory windows from their elements and checks what the grids
 * show, which row they act on and what gets written back. The fixture loads a small program from a
 * temporary file, copies its zone limits to the global Entorno and installs a service that puts
 * new windows in FArea. An element then receives memory, zone and breakpoint list through
 * AsignaPrograma, which has to come before opening a window, and the test finds the form in the
 * area's subwindow list. FLista is shared by the elements and the tests, so a toggle chosen in a
 * menu can be read from it directly.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <cstdlib>

#include "../../../common/tests/ConstructorKES.h"
#include "../MontajeElemento.h"
#include "AplicacionPrueba.h"
#include "Avisos.h"
#include "DlgModValor.h"
#include "EOMD.h"
#include "EOMI.h"
#include "Imagenes.h"
#include "ImagenesQt.h"
#include "ListaBreakPoint.h"
#include "Memoria.h"
#include "MemoriaDatosNueva.h"
#include "MemoriaInstruccionesNueva.h"
#include "Utilidades.h"
#include "VistaMemoria.h"
#include "VentanasRutaDatosQt.h"

namespace {
class VentanasMemoria : public ::testing::Test {
protected:
  // The order matters: the application comes before any widget, the program is loaded before its
  // limits are read, and the area exists before the service receives its pointer.
  void SetUp() override {
    Aplicacion();
    ReiniciaEntorno();
    ConstructorKES k;
    k.entrada = 0x100;
    k.Sim("main", 0x100, 0x0002 | 0x0008);
    // Four words from 0x100 end at 0x110, which gives the instruction window its four rows.
    k.Codigo(0x100, {0x20010005, 0x20020007, 0x00221820, 0x44000000});
    // Two words, high byte first: "Hola" is 48 6F 6C 61 at 0x1000, and 42 is at 0x1004.
    k.Datos(0x1000, {'H', 'o', 'l', 'a', 0, 0, 0, 42});
    ASSERT_TRUE(FMemoria.CargaPrograma(k.Guarda(FFichero.ruta)));
    Entorno.FInicioCodigo = FMemoria.InicioCodigo();
    Entorno.FFinCodigo = FMemoria.FinCodigo();
    Entorno.FInicioDatos = FMemoria.InicioDatos();
    Entorno.FFinDatos = FMemoria.FinDatos();
    FArea = std::make_unique<QMdiArea>();
    FArea->resize(900, 700);
    FArea->show();
    // The redraw callback only counts its calls, so a test can tell that a menu action asked for
    // one.
    InstalaVentanasRutaDatosQt(FArea.get(), [this] { ++FRedibujos; });
  }
  void TearDown() override {
    // The callback captures this fixture, so it is removed before the fixture is destroyed.
    InstalaRedibujo(nullptr);
    ReiniciaEntorno();
  }
  // The previous service comes back at the end.
  Guion<IVentanasRutaDatos, TVentanasSinPantalla, &InstalaVentanasRutaDatos> FRestaura;
  GuionAvisos FAvisos;
  FicheroTemporal FFichero;
  TMemoria FMemoria;
  TListaBreakPoint FLista;
  // A pointer, because the area can only be built once SetUp has the application running.
  std::unique_ptr<QMdiArea> FArea;
  int FRedibujos = 0;
};
}  // namespace

TEST_F(VentanasMemoria, InstructionWindowListsTheCodeAndFollowsABreakpoint) {
  auto biblioteca = Imagenes::Carga(KESU_HOME_DIR);
  Entorno.FModuloRecursos = biblioteca.get();
  auto m = Montaje::De<TEOMI>(ConfPrueba(tteMI, 1, 1, 1, "MI"));
  auto& mi = m.Como<TEOMI>();
  // The end of the zone is exclusive: (0x110 - 0x100) / 4 = 4 rows.
  mi.AsignaPrograma(&FMemoria, 0x100, 0x110, &FLista);
  mi.AbreVentana();
  ASSERT_EQ(FArea->subWindowList().size(), 1);
  QMdiSubWindow* marco = FArea->subWindowList().front();
  auto* v = qobject_cast<TfrmMemoriaInstruccionesNueva*>(marco->widget());
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(marco->isMinimized());
  EXPECT_EQ(marco->windowTitle(), "M.I.Fis.#1");
  EXPECT_EQ(v->FModelo->rowCount(), 4);
  EXPECT_EQ(v->FModelo->data(v->FModelo->index(0, TVistaMemoriaInstrucciones::ColPalabra), Qt::DisplayRole).toString(),
            "20010005");
  EXPECT_EQ(v->FModelo->data(v->FModelo->index(0, TVistaMemoriaInstrucciones::ColEtiqueta), Qt::DisplayRole).toString(),
            "MAIN:");

  // A breakpoint stop brings the window back with the row selected and marked.
  FLista.Anade(0x108, true, TBreakPoint::Instruccion);
  m.VaciaTodo();
  // The address reaches the element through its inputs, which must be filled before Execute. 0x108
  // is row (0x108 - 0x100) / 4 = 2.
  Montaje::Pon(m.Control(1), 1);
  Montaje::Pon(m.Entrada(1), 0x108);
  mi.Execute();
  EXPECT_FALSE(marco->isMinimized());
  // The caption follows the state of the frame: short while minimised, full once restored.
  EXPECT_EQ(marco->windowTitle(), "Memoria de Instrucciones #1  - Vista Física");
  EXPECT_EQ(v->FVista.FFilaSel, 2);
  EXPECT_FALSE(
      v->FModelo->data(v->FModelo->index(2, TVistaMemoriaInstrucciones::ColBreak), Qt::DecorationRole).isNull());
  EXPECT_TRUE(
      v->FModelo->data(v->FModelo->index(1, TVistaMemoriaInstrucciones::ColBreak), Qt::DecorationRole).isNull());
  EXPECT_EQ(v->FModelo->data(v->FModelo->index(2, 3), Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xFF, 0x00));
  if (const char* ruta = std::getenv("KESU_CAPTURA")) FArea->grab().save(QString(ruta) + "/mi.png");

  // A window of the logical view has its own grid colour and caption.
  mi.SetVistaLogica();
  mi.AbreNuevaVentana();
  // subWindowList() is in creation order by default, so the newest window is the last one.
  auto* logica = qobject_cast<TfrmMemoriaInstruccionesNueva*>(FArea->subWindowList().back()->widget());
  ASSERT_NE(logica, nullptr);
  EXPECT_EQ(logica->FModelo->FColorRejilla, QColor(0x98, 0xBC, 0xE9));
  EXPECT_EQ(logica->FTitulo, "Memoria de Instrucciones #2  - Vista Logica");
  EXPECT_EQ(logica->ContextoAyuda(), 56);

  // The menu toggles the breakpoint of the selected row off.
  TMenu menu = v->Menu();
  // Row 2 of the first window is still selected from the stop, so the toggle finds the breakpoint
  // at 0x108 and removes it.
  menu.Elige("Activar/Desactivar breakpoint");
  EXPECT_EQ(FLista.Count(), 0);
  EXPECT_EQ(FRedibujos, 1);  // the main window redraws its views
  Entorno.FModuloRecursos = nullptr;
}

TEST_F(VentanasMemoria, CellPicturesTakeTheRowColour) {
  auto biblioteca = Imagenes::Carga(KESU_HOME_DIR);
  Entorno.FModuloRecursos = biblioteca.get();
  TVistaMemoria vista;
  // Two words make two rows. Row 0 is the selected one from the start and row 1 is not, so one
  // model shows both forms of each picture.
  vista.SetZona(0x100, 0x108);
  const QColor plata(0xC0, 0xC0, 0xC0), amarillo(0xFF, 0xFF, 0x00), rejilla(0x98, 0xBC, 0xE9);
  struct {
    const char* nombre;
    const char* seleccionado;
  } casos[] = {
      {"STOP", "STOP_SELECC"},
      {"FLECHA", "FLECHA_SELECC"},
      {"FLECHA_R14", "FLECHA_R14_SELECCIONADA"},
      {"EN_CACHE", "EN_CACHE"},  // its selected copy is the picture on yellow
  };
  for (auto& c : casos) {
    // The callback gives the plain name for both rows, so it is the model that has to change to
    // the selected picture on row 0.
    TModeloMemoria modelo(
        vista, 1, [&](int, int) { return std::string(c.nombre); }, {0}, nullptr);
    modelo.FColorRejilla = rejilla;
    const auto dibujo = [&](int fila) {
      return modelo.data(modelo.index(fila, 0), Qt::DecorationRole).value<QPixmap>().toImage();
    };
    // Silver is the colour replaced in the pictures: by yellow on the selected row, and by the
    // grid colour on the other. The expected image is built from the library's picture in the same
    // way and compared pixel by pixel.
    EXPECT_EQ(dibujo(0), SustituyeColor(DibujoDe(biblioteca.get(), c.seleccionado), plata, amarillo).toImage())
        << c.nombre;
    EXPECT_EQ(dibujo(1), SustituyeColor(DibujoDe(biblioteca.get(), c.nombre), plata, rejilla).toImage()) << c.nombre;
  }
  Entorno.FModuloRecursos = nullptr;
}

TEST_F(VentanasMemoria, DataWindowShowsValuesInTheirFormatAndMarksWatches) {
  auto m = Montaje::De<TEOMD>(ConfPrueba(tteMD, 2, 1, 2, "MD"));
  auto& md = m.Como<TEOMD>();
  md.AsignaPrograma(&FMemoria, 0x1000, 0x1008, &FLista);
  md.AbreVentana();
  ASSERT_EQ(FArea->subWindowList().size(), 1);
  auto* v = qobject_cast<TfrmMemoriaDatosNueva*>(FArea->subWindowList().front()->widget());
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(FArea->subWindowList().front()->windowTitle(), "M.D.Fis.#1");
  EXPECT_EQ(v->FModelo->rowCount(), 2);
  // The format is changed in the view alone, with no refresh: the model makes the text when data()
  // is called.
  v->FVista.FFormato.FPresentacion = tpdASCII;
  EXPECT_EQ(v->FModelo->data(v->FModelo->index(0, TVistaMemoriaDatos::ColValor), Qt::DisplayRole).toString(),
            "48 6F 6C 61    Hola");
  // The window opens wide enough for a value in ASCII.
  FArea->subWindowList().front()->showNormal();
  // Lets the pending resize and layout events run before the column is measured.
  QApplication::processEvents();
  // The sample has wide letters such as W and M, and 6 pixels are added as margin.
  EXPECT_GE(v->m_grMemoria->columnWidth(TVistaMemoriaDatos::ColValor),
            v->m_grMemoria->fontMetrics().horizontalAdvance("41 42 43 44    WXYZ") + 6);

  // Row 1 is the word at 0x1000 + 4 = 0x1004, the address expected in the watch.
  v->FVista.SeleccionaFila(1);
  TMenu menu = v->Menu();
  menu.Elige("Activar/Desactivar watch");
  ASSERT_EQ(FLista.Count(), 1);
  EXPECT_EQ(FLista.Items(0)->FTipo, TBreakPoint::WatchDatos);
  EXPECT_EQ(FLista.Items(0)->FDireccion, 0x1004u);
  // The window writes through the element.
  v->FEscribe(0x1004, 0x01020304);
  EXPECT_EQ(md.LeePalabra(0x1004), 0x01020304u);
  md.CierraVentanas();
  EXPECT_TRUE(FArea->subWindowList().isEmpty());
}

namespace {
// A program whose data zone at 0x2000 holds the bytes, and its data element.
struct TZonaDatos {
  TZonaDatos(std::vector<uint8_t> bytes, TListaBreakPoint& watches) {
    ConstructorKES k;
    k.Codigo(0x100, {0x44000000});
    k.Datos(0x2000, std::move(bytes));
    // EXPECT and not ASSERT, because the fatal form returns from the function and cannot be used
    // in a constructor.
    EXPECT_TRUE(memoria.CargaPrograma(k.Guarda(fichero.ruta)));
    Entorno.FInicioDatos = memoria.InicioDatos();
    Entorno.FFinDatos = memoria.FinDatos();
    md.AsignaPrograma(&memoria, memoria.InicioDatos(), memoria.FinDatos(), &watches);
  }
  // Its first window, the area's only one.
  TfrmMemoriaDatosNueva* Abre(QMdiArea& area) {
    md.AbreVentana();
    EXPECT_EQ(area.subWindowList().size(), 1);
    // front() on an empty list is undefined, so a window that did not open gives null, which the
    // tests check before going on.
    return area.subWindowList().isEmpty()
               ? nullptr
               : qobject_cast<TfrmMemoriaDatosNueva*>(area.subWindowList().front()->widget());
  }
  // The order of the members counts: the memory is declared before the element that uses it and so
  // outlives it, and md is a reference into m, which must already be built.
  FicheroTemporal fichero;
  TMemoria memoria;
  Montaje m = Montaje::De<TEOMD>(ConfPrueba(tteMD, 2, 1, 2, "MD"));
  TEOMD& md = m.Como<TEOMD>();
};

// sendEvent delivers the key before returning and needs no focus, so the result can be checked on
// the next line.
void Tecla(QWidget* w, int tecla) {
  QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier);
  QApplication::sendEvent(w, &pulsa);
}

// Clicks the middle of column 3 in the given row. Mouse events go to the viewport, which is where
// an item view receives them, and visualRect() is in its coordinates. The row has to be scrolled
// into view, or the point falls outside the viewport. In the release the button is no longer among
// those held down.
void Pulsa(QTableView* rejilla, int fila, Qt::MouseButton boton = Qt::LeftButton) {
  const QPointF p = rejilla->visualRect(rejilla->model()->index(fila, 3)).center();
  QMouseEvent pulsa(QEvent::MouseButtonPress, p, rejilla->viewport()->mapToGlobal(p), boton, boton, Qt::NoModifier);
  QMouseEvent suelta(QEvent::MouseButtonRelease, p, rejilla->viewport()->mapToGlobal(p), boton, Qt::NoButton,
                     Qt::NoModifier);
  QApplication::sendEvent(rejilla->viewport(), &pulsa);
  QApplication::sendEvent(rejilla->viewport(), &suelta);
}

// The row drawn on yellow, -1 when none is.
int FilaAmarilla(const TModeloMemoria& m) {
  // The scan goes on after the first yellow row so that a second one is reported.
  int amarilla = -1;
  for (int f = 0; f < m.rowCount(); ++f)
    if (m.data(m.index(f, 3), Qt::BackgroundRole).value<QColor>() == QColor(0xFF, 0xFF, 0x00)) {
      EXPECT_EQ(amarilla, -1) << "two rows selected";
      amarilla = f;
    }
  return amarilla;
}
}  // namespace

// However the grid's cursor moves, the row drawn selected is the one that
// Enter, the value dialog and the menu act on.
TEST_F(VentanasMemoria, TheSelectedRowIsTheCursorRowForEveryWayOfMovingIt) {
  // 256 zero bytes make 64 rows, enough for the paging keys to stop short of either end.
  TZonaDatos z(std::vector<uint8_t>(4 * 64, 0), FLista);
  auto& md = z.md;
  auto* v = z.Abre(*FArea);
  ASSERT_NE(v, nullptr);
  FArea->subWindowList().front()->showNormal();
  QApplication::processEvents();
  QTableView* g = v->m_grMemoria;
  ASSERT_EQ(v->FModelo->rowCount(), 64);
  // The picture columns keep their width, so the value has its room.
  for (int c : {TVistaMemoriaDatos::ColCache, TVistaMemoriaDatos::ColPila, TVistaMemoriaDatos::ColWatch})
    EXPECT_EQ(g->columnWidth(c), TVistaMemoriaDatos::Anchos[c]) << c;
  // Three things have to agree after each move: the row held by the view, the grid's cursor, and
  // the row painted yellow.
  auto coinciden = [&](const char* paso) {
    EXPECT_EQ(v->FVista.FFilaSel, g->currentIndex().row()) << paso;
    EXPECT_EQ(FilaAmarilla(*v->FModelo), g->currentIndex().row()) << paso;
  };
  coinciden("opened");
  EXPECT_EQ(v->FVista.FFilaSel, 0);

  struct {
    const char* paso;
    std::function<void()> mueve;
    int fila;  // -1: somewhere past the first page
  } pasos[] = {
      {"PgDn", [&] { Tecla(g, Qt::Key_PageDown); }, -1},
      {"End", [&] { Tecla(g, Qt::Key_End); }, 63},
      {"Up", [&] { Tecla(g, Qt::Key_Up); }, 62},
      {"PgUp", [&] { Tecla(g, Qt::Key_PageUp); }, -1},
      {"Home", [&] { Tecla(g, Qt::Key_Home); }, 0},
      {"Down", [&] { Tecla(g, Qt::Key_Down); }, 1},
      {"click", [&] { Pulsa(g, 5); }, 5},
      {"right click", [&] { Pulsa(g, 7, Qt::RightButton); }, 7},
      {"Ir a", [&] { v->MuestraDireccion(0x2000 + 4 * 40); }, 40},
  };
  int escritos = 0;
  // Each step starts where the one before ended, so their order fixes the expected rows: Up after
  // End gives 62, Down after Home gives 1, and the clicks on 5 and 7 find the first page in view.
  for (auto& p : pasos) {
    p.mueve();
    coinciden(p.paso);
    const int fila = v->FVista.FFilaSel;
    if (p.fila >= 0)
      EXPECT_EQ(fila, p.fila) << p.paso;
    else
      EXPECT_TRUE(fila > 1 && fila < 62) << p.paso << " " << fila;
    // Enter edits the word of that row, and only that one.
    const uint32_t valor = 0x41424300u + static_cast<uint32_t>(++escritos);
    // The handler has to be in place before Return is sent, because that key opens the dialog. The
    // value differs in every step, 0x41424301, 0x41424302 and so on, so an earlier write cannot
    // pass for this one.
    AlAbrir<TDlgModValor>([valor](TDlgModValor& d) {
      d.m_edValorNue->setText(QString::fromStdString(Formato("0x%08X", valor)));
      d.Acepta();
    });
    Tecla(g, Qt::Key_Return);
    EXPECT_EQ(md.LeePalabra(0x2000u + 4u * static_cast<uint32_t>(fila)), valor) << p.paso;
    // Putting this word back to zero leaves all 64 at zero, unless Enter also wrote to another
    // row; the loop below finds that.
    v->FEscribe(0x2000u + 4u * static_cast<uint32_t>(fila), 0);
    for (int f = 0; f < 64; ++f) ASSERT_EQ(md.LeePalabra(0x2000u + 4u * static_cast<uint32_t>(f)), 0u) << p.paso;
  }

  // The menu's watch goes to the cursor row as well.
  Tecla(g, Qt::Key_PageDown);
  // The row reached by a page is not known beforehand, so the expected address comes from the
  // grid's cursor.
  const int fila = g->currentIndex().row();
  TMenu menu = v->Menu();
  menu.Elige("Activar/Desactivar watch");
  ASSERT_EQ(FLista.Count(), 1);
  EXPECT_EQ(FLista.Items(0)->FDireccion, 0x2000u + 4u * static_cast<uint32_t>(fila));
  if (const char* ruta = std::getenv("KESU_CAPTURA")) FArea->grab().save(QString(ruta) + "/md_pgdn.png");
  md.CierraVentanas();
}

// A row between two code blocks takes no breakpoint, in either view.
TEST_F(VentanasMemoria, TheToggleIsDisabledOnARowOutsideTheZone) {
  // The blocks hold 0x100 to 0x107 and 0x120 to 0x123, with a gap between them inside the range of
  // the window.
  ConstructorKES k;
  k.Codigo(0x100, {0x20010005, 0x44000000});
  k.Codigo(0x120, {0x44000000});
  FicheroTemporal fichero;
  TMemoria memoria;
  ASSERT_TRUE(memoria.CargaPrograma(k.Guarda(fichero.ruta)));
  Entorno.FInicioCodigo = memoria.InicioCodigo();
  Entorno.FFinCodigo = memoria.FinCodigo();
  auto m = Montaje::De<TEOMI>(ConfPrueba(tteMI, 1, 1, 1, "MI"));
  auto& mi = m.Como<TEOMI>();
  mi.AsignaPrograma(&memoria, memoria.InicioCodigo(), memoria.FinCodigo(), &FLista);
  for (bool logica : {false, true}) {
    if (logica) mi.SetVistaLogica();
    mi.AbreNuevaVentana();
    auto* v = qobject_cast<TfrmMemoriaInstruccionesNueva*>(FArea->subWindowList().back()->widget());
    ASSERT_NE(v, nullptr);
    const int filas = v->FModelo->rowCount();
    // Reaching 0x120 takes (0x120 - 0x100) / 4 + 1 = 9 rows; more are accepted.
    ASSERT_GE(filas, 9);
    // Builds the menu anew on each call, since whether the item is enabled depends on the row
    // selected at that moment.
    auto toggle = [v] {
      TMenu menu = v->Menu();
      for (auto& i : menu.Items)
        if (i.Caption == "Activar/Desactivar breakpoint") return i.Enabled;
      ADD_FAILURE() << "no toggle item";
      return false;
    };
    for (int f = 0; f < filas; ++f) {
      // The window opens on row 0, so only the later rows need a key.
      if (f > 0) Tecla(v->m_grMemoria, Qt::Key_Down);
      ASSERT_EQ(v->FVista.FFilaSel, f);
      const uint32_t a = 0x100u + 4u * static_cast<uint32_t>(f);
      const char* vista = logica ? " logical" : " physical";
      // Rows 0, 1 and 8 hold code and rows 4 to 7 lie in the gap. Rows 2 and 3, and those after 8,
      // are walked over without a check.
      if (a < 0x108 || a == 0x120) {
        EXPECT_TRUE(toggle()) << "row " << f << vista;
      } else if (a >= 0x110 && a < 0x120) {
        EXPECT_FALSE(toggle()) << "row " << f << vista;
      }
    }
  }
  mi.CierraVentanas();
}

TEST_F(VentanasMemoria, ALastWordPastTheEndOfTheZoneIsNotEditedAndTheSessionGoesOn) {
  // A six-byte data zone: its second row holds two bytes of a word.
  TZonaDatos z({1, 2, 3, 4, 5, 6}, FLista);
  auto& md = z.md;
  TMemoria& memoria = z.memoria;
  auto* v = z.Abre(*FArea);
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(v->FModelo->rowCount(), 2);
  v->FVista.SeleccionaFila(1);
  // The row counts as in the zone because its first byte, 0x2004, is, though the word runs on to
  // 0x2007 and the data ends at 0x2005.
  ASSERT_TRUE(v->FVista.EnZona(1));
  // The failed read has to end as a notice, not as an exception leaving Edita().
  EXPECT_NO_THROW(v->Edita());
  EXPECT_EQ(FAvisos->Textos(), std::vector<std::string>{" Error de lectura. Direccion 0x00002007 no valida"});
  // The last byte of the zone still has its value, so the refused edit wrote nothing there.
  EXPECT_EQ(memoria.LeeDato(0x2005), 6u);
  md.CierraVentanas();
}
