#include "InicioFrm.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

#include "IconoPrograma.h"

// Not kept on top: the questions of the start (a settings file or a working
// directory to create) appear while it is shown and must not be hidden by it.
TInicioFrm::TInicioFrm() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName("InicioFrm");
  setFixedSize(460, 260);
  if (QScreen* pantalla = QGuiApplication::primaryScreen()) move(pantalla->geometry().center() - rect().center());
}

void TInicioFrm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fondo(0, 0, 0, height());
  fondo.setColorAt(0, QColor(0x1f, 0x3f, 0x7f));
  fondo.setColorAt(1, QColor(0x0b, 0x1a, 0x3a));
  p.fillRect(rect(), fondo);

  // A stylised datapath: a register, the ALU and the wires between them.
  p.setPen(QPen(QColor(0xff, 0xd0, 0x40), 3));
  p.drawLine(60, 170, 130, 170);
  p.drawLine(190, 170, 260, 170);
  p.drawLine(260, 170, 260, 215);
  p.drawLine(260, 215, 40, 215);
  p.drawLine(40, 215, 40, 170);
  p.drawLine(40, 170, 60, 170);
  p.setPen(QPen(Qt::white, 2));
  p.setBrush(QColor(0x3a, 0x6f, 0xc0));
  p.drawRect(60, 150, 40, 40);
  const QPointF alu[] = {{130, 140}, {190, 155}, {190, 185}, {130, 200}, {130, 178}, {142, 170}, {130, 162}};
  p.drawPolygon(alu, 7);

  QFont titulo(font());
  titulo.setPointSize(40);
  titulo.setBold(true);
  p.setFont(titulo);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 30, width(), 70), Qt::AlignCenter, "KESU");
  QFont sub(font());
  sub.setPointSize(12);
  p.setFont(sub);
  p.drawText(QRect(0, 95, width(), 30), Qt::AlignCenter, "Simulador del procesador DLX");
  p.setPen(QColor(0xc0, 0xd0, 0xf0));
  p.drawText(QRect(280, 150, 170, 70), Qt::AlignCenter, "SubDLX\nDLXint");
}

QIcon IconoKesu() { return IconoPrograma('K', QColor(0x1f, 0x3f, 0x7f)); }
