/*
 * Shows a register bank as a two-column grid, names on the left and values on the right. FVista
 * holds the functions that read and write registers, the selected row and the formats; the grid
 * only displays what FVista returns as text. A selection travels from the grid to FVista, and
 * edits and format changes act on the row stored there. After a change, Refresca writes the value
 * column again.
 */
#include "BancoRegistrosNuevo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Avisos.h"
#include "DlgModValor.h"
#include "FormatoDlg.h"
#include "Guardia.h"
#include "Selectores.h"
#include "SuperficieQt.h"
#include "UtilidadesSistema.h"

// The order matters: the items must exist before Refresca, which sets their text without testing
// for null, and FLee must be in place before values are asked for.
TfmrBancoRegistrosNuevo::TfmrBancoRegistrosNuevo(const TDatosVentanaBR& datos, QWidget* padre)
    : TVentanaHija(datos.TituloCorto, datos.Titulo, ContextoAyuda) {
  setParent(padre);
  setObjectName("fmrBancoRegistrosNuevo");
  FVista.FLee = datos.Lee;
  FVista.FEscribe = datos.Escribe;
  m_grMemoria = new QTableWidget(TVistaBancoRegistros::NumFilas, 2, this);
  m_grMemoria->setObjectName("m_grMemoria");
  m_grMemoria->horizontalHeader()->hide();
  m_grMemoria->verticalHeader()->hide();
  m_grMemoria->verticalHeader()->setDefaultSectionSize(16);
  m_grMemoria->setColumnWidth(0, 66);
  m_grMemoria->setColumnWidth(1, 133);
  m_grMemoria->horizontalHeader()->setStretchLastSection(true);
  m_grMemoria->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_grMemoria->setSelectionMode(QAbstractItemView::SingleSelection);
  m_grMemoria->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_grMemoria->setShowGrid(true);
  m_grMemoria->setContextMenuPolicy(Qt::CustomContextMenu);
  QPalette p = m_grMemoria->palette();
  p.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
  p.setColor(QPalette::Highlight, QColor(0xFF, 0xFF, 0x00));
  p.setColor(QPalette::HighlightedText, Qt::black);
  m_grMemoria->setPalette(p);
  m_grMemoria->installEventFilter(this);
  PintaFilaSeleccionada(m_grMemoria);
  QFont negrita = m_grMemoria->font();
  negrita.setBold(true);
  for (int i = 0; i < TVistaBancoRegistros::NumFilas; ++i) {
    auto* nombre = new QTableWidgetItem(QString::fromStdString(TVistaBancoRegistros::TextoRegistro(i)));
    nombre->setFont(negrita);
    nombre->setForeground(Qt::blue);
    m_grMemoria->setItem(i, 0, nombre);
    m_grMemoria->setItem(i, 1, new QTableWidgetItem);
  }
  // Connected before selectRow(0) below, so the initial selection reaches FVista too.
  connect(m_grMemoria, &QTableWidget::currentCellChanged, this,
          [this](int fila, int, int, int) { FVista.SeleccionaFila(fila); });
  connect(m_grMemoria, &QTableWidget::cellDoubleClicked, this, [this](int fila, int) {
    // EditaFila takes its row from FVista, not from the signal, so the clicked row is stored
    // first.
    FVista.SeleccionaFila(fila);
    Guardia::Ejecuta([this] { EditaFila(); });
  });
  connect(m_grMemoria, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { MuestraMenuModelo(Menu(), this, m_grMemoria->viewport()->mapToGlobal(p)); });
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->addWidget(m_grMemoria);
  m_grMemoria->selectRow(0);
  // The height of 224 is fourteen rows of the 16-pixel section size set above.
  resize(230, 16 * 14);
  Refresca();
}

void TfmrBancoRegistrosNuevo::Refresca() {
  for (int i = 0; i < TVistaBancoRegistros::NumFilas; ++i)
    m_grMemoria->item(i, 1)->setText(QString::fromStdString(FVista.TextoValor(i)));
}

// The row is copied first, so the value entered in the modal dialog goes to the register it was
// opened for. Without both access functions nothing happens. ErrorEdicion refuses a row by
// returning a message, before the dialog is opened; an empty text lets the edit go on.
void TfmrBancoRegistrosNuevo::EditaFila() {
  const int fila = FVista.FFilaSel;
  if (!FVista.FLee || !FVista.FEscribe) return;
  if (const std::string error = FVista.ErrorEdicion(fila); !error.empty()) {
    Avisos().Error(error);
    return;
  }
  TModificaValor m;
  m.prNombre = "Registro R" + std::to_string(fila);
  uint32_t nuevo = 0;
  if (m.Execute(FVista.FLee(fila), nuevo, this)) {
    FVista.Escribe(fila, nuevo);
    Refresca();
  }
}

void TfmrBancoRegistrosNuevo::CambiaFormato(bool todos) {
  if (EligeFormato(FVista.FFormato, todos, static_cast<uint32_t>(FVista.FFilaSel), this)) Refresca();
}

// The actions capture this, so the returned menu must not be used after the window is destroyed.
TMenu TfmrBancoRegistrosNuevo::Menu() {
  TMenu m;
  m.Name = "m_popupBR";
  m.Items.push_back(
      {"Cambiar formato &Todos", "miFormatoTodos", false, true, ContextoAyuda, [this] { CambiaFormato(true); }});
  m.Items.push_back(
      {"Cambiar Formato &Elemento", "miFormatoElemento", false, true, ContextoAyuda, [this] { CambiaFormato(false); }});
  m.Items.push_back(
      {"Imprimir", "miImprimir", false, true, ContextoAyuda, [this] { ImprimeListado(FVista.LineasImpresion()); }});
  m.Items.push_back({"¿Qué es esto?", "miAyuda", false, true, ContextoAyuda, [] { AyudaEnLinea(ContextoAyuda); }});
  return m;
}

// The constructor installs this filter on the grid, which would otherwise handle the keys itself
// while it has the focus. Returning true ends the handling of a key. Both Return and the keypad's
// Enter edit the row, and Escape minimises the window instead of closing it.
bool TfmrBancoRegistrosNuevo::eventFilter(QObject* o, QEvent* e) {
  if (o == m_grMemoria && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      Guardia::Ejecuta([this] { EditaFila(); });
      m_grMemoria->viewport()->update();
      return true;
    }
    if (k->key() == Qt::Key_Escape) {
      Minimiza();
      return true;
    }
  }
  return TVentanaHija::eventFilter(o, e);
}
