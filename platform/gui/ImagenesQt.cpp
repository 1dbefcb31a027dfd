/*
 * Turns named pictures of a library into pixmaps and icons, with a labelled box where no picture
 * can be had. DibujoDe looks in Qt's pixmap cache, then decodes the library's PNG bytes, and falls
 * back to Placeholder; IconoBoton cuts its icon from that result. SustituyeColor stands apart and
 * recolours a copy of a given pixmap.
 */
#include "ImagenesQt.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>

#include "Imagenes.h"

QPixmap Placeholder(const std::string& nombre, QSize tam) {
  const QString texto = QString::fromStdString(nombre);
  QFont fuente(QStringLiteral("DejaVu Sans"));
  fuente.setPixelSize(9);
  if (!tam.isValid() || tam.isEmpty()) {
    const QFontMetrics fm(fuente);
    tam = QSize(fm.horizontalAdvance(texto) + 8, fm.height() + 6);
  }
  // A box from a damaged file may be 65535 pixels a side: the frame is drawn
  // at the top left of it, no larger than any picture can be.
  tam = tam.boundedTo(QSize(kLadoMaximoPlaceholder, kLadoMaximoPlaceholder));
  QPixmap p(tam);
  p.fill(QColor(0xFF, 0xF4, 0xF4));
  QPainter pintor(&p);
  pintor.setPen(QColor(0xC0, 0x00, 0x00));
  pintor.drawRect(0, 0, tam.width() - 1, tam.height() - 1);
  pintor.setFont(fuente);
  pintor.setPen(Qt::black);
  const QRect dentro(2, 2, tam.width() - 4, tam.height() - 4);
  pintor.drawText(dentro, Qt::AlignCenter | Qt::TextWrapAnywhere, texto);
  return p;
}

QPixmap DibujoDe(const Imagenes* lib, const std::string& nombre, QSize tamPlaceholder) {
  if (lib != nullptr) {
    // Working elements switch pictures every cycle: decode each name once.
    const QString clave =
        QStringLiteral("kesudib/%1/%2").arg(reinterpret_cast<quintptr>(lib)).arg(QString::fromStdString(nombre));
    // The key carries the library's address, so equal names in two live libraries do not share an
    // entry.
    QPixmap p;
    if (QPixmapCache::find(clave, &p)) return p;
    const std::string png = lib->Png(nombre);
    if (!png.empty() &&
        p.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<uint>(png.size()), "PNG")) {
      QPixmapCache::insert(clave, p);
      return p;
    }
  }
  // Placeholders stay out of the cache: a missing name is looked up and drawn again at the next
  // call.
  return Placeholder(nombre, tamPlaceholder);
}

QIcon IconoBoton(const Imagenes* lib, const std::string& nombre) {
  const QPixmap p = DibujoDe(lib, nombre);
  QIcon icono;
  // A 64x32 picture splits into two 32x32 halves; a 40x32 one goes whole into both modes.
  if (p.width() == 2 * p.height()) {
    const int lado = p.height();
    icono.addPixmap(p.copy(0, 0, lado, lado), QIcon::Normal);
    icono.addPixmap(p.copy(lado, 0, lado, lado), QIcon::Disabled);
  } else {
    icono.addPixmap(p, QIcon::Normal);
    icono.addPixmap(p, QIcon::Disabled);
  }
  return icono;
}

QPixmap SustituyeColor(const QPixmap& dibujo, QColor de, QColor a) {
  // ARGB32 is not premultiplied, so the colour bits compare directly whatever the alpha.
  QImage img = dibujo.toImage().convertToFormat(QImage::Format_ARGB32);
  // The alpha bits are masked off: a half-transparent pixel matches too and takes the alpha of the
  // new colour.
  const QRgb buscado = de.rgb() & 0xFFFFFF;
  const QRgb nuevo = a.rgba();
  for (int y = 0; y < img.height(); ++y) {
    auto* fila = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x)
      if (qAlpha(fila[x]) != 0 && (fila[x] & 0xFFFFFF) == buscado) fila[x] = nuevo;
  }
  return QPixmap::fromImage(img);
}
