/*
 * Reads a message file once, in the constructor, and turns each line into a text and colour pair,
 * classifying the raw bytes and decoding them only for display.
 */
#include "ErroresGccDlg.h"

#include <QTextEdit>
#include <QVBoxLayout>
#include <vector>

#include "ContextosAyuda.h"
#include "ListaErrores.h"
#include "MensajesCompilador.h"
#include "TeclaAyuda.h"

namespace {
// A line as UTF-8 when it is valid UTF-8, else its bytes as Latin-1.
QString Texto(const std::string& linea) {
  QString utf8 = QString::fromUtf8(linea.data(), static_cast<qsizetype>(linea.size()));
  // fromUtf8 puts U+FFFD where bytes do not decode, so finding one means the line was not UTF-8. A
  // lone byte 0xF1 then shows as "ñ" through Latin-1.
  return utf8.contains(QChar::ReplacementCharacter)
             ? QString::fromLatin1(linea.data(), static_cast<qsizetype>(linea.size()))
             : utf8;
}

QColor Color(TClaseMensaje clase) {
  switch (clase) {
    case TClaseMensaje::Aviso: return QColor(0, 0, 0xFF);
    case TClaseMensaje::Error: return QColor(0xFF, 0, 0);
    case TClaseMensaje::Normal: break;
  }
  return QColor(0, 0, 0);
}
}  // namespace

TErroresGccDlg::TErroresGccDlg(QWidget* propietario, const std::string& fichero) : QDialog(propietario) {
  setWindowTitle("Errores de compilacion C");
  resize(640, 360);
  m_ListaErrores = CreaListaErrores(this);
  auto* marco = new QVBoxLayout(this);
  marco->setContentsMargins(0, 0, 0, 0);
  marco->addWidget(m_ListaErrores);
  PonContextoAyuda(this, TemaAyuda::Montador);
  std::vector<std::string> lineas;
  // The list is already created and laid out here, so m_ListaErrores is valid even on this early
  // return.
  if (!LeeMensajes(fichero, lineas)) return;
  std::vector<std::pair<QString, QColor>> coloreadas;
  coloreadas.reserve(lineas.size());
  for (const auto& l : lineas) coloreadas.emplace_back(Texto(l), Color(ClasificaMensaje(l)));
  LlenaListaErrores(m_ListaErrores, coloreadas);
}
