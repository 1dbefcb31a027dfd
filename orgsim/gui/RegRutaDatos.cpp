/*
 * Lists registers in a two-column table, names on the left and values on the right, and lets the
 * user edit a value or its format. SetElementos builds the rows and must come first; Refresca then
 * rewrites only the value column from FVista. FVista.FFilaSel follows the table's current row and
 * is what editing and formatting act on. Double click and Enter both end in EditaFila, while
 * Escape and closing just minimise the window.
 */
#include "RegRutaDatos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QVBoxLayout>

#include "DlgModValor.h"
#include "EOReg.h"
#include "FormatoDlg.h"
#include "Guardia.h"
#include "Selectores.h"
#include "SuperficieQt.h"
#include "UtilidadesSistema.h"
#include "VentanaHija.h"

TfrmRegRutaDatos::TfrmRegRutaDatos(QWidget* padre) : QWidget(padre) {
  setObjectName("frmRegRutaDatos");
  setWindowTitle("R.R.D.");
  m_grRegistros = new QTableWidget(0, 2, this);
  m_grRegistros->setObjectName("m_grRegistros");
  m_grRegistros->horizontalHeader()->hide();
  m_grRegistros->verticalHeader()->hide();
  m_grRegistros->verticalHeader()->setDefaultSectionSize(16);
  m_grRegistros->horizontalHeader()->setStretchLastSection(true);
  m_grRegistros->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_grRegistros->setSelectionMode(QAbstractItemView::SingleSelection);
  m_grRegistros->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_grRegistros->setContextMenuPolicy(Qt::CustomContextMenu);
  QPalette p = m_grRegistros->palette();
  p.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
  p.setColor(QPalette::Highlight, QColor(0xFF, 0xFF, 0x00));
  p.setColor(QPalette::HighlightedText, Qt::black);
  m_grRegistros->setPalette(p);
  // Keys go to the table, which has the focus, so Enter and Escape have to be caught there before
  // it handles them itself.
  m_grRegistros->installEventFilter(this);
  PintaFilaSeleccionada(m_grRegistros);
  // Qt reports row -1 when there is no current cell. It is stored as 0, which in an empty table is
  // still out of range, and EditaFila checks for that.
  connect(m_grRegistros, &QTableWidget::currentCellChanged, this,
          [this](int fila, int, int, int) { FVista.FFilaSel = fila < 0 ? 0 : fila; });
  connect(m_grRegistros, &QTableWidget::cellDoubleClicked, this, [this](int fila, int) {
    FVista.FFilaSel = fila;
    Guardia::Ejecuta([this] { EditaFila(); });
  });
  connect(m_grRegistros, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { MuestraMenuModelo(Menu(), this, m_grRegistros->viewport()->mapToGlobal(p)); });
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->addWidget(m_grRegistros);
  AyudaConF1(this, ContextoAyuda);
  resize(230, 100);
}

void TfrmRegRutaDatos::SetElementos(const std::vector<TElemento*>& elementos) {
  FVista.SetElementos(elementos);
  m_grRegistros->setRowCount(FVista.Filas());
  QFont negrita = m_grRegistros->font();
  negrita.setBold(true);
  for (int i = 0; i < FVista.Filas(); ++i) {
    auto* nombre = new QTableWidgetItem(QString::fromStdString(FVista.TextoNombre(i)));
    nombre->setFont(negrita);
    nombre->setForeground(Qt::blue);
    m_grRegistros->setItem(i, 0, nombre);
    // The value cell is created empty so that Refresca can use item(i, 1) without a null check;
    // every row of the view needs one.
    m_grRegistros->setItem(i, 1, new QTableWidgetItem);
  }
  m_grRegistros->setColumnWidth(0, 66);
  if (FVista.Filas() > 0) m_grRegistros->selectRow(FVista.FFilaSel);
  // As an MDI child the frame is the window to resize; otherwise it is this widget.
  QWidget* marco = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
  // The frame's own borders and title are added to the height the rows need. With a frame of 130
  // around a content of 100 and rows needing 180, the frame becomes 180 + 30 = 210. The width
  // stays as it was.
  marco->resize(marco->width(), FVista.Alto() + (marco == this ? 0 : marco->height() - height()));
  Refresca();
}

void TfrmRegRutaDatos::Refresca() {
  for (int i = 0; i < FVista.Filas(); ++i)
    m_grRegistros->item(i, 1)->setText(QString::fromStdString(FVista.TextoValor(i)));
}

void TfrmRegRutaDatos::EditaFila() {
  // With no registers FFilaSel is 0 and Filas() is 0, so Enter on an empty table stops here.
  if (FVista.FFilaSel < 0 || FVista.FFilaSel >= FVista.Filas()) return;
  TEOReg* r = FVista.Registro(FVista.FFilaSel);
  TModificaValor m;
  m.prNombre = r->FNombre;
  uint32_t nuevo = 0;
  // Cancelling returns before SetValor, so the register keeps its value.
  if (!m.Execute(r->GetValor(), nuevo, this)) return;
  r->SetValor(nuevo);
  Refresca();
}

void TfrmRegRutaDatos::CambiaFormato(bool todos) {
  // Formats are asked for by row index here, as a register has no memory address.
  if (EligeFormato(FVista.FFormato, todos, static_cast<uint32_t>(FVista.FFilaSel), this)) Refresca();
}

TMenu TfrmRegRutaDatos::Menu() {
  TMenu m;
  m.Name = "m_RegsPopup";
  m.Items.push_back(
      {"Cambiar formato a todos", "miFormatoTodos", false, true, ContextoAyuda, [this] { CambiaFormato(true); }});
  m.Items.push_back({"Cambiar formato a elemento", "miFormatoElemento", false, true, ContextoAyuda,
                     [this] { CambiaFormato(false); }});
  m.Items.push_back(
      {"Imprimir", "miImprimir", false, true, ContextoAyuda, [this] { ImprimeListado(FVista.LineasImpresion()); }});
  m.Items.push_back({"¿Qué es esto?", "miAyuda", false, true, ContextoAyuda, [] { AyudaEnLinea(ContextoAyuda); }});
  return m;
}

bool TfrmRegRutaDatos::eventFilter(QObject* o, QEvent* e) {
  if (o == m_grRegistros && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // Qt tells the main Return key from the keypad's Enter; both edit the row.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      Guardia::Ejecuta([this] { EditaFila(); });
      // Returning true ends the event here, so the table does not act on the same key too.
      return true;
    }
    if (k->key() == Qt::Key_Escape) {
      if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget()))
        marco->showMinimized();
      else
        showMinimized();
      return true;
    }
  }
  return QWidget::eventFilter(o, e);
}

void TfrmRegRutaDatos::closeEvent(QCloseEvent* e) {
  // Without this the default handling would accept the close and hide the window.
  e->ignore();
  if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget()))
    marco->showMinimized();
  else
    showMinimized();
}
