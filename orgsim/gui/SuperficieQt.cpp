/*
 * Draws the simulator's graphic controls on a Qt widget and passes mouse and tooltip events back
 * to them. Controls ask for a repaint through Repinta, which schedules one update; paintEvent then
 * wraps the painter in a TLienzoQt and has PintaTodo draw the exposed area. Mouse events go the
 * other way: ControlEn finds the control under the pointer and Raton calls its reaction with the
 * key state and screen coordinates. Text is measured and drawn with the same FuenteQt font, so the
 * two agree.
 */
#include "SuperficieQt.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <cstdio>
#include <QToolTip>

#include "Entorno.h"
#include "Guardia.h"
#include "ImagenesQt.h"
#include "TeclaAyuda.h"
#include "UtilidadesSistema.h"

// TColor keeps red in the low byte: 0x00E9BC98 becomes red 0x98, green 0xBC, blue 0xE9.
QColor ColorQt(TColor color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

// Sizes are in pixels, like the coordinates of the controls, so text does not grow out of its
// place with the screen's point scaling.
QFont FuenteQt(TFuente fuente) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(fuente == TFuente::Etiqueta ? 9 : 11);
  return f;
}

void AyudaConF1(QWidget* ventana, int contexto) { PonContextoAyuda(ventana, contexto); }

namespace {
// Bits add up: a right press with Ctrl held gives 4 + 16 = 20, a left double click with Shift 1 +
// 8 + 64 = 73.
uint32_t Teclas(const QMouseEvent* e) {
  // The key state of the class library: shift 1, alt 2, ctrl 4, left 8, right 16, middle 32, double 64.
  uint32_t k = 0;
  if (e->modifiers() & Qt::ShiftModifier) k |= 1;
  if (e->modifiers() & Qt::AltModifier) k |= 2;
  if (e->modifiers() & Qt::ControlModifier) k |= 4;
  if (e->buttons() & Qt::LeftButton) k |= 8;
  if (e->buttons() & Qt::RightButton) k |= 16;
  if (e->buttons() & Qt::MiddleButton) k |= 32;
  if (e->type() == QEvent::MouseButtonDblClick) k |= 64;
  return k;
}
}  // namespace

QMenu* ConstruyeMenu(TMenu& menu, QWidget* padre) {
  auto* m = new QMenu(padre);
  m->setObjectName(QString::fromStdString(menu.Name));
  for (const TItemMenu& i : menu.Items) {
    if (i.Caption == "-") {
      m->addSeparator();
      continue;
    }
    QAction* a = m->addAction(QString::fromStdString(i.Caption));
    a->setObjectName(QString::fromStdString(i.Name));
    // An item can be checked only if it already is, so the others are shown as plain entries.
    a->setCheckable(i.Checked);
    a->setChecked(i.Checked);
    a->setEnabled(i.Enabled);
    PonContextoAyuda(a, i.HelpContext);
    // The callback is copied out of the item instead of being reached through the TMenu. With m as
    // the connection's context, it ends when the menu is destroyed.
    std::function<void()> accion = i.OnClick;
    if (accion) QObject::connect(a, &QAction::triggered, m, Protegido(accion));
  }
  return m;
}

void TLienzoQt::Linea(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColor color) {
  // A pen of width 0 is cosmetic: one pixel wide under any scaling of the painter.
  FPintor.setPen(QPen(ColorQt(color), 0));
  FPintor.drawLine(x1, y1, x2, y2);
}

void TLienzoQt::Caja(const TRectangulo& r, TColor marco, TColor fondo) {
  if (r.Width <= 0 || r.Height <= 0) return;
  FPintor.fillRect(r.Left, r.Top, r.Width, r.Height, ColorQt(fondo));
  FPintor.setPen(QPen(ColorQt(marco), 0));
  FPintor.setBrush(Qt::NoBrush);
  // A one-pixel outline covers one pixel more than the size given to drawRect. With Left 10 and
  // Width 20 the fill takes 10 to 29, and a width of 19 puts the right edge on 29.
  FPintor.drawRect(r.Left, r.Top, r.Width - 1, r.Height - 1);
}

void TLienzoQt::Texto(int32_t x, int32_t y, const std::string& texto, TFuente fuente, TColor color) {
  FPintor.setFont(FuenteQt(fuente));
  FPintor.setPen(ColorQt(color));
  // The rectangle sets the top left corner of the text instead of its baseline; its size is just
  // ample room, and nothing is clipped to it.
  FPintor.drawText(QRect(x, y, 4000, 400), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                   QString::fromStdString(texto));
}

void TLienzoQt::Dibujo(int32_t x, int32_t y, const std::string& nombre, int32_t ancho, int32_t alto) {
  FPintor.drawPixmap(x, y, DibujoDe(Entorno.FModuloRecursos, nombre, QSize(ancho, alto)));
}

void TLienzoQt::DibujoSustituido(int32_t x, int32_t y, const std::string& nombre, int32_t ancho, int32_t alto,
                                 TColor de, TColor a) {
  FPintor.drawPixmap(
      x, y, SustituyeColor(DibujoDe(Entorno.FModuloRecursos, nombre, QSize(ancho, alto)), ColorQt(de), ColorQt(a)));
}

