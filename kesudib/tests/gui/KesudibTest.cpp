/*
 * Checks the picture library at several levels: the catalogue with its name builders, the exported
 * C function, and the Qt helpers that turn PNG data into pixmaps and icons. A global environment
 * keeps one QGuiApplication alive for the whole run. The Biblioteca fixture loads the library once
 * for its suite and shares it through a static pointer, while the plain tests load what they need
 * themselves. Pictures are decoded to ARGB32 so that pixels can be compared as numbers.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <QGuiApplication>
#include <QImage>
#include <memory>
#include <set>

#include "Imagenes.h"
#include "ImagenesQt.h"
#include "NombresImagenes.h"

namespace {

class EntornoQt : public ::testing::Environment {
public:
  void SetUp() override {
    // QGuiApplication keeps a reference to argc and uses argv for its whole life, so these are
    // static rather than locals of SetUp.
    static int argc = 1;
    static char nombre[] = "kesudib_gui_tests";
    static char* argv[] = {nombre, nullptr};
    app_ = std::make_unique<QGuiApplication>(argc, argv);
  }
  // Destroys the application at the end of the tests rather than during static destruction.
  void TearDown() override { app_.reset(); }

private:
  std::unique_ptr<QGuiApplication> app_;
};
// The initialiser registers the environment before the tests run, and the variable exists only for
// that. GoogleTest takes ownership of the object, so nothing here deletes it.
[[maybe_unused]] ::testing::Environment* const kEntorno = ::testing::AddGlobalTestEnvironment(new EntornoQt);

// Data that is not a PNG gives a null image, which stays null through the conversion; callers that
// must tell check isNull.
QImage Decodifica(const std::string& png) {
  return QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG")
      .convertToFormat(QImage::Format_ARGB32);
}

class Biblioteca : public ::testing::Test {
protected:
  // The suite owns the released pointer until TearDownTestSuite deletes it. If loading fails, the
  // assertion in SetUp stops each test before its body uses the null pointer.
  static void SetUpTestSuite() { lib_ = Imagenes::Carga(KESU_HOME_DIR).release(); }
  static void TearDownTestSuite() {
    delete lib_;
    lib_ = nullptr;
  }
  void SetUp() override { ASSERT_NE(lib_, nullptr) << "libkesudib.so not found in " << KESU_HOME_DIR; }
  static QImage Imagen(const char* nombre) { return Decodifica(lib_->Png(nombre)); }
  static Imagenes* lib_;
};
Imagenes* Biblioteca::lib_ = nullptr;

bool EnCatalogo(const std::string& n) { return kesudib::BuscaImagen(n) != nullptr; }

}  // namespace

TEST(Catalogo, NamesAreUniqueAndEveryComposedStateIsListed) {
  std::set<std::string> vistos;
  for (const auto& e : kesudib::kImagenes) EXPECT_TRUE(vistos.insert(e.nombre).second) << e.nombre;

  for (const char* n : {"MP", "KHD", "KTEC", "KPANT", "TEMSIS"})
    for (bool activo : {false, true}) EXPECT_TRUE(EnCatalogo(kesudib::NombreElementoSistema(n, activo)));
  // The 16 values cover every mix of the four flags. For instance 11 = 8 + 2 + 1 sets all but the
  // third, the call that must give MC_CB_ACTIVE_INTERNO below.
  for (int bits = 0; bits < 16; ++bits) {
    const std::string n = kesudib::NombreCache("MC", bits & 1, bits & 2, bits & 4, bits & 8);
    EXPECT_TRUE(EnCatalogo(n)) << n;
  }
  for (bool activo : {false, true})
    for (bool hw : {false, true}) EXPECT_TRUE(EnCatalogo(kesudib::NombreUCP("UCP", activo, hw)));

  EXPECT_EQ(kesudib::NombreCache("MC", true, true, false, true), "MC_CB_ACTIVE_INTERNO");
  EXPECT_EQ(kesudib::NombreCache("MC", true, false, false, false), "MC_MISS_ACTIVE");
  // With the first flag false the others do not count: the idle cache has a single picture.
  EXPECT_EQ(kesudib::NombreCache("MC", false, true, false, true), "MC");
  EXPECT_EQ(kesudib::NombreUCP("UCP", true, true), "UCP_ACTIVE_HW");
  // Compiles only if Nombre can be evaluated as a constant expression.
  static_assert(kesudib::Nombre("OPEN")[0] == 'O');
}

TEST_F(Biblioteca, EveryCatalogueNameIsAPngOfItsSizeWithSomethingDrawn) {
  for (const auto& e : kesudib::kImagenes) {
    SCOPED_TRACE(e.nombre);
    ASSERT_TRUE(lib_->Tiene(e.nombre));
    const std::string png = lib_->Png(e.nombre);
    // A PNG opens with an 8-byte signature whose bytes 1 to 3 read "PNG". The length is asserted
    // first because substr throws when it starts beyond the end.
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    const QImage img = Decodifica(png);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(e.ancho, e.alto));
    std::set<QRgb> colores;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (qAlpha(img.pixel(x, y)) > 0) colores.insert(img.pixel(x, y));
    // Fully transparent pixels are not counted, so a flat fill with a border of one colour gives
    // only 2 and fails.
    EXPECT_GE(colores.size(), 3u) << "picture looks blank";
  }
}

TEST_F(Biblioteca, UnknownNamesAreNotHeld) {
  // Near misses of real names: another case, a trailing space, parts in the wrong order and a
  // missing suffix. The lookup has to be exact.
  for (const char* n : {"", "NO_EXISTE", "open", "OPEN ", "MC_ACTIVE_CB", "UCP_ACTIVE"}) {
    EXPECT_FALSE(lib_->Tiene(n)) << n;
    EXPECT_TRUE(lib_->Png(n).empty()) << n;
  }
}

TEST(Kesudib, TheExportedFunctionRefusesNullArgumentsAndLeavesOutputsAlone) {
  void* modulo = dlopen((std::string(KESU_HOME_DIR) + "/libkesudib.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(modulo, nullptr);
  using Funcion = int (*)(const char*, const unsigned char**, unsigned*);
  auto f = reinterpret_cast<Funcion>(dlsym(modulo, "kesudib_imagen"));
  ASSERT_NE(f, nullptr);
  const unsigned char* datos = nullptr;
  // An arbitrary mark: it must still be 7 after the four refused calls, as datos must still be
  // null, which shows that a refusal writes to neither output.
  unsigned tam = 7;
  EXPECT_EQ(f(nullptr, &datos, &tam), 0);
  EXPECT_EQ(f("OPEN", nullptr, &tam), 0);
  EXPECT_EQ(f("OPEN", &datos, nullptr), 0);
  EXPECT_EQ(f("NO_EXISTE", &datos, &tam), 0);
  EXPECT_EQ(datos, nullptr);
  EXPECT_EQ(tam, 7u);
  EXPECT_EQ(f("OPEN", &datos, &tam), 1);
  EXPECT_NE(datos, nullptr);
  EXPECT_GT(tam, 8u);
  dlclose(modulo);
}

TEST_F(Biblioteca, ButtonsHoldEnabledAndGreyDisabledImagesSideBySide) {
  for (const auto& e : kesudib::kImagenes) {
    // Buttons are recognised by shape: one of the two button heights and a width of twice the
    // height. Other pictures are skipped.
    const bool boton = e.alto == kesudib::kLadoBoton || e.alto == kesudib::kLadoBotonDialogo;
    if (!boton || e.ancho != 2 * e.alto) continue;
    SCOPED_TRACE(e.nombre);
    const QImage img = Imagen(e.nombre);
    bool colorIzquierda = false, igual = true;
    for (int y = 0; y < e.alto; ++y)
      for (int x = 0; x < e.alto; ++x) {
        // The halves are squares of side alto, so b is the same spot as a in the disabled image.
        // At a height of 20, x = 5 is compared with x = 25.
        const QRgb a = img.pixel(x, y), b = img.pixel(x + e.alto, y);
        // Unequal red and blue are enough to prove a colour, since a grey has all three channels
        // equal. One such pixel satisfies the check.
        if (qAlpha(a) > 0 && qRed(a) != qBlue(a)) colorIzquierda = true;
        if (qAlpha(b) > 0) {
          EXPECT_TRUE(qRed(b) == qGreen(b) && qGreen(b) == qBlue(b)) << x << "," << y;
        }
        if (a != b) igual = false;
      }
    EXPECT_TRUE(colorIzquierda);
    EXPECT_FALSE(igual);
  }
}

TEST_F(Biblioteca, TransparentColoursOfCellsAndArithmeticElements) {
  const struct {
    const char* nombre;
    QRgb esquina;
  } casos[] = {
      {"FLECHA", 0xFFC0C0C0},
      {"STOP", 0xFFC0C0C0},
      {"EN_CACHE", 0xFFC0C0C0},
      {"FLECHA_R14", 0xFFC0C0C0},
      {"FLECHA_SELECC", 0xFFFFFF00},
      {"STOP_SELECC", 0xFFFFFF00},
      {"FLECHA_R14_SELECCIONADA", 0xFFFFFF00},
      {"ALU", 0xFF808000},
      {"SUM", 0xFF808000},
      {"SUMUC", 0xFF808000},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QImage img = Imagen(c.nombre);
    // The drawing leaves both right-hand corners free, so they show the plain background colour
    // that stands for transparency.
    EXPECT_EQ(img.pixel(img.width() - 1, 0), c.esquina);
    EXPECT_EQ(img.pixel(img.width() - 1, img.height() - 1), c.esquina);
  }
  // The window swaps the olive for its own colour.
  const QImage alu = SustituyeColor(DibujoDe(lib_, "ALU"), QColor(0x80, 0x80, 0x00), Qt::white).toImage();
  EXPECT_EQ(alu.pixel(alu.width() - 1, 0), 0xFFFFFFFFu);
  EXPECT_NE(alu.pixel(alu.width() / 2, alu.height() / 2), 0xFFFFFFFFu);
}

TEST_F(Biblioteca, DibujoDeGivesThePictureOrAFramedPlaceholder) {
  EXPECT_EQ(DibujoDe(lib_, "ALU").size(), QSize(75, 75));
  // A picture that exists keeps its own size; the requested one matters only for the placeholder.
  EXPECT_EQ(DibujoDe(lib_, "ALU", QSize(5, 5)).size(), QSize(75, 75));

  const struct {
    const Imagenes* lib;
    const char* nombre;
    QSize tam;
  } casos[] = {{lib_, "NO_EXISTE", {60, 40}}, {nullptr, "ALU", {75, 75}}, {nullptr, "", {20, 10}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QImage img = DibujoDe(c.lib, c.nombre, c.tam).toImage();
    ASSERT_EQ(img.size(), c.tam);
    EXPECT_EQ(img.pixel(0, 0), 0xFFC00000u);  // the frame
    EXPECT_EQ(img.pixel(c.tam.width() - 1, c.tam.height() - 1), 0xFFC00000u);
  }
  // A huge box gets a frame of bounded size.
  EXPECT_EQ(DibujoDe(nullptr, "NO_EXISTE", QSize(5000, 300)).size(), QSize(kLadoMaximoPlaceholder, 300));
  // Without a size the box fits the name.
  const QPixmap sinTam = DibujoDe(nullptr, "UN_NOMBRE_LARGO");
  EXPECT_GT(sinTam.width(), sinTam.height());
  EXPECT_FALSE(DibujoDe(nullptr, "").isNull());
}

TEST_F(Biblioteca, IconoBotonSplitsTheEnabledAndDisabledImages) {
  const QPixmap p = DibujoDe(lib_, "CICLO");
  const QIcon icono = IconoBoton(lib_, "CICLO");
  // Each image is a square as high as the strip, so the enabled one is copied from x = 0 and the
  // disabled one from x = the height.
  const QSize lado(p.height(), p.height());
  EXPECT_EQ(icono.pixmap(lado, QIcon::Normal).toImage(), p.copy(0, 0, lado.width(), lado.height()).toImage());
  EXPECT_EQ(icono.pixmap(lado, QIcon::Disabled).toImage(),
            p.copy(lado.width(), 0, lado.width(), lado.height()).toImage());
  // A missing button still gives an icon.
  EXPECT_FALSE(IconoBoton(nullptr, "NO_EXISTE").isNull());
}

TEST(Imagenes, LoadsFromTheFolderWithOrWithoutTheFinalSlash) {
  for (std::string carpeta : {std::string(KESU_HOME_DIR), std::string(KESU_HOME_DIR) + "/"}) {
    auto lib = Imagenes::Carga(carpeta);
    ASSERT_NE(lib, nullptr) << carpeta;
    EXPECT_TRUE(lib->Tiene("OPEN"));
  }
}
