/*
 * Builds a grey read-only QTextEdit and fills it with coloured lines, each line one block of the
 * document; a refill discards what was there.
 */
#include "ListaErrores.h"

#include <QFontDatabase>
#include <QTextCursor>
#include <QTextEdit>

QTextEdit* CreaListaErrores(QWidget* padre) {
  auto* lista = new QTextEdit(padre);
  lista->setObjectName("m_ListaErrores");
  lista->setReadOnly(true);
  lista->setLineWrapMode(QTextEdit::NoWrap);
  lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  lista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  lista->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  lista->setStyleSheet("QTextEdit { background-color: #C0C0C0; }");
  return lista;
}

void LlenaListaErrores(QTextEdit* lista, const std::vector<std::pair<QString, QColor>>& lineas) {
  lista->clear();
  QTextCursor cursor(lista->document());
  bool primera = true;
  for (const auto& [texto, color] : lineas) {
    QTextCharFormat formato;
    formato.setForeground(color);
    // A cleared document still has one empty block, which takes the first line; opening a block
    // there too would leave a blank line on top.
    if (!primera) cursor.insertBlock();
    primera = false;
    // Plain text: messages may hold "<" and "&".
    cursor.insertText(texto, formato);
  }
  lista->moveCursor(QTextCursor::Start);
}
