/*
 * Shows a memory view as a grid whose cells are worked out when Qt asks for them. TModeloMemoria
 * takes the row count, the zone and the selected row from the view and the contents from a
 * callback, and stores no cell itself, so a change only needs a repaint signal. The selected row
 * lives both in the grid's current index and in the view's FFilaSel, which the connections made in
 * CreaRejilla keep equal. A derived window must call CreaRejilla before selecting a row or showing
 * an address, and supplies Edita and Menu for the keys and clicks handled here.
 */
#include "VentanaMemoria.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "Avisos.h"
#include "DialogosMemoria.h"
#include "Entorno.h"
#include "Guardia.h"
#include "ImagenesQt.h"
#include "Selectores.h"
#include "SuperficieQt.h"
#include "UtilidadesSistema.h"

// The view is held by reference and must outlive the model.
TModeloMemoria::TModeloMemoria(TVistaMemoria& vista, int columnas, std::function<std::string(int, int)> celda,
                               std::vector<int> columnasDibujo, QObject* padre)
    : QAbstractTableModel(padre),
      FVista(vista),
      FColumnas(columnas),
      FCelda(std::move(celda)),
      FColumnasDibujo(std::move(columnasDibujo)) {}

QVariant TModeloMemoria::data(const QModelIndex& i, int rol) const {
  if (!i.isValid()) return {};
  const int fila = i.row(), col = i.column();
  const bool seleccionada = fila == FVista.FFilaSel;
  const bool enZona = FVista.EnZona(fila);
  const bool esDibujo = std::find(FColumnasDibujo.begin(), FColumnasDibujo.end(), col) != FColumnasDibujo.end();
  switch (rol) {
    // In a picture column the callback returns a resource name, which must not appear as text.
    case Qt::DisplayRole: return esDibujo ? QVariant() : QVariant(QString::fromStdString(FCelda(fila, col)));
    case Qt::DecorationRole: {
      if (!esDibujo) return {};
      std::string nombre = FCelda(fila, col);
      if (nombre.empty()) return {};
      // The cache mark has no selected variant: its copy on yellow is made here.
      if (seleccionada && nombre != "EN_CACHE") nombre += nombre == "FLECHA_R14" ? "_SELECCIONADA" : "_SELECC";
      // Selected pictures have their own names by now: "FLECHA_R14" has become
      // "FLECHA_R14_SELECCIONADA", and any other name but "EN_CACHE" has gained "_SELECC". The
      // grey of the picture is then swapped for this colour so that it blends into the row.
      const QColor fondo = seleccionada ? QColor(0xFF, 0xFF, 0x00) : FColorRejilla;
      return SustituyeColor(DibujoDe(Entorno.FModuloRecursos, nombre, QSize(16, 16)), QColor(0xC0, 0xC0, 0xC0), fondo);
    }
    case Qt::BackgroundRole:
      // A selected row outside the zone turns white instead of yellow, and keeps the grey italic
      // text of the other rows out there.
      if (seleccionada) return QColor(enZona ? QColor(0xFF, 0xFF, 0x00) : QColor(Qt::white));
      return FColorRejilla;
    case Qt::ForegroundRole: return enZona ? QColor(Qt::black) : QColor(0x80, 0x80, 0x80);
    case Qt::FontRole: {
      QFont f;
      f.setItalic(!enZona);
      return f;
    }
    default: return {};
  }
}

void TModeloMemoria::Refresca() {
  // With no rows there is no valid index to announce. Otherwise the whole table is marked as
  // changed, and the grid asks again only for the cells it shows.
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, FColumnas - 1));
}

void TModeloMemoria::CambiaFilas() {
  // The row count is read live from the view, so an empty reset is enough to make the grid take
  // the new one. Call it once the contents have changed; the reset also drops the grid's current
  // cell.
  beginResetModel();
  endResetModel();
}

TVentanaMemoria::TVentanaMemoria(TVistaMemoria& vista, std::string tituloCorto, std::string titulo, int contextoAyuda)
    : TVentanaHija(std::move(tituloCorto), std::move(titulo), contextoAyuda), FVistaBase(vista) {}

