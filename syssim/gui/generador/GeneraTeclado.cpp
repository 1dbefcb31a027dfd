// Draws the on-screen keyboard's pictures into the folder it is given, as
// PNG files the build makes Qt resources of: the whole keyboard with each
// key's legends ("TECLADO") and the latched keys' looks, each the size of
// its key, to the key table's geometry.
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cstdio>

#include "DibujosTeclado.h"
#include "ModeloTeclado.h"

namespace {
// Key numbers count from 1, so the table entry is the number less one. The Enter key takes up two
// of them, one for each row.
constexpr int kIntroArriba = 28, kIntroAbajo = 42, kBloqMayus = 29;
const QColor kCuerpo(0x5A, 0x5F, 0x66);
const QColor kCara(0xF4, 0xF4, 0xF2);
// PintaTecla also compares the face colour with kCara to choose the lamp's colour, so the two face
// colours have to stay different.
const QColor kCaraMarcada(0xB8, 0xD4, 0xF5);
const QColor kBorde(0x30, 0x33, 0x38);
const QColor kLeyenda(0x10, 0x10, 0x10);
const QColor kLeyendaAltGr(0x1A, 0x4F, 0xB0);

// The key table's bytes are taken as Latin-1, whose 256 codes are the first 256 of Unicode: 0xF1
// becomes "ñ" with no conversion.
QString Caracter(uint8_t c) { return QString(QChar(char16_t(c))); }

// True when Shift gives just the capital of the normal character, as with "ñ" and "Ñ". A key with
// "1" and "!" fails the letter test and gets both legends.
bool EsLetra(const TTecla& k) {
  return k.Normal != k.Shift && QChar(char16_t(k.Normal)).isLetter() &&
         QChar(char16_t(k.Normal)).toUpper() == QChar(char16_t(k.Shift));
}

// The legend of the keys that give no character.
QString Rotulo(int tecla) {
  switch (TablaTeclas[size_t(tecla - 1)].Clase) {
    case ctRetroceso: return QStringLiteral("\u2190");
    case ctTabulador: return QStringLiteral("Tab");
    case ctBloqMayus: return QStringLiteral("Bloq");
    // Only the upper half of Enter has a legend; the lower half is part of the same face.
    case ctIntro: return tecla == kIntroArriba ? QStringLiteral("Intro") : QString();
    case ctShiftIzquierdo: return QStringLiteral("\u21E7");
    case ctShiftDerecho: return QStringLiteral("\u21E7 Mayús");
    case ctAltGr: return QStringLiteral("Alt Gr");
    case ctControlIzquierdo:
    case ctControlDerecho: return QStringLiteral("Ctrl");
    case ctAlt: return QStringLiteral("Alt");
    default: return {};
  }
}

QFont Fuente(int pixeles, bool negrita = false) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(pixeles);
  f.setBold(negrita);
  return f;
}

