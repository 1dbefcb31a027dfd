// The cache window, the controller dialogs and the memory map as Qt windows,
// opened from the elements' menus of a loaded DLXint program in an MDI area.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>

#include "../ProgramaDLXint.h"
#include "AplicacionQt.h"
#include "CacheFrm.h"
#include "FrmSistema.h"
#include "Impresora.h"
#include "MapaMemFrm.h"
#include "MemoriaDatosNueva.h"
#include "RegMCDlg.h"
#include "Selectores.h"
#include "VentanasRutaDatosQt.h"
#include "VentanasSistemaQt.h"

using namespace dlx;

namespace {
// Runs a loaded program with real Qt windows: the simulator draws in an MDI area and its elements'
// menus open subwindows there or modal dialogs. Tests choose menu items with Elige, find the
// window that appeared with Ventana or read a dialog through Dialogo, and compare the widgets with
// the state of the simulator. The windows show a run only after ActualizarVista, so tests call it
// after executing.
class VentanasCacheMapa : public SistemaDLXint {
protected:
  void SetUp() override {
    // The application object must exist before the first widget is made. The area and both window
    // services follow, and the simulator comes last because its diagram is created inside the
    // area.
    Aplicacion();
    SistemaDLXint::SetUp();
    FArea = std::make_unique<QMdiArea>();
    FArea->resize(1000, 800);
    FArea->show();
    InstalaVentanasRutaDatosQt(FArea.get());
    FPrincipal = std::make_unique<QWidget>();
    InstalaVentanasSistemaQt(FPrincipal.get(), FArea.get());
    FSim = std::make_unique<TSimuDLXint>(FPropietario, nullptr, CreaDiagramaSistema(FArea.get()));
  }
  void TearDown() override {
    // Taken down in the opposite order: the simulator goes first, while the area that holds its
    // diagram and windows still exists. Only then are the window services removed and the base
    // torn down.
    FSim.reset();
    InstalaVentanasSistemaQt(nullptr);
    InstalaVentanasRutaDatos(nullptr);
    SistemaDLXint::TearDown();
  }
  // Chooses the item of the element's context menu as the user would.
  void Elige(TElemento& e, const char* item) {
    e.ShowPopup(0, 10, 10);
    QMenu* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(m);
    // The item is looked up by object name and not by caption.
    auto* a = m->findChild<QAction*>(item);
    ASSERT_TRUE(a) << item;
    ASSERT_TRUE(a->isEnabled()) << item;
    // The popup is closed before the action runs, because the action may open a modal dialog and
    // would otherwise do so with the popup still active.
    m->close();
    a->trigger();
  }
  template <class V>
  V* Ventana() {
    // Gives the first match in order of creation, or null. With two windows of the same class it
    // finds the older one only.
    for (QMdiSubWindow* s : FArea->subWindowList())
      if (auto* v = qobject_cast<V*>(s->widget())) return v;
    return nullptr;
  }
  // The dialog shown modally by f, read by lee and then closed.
  template <class D>
  void Dialogo(const std::function<void()>& f, const std::function<void(D&)>& lee) {
    bool visto = false;
    // Queued before f runs, because f does not return while the dialog is open. The dialog's own
    // event loop fires the timer, which reads the dialog and presses its exit button so that f can
    // return.
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
      // Leaves only the lambda; the flag then stays false and the check after f fails too.
      ASSERT_TRUE(d);
      visto = true;
      lee(*d);
      d->m_btSalir->click();
    });
    f();
    EXPECT_TRUE(visto);
  }
  int32_t IndiceDe(uint32_t a) {
    uint32_t etiqueta;
    int32_t indice, desplazamiento;
    FSim->MC()->Bloques()->DescomponeDireccion(a, etiqueta, indice, desplazamiento);
    return indice;
  }
  // Reads the text from the model, as the grid does, so no painting is needed.
  QString Celda(TCacheFrm& c, int fila, int col) {
    return c.FModelo->data(c.FModelo->index(fila, col), Qt::DisplayRole).toString();
  }

  // A right click on the top row of the map's zone.
  static void ClicDerecho(TMapaMemFrm& m, size_t zona) {
    QWidget* columna = m.findChild<QWidget*>("m_grMapa");
    ASSERT_TRUE(columna);
    int y = 0;
    // Zones are stacked from the top, so the heights of those before this one add up to its first
    // pixel.
    for (size_t i = 0; i < zona; ++i) y += m.FVista.FZonas[i].FAltura;
    // Only the release of the button is sent, and that is what must open the menu.
    QMouseEvent suelta(QEvent::MouseButtonRelease, QPointF(10, y), columna->mapToGlobal(QPointF(10, y)),
                       Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(columna, &suelta);
  }
  // The item of the open popup menu, which is closed; null without either.
  static QAction* ItemMenu(const char* texto) {
    // Looks for the visible text, unlike Elige, which uses object names. The menu is closed before
    // returning, and the caller triggers the action itself.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return nullptr;
    QAction* item = nullptr;
    for (QAction* a : menu->actions())
      if (a->text() == texto) item = a;
    menu->close();
    return item;
  }

  // Destroyed in reverse order, the area before the main widget, and both after TearDown has
  // released the simulator.
  std::unique_ptr<QWidget> FPrincipal;
  std::unique_ptr<QMdiArea> FArea;
};

