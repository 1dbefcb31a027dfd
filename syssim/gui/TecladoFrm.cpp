/*
 * Turns clicks on a keyboard picture and characters typed on the real keyboard into codes for a
 * callback. The picture widget only draws and reports where the mouse was released; the window
 * asks the model which key that is, updates the picture, and lets Entrega show the history and
 * pass the code on. Both routes share the model, so latched keys count for either. A busy flag
 * keeps a second key out while a click is being handled.
 */
#include "TecladoFrm.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "Avisos.h"
#include "BombaMensajes.h"
#include "ContextosAyuda.h"
#include "DibujosTeclado.h"
#include "Guardia.h"
#include "MenuAyuda.h"
#include "UtilidadesSistema.h"

namespace {
// How long a key typed on the real keyboard shows pressed.
constexpr int kMsPulsada = 120;
}  // namespace

// The latched pictures are loaded once, under the names that Marca is given later. The widget has
// the picture's exact size and paints all of itself, so Qt need not clear the background first.
TImagenTeclado::TImagenTeclado(QWidget* padre) : QWidget(padre), FDibujo(DibujoTeclado()) {
  setObjectName("Image1");
  setFixedSize(FDibujo.size());
  setAttribute(Qt::WA_OpaquePaintEvent);
  for (const char* n : {"CAPS_PULSADO", "SHIFT_RIGHT", "SHIFT_LEFT", "ALTGR", "CONTROL", "ALT"})
    FMarcados[n] = DibujoTeclaMarcada(n);
}

void TImagenTeclado::Marca(int tecla, const std::string& nombre) {
  if (nombre.empty())
    FMarcadas.erase(tecla);
  else
    FMarcadas[tecla] = nombre;
  update(RectTecla(tecla));
}

// The pressed key is drawn one pixel right and down, so the area to repaint is one pixel larger on
// those sides. The old key is repainted first, or its shifted image would stay behind.
void TImagenTeclado::Pulsa(int tecla) {
  if (FPulsada) update(RectTecla(FPulsada).adjusted(0, 0, 1, 1));
  FPulsada = tecla;
  if (tecla) update(RectTecla(tecla).adjusted(0, 0, 1, 1));
}

// The order matters: the base picture, then the latched keys, then the pressed key. The pressed
// key is copied from the base picture, so it covers a latched look on the same key.
void TImagenTeclado::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, FDibujo);
  // Both Control keys share one picture: it is fitted to the narrower right one.
  for (const auto& [tecla, nombre] : FMarcadas) p.drawPixmap(RectTecla(tecla), FMarcados[nombre]);
  if (FPulsada) {
    const QRect r = RectTecla(FPulsada);
    p.drawPixmap(r.translated(1, 1), FDibujo, r);
  }
}

void TImagenTeclado::mousePressEvent(QMouseEvent* e) {
  // The window takes the real keyboard's keys from then on.
  if (parentWidget()) parentWidget()->setFocus(Qt::MouseFocusReason);
  e->accept();
}

void TImagenTeclado::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  // The key counts on release, whichever button was used, and the callback runs inside Guardia.
  if (FAlSoltar) Guardia::Ejecuta([&] { FAlSoltar(p.x(), p.y()); });
}

