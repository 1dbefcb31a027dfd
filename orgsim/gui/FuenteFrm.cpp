/*
 * Shows the program's source files as tabs: AnadeFuente reads a file into lines, joins them into
 * one text and adds it as a page under the title LeePaginaFuente gave it.
 */
#include "FuenteFrm.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "MemoTexto.h"
#include "PaginaFuente.h"

TFuenteFrm::TFuenteFrm(QWidget* propietario) : QWidget(propietario) {
  setObjectName("FuenteFrm");
  setWindowTitle("Código Fuente");
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  m_PgFuentes = new QTabWidget(this);
  m_PgFuentes->setObjectName("m_PgFuentes");
  capa->addWidget(m_PgFuentes);
  resize(560, 420);
}

void TFuenteFrm::AnadeFuente(const std::string& fichero) {
  TPaginaFuente pagina = LeePaginaFuente(fichero);
  QPlainTextEdit* memo = CreaMemoTexto(m_PgFuentes, 11, QColor(0xC0, 0xC0, 0xC0));
  QStringList lineas;
  for (const auto& l : pagina.Lineas) lineas << QString::fromStdString(l);
  memo->setPlainText(lineas.join('\n'));
  m_PgFuentes->addTab(memo, QString::fromStdString(pagina.Titulo));
}

void TFuenteFrm::closeEvent(QCloseEvent* evento) {
  // The event is refused before anything else, so Qt neither hides nor deletes the window. Inside
  // an MDI area the frame is minimised, since this widget is only its content.
  evento->ignore();
  if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget()))
    marco->showMinimized();
  else
    showMinimized();
}