TEST_F(VentanasCacheMapa, ElArbolYLaRejillaSiguenLaEjecucionUnBloquePasaAValidoYLuegoASucio) {
  Carga({LHI(2, 0), ORI(2, 2, Datos), LW(3, 0, 2), ADDI(1, 0, 0x41), SW(4, 2, 1), TRAP(0)});
  Elige(*FSim->MC(), "miNotif_MC_1");
  auto* c = Ventana<TCacheFrm>();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->windowTitle(), "Memoria Cache");
  EXPECT_TRUE(c->isVisible());
  QTreeWidget* arbol = c->findChild<QTreeWidget*>("m_tvCache");
  ASSERT_EQ(arbol, c->m_tvCache);
  ASSERT_EQ(arbol->topLevelItemCount(), 1);
  QTreeWidgetItem* raiz = arbol->topLevelItem(0);
  EXPECT_EQ(raiz->text(0), "Memoria Cache (32 bloques)");
  ASSERT_EQ(raiz->childCount(), 32);
  // Block nodes hang from the root in index order, so the index is the child's position. The
  // pointer is kept during the run because refreshing changes the node in place.
  QTreeWidgetItem* nodo = raiz->child(IndiceDe(Datos));
  EXPECT_EQ(nodo->text(0), QString("Bloque %1").arg(IndiceDe(Datos)));
  // One child for the directory line and one for the data; choosing the data node is what selects
  // the block for the grid.
  ASSERT_EQ(nodo->childCount(), 2);
  EXPECT_EQ(nodo->child(0)->text(0), "Marca= 0xFFFFFFFF, cb=0, valid=0");
  EXPECT_EQ(nodo->child(1)->text(0), "Datos (16 bytes)");
  ASSERT_TRUE(c->findChild<QTableView*>("m_grDatos"));
  EXPECT_EQ(c->FModelo->rowCount(), 4);

  arbol->setCurrentItem(nodo->child(1));
  EXPECT_EQ(c->FVista.BloqueElegido(), IndiceDe(Datos));
  EXPECT_EQ(Celda(*c, 0, 1), "") << "bloque nunca fallado: en blanco";
  // Up to the load: the block is filled, clean.
  for (int i = 0; i < 3; ++i) {
    // Three instructions: two build the address in R2 and the third loads from it, which brings
    // the block in without dirtying it.
    Instruccion();
    FSim->ActualizarVista();
  }
  EXPECT_EQ(nodo->child(0)->text(0), "Marca= 0x00000010, cb=0, valid=1");
  // The node keeps the value of its picture in this role, so the icon can be checked without
  // comparing images.
  EXPECT_EQ(nodo->data(0, Qt::UserRole + 1).toInt(), icLimpioValido);
  // Column 0 has the picture, column 1 the address and column 2 the contents. Row 1 is the second
  // word, 0x2000 + 4.
  EXPECT_EQ(Celda(*c, 1, 1), "  0x00002004");
  EXPECT_EQ(Celda(*c, 1, 2), "0x00000000      ");
  Ejecuta();
  FSim->ActualizarVista();
  EXPECT_EQ(nodo->child(0)->text(0), "Marca= 0x00000010, cb=1, valid=1");
  EXPECT_EQ(nodo->data(0, Qt::UserRole + 1).toInt(), icSucioValido);
  EXPECT_EQ(Celda(*c, 1, 2), "0x00000041      ");
  EXPECT_FALSE(c->FModelo->data(c->FModelo->index(1, 0), Qt::DecorationRole).isNull()) << "dibujo de la fila";

  // Closing only minimises; the menu brings the same window back.
  QWidget* marco = c->Marco();
  // Closing is turned into minimising, so the window and the pointer c stay valid afterwards.
  marco->close();
  QApplication::processEvents();
  ASSERT_EQ(Ventana<TCacheFrm>(), c);
  EXPECT_TRUE(marco->isMinimized());
  Elige(*FSim->MC(), "miNotif_MC_1");
  EXPECT_FALSE(marco->isMinimized());
  EXPECT_EQ(Ventana<TCacheFrm>(), c);

  // A reset in a new geometry: the tree is built anew from the live blocks.
  Entorno.FNumBloques = 64;
  Entorno.FTamBloque = 32;
  // Only the restart applies the new geometry. It rebuilds the tree, so the items are fetched
  // again from the widget below; the earlier node pointers must not be used from here on.
  FSim->Reiniciar();
  EXPECT_EQ(arbol->topLevelItem(0)->text(0), "Memoria Cache (64 bloques)");
  EXPECT_EQ(arbol->topLevelItem(0)->child(0)->child(1)->text(0), "Datos (32 bytes)");
  EXPECT_EQ(c->FModelo->rowCount(), 8);
  // The old choice is dropped, as its index belonged to the previous blocks.
  EXPECT_EQ(c->FVista.BloqueElegido(), -1);
}

