/*
 * Shows the assembler's incidences in a dialog filled by a single coloured list. The constructor
 * creates the list, and Llena turns each incidence into a text and colour pair, in the order
 * received, and hands them over together.
 */
#include "ErroresDLX.h"

#include <QTextEdit>
#include <QVBoxLayout>

#include "ContextosAyuda.h"
#include "ListaErrores.h"
#include "TeclaAyuda.h"

TErroresDLX::TErroresDLX(QWidget* propietario) : QDialog(propietario) {
  setWindowTitle("Errores DLX");
  resize(640, 360);
  m_ListaErrores = CreaListaErrores(this);
  auto* marco = new QVBoxLayout(this);
  marco->setContentsMargins(0, 0, 0, 0);
  marco->addWidget(m_ListaErrores);
  PonContextoAyuda(this, TemaAyuda::ErroresDLX);
}

void TErroresDLX::Llena(const std::vector<TLineaIncidencia>& lineas) {
  std::vector<std::pair<QString, QColor>> coloreadas;
  coloreadas.reserve(lineas.size());
  // A colour other than Rojo or Azul comes out black.
  for (const auto& l : lineas)
    coloreadas.emplace_back(QString::fromStdString(l.FTexto),
                            l.FColor == TLineaIncidencia::Color::Rojo   ? QColor(0xFF, 0, 0)
                            : l.FColor == TLineaIncidencia::Color::Azul ? QColor(0, 0, 0xFF)
                                                                        : QColor(0, 0, 0));
  LlenaListaErrores(m_ListaErrores, coloreadas);
}
