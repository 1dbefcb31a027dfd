#pragma once
// The read-only coloured lists of compiler and assembler messages: silver,
// monospaced, both scroll bars, no wrapping, one line per message.
#include <QColor>
#include <QString>
#include <utility>
#include <vector>

class QTextEdit;
class QWidget;

QTextEdit* CreaListaErrores(QWidget* padre);
// Replaces the list's lines, each in its colour, as plain text.
void LlenaListaErrores(QTextEdit* lista, const std::vector<std::pair<QString, QColor>>& lineas);
