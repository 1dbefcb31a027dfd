/*
 * Arranges the open subwindows of an MDI area as tiles or as a cascade. Both layouts first collect
 * the windows that are neither hidden nor minimised, then compute the rectangle to fill, and
 * return early when there is nothing to place.
 */
#include "ColocaVentanas.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace {

QList<QMdiSubWindow*> Abiertas(QMdiArea& area, QMdiArea::WindowOrder orden) {
  QList<QMdiSubWindow*> abiertas;
  for (QMdiSubWindow* w : area.subWindowList(orden)) {
    if (w->isHidden() || w->isMinimized()) continue;
    // Restored first, so that the geometry set later applies to a normal window.
    if (w->isMaximized()) w->showNormal();
    abiertas.push_back(w);
  }
  return abiertas;
}

// The working area above the row of minimised windows; all of it when those
// leave too little.
QRect Dominio(QMdiArea& area) {
  const QRect todo = area.viewport()->rect();
  QRect dominio = todo;
  for (QMdiSubWindow* w : area.subWindowList())
    if (!w->isHidden() && w->isMinimized()) dominio.setBottom(std::min(dominio.bottom(), w->geometry().top() - 1));
  // With a viewport 600 high and a minimised window at 150, the 150 left are under a third (200),
  // so the whole viewport is used.
  return dominio.height() < todo.height() / 3 ? todo : dominio;
}

}  // namespace

void Mosaico(QMdiArea& area) {
  const QList<QMdiSubWindow*> ventanas = Abiertas(area, QMdiArea::CreationOrder);
  if (ventanas.isEmpty()) return;
  const QRect d = Dominio(area);
  const int n = int(ventanas.size());
  const int columnas = int(std::ceil(std::sqrt(double(n))));
  // Rounds up: 5 windows give 3 columns and 2 rows, the second holding 2 windows of half the
  // width.
  const int filas = (n + columnas - 1) / columnas;
  const int alto = d.height() / filas;
  for (int i = 0; i < n; ++i) {
    const int fila = i / columnas;
    // The last row shares the whole width among the windows it holds.
    const int enFila = fila == filas - 1 ? n - fila * columnas : columnas;
    const int ancho = d.width() / enFila;
    const int columna = i - fila * columnas;
    ventanas[i]->setGeometry(d.left() + columna * ancho, d.top() + fila * alto, ancho, alto);
  }
}

void Cascada(QMdiArea& area) {
  // Stacking order ends with the topmost window, so raising them in turn keeps the front one in
  // front.
  const QList<QMdiSubWindow*> ventanas = Abiertas(area, QMdiArea::StackingOrder);
  if (ventanas.isEmpty()) return;
  const QRect d = Dominio(area);
  const int paso =
      std::max(8, ventanas.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, ventanas.front()) + 4);
  // Back to the top left corner before a window would have too little room.
  const int vueltas = std::max(1, std::min(d.width(), d.height()) / 2 / paso);
  for (int i = 0; i < int(ventanas.size()); ++i) {
    QMdiSubWindow* w = ventanas[i];
    // With 10 places and a step of 28, window 9 is shifted by 252 and window 10 starts again at 0.
    const int desplazamiento = (i % vueltas) * paso;
    const QPoint esquina = d.topLeft() + QPoint(desplazamiento, desplazamiento);
    const QSize sitio(d.right() - esquina.x() + 1, d.bottom() - esquina.y() + 1);
    // The order matters: grow to the size hint, cut to the room left, and let the minimum size win
    // last, even past the edge.
    const QSize tam = w->size().expandedTo(w->sizeHint()).boundedTo(sitio).expandedTo(w->minimumSizeHint());
    w->setGeometry(QRect(esquina, tam));
    w->raise();
  }
  area.setActiveSubWindow(ventanas.back());
}
