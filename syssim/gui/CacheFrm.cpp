/*
 * Shows the cache as a tree of blocks beside a grid with the words of the chosen one. FVista holds
 * the block list, the chosen block, the selected row and the formats; the tree and the grid's
 * model both draw from it, so code that changes FVista must then tell FModelo. SetBloques rebuilds
 * the tree and resets the grid, while Refresca updates only the nodes whose tag or bits changed
 * and repaints the grid. FNodos and FEstados run parallel to the block list and are rebuilt
 * together with the tree. Closing the window or pressing Escape in the grid minimises its frame.
 */
#include "CacheFrm.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTableView>
#include <QTreeWidget>

#include "Avisos.h"
#include "ContextosAyuda.h"
#include "Entorno.h"
#include "Guardia.h"
#include "ImagenesQt.h"
#include "ListBloques.h"
#include "SuperficieQt.h"
#include "UtilidadesSistema.h"
#include "VentanaHija.h"

namespace {
// Holds the block index on each "Datos" leaf and on no other node, which is how a selection tells
// that leaf apart.
constexpr int kRolBloque = Qt::UserRole;
constexpr int kRolImagen = Qt::UserRole + 1;
const QColor kColorRejilla(0xC0, 0xC0, 0xC0);
const QColor kAmarillo(0xFF, 0xFF, 0x00);

// What a block's node shows depends on these alone.
uint64_t Estado(const TBloque& b) {
  // Valid is bit 0, dirty is bit 1 and the tag starts at bit 2: tag 5, dirty and valid, packs to
  // 23. The 64-bit width keeps the two shifted-out bits of a 32-bit tag.
  return uint64_t(b.FEtiqueta) << 2 | uint64_t(b.FSucio ? 2 : 0) | uint64_t(b.FValido ? 1 : 0);
}

QFont Letra() { return QFontDatabase::systemFont(QFontDatabase::FixedFont); }

QAction* Accion(QMenu* menu, const char* texto, const char* nombre) {
  QAction* a = menu->addAction(QString::fromUtf8(texto));
  a->setObjectName(QString::fromUtf8(nombre));
  return a;
}
}  // namespace

QVariant TModeloCache::data(const QModelIndex& i, int rol) const {
  if (!i.isValid()) return {};
  const int fila = i.row(), col = i.column();
  // A blank grid keeps its rows and grey background but gives no text or picture, and no row is
  // marked yellow.
  const bool blanco = FVista.EnBlanco();
  switch (rol) {
    case Qt::DisplayRole:
      if (blanco || col == TVistaCache::ColDibujo) return {};
      if (col == TVistaCache::ColDireccion) return QString::fromStdString(FVista.TextoDireccion(fila));
      return QString::fromStdString(FVista.FormateaPalabra(fila, FVista.Palabra(fila)));
    case Qt::DecorationRole:
      if (blanco || col != TVistaCache::ColDibujo) return {};
      return DibujoDe(Entorno.FModuloRecursos, FVista.DibujoFila(fila), QSize(16, 16));
    case Qt::BackgroundRole: return !blanco && fila == FVista.FFilaSel ? kAmarillo : kColorRejilla;
    case Qt::ForegroundRole: return QColor(Qt::black);
    default: return {};
  }
}

