/*
 * Offers a slider of nine positions, each worth 250 ms, and keeps the chosen delay in FRetardo, so
 * that a running simulation can read it through Retardo() at any moment.
 */
#include "RetardoFrm.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "Guardia.h"
#include "TeclaAyuda.h"
#include "UtilidadesSistema.h"

TRetardoFrm::TRetardoFrm(QWidget* propietario) : QWidget(propietario, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName("RetardoFrm");
  setWindowTitle("Control del Retardo");
  PonContextoAyuda(this, ContextoAyuda);
  m_tbRetardo = new QSlider(Qt::Horizontal, this);
  m_tbRetardo->setObjectName("m_tbRetardo");
  m_tbRetardo->setRange(0, 8);
  m_tbRetardo->setPageStep(1);
  m_tbRetardo->setTickPosition(QSlider::TicksBelow);
  m_tbRetardo->setTickInterval(1);
  // Set before the connection below, so the handler does not run for it; FRetardo has to start at
  // the matching 4 * 250 = 1000.
  m_tbRetardo->setValue(4);
  m_tbRetardo->setMinimumWidth(240);
  connect(m_tbRetardo, &QSlider::valueChanged, this, Protegido([this](int posicion) { FRetardo = posicion * 250; }));

  auto* rejilla = new QGridLayout(this);
  rejilla->addWidget(m_tbRetardo, 0, 0, 1, 5);
  const char* marcas[] = {"0", "0.5", "1", "1.5", "2"};
  for (int i = 0; i < 5; ++i) {
    auto* l = new QLabel(marcas[i], this);
    l->setAlignment(i == 0 ? Qt::AlignLeft : i == 4 ? Qt::AlignRight : Qt::AlignHCenter);
    rejilla->addWidget(l, 1, i);
  }
  rejilla->addWidget(new QLabel("segundos de retardo", this), 2, 0, 1, 3);
  auto* ayuda = new QPushButton("&Ayuda", this);
  ayuda->setObjectName("m_pbAyuda");
  connect(ayuda, &QPushButton::clicked, this, Protegido([] { AyudaEnLinea(ContextoAyuda); }));
  rejilla->addWidget(ayuda, 2, 3, 1, 2);
  adjustSize();
}

void TRetardoFrm::closeEvent(QCloseEvent* evento) {
  // Refusing the event stops Qt from closing the window by itself; the slider position and
  // FRetardo survive until it is shown again.
  evento->ignore();
  hide();
}