TSuperficieQt::TSuperficieQt(QWidget* padre) : QWidget(padre), FColorFondo(Entorno.FColorVentana) {
  setMouseTracking(false);
  // Qt will not clear the background for an opaque widget, so paintEvent has to fill the whole
  // exposed area before drawing.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

TSuperficieQt::~TSuperficieQt() = default;

void TSuperficieQt::Repinta(TControlGrafico*) {
  // Paints are coalesced: a cycle that changes many controls costs one paint.
  if (FActualizando) return;
  FActualizando = true;
  // The timer fires once control is back in the event loop. The flag is cleared before the update,
  // so a later change can schedule another paint, and the timer is dropped if the widget is
  // destroyed first.
  QTimer::singleShot(0, this, [this] {
    FActualizando = false;
    updateGeometry();
    update();
  });
}

void TSuperficieQt::MuestraMenu(TMenu& menu, int32_t x, int32_t y) {
  // deleteLater keeps the old menu alive until control returns to the event loop, so one of its
  // actions may open the next menu.
  if (FMenu) FMenu->deleteLater();
  FMenu = ConstruyeMenu(menu, this);
  FMenu->setAttribute(Qt::WA_DeleteOnClose);
  // popup returns at once, unlike exec, so the menu must outlive this call; it deletes itself when
  // closed. The position is in screen coordinates.
  FMenu->popup(QPoint(x, y));
}

int32_t TSuperficieQt::AnchoTexto(const std::string& texto, TFuente fuente) const {
  return QFontMetrics(FuenteQt(fuente)).horizontalAdvance(QString::fromStdString(texto));
}

// The height depends on the font alone, so the text is not looked at and line breaks do not add to
// it.
int32_t TSuperficieQt::AltoTexto(const std::string&, TFuente fuente) const {
  return QFontMetrics(FuenteQt(fuente)).height();
}

void TSuperficieQt::SetColorFondo(TColor color) {
  FColorFondo = color;
  update();
}

QSize TSuperficieQt::sizeHint() const {
  int w = 0, h = 0;
  for (TControlGrafico* c : Controles()) {
    // Hidden controls take no room. A single visible one at Left 40 with Width 100 gives 140 + 10
    // = 150 across; with none the hint is 10 by 10.
    if (!c->Visible()) continue;
    const TRectangulo& r = c->Limites();
    w = std::max(w, r.Left + r.Width);
    h = std::max(h, r.Top + r.Height);
  }
  return QSize(w + 10, h + 10);
}

void TSuperficieQt::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.fillRect(e->rect(), ColorQt(FColorFondo));
  TLienzoQt lienzo(p);
  const QRect z = e->rect();
  const TRectangulo zona{z.left(), z.top(), z.width(), z.height()};
  // A message box from inside a paint would paint again: a failure is only logged.
  try {
    PintaTodo(lienzo, &zona);
  } catch (const std::exception& x) {
    std::fprintf(stderr, "%s\n", x.what());
  }
}

// The control is looked up in widget coordinates but gets screen coordinates, which is what
// MuestraMenu needs to open a menu. A point with no control under it does nothing.
void TSuperficieQt::Raton(QMouseEvent* e, void (TControlGrafico::*reaccion)(uint32_t, int32_t, int32_t)) {
  const QPoint p = e->position().toPoint();
  if (TControlGrafico* c = ControlEn(p.x(), p.y())) {
    const QPoint g = e->globalPosition().toPoint();
    const uint32_t k = Teclas(e);
    Guardia::Ejecuta([&] { (c->*reaccion)(k, g.x(), g.y()); });
  }
}

void TSuperficieQt::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::RightButton) return QWidget::mousePressEvent(e);
  const QPoint p = e->position().toPoint();
  // A control under the pointer takes the right click; the window's own menu opens only on free
  // background, and only if a handler is set.
  if (ControlEn(p.x(), p.y())) return Raton(e, &TControlGrafico::BotonDerecho);
  const QPoint g = e->globalPosition().toPoint();
  if (FOnMenuVentana) Guardia::Ejecuta([&] { FOnMenuVentana(g.x(), g.y()); });
}

void TSuperficieQt::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton)
    Raton(e, &TControlGrafico::DobleClickRaton);
  else
    QWidget::mouseDoubleClickEvent(e);
}

bool TSuperficieQt::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    auto* h = static_cast<QHelpEvent*>(e);
    TControlGrafico* c = ControlEn(h->pos().x(), h->pos().y());
    std::string texto;
    if (c && c->FShowHint) Guardia::Ejecuta([&] { texto = c->Hint(); });
    // The text is empty when there is no control, its hints are off or it has nothing to say; a
    // tip still on screen from another control is then removed.
    if (texto.empty()) {
      QToolTip::hideText();
      e->ignore();
    } else {
      QToolTip::showText(h->globalPos(), QString::fromStdString(texto), this);
    }
    // The event counts as handled even without a tip, so the base class does not go on to show the
    // widget's own.
    return true;
  }
  return QWidget::event(e);
}