TEST_F(VentanasCacheMapa, ClicDerechoEnLaRejillaFormatosYElBloqueImpreso) {
  Carga({LHI(2, 0), ORI(2, 2, Datos), ADDI(1, 0, 0x41), SW(4, 2, 1), TRAP(0)});
  Ejecuta();
  Elige(*FSim->MC(), "miNotif_MC_1");
  auto* c = Ventana<TCacheFrm>();
  ASSERT_TRUE(c);
  c->m_tvCache->setCurrentItem(c->m_tvCache->topLevelItem(0)->child(IndiceDe(Datos))->child(1));
  // Emits the grid's context menu signal at the centre of a cell, in place of a mouse event, and
  // closes the menu that appears. The state of its items is kept after closing, so the tests read
  // it afterwards.
  auto clic = [c](int fila, int col) {
    const QRect r = c->m_grDatos->visualRect(c->FModelo->index(fila, col));
    emit c->m_grDatos->customContextMenuRequested(r.center());
    ASSERT_TRUE(c->m_grDatosPopUp->isVisible());
    c->m_grDatosPopUp->close();
  };
  // Column 0 cannot be formatted: the menu still opens, but with both format items disabled and
  // one beep.
  clic(2, 0);
  EXPECT_FALSE(c->m_itFormatoTodos->isEnabled());
  EXPECT_FALSE(c->m_itFormatoElemento->isEnabled());
  EXPECT_EQ(FAvisos->FBeeps, 1);
  clic(1, 2);
  EXPECT_TRUE(c->m_itFormatoTodos->isEnabled());
  EXPECT_TRUE(c->m_itFormatoElemento->isEnabled());
  // The click on the contents also selects the row, which the model then paints yellow.
  EXPECT_EQ(c->FVista.FFilaSel, 1);
  EXPECT_EQ(c->FModelo->data(c->FModelo->index(1, 2), Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xFF, 0));
  EXPECT_NE(c->FModelo->data(c->FModelo->index(0, 2), Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xFF, 0));
  // Below the rows: every row's format only.
  emit c->m_grDatos->customContextMenuRequested(QPoint(40, c->m_grDatos->viewport()->height() - 2));
  c->m_grDatosPopUp->close();
  EXPECT_TRUE(c->m_itFormatoTodos->isEnabled());
  EXPECT_FALSE(c->m_itFormatoElemento->isEnabled());
  // Still the beep of the first click: a click below the rows is accepted and only loses the item
  // for a single row.
  EXPECT_EQ(FAvisos->FBeeps, 1);

  c->FVista.FFormatos.Cambia(false, 1, tpdASCII, 32);
  GuionSelectores selectores;
  GuionImpresora impresora;
  // The scripted selector stands in for the print dialog, so printing goes ahead without one on
  // screen.
  selectores->FImpresora = {true, true};
  // One action belongs to the tree and the other to the grid; both must print the chosen block
  // with the row formats in force.
  for (const char* item : {"Imprimir1", "Imprimir2"}) {
    auto* a = c->findChild<QAction*>(item);
    ASSERT_TRUE(a) << item;
    a->trigger();
  }
  ASSERT_EQ(impresora->FDocumentos.size(), 2u) << "el árbol imprime el bloque como la rejilla";
  for (const auto& d : impresora->FDocumentos) {
    // Row 1 is at offset 0x04. In the ASCII format the zero bytes of 0x00000041 print as dots and
    // the last one as 'A'.
    const auto it = std::find(d.lineas.begin(), d.lineas.end(), "0x04        00 00 00 41    ...A");
    EXPECT_NE(it, d.lineas.end());
  }
}

