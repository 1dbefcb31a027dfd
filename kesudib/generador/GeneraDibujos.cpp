// Draws every picture of the catalogue and writes them as PNG byte arrays into
// a C++ source compiled into libkesudib.so.
//   kesudib_generador <table.cpp> [--hoja <sheet.png>] [--png <folder>]
// To look them over, --hoja also writes a contact sheet of all pictures
// (enlarged, with names) and --png each picture as a file.
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <map>
#include <string>

#include "Lienzo.h"
#include "NombresImagenes.h"

namespace {

// The image is cleared first because QImage leaves its pixels undefined. Antialiasing is on by
// default here, and a painter that needs hard edges switches it off itself.
QImage Pinta(const dib::Pintor& pintor, int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  pintor(p, w, h);
  p.end();
  return img;
}

QByteArray Png(const QImage& img) {
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, "PNG");
  return bytes;
}

// Builds the whole source text in memory, then writes it in one go. Both loops walk the same
// sorted map and number from 0, so the array d0, d1 and so on defined in the first is the one its
// name refers to in the second.
bool EscribeTabla(const std::string& ruta, const std::map<std::string, QByteArray>& pngs) {
  std::string s;
  s += "// Written by kesudib_generador: the pictures of the library as PNG bytes.\n";
  // The generated source needs this header for more than the type: its extern declarations give
  // the const table external linkage, without which other sources could not link to it.
  s += "#include \"TablaDibujos.h\"\n\nnamespace {\n";
  int i = 0;
  for (const auto& [nombre, bytes] : pngs) {
    s += "const unsigned char d" + std::to_string(i++) + "[] = {";
    for (int k = 0; k < bytes.size(); ++k) {
      if (k % 24 == 0) s += "\n";
      // The cast matters where char is signed: the first PNG byte, 0x89, would be printed as -119
      // instead of 137, and a negative value does not compile in a braced unsigned char array.
      s += std::to_string(static_cast<unsigned char>(bytes[k])) + ",";
    }
    s += "\n};\n";
  }
  s += "}  // namespace\n\nnamespace kesudib {\n\nconst Dibujo kDibujos[] = {\n";
  i = 0;
  for (const auto& [nombre, bytes] : pngs) {
    s += "    {\"" + nombre + "\", d" + std::to_string(i++) + ", " + std::to_string(bytes.size()) + "},\n";
  }
  s += "};\nconst std::size_t kNumDibujos = " + std::to_string(pngs.size()) + ";\n\n}  // namespace kesudib\n";
  QFile f(QString::fromStdString(ruta));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  // A short write counts as failure too.
  return f.write(s.data(), static_cast<qint64>(s.size())) == static_cast<qint64>(s.size());
}

// All pictures at 3x in catalogue order, each under its name, flowing in rows.
QImage Hoja(const std::map<std::string, QImage>& imagenes) {
  const int escala = 3, ancho = 1200, rotulo = 14, margen = 8;
  struct Sitio {
    const char* nombre;
    QRect r;
  };
  // Places are worked out before anything is drawn, because the sheet's height is known only after
  // the last row.
  std::vector<Sitio> sitios;
  int x = margen, y = margen, altoFila = 0;
  for (const auto& e : kesudib::kImagenes) {
    // The minimum width of 150 leaves room for the name. A 16 x 16 picture takes 150 x 62, that is
    // 48 plus 14 high, and seven such cells fit in a row.
    const QSize t(std::max(e.ancho * escala, 150), e.alto * escala + rotulo);
    if (x + t.width() > ancho) {
      x = margen;
      y += altoFila + margen;
      altoFila = 0;
    }
    sitios.push_back({e.nombre, QRect(QPoint(x, y), t)});
    x += t.width() + margen;
    altoFila = std::max(altoFila, t.height());
  }
  QImage hoja(ancho, y + altoFila + margen, QImage::Format_ARGB32);
  hoja.fill(QColor(0xB4, 0xC8, 0xDC));
  QPainter p(&hoja);
  p.setFont(dib::Fuente(11));
  for (const auto& s : sitios) {
    // at() throws for a name without an image, so the map must cover the whole catalogue; main
    // makes sure of that before calling.
    const QImage& img = imagenes.at(s.nombre);
    p.setPen(Qt::black);
    // The y given to drawText is the baseline, so the 11-pixel letters sit inside the 14-pixel
    // strip above the picture.
    p.drawText(s.r.left(), s.r.top() + 11, s.nombre);
    p.drawImage(QRect(s.r.left(), s.r.top() + rotulo, img.width() * escala, img.height() * escala), img);
  }
  p.end();
  return hoja;
}

}  // namespace

int main(int argc, char** argv) {
  // The platform is chosen while QGuiApplication is constructed, so this must come first.
  // Offscreen lets the tool run without a display, and a value already set by the user wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  std::string hoja, carpeta;
  // Options come in pairs after the table path, so a valid argc is even: 2, 4 or 6, for example.
  bool argumentosOk = argc >= 2 && argc % 2 == 0;
  for (int i = 2; argumentosOk && i + 1 < argc; i += 2) {
    const std::string opcion = argv[i];
    if (opcion == "--hoja")
      hoja = argv[i + 1];
    else if (opcion == "--png")
      carpeta = argv[i + 1];
    else
      argumentosOk = false;
  }
  if (!argumentosOk) {
    std::fprintf(stderr, "uso: %s <tabla.cpp> [--hoja <hoja.png>] [--png <carpeta>]\n", argv[0]);
    return 2;
  }
  dib::Registro registro;
  dib::RegistraBotones(registro);
  dib::RegistraCeldas(registro);
  dib::RegistraElementos(registro);
  dib::RegistraSistema(registro);

  // Registry and catalogue must hold the same names. Both loops carry on after a mismatch so that
  // one run reports them all.
  bool ok = true;
  for (const auto& [nombre, pintor] : registro) {
    if (kesudib::BuscaImagen(nombre) == nullptr) {
      std::fprintf(stderr, "picture drawn but not in the catalogue: %s\n", nombre.c_str());
      ok = false;
    }
  }
  std::map<std::string, QByteArray> pngs;
  std::map<std::string, QImage> imagenes;
  for (const auto& e : kesudib::kImagenes) {
    // find is used because operator[] would insert an empty painter, and calling that throws.
    auto it = registro.find(e.nombre);
    if (it == registro.end()) {
      std::fprintf(stderr, "no painter for catalogue picture: %s\n", e.nombre);
      ok = false;
      continue;
    }
    QImage img = Pinta(it->second, e.ancho, e.alto);
    pngs[e.nombre] = Png(img);
    imagenes[e.nombre] = img;
  }
  // Leaving here keeps an existing table untouched when the names disagree.
  if (!ok) return 1;
  if (!EscribeTabla(argv[1], pngs)) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  if (!hoja.empty() && !Hoja(imagenes).save(QString::fromStdString(hoja), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", hoja.c_str());
    return 1;
  }
  for (const auto& [nombre, img] : imagenes) {
    if (carpeta.empty()) break;
    const QString ruta = QString::fromStdString(carpeta + "/" + nombre + ".png");
    // QImage does not create folders, so carpeta must already exist.
    if (!img.save(ruta, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", ruta.toLocal8Bit().constData());
      return 1;
    }
  }
  return 0;
}
