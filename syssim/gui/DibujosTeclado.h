#pragma once
// The on-screen keyboard's pictures, Qt resources of the program drawn at
// build time (generador/GeneraTeclado.cpp) to the key table's geometry: the
// whole keyboard with each key's legends, and the looks of the latched keys
// ("CAPS_PULSADO", "SHIFT_RIGHT", "SHIFT_LEFT", "ALTGR", "CONTROL", "ALT"),
// each the size of its key.
#include <QPixmap>
#include <QRect>
#include <string>

// The key's area on the picture, borders included.
QRect RectTecla(int tecla);
QPixmap DibujoTeclado();
// A latched key's picture by name; an unknown name gives a null pixmap.
QPixmap DibujoTeclaMarcada(const std::string& nombre);
// The latched picture of a modifier key (kinds 5 to 10), or "".
std::string NombreTeclaMarcada(int tecla);