void TModeloCache::Refresca() {
  // With no rows there is no valid index to build the changed range from.
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void TModeloCache::CambiaFilas() {
  // A change of block size changes the number of rows, which dataChanged cannot announce. The
  // reset also drops the table's current index, while FVista.FFilaSel keeps its row.
  beginResetModel();
  endResetModel();
}

TCacheFrm::TCacheFrm() {
  setObjectName("CacheFrm");
  setWindowTitle("Memoria Cache");
  AyudaConF1(this, TemaAyuda::MemoriaCache);
  const QFont letra = Letra();
  const QFontMetrics fm(letra);
  // FIconos is filled in the order of TImagenCache, so its values index the icons directly.
  for (size_t i = 0; i < FIconos.size(); ++i)
    FIconos[i] = QIcon(DibujoDe(Entorno.FModuloRecursos, NombresImagenesCache[i], QSize(16, 16)));

  auto* panel = new QWidget(this);
  panel->setObjectName("Panel1");
  auto* capa = new QHBoxLayout(panel);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->setSpacing(2);

  m_tvCache = new QTreeWidget(panel);
  m_tvCache->setObjectName("m_tvCache");
  m_tvCache->setHeaderHidden(true);
  // The fixed width set below counts this same 19 three times, so the two must change together.
  m_tvCache->setIndentation(19);
  m_tvCache->setFont(letra);
  m_tvCache->setIconSize(QSize(16, 16));
  m_tvCache->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_tvCache->setContextMenuPolicy(Qt::CustomContextMenu);
  m_tvCache->setTextElideMode(Qt::ElideNone);
  // A line too long for the tree scrolls it instead of losing its end.
  m_tvCache->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  m_tvCache->header()->setStretchLastSection(false);
  // Wide enough for a directory line two levels in, beside the scroll bar.
  m_tvCache->setFixedWidth(fm.horizontalAdvance("Marca= 0xFFFFFFFF, cb=0, valid=0") + 3 * 19 + 16 + 12 +
                           style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
  capa->addWidget(m_tvCache);

  m_grDatos = new QTableView(panel);
  m_grDatos->setObjectName("m_grDatos");
  // The model reads this window's own FVista, so a change there appears only after FModelo's
  // Refresca or CambiaFilas.
  FModelo = new TModeloCache(FVista, this);
  m_grDatos->setModel(FModelo);
  m_grDatos->horizontalHeader()->hide();
  m_grDatos->verticalHeader()->hide();
  m_grDatos->verticalHeader()->setDefaultSectionSize(std::max(16, fm.height() + 2));
  m_grDatos->horizontalHeader()->setMinimumSectionSize(16);
  m_grDatos->setShowGrid(false);
  m_grDatos->setFont(letra);
  m_grDatos->setTextElideMode(Qt::ElideNone);
  // Qt's selection is off because the yellow row comes from FFilaSel through the model's
  // background role; the current cell still moves with keys and clicks.
  m_grDatos->setSelectionMode(QAbstractItemView::NoSelection);
  m_grDatos->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_grDatos->setContextMenuPolicy(Qt::CustomContextMenu);
  // The focused table receives the keys first, so Escape has to be caught by a filter on it.
  m_grDatos->installEventFilter(this);
  PintaFilaSeleccionada(m_grDatos);
  QPalette p = m_grDatos->palette();
  // Paints the area outside the cells in the same grey as the cells themselves.
  p.setColor(QPalette::Base, kColorRejilla);
  m_grDatos->setPalette(p);
  capa->addWidget(m_grDatos, 1);

  m_grDatosPopUp = new QMenu(this);
  m_grDatosPopUp->setObjectName("m_grDatosPopUp");
  m_itFormatoTodos = Accion(m_grDatosPopUp, "Cambiar formato a todos", "m_itFormatoTodos");
  m_itFormatoElemento = Accion(m_grDatosPopUp, "Cambiar formato a elemento", "m_itFormatoElemento");
  m_grDatosPopUp->addSeparator();
  QAction* imprimir1 = Accion(m_grDatosPopUp, "&Imprimir", "Imprimir1");
  m_grDatosPopUp->addSeparator();
  QAction* quesesto1 = Accion(m_grDatosPopUp, "¿Qué es esto?", "Quesesto1");
  m_grTreePopUp = new QMenu(this);
  m_grTreePopUp->setObjectName("m_grTreePopUp");
  QAction* imprimir2 = Accion(m_grTreePopUp, "&Imprimir", "Imprimir2");
  m_grTreePopUp->addSeparator();
  QAction* quesesto2 = Accion(m_grTreePopUp, "¿Qué es esto?", "Quesesto2");
  // Wraps a handler so that it runs inside Guardia::Ejecuta. The handler is captured by copy,
  // since the connection outlives this constructor.
  auto guardado = [this](auto f) { return [this, f] { Guardia::Ejecuta(f); }; };
  connect(m_itFormatoTodos, &QAction::triggered, this, guardado([this] { CambiaFormato(true); }));
  connect(m_itFormatoElemento, &QAction::triggered, this, guardado([this] { CambiaFormato(false); }));
  // The tree's item prints the chosen block as the grid's does.
  for (QAction* a : {imprimir1, imprimir2}) connect(a, &QAction::triggered, this, guardado([this] { Imprime(); }));
  for (QAction* a : {quesesto1, quesesto2})
    connect(a, &QAction::triggered, this, guardado([] { AyudaEnLinea(TemaAyuda::MemoriaCache); }));

  connect(m_tvCache, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* nodo) {
    // Only a "Datos" leaf changes the grid. Choosing the root, a block or its directory line
    // leaves the last chosen block showing, and so does the null node that comes when the tree is
    // emptied.
    if (!nodo || nodo->childCount() > 0 || !nodo->data(0, kRolBloque).isValid()) return;
    FVista.EligeBloque(nodo->data(0, kRolBloque).toInt());
    FModelo->Refresca();
  });
  connect(m_tvCache, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { m_grTreePopUp->popup(m_tvCache->viewport()->mapToGlobal(p)); });
  connect(m_grDatos->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& actual) {
            if (actual.isValid()) FVista.FFilaSel = actual.row();
            FModelo->Refresca();
          });
  connect(m_grDatos, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    const QModelIndex i = m_grDatos->indexAt(p);
    // A click outside the cells passes -1 for both. This runs before the menu opens so that its
    // format items are already enabled or disabled to suit the cell.
    ClicDerecho(i.isValid() ? i.row() : -1, i.isValid() ? i.column() : -1);
    m_grDatosPopUp->popup(m_grDatos->viewport()->mapToGlobal(p));
  });

  auto* todo = new QHBoxLayout(this);
  todo->setContentsMargins(0, 0, 0, 0);
  todo->addWidget(panel);
  // Room for the widest format of a word beside its picture and address.
  const int rejilla = 16 + fm.horizontalAdvance("  0x00000000") + 12 + fm.horizontalAdvance("-2147483648  ") * 2 + 24;
  resize(m_tvCache->width() + 2 + rejilla, 16 * 16 + 12);
  AjustaColumnas();
  // Leaves the window with an empty tree. It has to come after the tree, the grid and the model
  // exist, because ConstruyeArbol uses all three.
  SetBloques(nullptr);
}

