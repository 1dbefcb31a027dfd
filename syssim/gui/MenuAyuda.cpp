/*
 * Shows a one-item menu at a global point and waits until it closes; choosing the item opens the
 * help topic of the given context.
 */
#include "MenuAyuda.h"

#include <QMenu>

#include "Guardia.h"
#include "UtilidadesSistema.h"

void MuestraMenuAyuda(QWidget* padre, const QPoint& punto, int contexto) {
  QMenu m(padre);
  QAction* a = m.addAction(QStringLiteral("¿Qué es esto?"));
  QObject::connect(a, &QAction::triggered, padre,
                   [contexto] { Guardia::Ejecuta([contexto] { AyudaEnLinea(contexto); }); });
  m.exec(punto);
}