// The key's face at the origin of its own rectangle r (in picture pixels).
void PintaTecla(QPainter& p, int tecla, const QRect& r, const QColor& cara) {
  const TTecla& k = TablaTeclas[size_t(tecla - 1)];
  QPainterPath forma;
  // The half pixels put the one-pixel outline on pixel centres, which keeps it sharp under
  // antialiasing. The margin lets the body colour show between keys.
  const QRectF caja = QRectF(r).adjusted(1.5, 1.5, -0.5, -0.5);
  forma.addRoundedRect(caja, 2, 2);
  if (tecla == kIntroArriba) {
    // The Enter key runs down into row 3.
    const QRect abajo = RectTecla(kIntroAbajo).translated(r.topLeft() - RectTecla(kIntroArriba).topLeft());
    // The lower half is moved by the same offset as the upper one, so the shape holds wherever r
    // lies. Its top is raised 3 pixels to overlap the upper half, and uniting the paths leaves one
    // outline without a line across.
    QPainterPath resto;
    resto.addRoundedRect(QRectF(abajo).adjusted(1.5, -3, -0.5, -0.5), 2, 2);
    forma = forma.united(resto);
  }
  p.setPen(QPen(kBorde, 1));
  p.setBrush(cara);
  p.drawPath(forma);
  const QRect texto = r.adjusted(3, 2, -2, -2);
  const QString rotulo = Rotulo(tecla);
  // Special keys get their label and return here, so the code below deals only with keys that give
  // characters.
  if (k.Clase != ctOrdinaria) {
    p.setPen(kLeyenda);
    p.setFont(Fuente(8));
    p.drawText(texto, Qt::AlignLeft | Qt::AlignTop, rotulo);
    if (tecla == kBloqMayus) {
      // The lamp, lit while Caps Lock is on (see the latched picture).
      p.setPen(QPen(kBorde, 1));
      p.setBrush(cara == kCara ? QColor(0x6E, 0x73, 0x6E) : QColor(0x30, 0xE0, 0x40));
      p.drawEllipse(QPoint(r.right() - 6, r.bottom() - 6), 2, 2);
    }
    return;
  }
  if (tecla == 58) return;  // the space bar
  p.setPen(kLeyenda);
  // A letter shows its capital alone, in larger bold type. The return also skips the AltGr legend.
  if (EsLetra(k)) {
    p.setFont(Fuente(10, true));
    p.drawText(texto, Qt::AlignLeft | Qt::AlignTop, Caracter(k.Shift));
    return;
  }
  p.setFont(Fuente(8));
  // The shifted character goes at the top and the normal one at the bottom. When both are the
  // same, only the bottom one is drawn.
  if (k.Shift != k.Normal) p.drawText(texto, Qt::AlignLeft | Qt::AlignTop, Caracter(k.Shift));
  p.drawText(texto, Qt::AlignLeft | Qt::AlignBottom, Caracter(k.Normal));
  // Zero, control codes and the space have nothing to show. A key with "2" and "@" passes, as "@"
  // is 0x40, and gets it in blue at the bottom right.
  if (k.AltGr > 0x20) {
    p.setPen(kLeyendaAltGr);
    p.drawText(texto, Qt::AlignRight | Qt::AlignBottom, Caracter(k.AltGr));
  }
}

// A new pixmap has undefined contents, so it is filled before use. The fill stays visible around
// the rounded corners.
QPixmap NuevoDibujo(QSize tam) {
  QPixmap d(tam);
  d.fill(kCuerpo);
  return d;
}
}  // namespace

QPixmap PintaTeclado() {
  QPixmap d = NuevoDibujo({kAnchoTeclado, kAltoTeclado});
  QPainter p(&d);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The lower half of Enter is left out because painting the upper half draws it too; a second
  // pass would put a separate key over it.
  for (int n = 1; n <= kNumTeclas; ++n)
    if (n != kIntroAbajo) PintaTecla(p, n, RectTecla(n), kCara);
  return d;
}

// Caps Lock is matched by its own name, and the loop is then skipped. Other names are looked up in
// the key table, and the first key that has the name sets the picture's size. An unknown name
// gives a null pixmap, which cannot be saved, so main ends with 1.
QPixmap PintaTeclaMarcada(const std::string& nombre) {
  int tecla = 0;
  if (nombre == "CAPS_PULSADO") tecla = kBloqMayus;
  for (int n = 1; n <= kNumTeclas && !tecla; ++n)
    if (NombreTeclaMarcada(n) == nombre) tecla = n;
  if (!tecla) return {};
  const QRect r = RectTecla(tecla);
  QPixmap d = NuevoDibujo(r.size());
  QPainter p(&d);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The key is painted at the origin, not at its place on the keyboard, since the picture holds
  // this key alone.
  PintaTecla(p, tecla, QRect(QPoint(0, 0), r.size()), kCaraMarcada);
  return d;
}

// The application object comes first because QPixmap and the fonts need it. The exit code is 2 for
// a wrong number of arguments, 1 at the first picture that cannot be saved and 0 when all are
// written, so a build can stop on failure.
int main(int argc, char** argv) {
  QGuiApplication aplicacion(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s carpeta\n", argv[0]);
    return 2;
  }
  const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
  if (!PintaTeclado().save(carpeta + QStringLiteral("TECLADO.png"))) return 1;
  // These are the names TImagenTeclado asks for when it loads its pictures, so a new latched key
  // has to be added to both lists.
  for (const char* n : {"CAPS_PULSADO", "SHIFT_RIGHT", "SHIFT_LEFT", "ALTGR", "CONTROL", "ALT"})
    if (!PintaTeclaMarcada(n).save(carpeta + QLatin1String(n) + QStringLiteral(".png"))) return 1;
  return 0;
}