QWidget* TCacheFrm::Marco() { return MarcoDe(this); }

void TCacheFrm::Activa() { ActivaMarco(this); }

void TCacheFrm::Libera() { LiberaMarco(this); }

void TCacheFrm::SetBloques(const TListBloques* bloques) {
  // The view takes the list first, because ConstruyeArbol reads the blocks and their texts back
  // from it.
  FVista.SetBloques(bloques);
  ConstruyeArbol();
}

void TCacheFrm::ConstruyeArbol() {
  // Clearing the tree deletes its items, so the pointers in FNodos must go with them.
  m_tvCache->clear();
  FNodos.clear();
  FEstados.clear();
  const TListBloques* bloques = FVista.Bloques();
  if (bloques) {
    // The root is filled before it joins the widget, so the tree handles one insertion instead of
    // three for each block.
    auto* raiz = new QTreeWidgetItem(QStringList(QString::fromStdString(FVista.TextoRaiz())));
    raiz->setIcon(0, FIconos[icRaiz]);
    const QString textoDatos = QString::fromStdString(FVista.TextoDatos());
    FNodos.reserve(size_t(bloques->NumBloques()));
    for (int32_t i = 0; i < bloques->NumBloques(); ++i) {
      const TBloque& b = bloques->Bloque(i);
      auto* nodo = new QTreeWidgetItem(raiz, QStringList(QString::fromStdString(TVistaCache::TextoBloque(i))));
      nodo->setIcon(0, FIconos[ImagenBloque(b)]);
      nodo->setData(0, kRolImagen, int(ImagenBloque(b)));
      // The directory line must stay the first child, since Refresca reaches it as child(0).
      auto* linea = new QTreeWidgetItem(nodo, QStringList(QString::fromStdString(TextoDirectorio(b))));
      linea->setIcon(0, FIconos[icDirectorio]);
      auto* hoja = new QTreeWidgetItem(nodo, QStringList(textoDatos));
      hoja->setIcon(0, FIconos[icDatos]);
      hoja->setData(0, kRolBloque, i);
      FNodos.push_back(nodo);
      // Recorded with the node, so the first Refresca skips each block that has not changed since.
      FEstados.push_back(Estado(b));
    }
    m_tvCache->addTopLevelItem(raiz);
    raiz->setExpanded(true);
  }
  // Must follow the change of list: 16-byte blocks give 4 rows, no list gives 32.
  FModelo->CambiaFilas();
  AjustaColumnas();
}

