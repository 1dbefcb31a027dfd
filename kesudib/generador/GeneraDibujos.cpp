// Draws every picture of the catalogue and writes them as PNG byte arrays into
// a C++ source compiled into libkesudib.so.
//   kesudib_generador <table.cpp> [--hoja <sheet.png>]
// --hoja also writes a contact sheet of all pictures (enlarged, with names) to
// look them over.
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

bool EscribeTabla(const std::string& ruta, const std::map<std::string, QByteArray>& pngs) {
  std::string s;
  s += "// Written by kesudib_generador: the pictures of the library as PNG bytes.\n";
  s += "#include \"TablaDibujos.h\"\n\nnamespace {\n";
  int i = 0;
  for (const auto& [nombre, bytes] : pngs) {
    s += "const unsigned char d" + std::to_string(i++) + "[] = {";
    for (int k = 0; k < bytes.size(); ++k) {
      if (k % 24 == 0) s += "\n";
      s += std::to_string(static_cast<unsigned char>(bytes[k])) + ",";
    }
    s += "\n};\n";
  }
  s += "}  // namespace\n\nnamespace kesudib {\n\nconst Dibujo kDibujos[] = {\n";
  i = 0;
  for (const auto& [nombre, bytes] : pngs) {
    s += "    {\"" + nombre + "\", d" + std::to_string(i++) + ", " + std::to_string(bytes.size()) +
         "},\n";
  }
  s += "};\nconst std::size_t kNumDibujos = " + std::to_string(pngs.size()) +
       ";\n\n}  // namespace kesudib\n";
  QFile f(QString::fromStdString(ruta));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(s.data(), static_cast<qint64>(s.size())) == static_cast<qint64>(s.size());
}

// All pictures at 3x on a neutral background, each under its name.
QImage Hoja(const std::map<std::string, QImage>& imagenes) {
  const int escala = 3, columnas = 6, celdaW = 250, rotulo = 14;
  std::vector<std::pair<std::string, QImage>> lista(imagenes.begin(), imagenes.end());
  std::vector<int> altoFila;
  for (size_t i = 0; i < lista.size(); i += columnas) {
    int alto = 0;
    for (size_t j = i; j < std::min(lista.size(), i + columnas); ++j)
      alto = std::max(alto, lista[j].second.height() * escala);
    altoFila.push_back(alto + rotulo + 10);
  }
  int total = 0;
  for (int a : altoFila) total += a;
  QImage hoja(columnas * celdaW, total, QImage::Format_ARGB32);
  hoja.fill(QColor(0xB4, 0xC8, 0xDC));
  QPainter p(&hoja);
  p.setFont(dib::Fuente(11));
  int y = 0;
  for (size_t i = 0; i < lista.size(); ++i) {
    const size_t fila = i / columnas;
    if (i % columnas == 0 && i > 0) y += altoFila[fila - 1];
    const int x = static_cast<int>(i % columnas) * celdaW + 4;
    p.setPen(Qt::black);
    p.drawText(x, y + 11, QString::fromStdString(lista[i].first));
    const QImage& img = lista[i].second;
    p.drawImage(QRect(x, y + rotulo, img.width() * escala, img.height() * escala), img);
  }
  p.end();
  return hoja;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--hoja")) {
    std::fprintf(stderr, "uso: %s <tabla.cpp> [--hoja <hoja.png>]\n", argv[0]);
    return 2;
  }
  dib::Registro registro;
  dib::RegistraBotones(registro);
  dib::RegistraCeldas(registro);
  dib::RegistraElementos(registro);
  dib::RegistraSistema(registro);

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
  if (!ok) return 1;
  if (!EscribeTabla(argv[1], pngs)) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  if (argc == 4 && !Hoja(imagenes).save(QString::fromLocal8Bit(argv[3]), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
