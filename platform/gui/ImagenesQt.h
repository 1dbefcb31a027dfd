#pragma once
// Pictures of the picture library as Qt pixmaps.
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <string>

class Imagenes;

// The picture called nombre. When the library is missing (lib null), lacks the
// name or holds bytes that do not decode, a placeholder instead: a framed box
// with the name, of size tamPlaceholder (or one that fits the name when that
// is not valid). Never a null pixmap.
QPixmap DibujoDe(const Imagenes* lib, const std::string& nombre, QSize tamPlaceholder = {});

// A button picture (enabled image on the left, disabled on the right, each
// as wide as the picture is high) as an icon with both modes. A picture that
// is not twice as wide as high is used for both.
QIcon IconoBoton(const Imagenes* lib, const std::string& nombre);

// The framed box with the name that stands for a missing picture, at most
// kLadoMaximoPlaceholder pixels a side.
inline constexpr int kLadoMaximoPlaceholder = 1024;
QPixmap Placeholder(const std::string& nombre, QSize tam = {});

// A copy of the picture with every opaque pixel of colour de painted a; used for the transparent colours of the
// pictures (silver grid cells, the olive background of the ALU and the adders).
QPixmap SustituyeColor(const QPixmap& dibujo, QColor de, QColor a);
