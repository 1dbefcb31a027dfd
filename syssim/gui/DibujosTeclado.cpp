/*
 * Turns key numbers into rectangles and picture names and loads the pictures from the Qt
 * resources; a name from NombreTeclaMarcada can be passed on to DibujoTeclaMarcada.
 */
#include "DibujosTeclado.h"

#include <algorithm>

#include "ModeloTeclado.h"

// Key numbers start at 1, so the caller must not pass 0. A QRect built from two points includes
// both corners: a key from 10 to 30 is 21 pixels wide.
QRect RectTecla(int tecla) {
  const TTecla& k = TablaTeclas[size_t(tecla - 1)];
  const TFilaTeclado& f = FilasTeclado[size_t(FilaDeTecla(tecla) - 1)];
  // The keys of the right edge end at 319, the picture's last column is 318.
  return QRect(QPoint(k.Izquierda, f.Arriba), QPoint(std::min(k.Derecha, kAnchoTeclado - 1), f.Abajo));
}

std::string NombreTeclaMarcada(int tecla) {
  switch (TablaTeclas[size_t(tecla - 1)].Clase) {
    case ctShiftDerecho: return "SHIFT_RIGHT";
    case ctShiftIzquierdo: return "SHIFT_LEFT";
    case ctAltGr: return "ALTGR";
    case ctControlIzquierdo:
    case ctControlDerecho: return "CONTROL";
    case ctAlt: return "ALT";
    default: return "";
  }
}

QPixmap DibujoTeclado() { return QPixmap(QStringLiteral(":/teclado/TECLADO.png")); }

QPixmap DibujoTeclaMarcada(const std::string& nombre) {
  return QPixmap(QStringLiteral(":/teclado/") + QString::fromStdString(nombre) + QStringLiteral(".png"));
}