TEST_F(VentanasCacheMapa, LosDialogosDeLosControladores) {
  Carga({NOP(), TRAP(0)});
  Instruccion();
  FSim->MC()->FRegIni = 0x1000;
  FSim->MC()->FRegCtrl = int8_t(0x85);
  // Both controllers use the same object name for this item, so it is the element that decides
  // which dialog opens.
  Dialogo<TRegMCDlg>([&] { Elige(*FSim->MC(), "miNotif_KMC_2"); },
                     [](TRegMCDlg& d) {
                       EXPECT_EQ(d.windowTitle(), "Controlador de Memoria Cache");
                       EXPECT_EQ(d.findChild<QLabel*>("m_efRegIni")->text(), "0x00001000");
                       EXPECT_EQ(d.findChild<QLabel*>("m_efRegFin")->text(), "0x00000000");
                       // The register is a signed byte, so 0x85 appears widened to 32 bits.
                       EXPECT_EQ(d.findChild<QLabel*>("m_efRegCtrl")->text(), "0xFFFFFF85");
                       EXPECT_EQ(d.findChild<QLabel*>("m_efDirRegIni")->text(), "(direc. 0xFFFF8FA0)");
                       EXPECT_EQ(d.findChild<QLabel*>("m_efDirRegFin")->text(), "(direc. 0xFFFF8FA4)");
                       EXPECT_EQ(d.findChild<QLabel*>("m_efDirRegCtrl")->text(), "(direc. 0xFFFF8FA8)");
                       EXPECT_TRUE(d.m_efRegIni->font().bold());
                     });
  Dialogo<TRegMPDlg>([&] { Elige(*FSim->MP(), "miNotif_KMC_2"); },
                     [](TRegMPDlg& d) {
                       EXPECT_EQ(d.windowTitle(), "Controlador de Memoria Principal");
                       EXPECT_EQ(d.findChild<QLabel*>("m_efRafagas")->text(), "4");
                       EXPECT_EQ(d.findChild<QLabel*>("m_efLatenciaRafaga")->text(), "1");
                       EXPECT_EQ(d.findChild<QLabel*>("m_efRafagaACtual")->text(), "0");
                       EXPECT_EQ(d.findChild<QLabel*>("m_efLatencia")->text(), "2");
                       // Only the presence of these two labels is checked, not their values.
                       ASSERT_TRUE(d.findChild<QLabel*>("m_efciclosRestRafaga"));
                       ASSERT_TRUE(d.findChild<QLabel*>("m_efCiclosRestantes"));
                     });
}

