/*
 * Holds a raw 32-bit word and shows it as text in a chosen format, with a button inside the right
 * edge of the line edit to change that format. The setters change the state and end in Muestra,
 * which rebuilds the text; those that affect the presentation or the enabled state also call
 * SetBoton for the glyph. The text is derived from the word, and typed text is not read back here.
 */
#include "FormatEdit.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>

#include "Guardia.h"
#include "SuperficieQt.h"

QPixmap GlifoQt(const std::string& nombre) {
  struct Glifo {
    const char* nombre;
    const char* texto;
    QColor color;
  };
  static const Glifo glifos[] = {
      {"FE_HEXADECIMAL", "0x", QColor(0x1F, 0x3F, 0x9F)}, {"FE_OCTAL", "0o", QColor(0x6F, 0x2F, 0x8F)},
      {"FE_NATURAL", "N", QColor(0x1F, 0x7F, 0x3F)},      {"FE_ENTERO", "±", QColor(0x9F, 0x3F, 0x1F)},
      {"FE_ASCII", "Aa", QColor(0x5F, 0x5F, 0x1F)},       {"FE_BINARIO", "01", QColor(0x2F, 0x2F, 0x2F)}};
  // The suffix is 9 characters long: "FE_OCTAL_DISABLED" becomes "FE_OCTAL", drawn in grey. An
  // unknown name gives a transparent pixmap.
  const bool deshabilitado = nombre.size() > 9 && nombre.ends_with("_DISABLED");
  const std::string base = deshabilitado ? nombre.substr(0, nombre.size() - 9) : nombre;
  QPixmap p(20, 13);
  p.fill(Qt::transparent);
  QPainter pintor(&p);
  for (const Glifo& g : glifos) {
    if (base != g.nombre) continue;
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(10);
    f.setBold(true);
    pintor.setFont(f);
    pintor.setPen(deshabilitado ? QColor(0xA0, 0xA0, 0xA0) : g.color);
    pintor.drawText(p.rect(), Qt::AlignCenter, QString::fromUtf8(g.texto));
  }
  return p;
}

TFormatEdit::TFormatEdit(QWidget* padre) : QLineEdit(padre), FBoton(new QToolButton(this)) {
  setGeometry(112, 56, 121, 21);
  QPalette pal = palette();
  pal.setColor(QPalette::Base, Qt::white);
  setPalette(pal);
  QFont f = font();
  f.setItalic(true);
  setFont(f);
  setFocusPolicy(Qt::ClickFocus);
  FBoton->setCursor(Qt::ArrowCursor);
  FBoton->setFocusPolicy(Qt::NoFocus);
  FBoton->setAutoRaise(true);
  connect(FBoton, &QToolButton::clicked, this, [this] { Guardia::Ejecuta([this] { CambiaFormato(); }); });
  // This is the word's own field; the widget's optional of the same name stays unset, so
  // prBitsDatos() follows FNumBits.
  FPalabra.FBitsDatos = 32;
  ColocaBoton();
  SetBoton();
  Muestra();
}

void TFormatEdit::ColocaBoton() {
  const int alto = std::max(height() - 4, 1);
  FBoton->setGeometry(width() - 30 - 4, 0, 30, alto);
  // Keeps the text clear of the button; at width 121 the button starts at x = 87.
  setTextMargins(0, 0, 30 + 2, 0);
}

void TFormatEdit::resizeEvent(QResizeEvent* e) {
  QLineEdit::resizeEvent(e);
  const QFontMetrics sistema(QApplication::font()), propia(font());
  const int borde = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
  const int minimo = std::min(sistema.height(), propia.height()) / 4 + propia.height() + 4 * borde + 2;
  setMinimumSize(30, minimo);
  // The new minimum may have changed the height, so the button is placed last.
  ColocaBoton();
}

void TFormatEdit::changeEvent(QEvent* e) {
  QLineEdit::changeEvent(e);
  // Also covers a parent being enabled or disabled, which does not pass through SetHabilita.
  if (e->type() == QEvent::EnabledChange) SetBoton();
}

void TFormatEdit::SetRaw(uint32_t valor) {
  FPalabra.FValor = valor;
  Muestra();
}

void TFormatEdit::SetBits(uint8_t n) {
  FPalabra.FNumBits = n;
  Muestra();
}

void TFormatEdit::SetAGrupaBits(uint8_t g) {
  FPalabra.FAgrupaBits = g;
  Muestra();
}

void TFormatEdit::SetBitsDatos(uint8_t n) {
  FBitsDatos = n;
  Muestra();
}

void TFormatEdit::SetPresentacion(TPresentacionDato p) {
  FPalabra.FPresentacion = p;
  SetBoton();
  Muestra();
}

void TFormatEdit::SetHabilita(bool habilitado) {
  setEnabled(habilitado);
  SetBoton();
  Muestra();
}

// Writes the members directly so the text is built once; the grouping keeps its previous value.
void TFormatEdit::Carga(const TDatosValor& d) {
  prTitulo = d.Titulo;
  prPresenBinario = d.PresenBinario;
  FPalabra.FNumBits = d.Bits;
  FBitsDatos = d.BitsDatos;
  FPalabra.FPresentacion = d.Presentacion;
  FPalabra.FValor = d.Valor;
  SetBoton();
  Muestra();
}

void TFormatEdit::SetBoton() {
  FGlifo = GlifoFormato(FPalabra.FPresentacion, isEnabled(), FGlifo);
  FBoton->setIcon(QIcon(GlifoQt(FGlifo)));
  FBoton->setIconSize(QSize(20, 13));
}

void TFormatEdit::Muestra() {
  std::string texto;
  try {
    texto = TextoCampoValor(FPalabra, prBitsDatos());
  } catch (const Exception&) {
    texto.clear();  // a value without bits shows nothing
  }
  setText(QString::fromStdString(texto));
}

void TFormatEdit::CambiaFormato() {
  FCambio.prPresenBinario = prPresenBinario;
  FCambio.prCaption = prTitulo;
  FCambio.prBits = FPalabra.FNumBits;
  TPresentacionDato p;
  uint8_t g;
  if (!FCambio.Execute(p, g, window())) return;
  // p and g are used only after Execute has returned true. The grouping goes in first because
  // SetPresentacion redraws the text.
  FPalabra.FAgrupaBits = g;
  SetPresentacion(p);
}
