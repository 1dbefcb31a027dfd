/*
 * Builds the screen controller's dialog: a scrolling text box with the memory listing, a size note
 * under it, and a group with the latency and the cycles left. The constructor makes the fields
 * first and then passes them to MarcoDialogo, which frames them with the title and the help topic.
 * Carga fills everything through the setters from strings that were formatted beforehand, so no
 * number is converted here.
 */
#include "RegPantallaDlg.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "ContextosAyuda.h"
#include "GrupoDialogo.h"
#include "PiezasDialogo.h"

using namespace PiezasDialogo;

TRegPantallaDlg::TRegPantallaDlg(QWidget* padre) : QDialog(padre) {
  setObjectName("RegPantallaDlg");
  auto* memoria = new QGroupBox(QStringLiteral("Memoria de pantalla"));
  auto* capa = new QVBoxLayout(memoria);
  m_MemoriaPantalla = new QPlainTextEdit;
  m_MemoriaPantalla->setObjectName("m_MemoriaPantalla");
  m_MemoriaPantalla->setReadOnly(true);
  // Without wrapping, each line of the listing stays on one row, and the fixed-pitch font set
  // below keeps its columns aligned.
  m_MemoriaPantalla->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Both scroll bars stay visible, so the visible text area keeps its size whatever the length of
  // the listing.
  m_MemoriaPantalla->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_MemoriaPantalla->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_MemoriaPantalla->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  m_MemoriaPantalla->setFixedSize(560, 260);
  m_efTamayo = NotaDialogo("m_efTamayo");
  capa->addWidget(m_MemoriaPantalla);
  capa->addWidget(m_efTamayo, 0, Qt::AlignRight);
  m_efLatencia = CampoLectura("m_efLatencia");
  m_efCiclosRestantes = CampoLectura("m_efCiclosRestantes");
  MarcoDialogo(this, "Controlador de pantalla",
               {memoria, GrupoDialogo("Estado interno del controlador", {{"Latencia en ciclos", m_efLatencia},
                                                                         {"ciclos restantes", m_efCiclosRestantes}})},
               TemaAyuda::ControladorPantalla);
  m_efLatencia->setText("0");
}

void TRegPantallaDlg::Carga(const TDatosRegPantallaDlg& d) {
  SetLatencia(d.Latencia);
  SetTamano(d.Tamano);
  LlenaMemoria(d.Memoria);
  SetCiclosRestantes(d.CiclosRestantes);
}

void TRegPantallaDlg::SetLatencia(const std::string& latencia) { m_efLatencia->setText(Q(latencia)); }

void TRegPantallaDlg::SetTamano(const std::string& tamano) { m_efTamayo->setText(Q(tamano)); }

// The lines are joined into one text and set in a single call, which replaces the former listing.
// The line break goes before a line, not after it, so "A" and "B" give "A\nB" with no blank row at
// the end.
void TRegPantallaDlg::LlenaMemoria(const std::vector<std::string>& lineas) {
  QString texto;
  for (const std::string& l : lineas) {
    if (!texto.isEmpty()) texto += '\n';
    texto += Q(l);
  }
  m_MemoriaPantalla->setPlainText(texto);
}

void TRegPantallaDlg::SetCiclosRestantes(const std::string& ciclos) { m_efCiclosRestantes->setText(Q(ciclos)); }
