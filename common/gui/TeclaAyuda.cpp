/*
 * Catches F1 for the whole application through one event filter on qApp and opens the help at the
 * context number stored as a property on widgets and menu items. The filter finds the widget or
 * item concerned, and ContextoAyudaDe climbs from it to the first ancestor with a number.
 */
#include "TeclaAyuda.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "Guardia.h"
#include "UtilidadesSistema.h"

namespace {
class FiltroTeclaAyuda : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() != QEvent::KeyPress) return QObject::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->key() != Qt::Key_F1 || tecla->modifiers() != Qt::NoModifier) return false;
    const int contexto = ContextoDeLaTecla(objeto);
    Guardia::Ejecuta([contexto] { AyudaEnLinea(contexto); });
    // Consumed, so the same F1 does not go on to a widget and open the help twice.
    return true;
  }

private:
  static int ContextoDeLaTecla(QObject* objeto) {
    // An open menu has the keyboard: its highlighted item, else the menu's owner.
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      if (QAction* item = menu->activeAction()) {
        const QVariant v = item->property(kPropiedadContextoAyuda);
        if (v.isValid()) return v.toInt();
      }
      return ContextoAyudaDe(menu);
    }
    // The key reaches the window system's window first, then the focused widget.
    QWidget* foco = qobject_cast<QWidget*>(objeto);
    // A QWindow is no widget: find the top-level widget that owns it and take its focused child,
    // or the widget itself when none has focus.
    if (auto* ventana = qobject_cast<QWindow*>(objeto); !foco && ventana)
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == ventana) foco = w->focusWidget() ? w->focusWidget() : w;
    if (!foco) foco = QApplication::focusWidget();
    if (!foco) foco = QApplication::activeWindow();
    return ContextoAyudaDe(foco);
  }
};
}  // namespace

void PonContextoAyuda(QWidget* ventana, int contexto) { ventana->setProperty(kPropiedadContextoAyuda, contexto); }

void PonContextoAyuda(QAction* item, int contexto) { item->setProperty(kPropiedadContextoAyuda, contexto); }

int ContextoAyudaDe(const QWidget* widget) {
  // parentWidget also leads from a dialog to its owner window, so a dialog without a context takes
  // its owner's.
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    const QVariant v = w->property(kPropiedadContextoAyuda);
    if (v.isValid()) return v.toInt();
  }
  return 0;
}

void InstalaTeclaAyuda() {
  // Owned by the application: it goes with it, and a later application gets its own.
  static QPointer<FiltroTeclaAyuda> filtro;
  if (filtro || !qApp) return;
  filtro = new FiltroTeclaAyuda(qApp);
  qApp->installEventFilter(filtro);
}
