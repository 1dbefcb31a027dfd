#include "TeclaAyuda.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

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
    QWidget* foco = QApplication::focusWidget();
    if (!foco) foco = QApplication::activeWindow();
    if (!foco) foco = qobject_cast<QWidget*>(objeto);
    const int contexto = ContextoAyudaDe(foco);
    Guardia::Ejecuta([contexto] { AyudaEnLinea(contexto); });
    return true;
  }
};
}  // namespace

void PonContextoAyuda(QWidget* ventana, int contexto) { ventana->setProperty(kPropiedadContextoAyuda, contexto); }

int ContextoAyudaDe(const QWidget* widget) {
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