TTecladoFrm::TTecladoFrm(std::function<void(uint8_t)> alPulsar)
    : TVentanaHija("Teclado", "Teclado", TemaAyuda::Teclado), FOnTecla(std::move(alPulsar)) {
  setObjectName("TecladoFrm");
  setFocusPolicy(Qt::StrongFocus);
  m_efHistorial = new QLabel(this);
  m_efHistorial->setObjectName("m_efHistorial");
  m_efHistorial->setFrameShape(QFrame::StyledPanel);
  m_efHistorial->setFrameShadow(QFrame::Sunken);
  m_efHistorial->setTextFormat(Qt::PlainText);
  m_efHistorial->setAutoFillBackground(true);
  m_efHistorial->setBackgroundRole(QPalette::Base);
  m_efHistorial->setForegroundRole(QPalette::Text);
  QFont f = m_efHistorial->font();
  f.setPixelSize(13);
  m_efHistorial->setFont(f);
  m_efHistorial->setMinimumHeight(QFontMetrics(f).height() + 6);
  Image1 = new TImagenTeclado(this);
  // Every button presses the key: the window's menu is on the history.
  Image1->setContextMenuPolicy(Qt::PreventContextMenu);
  Image1->FAlSoltar = [this](int x, int y) { Image1MouseUp(x, y); };
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(4, 4, 4, 4);
  capa->setSpacing(4);
  capa->addWidget(m_efHistorial);
  capa->addWidget(Image1);
  // The window keeps to the size its layout asks for and cannot be resized by hand.
  capa->setSizeConstraint(QLayout::SetFixedSize);
}

void TTecladoFrm::Activa() {
  TVentanaHija::Activa();
  setFocus(Qt::OtherFocusReason);
}

void TTecladoFrm::Image1MouseUp(int x, int y) {
  // Procesa below lets waiting events run, so another click could arrive before this one is
  // finished. It is dropped here.
  if (FOcupado) return;
  FOcupado = true;
  const TModeloTeclado::TPulsacion r = FModelo.Pulsa(x, y);
  if (r.Liberada) Image1->Marca(r.Liberada, "");
  if (r.Tecla) {
    // Key numbers start at 1 and the table at 0. Caps Lock keeps its look until its next press, so
    // it takes its picture from the model's state, already updated by Pulsa, and is not shown
    // pressed.
    const bool bloqMayus = TablaTeclas[size_t(r.Tecla - 1)].Clase == ctBloqMayus;
    if (bloqMayus)
      Image1->Marca(r.Tecla, FModelo.FMayusculas ? "CAPS_PULSADO" : "");
    else
      Image1->Pulsa(r.Tecla);
    // repaint() draws at once, so the pressed key is on screen before the beep.
    Image1->repaint();
    Avisos().Beep();
    BombaMensajes::Procesa();
    if (!bloqMayus) {
      Image1->Pulsa(0);
      // A key whose latched name is empty goes back to its normal look.
      Image1->Marca(r.Tecla, NombreTeclaMarcada(r.Tecla));
    }
    Entrega(r);
  }
  FOcupado = false;
}

void TTecladoFrm::Entrega(const TModeloTeclado::TPulsacion& p) {
  if (!p.Entregada) return;
  m_efHistorial->setText(QString::fromStdString(FModelo.Historial()));
  if (FOnTecla) FOnTecla(p.Codigo);
}

void TTecladoFrm::keyPressEvent(QKeyEvent* e) {
  const QString t = e->text();
  // Only a single character up to 0xFF fits the one-byte code. Arrow keys give no text and the
  // euro sign is 0x20AC, so both go to the base class.
  if (FOcupado || t.size() != 1 || t[0].unicode() > 0xFF) {
    TVentanaHija::keyPressEvent(e);
    return;
  }
  e->accept();
  Guardia::Ejecuta([&] {
    const TModeloTeclado::TPulsacion r = FModelo.PulsaCaracter(uint8_t(t[0].unicode()));
    if (r.Liberada) Image1->Marca(r.Liberada, "");
    if (r.Tecla) {
      Image1->Pulsa(r.Tecla);
      // Each key press takes a new number. If a second key comes 50 ms after the first, the first
      // timer finds 2 instead of 1 and does nothing, so the second key keeps its full 120 ms.
      const int esta = ++FPulsaciones;
      QTimer::singleShot(kMsPulsada, Image1, [this, esta] {
        if (esta == FPulsaciones) Image1->Pulsa(0);
      });
    }
    Entrega(r);
  });
}

void TTecladoFrm::contextMenuEvent(QContextMenuEvent* e) { MuestraMenuAyuda(this, e->globalPos(), TemaAyuda::Teclado); }
