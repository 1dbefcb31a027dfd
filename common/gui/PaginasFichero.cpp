/*
 * Turns a file into a read-only tab: the bytes are read whole, decoded and placed in a new text
 * page, with fixed texts standing in when there is no name or no readable file.
 */
#include "PaginasFichero.h"

#include <QPlainTextEdit>
#include <QTabWidget>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ContextosAyuda.h"
#include "MemoTexto.h"
#include "TeclaAyuda.h"

namespace {

std::string SinDirectorio(const std::string& fichero) {
  size_t p = fichero.find_last_of('/');
  return p == std::string::npos ? fichero : fichero.substr(p + 1);
}

// The file's text: UTF-8 when it is valid UTF-8, else its bytes as Latin-1.
bool LeeTexto(const std::string& fichero, QString& texto) {
  std::error_code e;
  // An ifstream can open a directory on Linux and fail only when read, so directories are refused
  // first.
  if (std::filesystem::is_directory(fichero, e)) return false;
  std::ifstream f(fichero, std::ios::binary);
  if (!f) return false;
  std::ostringstream bytes;
  bytes << f.rdbuf();
  if (f.bad()) return false;
  std::string b = bytes.str();
  QString utf8 = QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size()));
  // fromUtf8 puts U+FFFD where bytes do not decode, so a lone F3 sends the text to Latin-1, as ó.
  texto = utf8.contains(QChar::ReplacementCharacter) ? QString::fromLatin1(b.data(), static_cast<qsizetype>(b.size()))
                                                     : utf8;
  return true;
}

}  // namespace

void AnadePaginaFichero(QTabWidget* paginas, const std::string& fichero, const QString& siIlegible) {
  QPlainTextEdit* memo = CreaMemoTexto(paginas, 11, Qt::white);
  PonContextoAyuda(memo, TemaAyuda::Montador);
  QString titulo = "vacio";
  if (fichero.empty()) {
    memo->setPlainText("No hay ficheros cargados");
  } else {
    titulo = QString::fromStdString(SinDirectorio(fichero));
    QString texto;
    memo->setPlainText(LeeTexto(fichero, texto) ? texto : siIlegible);
  }
  paginas->addTab(memo, titulo);
}

void BorraPaginas(QTabWidget* paginas) {
  while (paginas->count() > 0) {
    // removeTab only takes the page out of the tabs; it does not free it.
    QWidget* w = paginas->widget(0);
    paginas->removeTab(0);
    delete w;
  }
}