TEST_F(VentanasCacheMapa, ElMapaAbreUnaVentanaDeDatosSobreLaZonaYSeRehaceTrasCerrarlo) {
  Carga({NOP(), NOP(), TRAP(0)});
  Elige(*FSim->MP(), "miNotif_ESMP_1");
  auto* m = Ventana<TMapaMemFrm>();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->Marco()->windowTitle(), "Mapa de Memoria Principal  - Vista Física");
  EXPECT_EQ(m->findChild<QLabel*>("m_laMemSize")->text(), "0x00010000");
  ASSERT_EQ(m->FVista.FZonas.size(), 8u);
  ASSERT_TRUE(m->findChild<QWidget*>("m_grDirecciones"));
  QWidget* columna = m->findChild<QWidget*>("m_grMapa");
  ASSERT_TRUE(columna);
  // The last pixel of the column is not used by the rows, so the zone heights add up to the height
  // less one.
  EXPECT_EQ(static_cast<TColumnaMapa*>(columna)->AltoFilas(), columna->height() - 1);
  // Zone 1 is the gap after the reserved zone and zone 4 the data zone.
  ClicDerecho(*m, 1);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "un hueco no abre nada";
  ClicDerecho(*m, 4);
  QAction* abrir = ItemMenu("Abrir Nueva ventana Datos");
  ASSERT_TRUE(abrir);
  abrir->trigger();
  auto* d = Ventana<TfrmMemoriaDatosNueva>();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->FVista.FInicio, int32_t(Datos));
  // The zone holds 64 bytes and the view's end is exclusive, so it is the start plus 64.
  EXPECT_EQ(d->FVista.FFin, int32_t(Datos + 64));
  EXPECT_FALSE(d->FVista.FVistaLogica);

  m->Marco()->close();
  // The closed map is deleted by a deferred event. No event loop is running here to deliver it, so
  // it is sent by hand before checking that the window is gone. Unlike the cache window, the map
  // is not kept minimised.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Ventana<TMapaMemFrm>(), nullptr);
  EXPECT_EQ(FSim->MP()->Mapa(), nullptr);
  Elige(*FSim->MP(), "miNotif_ESMP_1");
  EXPECT_TRUE(Ventana<TMapaMemFrm>());
}
// The logical map's data zone opens a window that sees memory through the
// cache: a store still only in the cache shows there and not in main
// memory's window, and cannot be edited, until its block is copied back.
TEST_F(VentanasCacheMapa, LaVistaLogicaMuestraLaEscrituraEnLaCacheHastaQueSeCopiaAtras) {
  // The load reads 0x200 bytes past the store. That is 32 blocks of 16 bytes, so both addresses
  // use the same cache block with different tags, and the load must evict the stored word. The
  // data is 0x240 bytes long so that the second address lies inside it.
  Carga({ADDI(1, 0, 0x55), SW(int32_t(Datos), 0, 1), LW(2, int32_t(Datos) + 0x200, 0), TRAP(0)},
        std::vector<uint8_t>(0x240));
  FSim->ToggleMemoriaLogica();
  const auto abiertas = FArea->subWindowList().size();
  // Despite the name, a second call does not close the map: the number of windows stays the same.
  FSim->ToggleMemoriaLogica();
  EXPECT_EQ(FArea->subWindowList().size(), abiertas) << "the same map, brought forward";
  auto* m = Ventana<TMapaMemFrm>();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->Marco()->windowTitle(), "Mapa de Memoria Principal   - Vista Lógica");
  size_t zona = 0;
  while (zona < m->FVista.FZonas.size() && m->FVista.FZonas[zona].FInicio != Datos) ++zona;
  // The search above stops at the end when no zone starts at Datos, and this check catches that
  // before the index is used.
  ASSERT_LT(zona, m->FVista.FZonas.size());
  ClicDerecho(*m, zona);
  QAction* abrir = ItemMenu("Abrir Nueva ventana Datos");
  ASSERT_TRUE(abrir);
  abrir->trigger();
  auto* logica = Ventana<TfrmMemoriaDatosNueva>();
  ASSERT_TRUE(logica);
  EXPECT_TRUE(logica->FVista.FVistaLogica);
  EXPECT_EQ(logica->Marco()->windowTitle(), "Memoria de Datos #1  - Vista Logica");
  // Opened straight from main memory's element, this window must not see the cache even though the
  // logical map is open.
  FSim->MP()->MemDatos().AbreNuevaVentana();
  TfrmMemoriaDatosNueva* fisica = nullptr;
  // Ventana would return the first data window, the logical one, so the list is searched for the
  // other.
  for (QMdiSubWindow* s : FArea->subWindowList())
    if (auto* v = qobject_cast<TfrmMemoriaDatosNueva*>(s->widget()); v && v != logica) fisica = v;
  ASSERT_TRUE(fisica);
  EXPECT_FALSE(fisica->FVista.FVistaLogica);
  auto valor = [](TfrmMemoriaDatosNueva& v, uint32_t a) {
    const int fila = v.FVista.FilaDe(a);
    return v.FModelo->data(v.FModelo->index(fila, TVistaMemoriaDatos::ColValor), Qt::DisplayRole).toString();
  };
  // A word held in the cache is marked by an icon in its own column; without an icon the cell
  // gives a null value.
  auto marcada = [](TfrmMemoriaDatosNueva& v, uint32_t a) {
    const int fila = v.FVista.FilaDe(a);
    return !v.FModelo->data(v.FModelo->index(fila, TVistaMemoriaDatos::ColCache), Qt::DecorationRole).isNull();
  };

  // The first instruction puts 0x55 in R1 and the second stores it at Datos.
  Instruccion();
  Instruccion();  // sw: write-back keeps the word in the cache
  FSim->ActualizarVista();
  EXPECT_TRUE(marcada(*logica, Datos));
  EXPECT_TRUE(valor(*logica, Datos).startsWith("0x00000055"));
  EXPECT_FALSE(marcada(*fisica, Datos));
  EXPECT_TRUE(valor(*fisica, Datos).startsWith("0x00000000"));
  // Datos + 0x100 lies in the same data zone but 16 blocks further on, in a block the program
  // never touches.
  EXPECT_FALSE(marcada(*logica, Datos + 0x100)) << "a word whose block is not in the cache";
  // Editing acts on the selected row. The word is in the cache, so the edit must be refused with a
  // warning, the only one issued so far.
  logica->SeleccionaFila(logica->FVista.FilaDe(Datos));
  logica->Edita();
  EXPECT_EQ(FAvisos->Textos(),
            std::vector<std::string>{
                "Este dato se encuetra actualmente almacenado en memoria cache y no puede ser modificado"});

  Ejecuta();  // lw's block takes the place of the dirty one, which is copied back
  ASSERT_EQ(Entorno.FMotivoParada, TMotivoParada::FinPrograma);
  // Only the block with the stored word was dirty, so exactly one copy back is counted.
  EXPECT_EQ(Entorno.FBloquesCopiados, 1u);
  FSim->ActualizarVista();
  // The word has left the cache, so the logical window loses the mark but keeps the value, which
  // now comes from main memory. Both windows therefore agree.
  EXPECT_FALSE(marcada(*logica, Datos));
  EXPECT_TRUE(valor(*logica, Datos).startsWith("0x00000055"));
  EXPECT_TRUE(valor(*fisica, Datos).startsWith("0x00000055"));
}
}  // namespace
