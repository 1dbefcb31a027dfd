/*
 * Shows the progress of a long disk operation that runs in the same thread. The constructor shows
 * the window, Inicia sets the range and caption, and each Avanza moves the bar by one, letting
 * events run now and then so that the window is painted.
 */
#include "VerificaHDFrm.h"

#include <QProgressBar>
#include <algorithm>
#include <QVBoxLayout>

#include "BombaMensajes.h"

TVerificaHDFrm::TVerificaHDFrm(QWidget* propietario) : QDialog(propietario) {
  setObjectName("VerificaHDFrm");
  setWindowTitle("Disco Duro");
  // The flags are set before show(), because changing them on a visible window hides it.
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* capa = new QVBoxLayout(this);
  m_Progress = new QProgressBar(this);
  m_Progress->setObjectName("m_Progress");
  m_Progress->setMinimumWidth(300);
  capa->addWidget(m_Progress);
  show();
}

void TVerificaHDFrm::Inicia(int32_t minimo, int32_t maximo, const std::string& caption) {
  m_Progress->setRange(minimo, maximo);
  m_Progress->setValue(minimo);
  // For 1,000,000 steps events run every 5000. With fewer than 200 the division gives 0, and the
  // minimum of 1 keeps the remainder in Avanza from dividing by zero.
  FPaso = std::max(1, (maximo - minimo) / 200);
  setWindowTitle(QString::fromStdString(caption));
  BombaMensajes::Procesa();
}

void TVerificaHDFrm::Avanza() {
  const int v = m_Progress->value() + 1;
  m_Progress->setValue(v);
  // A large image has millions of sectors: the window is let paint at each
  // half per cent.
  if ((v - m_Progress->minimum()) % FPaso == 0 || v >= m_Progress->maximum()) BombaMensajes::Procesa();
}
