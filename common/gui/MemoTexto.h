#pragma once
// The read-only text pages of the source and report windows: monospaced
// letters of the given pixel height, tabs eight characters wide, no wrapping,
// both scroll bars, the window-text colour on the given background.
#include <QColor>

class QPlainTextEdit;
class QWidget;

QPlainTextEdit* CreaMemoTexto(QWidget* padre, int alturaLetra, const QColor& fondo);
