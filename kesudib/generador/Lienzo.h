#pragma once
// Shared drawing vocabulary of the picture generator: every picture is drawn
// by a painter function registered under its library name.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <functional>
#include <map>
#include <string>

namespace dib {

// Paints a picture of w x h pixels on a transparent image.
using Pintor = std::function<void(QPainter& p, int w, int h)>;
using Registro = std::map<std::string, Pintor>;

void RegistraBotones(Registro& r);
void RegistraCeldas(Registro& r);
void RegistraElementos(Registro& r);
void RegistraSistema(Registro& r);

// Colours of the pictures.
namespace color {
inline const QColor Tinta{0x20, 0x20, 0x20};
inline const QColor Plata{0xC0, 0xC0, 0xC0};     // transparent colour of grid cells
inline const QColor Amarillo{0xFF, 0xFF, 0x00};  // selected grid row
inline const QColor Oliva{0x80, 0x80, 0x00};     // transparent colour of ALU and adders
inline const QColor Verde{0x2E, 0x8B, 0x3E};
inline const QColor VerdeClaro{0x8C, 0xD1, 0x7D};
inline const QColor Rojo{0xC6, 0x28, 0x28};
inline const QColor Azul{0x1F, 0x5F, 0xAF};
inline const QColor AzulClaro{0xCF, 0xE2, 0xF7};
inline const QColor Naranja{0xE6, 0x7E, 0x22};
inline const QColor Morado{0x6A, 0x3D, 0x9A};
inline const QColor Gris{0x70, 0x70, 0x70};
inline const QColor GrisClaro{0xDD, 0xDD, 0xDD};
inline const QColor Carpeta{0xF2, 0xC1, 0x4E};
inline const QColor CarpetaBorde{0xA0, 0x78, 0x18};
}  // namespace color

QFont Fuente(double px, bool negrita = false);
QPen Trazo(const QColor& c, double ancho = 1.0);

// Writes t centred in r at the largest pixel size up to pxMax that fits.
void Rotulo(QPainter& p, const QRectF& r, const QString& t, double pxMax, bool negrita = true,
            const QColor& c = color::Tinta);

// Like Rotulo, but narrows the letters (down to 70 %) before making them
// smaller: names in narrow boxes stay legible.
void RotuloEstrecho(QPainter& p, const QRectF& r, const QString& t, double pxMax, bool negrita = true,
                    const QColor& c = color::Tinta);

// Rectangle of whole pixels whose 1-pixel outline lies inside (x, y, w, h).
QRectF Caja(double x, double y, double w, double h);

}  // namespace dib
