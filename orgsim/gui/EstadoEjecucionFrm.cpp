/*
 * Shows three run figures in a small window that floats over its owner. The constructor builds a
 * label per figure and fills them with zeros through the same setters that later update them, so
 * initial and running values share one format.
 */
#include "EstadoEjecucionFrm.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>

#include "TeclaAyuda.h"
#include "VentanasSinPantalla.h"

// CustomizeWindowHint turns off the default title bar hints, so the wanted ones are listed one by
// one; a maximise button is not among them.
TEstadoEjecucionFrm::TEstadoEjecucionFrm(QWidget* propietario)
    : QWidget(propietario, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  setObjectName("EstadoEjecucionFrm");
  setWindowTitle("Estado de ejecución");
  // Closing only hides it: the window menu shows it again.
  setAttribute(Qt::WA_DeleteOnClose, false);
  PonContextoAyuda(this, ContextoAyuda);
  auto* rejilla = new QGridLayout(this);
  auto valor = [this](const char* nombre) {
    auto* l = new QLabel(this);
    l->setObjectName(nombre);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setMinimumWidth(110);
    // Fixed-width digits, right-aligned, keep their columns as the numbers change.
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    l->setFont(f);
    return l;
  };
  m_lbCiclo = valor("m_lbCiclo");
  m_lbInstruccion = valor("m_lbInstruccion");
  m_lbPC = valor("m_lbPC");
  rejilla->addWidget(new QLabel("Nº de ciclos", this), 0, 0);
  rejilla->addWidget(m_lbCiclo, 0, 1);
  rejilla->addWidget(new QLabel("Nº de Instrucciónes", this), 1, 0);
  rejilla->addWidget(m_lbInstruccion, 1, 1);
  rejilla->addWidget(new QLabel("P.C.", this), 2, 0);
  rejilla->addWidget(m_lbPC, 2, 1);
  SetCiclo(0);
  SetPC(0);
  SetInstruccion(0);
  // Runs after the texts are set, so the first size already allows for them.
  adjustSize();
}

void TEstadoEjecucionFrm::SetCiclo(int32_t n) { m_lbCiclo->setText(QString::fromStdString(TextoContador(n))); }
void TEstadoEjecucionFrm::SetInstruccion(int32_t n) {
  m_lbInstruccion->setText(QString::fromStdString(TextoContador(n)));
}
void TEstadoEjecucionFrm::SetPC(uint32_t v) { m_lbPC->setText(QString::fromStdString(TextoPC(v))); }
