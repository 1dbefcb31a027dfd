#pragma once
// The window icon of each of the suite's programs: its initial on a rounded
// square, drawn at the sizes window managers ask for.
#include <QColor>
#include <QIcon>

QIcon IconoPrograma(QChar inicial, QColor fondo);
