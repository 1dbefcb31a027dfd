#include "ErroresDLX.h"

#include <QFontDatabase>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "ContextosAyuda.h"
#include "TeclaAyuda.h"

TErroresDLX::TErroresDLX(QWidget* propietario) : QDialog(propietario) {
  setWindowTitle("Errores DLX");
  resize(640, 360);
  m_ListaErrores = new QTextEdit(this);
  m_ListaErrores->setObjectName("m_ListaErrores");
  m_ListaErrores->setReadOnly(true);
  m_ListaErrores->setLineWrapMode(QTextEdit::NoWrap);
  m_ListaErrores->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_ListaErrores->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_ListaErrores->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  m_ListaErrores->setStyleSheet("QTextEdit { background-color: #C0C0C0; }");
  auto* marco = new QVBoxLayout(this);
  marco->setContentsMargins(0, 0, 0, 0);
  marco->addWidget(m_ListaErrores);
  PonContextoAyuda(this, TemaAyuda::ErroresDLX);
}

void TErroresDLX::Llena(const std::vector<TLineaIncidencia>& lineas) {
  m_ListaErrores->clear();
  QTextCursor cursor(m_ListaErrores->document());
  bool primera = true;
  for (const auto& l : lineas) {
    QTextCharFormat formato;
    formato.setForeground(l.FColor == TLineaIncidencia::Color::Rojo   ? QColor(0xFF, 0, 0)
                          : l.FColor == TLineaIncidencia::Color::Azul ? QColor(0, 0, 0xFF)
                                                                      : QColor(0, 0, 0));
    if (!primera) cursor.insertBlock();
    primera = false;
    // Plain text: source lines may hold "<" and "&".
    cursor.insertText(QString::fromStdString(l.FTexto), formato);
  }
  m_ListaErrores->moveCursor(QTextCursor::Start);
}
