/*
 * Draws the memory map as two columns side by side, addresses and zones, which need the same row
 * heights to line up. Both read the zones by reference from the window's own FVista. Redimensiona
 * computes the heights into those zones and paintEvent only adds them up from the top, so a change
 * of window size or memory has to go through Redimensiona before painting. Right clicks on the
 * zone column arrive through the event filter.
 */
#include "MapaMemFrm.h"

#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>

#include "Guardia.h"
#include "SuperficieQt.h"
#include "VentanaHija.h"

namespace {
constexpr int kMargen = 8;
// Room under the column for the size label.
constexpr int kPie = 40;
}  // namespace

TColumnaMapa::TColumnaMapa(const TVistaMapaMem& vista, bool direcciones, QWidget* padre)
    : QWidget(padre), FVista(vista), FDirecciones(direcciones) {
  setFont(FuenteQt(TFuente::Normal));
}

int TColumnaMapa::AltoFilas() const {
  int alto = 0;
  for (const TMapaMemElem& z : FVista.FZonas) alto += z.FAltura;
  return alto;
}

void TColumnaMapa::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QColor fondo = FDirecciones ? palette().color(QPalette::Window) : QColor(Qt::black);
  p.fillRect(rect(), fondo);
  int y = 0;
  for (const TMapaMemElem& z : FVista.FZonas) {
    // The zone column keeps a black line under each row; the addresses have none.
    const int alto = FDirecciones ? z.FAltura : z.FAltura - 1;
    // A zone of height 20 fills 19 pixels and leaves the black background showing under it and in
    // the last column. A height of 1 leaves nothing to fill, but y still advances, so the zones
    // below stay level with their addresses.
    const QRect fila(0, y, width() - (FDirecciones ? 0 : 1), std::max(alto, 0));
    y += z.FAltura;
    if (fila.height() <= 0) continue;
    p.save();
    // Keeps a text taller than its row from running into the next zone; the restore at the end
    // lifts the clip again.
    p.setClipRect(fila);
    if (FDirecciones) {
      p.setPen(QColor(0x00, 0x00, 0xFF));
      p.drawText(fila.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                 QString::fromStdString(TextoDireccionMapa(z.FInicio)));
    } else {
      const TColor color = ColorZona(z, FVista.FColores);
      p.fillRect(fila, ColorQt(color));
      p.setPen(ColorQt(ColorTextoZona(color)));
      p.drawText(fila.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(TextoZona(z)));
    }
    p.restore();
  }
  // Grey marks the part of the column that no zone covers, when the heights add up to less than
  // the widget's.
  if (!FDirecciones && y < height()) p.fillRect(QRect(0, y, width(), height() - y), QColor(0x80, 0x80, 0x80));
}

TMapaMemFrm::TMapaMemFrm(const TVistaMapaMem& vista) : FVista(vista) {
  setObjectName("MapaMemFrm");
  AyudaConF1(this, FVista.FContextoAyuda);
  // The columns keep a reference, so they get the member, which stays with the window, and not the
  // argument, which the caller may destroy.
  m_grDirecciones = new TColumnaMapa(FVista, true, this);
  m_grDirecciones->setObjectName("m_grDirecciones");
  m_grMapa = new TColumnaMapa(FVista, false, this);
  m_grMapa->setObjectName("m_grMapa");
  m_grMapa->setCursor(Qt::PointingHandCursor);
  m_grMapa->installEventFilter(this);
  m_laMemSize = new QLabel(this);
  m_laMemSize->setObjectName("m_laMemSize");
  m_laMemSize->setFont(FuenteQt(TFuente::Normal));
  resize(350, 480);
  ActualizaTitulo();
  Redimensiona();
}

QWidget* TMapaMemFrm::Marco() { return MarcoDe(this); }

void TMapaMemFrm::Activa() { ActivaMarco(this); }

void TMapaMemFrm::Libera() { LiberaMarco(this); }

void TMapaMemFrm::SetMemoria(const TMemoria* memoria) {
  FVista.SetMemoria(memoria);
  // The memory size affects both the rows' heights and the label, so the layout is redone.
  Redimensiona();
}

void TMapaMemFrm::Redimensiona() {
  const QFontMetrics fm(m_grDirecciones->font());
  const int anchoDirecciones = fm.horizontalAdvance("0x00000000") + 4;
  // A window 480 high leaves 480 - 16 - 40 = 424 for the rows; the minimum of 1 keeps the height
  // positive in a tiny window.
  const int alto = std::max(1, height() - 2 * kMargen - kPie);
  CalculaAlturas(FVista.FZonas, alto, FVista.TamMemoria());
  m_grDirecciones->setGeometry(kMargen, kMargen, anchoDirecciones, alto);
  const int izquierda = kMargen + anchoDirecciones + 3;
  m_grMapa->setGeometry(izquierda, kMargen, std::max(1, width() - izquierda - kMargen), alto);
  m_laMemSize->setText(QString::fromStdString(TextoDireccionMapa(FVista.TamMemoria())));
  m_laMemSize->adjustSize();
  m_laMemSize->move(kMargen, kMargen + alto + 1);
  // The heights can change while the columns keep their geometry, and Qt would then not repaint
  // them by itself.
  m_grMapa->update();
  m_grDirecciones->update();
}

void TMapaMemFrm::ActualizaTitulo() {
  const QString t = QString::fromStdString(Marco()->isMinimized() ? FVista.FNombreCorto : FVista.FNombreLargo);
  setWindowTitle(t);
  // Marco is the window itself when there is no MDI frame; otherwise the frame has a title of its
  // own to set.
  if (Marco() != this) Marco()->setWindowTitle(t);
}

void TMapaMemFrm::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Redimensiona();
}

void TMapaMemFrm::changeEvent(QEvent* e) {
  if (e->type() == QEvent::WindowStateChange) ActualizaTitulo();
  QWidget::changeEvent(e);
}

bool TMapaMemFrm::eventFilter(QObject* o, QEvent* e) {
  if (o == Marco() && o != this && e->type() == QEvent::WindowStateChange) ActualizaTitulo();
  if (o == m_grMapa && e->type() == QEvent::MouseButtonRelease) {
    auto* m = static_cast<QMouseEvent*>(e);
    if (m->button() == Qt::RightButton) {
      // The event was sent to m_grMapa, so y counts from the top of the column, as the zones'
      // heights do.
      const int zona = FVista.ZonaEn(int(m->position().y()));
      const QPoint punto = m->globalPosition().toPoint();
      Guardia::Ejecuta([this, zona, punto] { FVista.MenuZona(zona, punto.x(), punto.y()); });
      return true;
    }
  }
  return QWidget::eventFilter(o, e);
}