// anchos needs one width per column and at least three entries, because the minimum section size
// is taken from the first three.
void TVentanaMemoria::CreaRejilla(int columnas, std::function<std::string(int, int)> celda,
                                  std::vector<int> columnasDibujo, const int* anchos) {
  m_grMemoria = new QTableView(this);
  m_grMemoria->setObjectName("m_grMemoria");
  FModelo = new TModeloMemoria(FVistaBase, columnas, std::move(celda), std::move(columnasDibujo), this);
  m_grMemoria->setModel(FModelo);
  m_grMemoria->horizontalHeader()->hide();
  m_grMemoria->verticalHeader()->hide();
  m_grMemoria->verticalHeader()->setDefaultSectionSize(16);
  // The picture columns are narrower than the style's least section.
  m_grMemoria->horizontalHeader()->setMinimumSectionSize(std::min({anchos[0], anchos[1], anchos[2]}));
  // Widths below the minimum section size would be raised to it, so that minimum is set first.
  for (int c = 0; c < columnas; ++c) m_grMemoria->setColumnWidth(c, anchos[c]);
  m_grMemoria->horizontalHeader()->setStretchLastSection(true);
  // Qt's own selection is switched off because the model colours the selected row from FFilaSel.
  m_grMemoria->setSelectionMode(QAbstractItemView::NoSelection);
  m_grMemoria->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_grMemoria->setContextMenuPolicy(Qt::CustomContextMenu);
  m_grMemoria->setFont(FuenteQt(TFuente::Normal));
  m_grMemoria->setTextElideMode(Qt::ElideNone);
  // The filter sees the keys before the table can use them for its own navigation.
  m_grMemoria->installEventFilter(this);
  PintaFilaSeleccionada(m_grMemoria);
  QPalette p = m_grMemoria->palette();
  p.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
  m_grMemoria->setPalette(p);
  // The selected row is the grid's cursor row, however the cursor moves
  // (keys, clicks, the wheel and "Ir a"): Enter, the dialogs and the menu
  // act on the row drawn selected.
  connect(m_grMemoria->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& actual) {
            // An invalid index means the grid has no current row; the view then keeps the row it
            // had.
            if (actual.isValid()) FVistaBase.SeleccionaFila(actual.row());
            FModelo->Refresca();
          });
  connect(m_grMemoria, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
    // The row is selected before Edita, which acts on the selected row, and the grid is repainted
    // afterwards to show what the edit changed.
    SeleccionaFila(i.row());
    Guardia::Ejecuta([this] { Edita(); });
    FModelo->Refresca();
  });
  connect(m_grMemoria, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    const QModelIndex i = m_grMemoria->indexAt(p);
    // A right click below the last row leaves the selection alone, and the menu then acts on the
    // row selected before. The point is in viewport coordinates, hence the viewport's mapToGlobal.
    if (i.isValid()) SeleccionaFila(i.row());
    MuestraMenuModelo(Menu(), this, m_grMemoria->viewport()->mapToGlobal(p));
  });
  // Puts the cursor on the row the view already had selected, so a reopened window keeps its
  // place; a row out of range is ignored.
  if (FModelo->rowCount() > 0) SeleccionaFila(FVistaBase.FFilaSel);
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->addWidget(m_grMemoria);
}

void TVentanaMemoria::Refresca() {
  if (FModelo) FModelo->Refresca();
}

void TVentanaMemoria::SeleccionaFila(int32_t fila) {
  if (fila < 0 || fila >= FModelo->rowCount()) return;
  // Keeps the cursor in its column. Without a current cell the column is -1, which becomes 0.
  const int columna = std::max(0, m_grMemoria->currentIndex().column());
  m_grMemoria->setCurrentIndex(FModelo->index(fila, columna));
  // currentRowChanged is not emitted when the cursor is already on this row, so the view is told
  // directly as well.
  FVistaBase.SeleccionaFila(fila);
  Refresca();
}

void TVentanaMemoria::MuestraDireccion(uint32_t direccion) {
  const int32_t fila = FVistaBase.FilaDe(direccion);
  // A negative row means the address is not in this view; selection and scroll position stay as
  // they are.
  if (fila < 0) return;
  SeleccionaFila(fila);
  // Runs after the selection, which by itself scrolls just enough to make the row visible.
  m_grMemoria->scrollTo(FModelo->index(fila, 0), QAbstractItemView::PositionAtCenter);
}

bool TVentanaMemoria::eventFilter(QObject* o, QEvent* e) {
  if (o == m_grMemoria && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    switch (k->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        Guardia::Ejecuta([this] { Edita(); });
        Refresca();
        return true;
      // Escape only minimises the window, so the element still counts it as open.
      case Qt::Key_Escape: Minimiza(); return true;
      // On an empty grid End asks for row -1 and Home for row 0 of 0; SeleccionaFila rejects both.
      // With 1024 rows End selects row 1023.
      case Qt::Key_Home:
      case Qt::Key_End:
        // The rows are what the user moves through: Home and End go to the
        // first and the last word, not to a column of the selected row.
        SeleccionaFila(k->key() == Qt::Key_Home ? 0 : FModelo->rowCount() - 1);
        return true;
      default: break;
    }
  }
  return TVentanaHija::eventFilter(o, e);
}

void TVentanaMemoria::IrA(int32_t inicio, int32_t fin, uint8_t tipoEtiqueta) {
  TDireccionDlg d(inicio, fin, FVistaBase.FEtiquetas, tipoEtiqueta, this);
  if (d.exec() == QDialog::Accepted) MuestraDireccion(d.FDireccion);
}

void TVentanaMemoria::EditaLista(uint8_t tipoNuevos, int32_t inicio, int32_t fin, uint8_t tipoEtiqueta) {
  // A view without a breakpoint list has nothing to edit, and no dialog opens.
  if (!FVistaBase.FLista) return;
  TEditBreakpointsDlg d(*FVistaBase.FLista, tipoNuevos, FVistaBase.FVistaLogica, FVistaBase.FZona, inicio, fin,
                        FVistaBase.FEtiquetas, tipoEtiqueta, this);
  if (d.exec() != QDialog::Accepted) return;
  // The entries reach the shared list only here, after OK.
  d.FEdicion.Aplica(*FVistaBase.FLista);
  Refresca();
}

void TVentanaMemoria::Imprime(const std::vector<std::string>& lineas) { ImprimeListado(lineas); }
