/*
 * Keeps an element's inspection window and the MDI frame around it acting as one. Activating,
 * freeing, minimising and captioning first resolve the frame through MarcoDe, which falls back on
 * the window itself when it stands alone. MuestraHija builds the frame and makes the window filter
 * its events, so minimising or restoring the frame switches the caption. FCerrada lets a window
 * report its closing once, whether a close event or the destructor comes first. The remaining
 * functions are helpers the grid windows share for row colours, menus, formats and printing.
 */
#include "VentanaHija.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QAbstractItemView>
#include <QStyledItemDelegate>

#include "FormatoDlg.h"
#include "FormatoElemento.h"
#include "Selectores.h"
#include "SuperficieQt.h"
#include "UtilidadesSistema.h"

TVentanaHija::TVentanaHija(std::string tituloCorto, std::string titulo, int contextoAyuda)
    : FTituloCorto(std::move(tituloCorto)), FTitulo(std::move(titulo)), FContextoAyuda(contextoAyuda) {
  AyudaConF1(this, contextoAyuda);
}

TVentanaHija::~TVentanaHija() {
  // A window deleted directly, as LiberaMarco does, gets no close event, so its closing is
  // reported here.
  if (!FCerrada) Cerrada();
}

QWidget* MarcoDe(QWidget* ventana) {
  if (auto* m = qobject_cast<QMdiSubWindow*>(ventana->parentWidget())) return m;
  return ventana;
}

void ActivaMarco(QWidget* ventana) {
  QWidget* m = MarcoDe(ventana);
  if (m->isMinimized()) m->showNormal();
  m->show();
  m->raise();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(m); sub && sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
}

// The frame is the window's Qt parent, so deleting it deletes the window too; no pointer to either
// may be used afterwards.
void LiberaMarco(QWidget* ventana) { delete MarcoDe(ventana); }

QWidget* TVentanaHija::Marco() { return MarcoDe(this); }

void TVentanaHija::Activa() { ActivaMarco(this); }

void TVentanaHija::Libera() { LiberaMarco(this); }

void TVentanaHija::Minimiza() { Marco()->showMinimized(); }

void TVentanaHija::ActualizaTitulo() {
  const QString t = QString::fromStdString(Marco()->isMinimized() ? FTituloCorto : FTitulo);
  setWindowTitle(t);
  if (Marco() != this) Marco()->setWindowTitle(t);
}

bool TVentanaHija::eventFilter(QObject* o, QEvent* e) {
  // Minimising an MDI child changes the state of the frame, not of the child, so it is caught
  // here. A window that is its own frame goes through changeEvent instead.
  if (o == Marco() && o != this && e->type() == QEvent::WindowStateChange) ActualizaTitulo();
  return QWidget::eventFilter(o, e);
}

void TVentanaHija::changeEvent(QEvent* e) {
  if (e->type() == QEvent::WindowStateChange) ActualizaTitulo();
  QWidget::changeEvent(e);
}

void TVentanaHija::closeEvent(QCloseEvent* e) {
  // The element's list learns of it; the frame frees the window.
  if (!FCerrada) {
    // Set before the report, so that neither a nested close nor the destructor repeats it.
    FCerrada = true;
    Cerrada();
  }
  e->accept();
  // The deletion is deferred because the window is still inside its own event handler.
  if (Marco() == this) deleteLater();
}

void BotonesHija(QMdiSubWindow* marco) {
  // The list replaces the previous flags, and leaving out the maximise hint removes that button.
  // Changing flags hides a widget, so callers show the frame after this call.
  marco->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void MuestraHija(TVentanaHija* ventana, QMdiArea* area) {
  if (area) {
    QMdiSubWindow* marco = area->addSubWindow(ventana);
    marco->setAttribute(Qt::WA_DeleteOnClose);
    BotonesHija(marco);
    marco->installEventFilter(ventana);
    marco->resize(ventana->size());
    ventana->ActualizaTitulo();
    marco->show();
  } else {
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->ActualizaTitulo();
    ventana->show();
  }
}

namespace {
class TDelegadoRejilla : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

protected:
  void initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& indice) const override {
    QStyledItemDelegate::initStyleOption(opcion, indice);
    // Comes after the base call, which fills the brush from the model and would otherwise
    // overwrite the yellow. The state is cleared last because this test reads it.
    if (opcion->state & QStyle::State_Selected) opcion->backgroundBrush = QColor(0xFF, 0xFF, 0x00);
    opcion->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
  }
};
}  // namespace

// A view does not take ownership of its delegate; having the grid as parent is what frees it.
void PintaFilaSeleccionada(QAbstractItemView* rejilla) { rejilla->setItemDelegate(new TDelegadoRejilla(rejilla)); }

void MuestraMenuModelo(TMenu menu, QWidget* padre, QPoint punto) {
  QMenu* m = ConstruyeMenu(menu, padre);
  m->setAttribute(Qt::WA_DeleteOnClose);
  m->popup(punto);
}

// Cancelling returns before Cambia, leaving the formats as they were. The dialog works on 32 bits
// for all rows, or on FBits for a single one.
bool EligeFormato(TFormatoElemento& formato, bool todos, uint32_t clave, QWidget* padre) {
  TCambioFormato c;
  c.prPresenBinario = false;
  c.prCaption = todos ? "Cambiar formato" : "Cambio de formato";
  c.prBits = todos ? 32 : formato.FBits;
  TPresentacionDato p;
  uint8_t g;
  if (!c.Execute(p, g, padre)) return false;
  formato.Cambia(todos, clave, p, g);
  return true;
}

void ImprimeListado(const std::vector<std::string>& lineas) {
  if (!Selectores().DialogoImprimir()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ImprimeConCabecera(lineas);
  QApplication::restoreOverrideCursor();
}
