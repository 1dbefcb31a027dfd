/*
 * Paints the text screen cell by cell through a reader function and houses it in a scrollable
 * window. No cell is cached: Refresca only asks for a repaint, and paintEvent fetches the
 * attribute and character of the cells in the affected area at that moment. FPendiente links the
 * two, so many writes between paints cost one request.
 */
#include "PantallaFrm.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ContextosAyuda.h"
#include "Guardia.h"
#include "MenuAyuda.h"
#include "SuperficieQt.h"
#include "UtilidadesSistema.h"

TRejillaPantalla::TRejillaPantalla(QWidget* padre) : QWidget(padre) {
  setObjectName("m_grPantalla");
  setFixedSize(sizeHint());
  // Qt then skips erasing the background, so paintEvent has to cover the whole area it is asked
  // for, which it does by filling each cell.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  FFuente = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  FFuente.setPixelSize(11);
  FFuente.setStyleHint(QFont::Monospace);
}

void TRejillaPantalla::Refresca() {
  if (FPendiente) return;
  FPendiente = true;
  update();
}

void TRejillaPantalla::paintEvent(QPaintEvent* e) {
  // Cleared before the cells are read, so that a Refresca call from here on asks for a new
  // repaint.
  FPendiente = false;
  ++FPintados;
  QPainter p(this);
  p.setFont(FFuente);
  const QRect zona = e->rect();
  // Only cells touched by the area are drawn: pixels 20 to 40 across give columns 2 to 5.
  const int c0 = std::max(0, zona.left() / kAnchoCelda);
  const int c1 = std::min(kColumnas - 1, zona.right() / kAnchoCelda);
  const int f0 = std::max(0, zona.top() / kAltoCelda);
  const int f1 = std::min(kFilas - 1, zona.bottom() / kAltoCelda);
  for (int f = f0; f <= f1; ++f)
    for (int c = c0; c <= c1; ++c) {
      // Without a reader the cell is a blank with attribute 7.
      uint8_t atributo = 7, caracter = 0x20;
      if (FLeeCelda) FLeeCelda(f, c, atributo, caracter);
      const QRect celda(c * kAnchoCelda, f * kAltoCelda, kAnchoCelda, kAltoCelda);
      p.fillRect(celda, ColorQt(ColorFondoPantalla(atributo)));
      // Codes up to the space, 0x7F and the non-breaking space 0xA0 have no visible glyph, so only
      // their background is painted.
      if (caracter > 0x20 && caracter != 0x7F && caracter != 0xA0) {
        p.setPen(ColorQt(ColorTextoPantalla(atributo)));
        // Latin-1 is the first block of Unicode.
        p.drawText(celda, Qt::AlignLeft | Qt::AlignTop, QString(QChar(char16_t(caracter))));
      }
    }
}

TPantallaFrm::TPantallaFrm(TLectorCelda lector) : TVentanaHija("Pantalla", "Pantalla", TemaAyuda::Pantalla) {
  setObjectName("PantallaFrm");
  m_grPantalla = new TRejillaPantalla;
  m_grPantalla->FLeeCelda = std::move(lector);
  FDesplazamiento = new QScrollArea(this);
  FDesplazamiento->setWidget(m_grPantalla);
  FDesplazamiento->setFrameShape(QFrame::NoFrame);
  FDesplazamiento->setBackgroundRole(QPalette::Shadow);
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->addWidget(FDesplazamiento);
  resize(m_grPantalla->sizeHint());
}

void TPantallaFrm::closeEvent(QCloseEvent* e) {
  // The controller keeps its screen: closing only minimises it.
  e->ignore();
  Minimiza();
}

void TPantallaFrm::contextMenuEvent(QContextMenuEvent* e) {
  MuestraMenuAyuda(this, e->globalPos(), TemaAyuda::Pantalla);
}
