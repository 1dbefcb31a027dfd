#pragma once
// The pages of the source windows of Montador and Pasrin: one read-only page
// per file, captioned with its name, and the hourglass of their long steps.
#include <QApplication>
#include <QString>
#include <string>

class QTabWidget;

// A page at the end: the file's text (UTF-8, else its bytes as Latin-1) under
// its name without directory; siIlegible when it cannot be read; "vacio" and
// "No hay ficheros cargados" without a name.
void AnadePaginaFichero(QTabWidget* paginas, const std::string& fichero, const QString& siIlegible);
// Removes and frees every page.
void BorraPaginas(QTabWidget* paginas);

// The waiting cursor for the life of the object.
class CursorEspera {
public:
  CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~CursorEspera() { QApplication::restoreOverrideCursor(); }
  CursorEspera(const CursorEspera&) = delete;
  CursorEspera& operator=(const CursorEspera&) = delete;
};