void TCacheFrm::Refresca() {
  const TListBloques* bloques = FVista.Bloques();
  // Nodes and states are looked up by block index, so the tree is left alone if its node count no
  // longer matches the list.
  if (bloques && int32_t(FNodos.size()) == bloques->NumBloques()) {
    for (int32_t i = 0; i < bloques->NumBloques(); ++i) {
      const TBloque& b = bloques->Bloque(i);
      // Only what changed: a step changes a block or two of many.
      const uint64_t estado = Estado(b);
      if (FEstados[size_t(i)] == estado) continue;
      FEstados[size_t(i)] = estado;
      QTreeWidgetItem* nodo = FNodos[size_t(i)];
      const int imagen = ImagenBloque(b);
      nodo->setIcon(0, FIconos[size_t(imagen)]);
      nodo->setData(0, kRolImagen, imagen);
      nodo->child(0)->setText(0, QString::fromStdString(TextoDirectorio(b)));
    }
  }
  // The grid is repainted even when no node changed: a write to a block already valid and dirty
  // alters its words but not its state.
  FModelo->Refresca();
}

void TCacheFrm::AjustaColumnas() {
  const QFontMetrics fm(m_grDatos->font());
  m_grDatos->setColumnWidth(TVistaCache::ColDibujo, 20);
  m_grDatos->setColumnWidth(TVistaCache::ColDireccion, fm.horizontalAdvance("  0x00000000") + 12);
  // The value column takes what the other two leave, so it is set last: a viewport of 400 with
  // columns of 20 and 100 gives it 280. It never gets less than 73.
  m_grDatos->setColumnWidth(TVistaCache::ColValor, std::max(TVistaCache::Anchos[TVistaCache::ColValor],
                                                            m_grDatos->viewport()->width() - m_grDatos->columnWidth(0) -
                                                                m_grDatos->columnWidth(1)));
}

void TCacheFrm::ClicDerecho(int fila, int columna) {
  if (columna < 0) {
    // Below the rows: every row's format, but no row of its own.
    m_itFormatoTodos->setEnabled(true);
    m_itFormatoElemento->setEnabled(false);
    return;
  }
  // The picture column has no format, so a click there beeps, disables both format items and
  // leaves the selected row as it was.
  const bool formatos = columna > TVistaCache::ColDibujo;
  m_itFormatoTodos->setEnabled(formatos);
  m_itFormatoElemento->setEnabled(formatos);
  if (!formatos) {
    Avisos().Beep();
    return;
  }
  m_grDatos->setCurrentIndex(FModelo->index(fila, columna));
  // Set directly as well, because currentRowChanged fires only when the current row really
  // changes.
  FVista.FFilaSel = fila;
  FModelo->Refresca();
}

void TCacheFrm::CambiaFormato(bool todos) {
  if (EligeFormato(FVista.FFormatos, todos, uint32_t(FVista.FFilaSel), this)) FModelo->Refresca();
}

void TCacheFrm::Imprime() { ImprimeListado(FVista.LineasImpresion()); }

void TCacheFrm::closeEvent(QCloseEvent* e) {
  // The window stays, with its tree and grid, until the cache goes.
  e->ignore();
  Marco()->showMinimized();
}

void TCacheFrm::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  AjustaColumnas();
}

bool TCacheFrm::eventFilter(QObject* o, QEvent* e) {
  if (o == m_grDatos && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
    Marco()->showMinimized();
    // Returning true keeps Escape from reaching the table as well.
    return true;
  }
  return QWidget::eventFilter(o, e);
}

void MuestraVentanaSistema(QWidget* ventana, QMdiArea* area) {
  if (area) {
    QMdiSubWindow* marco = area->addSubWindow(ventana);
    BotonesHija(marco);
    // The frame is at least the window's own size plus 8 by 30 pixels. It is sized before the move
    // because centring uses its final size.
    marco->resize(marco->sizeHint().expandedTo(ventana->size() + QSize(8, 30)));
    // Centred in the main window's working area.
    const QSize libre = area->viewport()->size();
    // The limit at 0 keeps the title bar reachable in a small area: a frame 700 wide in an area of
    // 600 goes to x 0, not -50.
    marco->move(std::max(0, (libre.width() - marco->width()) / 2), std::max(0, (libre.height() - marco->height()) / 2));
    marco->show();
  } else {
    // With no area to hold it, the window is shown without a frame of its own.
    ventana->show();
  }
}
