/*
 * Exercises a disk kept in an image file: its layout, sector reads and writes, reformatting,
 * damaged images and refused geometries. Constructing a disk formats the image if none exists and
 * keeps one that does, so the tests close and reopen disks on the same path to see what really
 * reached the file. Sector data passes through the disk's own buffer, filled byte by byte before a
 * write and read back after a load. Doubles record the message boxes and progress windows, and the
 * image lives in a test folder.
 */
#include "DiscoDuro.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Avisos.h"
#include "../../orgsim/tests/Dobles.h"
#include "CarpetaPrueba.h"
#include "Excepciones.h"
#include "VentanasSistema.h"

namespace {
uint32_t U32(const std::string& s, size_t i) {
  // Little-endian. The uint8_t casts stop bytes from 0x80 up from sign-extending, and the last one
  // is widened to uint32_t so that its shift cannot overflow an int.
  return uint8_t(s[i]) | uint8_t(s[i + 1]) << 8 | uint8_t(s[i + 2]) << 16 | uint32_t(uint8_t(s[i + 3])) << 24;
}

class DiscoDuroTest : public ::testing::Test {
protected:
  std::string Ruta() const { return FCarpeta.Dir() + "hd.dat"; }
  // The default geometry gives 8 * 2 * 4 = 64 sectors, each a record of 16 header bytes plus 256
  // of data.
  std::unique_ptr<TDiscoDuro> Disco(int32_t c = 8, int32_t h = 2, int32_t s = 4, int32_t b = 256) {
    return std::make_unique<TDiscoDuro>(nullptr, Ruta(), c, h, s, b);
  }
  // Fills the buffer only; nothing reaches the image until EscribeSector. Values wrap at 256: with
  // base 7, byte 249 is 0.
  void Rellena(TDiscoDuro& d, uint8_t base) {
    for (int32_t i = 0; i < d.BytesPorSector(); ++i) d.EscribeByte(i, uint8_t(base + i));
  }

  CarpetaPrueba FCarpeta;
  GuionAvisos FAvisos;
  GuionVentanasSistema FVentanas;
};

TEST_F(DiscoDuroTest, UnaImagenNuevaTieneCabeceraYRegistrosEnOrdenCilindroSectorCara) {
  auto d = Disco();
  // Faces vary fastest, then sectors, then cylinders: record (1 * 4 + 2) * 2 + 1 = 13, at 10 + 13
  // * 272 = 3546.
  EXPECT_EQ(d->DesplazamientoSector(1, 1, 2), 3546u);
  EXPECT_EQ(d->TamImagen(), 17418u);
  std::string f = FCarpeta.Lee("hd.dat");
  ASSERT_EQ(f.size(), 17418u);
  // Faces, cylinders, sectors and bytes per sector follow the HD mark as 16-bit little-endian
  // values. The explicit length keeps the embedded zeros, which would otherwise end the literal.
  EXPECT_EQ(f.substr(0, 10), std::string("HD\x02\x00\x08\x00\x04\x00\x00\x01", 10));
  // Each record: marker, three reserved zeros, face, cylinder, sector, zeros.
  for (auto [c, h, s] : {std::tuple{0, 0, 0}, {1, 1, 2}, {0, 1, 0}, {0, 0, 1}, {7, 1, 3}}) {
    size_t o = d->DesplazamientoSector(c, h, s);
    SCOPED_TRACE(o);
    EXPECT_EQ(f.substr(o, 4), std::string("\xEF\0\0\0", 4));
    EXPECT_EQ(U32(f, o + 4), uint32_t(h));
    EXPECT_EQ(U32(f, o + 8), uint32_t(c));
    EXPECT_EQ(U32(f, o + 12), uint32_t(s));
    EXPECT_EQ(f.substr(o + 16, 256), std::string(256, '\0'));
  }
  ASSERT_EQ(FVentanas->FProgresos.size(), 1u);
  const auto& p = FVentanas->FProgresos[0];
  EXPECT_EQ(p.Caption, "Formateando...");
  EXPECT_EQ(p.Minimo, 0);
  // One step per sector formatted.
  EXPECT_EQ(p.Maximo, 64);
  EXPECT_EQ(p.Posicion, 64);
  EXPECT_TRUE(p.Liberado);
  EXPECT_TRUE(FAvisos->FCajas.empty());
}

TEST_F(DiscoDuroTest, UnSectorEscritoSeLeeAlReabrirYNoTocaALosDemas) {
  {
    auto d = Disco();
    Rellena(*d, 7);
    d->EscribeSector(1, 0, 0);
    Rellena(*d, 100);
    // The last record of the image, number 63, so a wrong offset would show as a changed file
    // size.
    d->EscribeSector(7, 1, 3);
  }
  // Written through at once: the file holds it before the disk is closed too.
  auto d = Disco();
  EXPECT_EQ(FVentanas->FProgresos.size(), 1u);  // the existing image is kept
  d->LeeSector(0, 0, 2);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(d->LeeByte(i), 0) << i;
  d->LeeSector(1, 0, 0);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(d->LeeByte(i), uint8_t(7 + i)) << i;
  std::vector<uint8_t> propio(256);
  d->LeeSector(7, 1, 3, propio.data());
  EXPECT_EQ(propio[0], 100);
  EXPECT_EQ(d->LeeByte(0), 7);  // the disk's own buffer is not disturbed
  EXPECT_EQ(FCarpeta.Lee("hd.dat").size(), 17418u);
}

TEST_F(DiscoDuroTest, FormateaDeNuevoBorraLosDatos) {
  auto d = Disco(1, 1, 2, 2);
  Rellena(*d, 1);
  d->EscribeSector(0, 0, 1);
  d->Formatea();
  // After formatting, this object can no longer read; a new one has to open the image.
  EXPECT_EQ(TextoDeError<EFalloUsuario>([&] { d->LeeSector(0, 0, 1); }), "No se ha encontrado el disco duro");
  auto e = Disco(1, 1, 2, 2);
  e->LeeSector(0, 0, 1);
  EXPECT_EQ(e->LeeByte(0), 0);
  EXPECT_EQ(FCarpeta.Lee("hd.dat").size(), 10u + 2 * 18);
}

TEST_F(DiscoDuroTest, UnaImagenDanadaSeRechazaConSuMensaje) {
  // The same record 13 as above, written out by hand so that the damage does not depend on the
  // disk's own arithmetic.
  const uint64_t o = 10 + 272 * 13;  // cylinder 1, face 1, sector 2
  struct Caso {
    const char* nombre;
    std::function<void(std::string&)> dana;
  };
  const Caso casos[] = {
      {"marca", [&](std::string& f) { f[o] = 0x00; }},
      {"corta a mitad del registro", [&](std::string& f) { f.resize(o + 100); }},
      {"corta antes del registro", [&](std::string& f) { f.resize(o - 1); }},
      {"corta en la cabecera del registro", [&](std::string& f) { f.resize(o + 8); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    { Disco(); }
    std::string f = FCarpeta.Lee("hd.dat");
    c.dana(f);
    FCarpeta.Escribe("hd.dat", f);
    auto d = Disco();
    Rellena(*d, 3);
    EXPECT_EQ(TextoDeError<EFalloUsuario>([&] { d->LeeSector(1, 1, 2); }), "Disco corrupto.");
    // Byte 5 still holds 3 + 5: a failed read leaves the buffer as it was.
    EXPECT_EQ(d->LeeByte(5), 8);
    EXPECT_EQ(TextoDeError<EFalloUsuario>([&] { d->EscribeSector(1, 1, 2); }), "Disco corrupto");
    EXPECT_EQ(FCarpeta.Lee("hd.dat"), f);  // never grown nor changed
    d.reset();
    // An existing image is kept, so without this the next case would start from the damaged one.
    std::filesystem::remove(Ruta());
  }
}

TEST_F(DiscoDuroTest, SeUsaLaGeometriaConfiguradaNoLaDeLaCabecera) {
  { Disco(1, 1, 1, 2); }
  // A header claiming a huge geometry is never read: nothing is allocated from it.
  std::string f = FCarpeta.Lee("hd.dat");
  f.replace(2, 8, std::string("\xFF\x7F\xFF\x7F\xFF\x7F\xFF\x7F", 8));
  FCarpeta.Escribe("hd.dat", f);
  auto d = Disco(1, 1, 1, 2);
  d->LeeSector(0, 0, 0);
  EXPECT_EQ(d->LeeByte(1), 0);
  d.reset();
  // An image formatted with another geometry: its records lie elsewhere.
  std::filesystem::remove(Ruta());
  { Disco(8, 2, 4, 256); }
  auto otra = Disco(8, 2, 4, 128);
  otra->LeeSector(0, 0, 0);  // the first record still starts at 10
  // With 128-byte sectors the second record is sought at 10 + 144 = 154, inside the zeroed data of
  // the real first record, where no marker stands.
  EXPECT_EQ(TextoDeError<EFalloUsuario>([&] { otra->LeeSector(0, 1, 0); }), "Disco corrupto.");
}

TEST_F(DiscoDuroTest, SinDondeCrearLaImagenSeAvisaYNoSeEncuentra) {
  const std::string ruta = FCarpeta.Dir() + "no/existe/hd.dat";
  // Formatting fails with a notice, and the constructor then throws because there is still no
  // image to open.
  EXPECT_EQ(TextoDeError<EFalloUsuario>([&] { TDiscoDuro d(nullptr, ruta, 8, 2, 4, 256); }),
            "No se ha encontrado el disco duro");
  EXPECT_EQ(FAvisos->Textos(), std::vector<std::string>{"Error al formatear el disco duro."});
  // A directory of that name is no image either.
  std::filesystem::create_directory(Ruta());
  EXPECT_EQ(TextoDeError<EFalloUsuario>([&] { Disco(); }), "No se ha encontrado el disco duro");
}

TEST_F(DiscoDuroTest, GeometriaFueraDeLimitesEsUnFalloDelLlamante) {
  for (auto [c, h, s, b] : {std::tuple{0, 2, 4, 256},
                            {257, 2, 4, 256},
                            {8, 0, 4, 256},
                            {8, 2, 257, 256},
                            {8, 2, 4, 255},
                            {8, 2, 4, 0},
                            {8, 2, 4, 4098}})
    EXPECT_THROW(Disco(c, h, s, b), EFalloInterno) << c << " " << h << " " << s << " " << b;
  // The geometry is checked before the file is touched, so a refused one leaves no image behind.
  EXPECT_FALSE(FCarpeta.Existe("hd.dat"));
  EXPECT_TRUE(GeometriaDiscoValida(256, 256, 256, 4096));
  EXPECT_TRUE(GeometriaDiscoValida(1, 1, 1, 2));
  auto d = Disco(1, 1, 1, 2);
  // One past the end of a 2-byte sector; below, sector 1 is likewise one past the only sector, 0.
  EXPECT_THROW(d->LeeByte(2), EFalloInterno);
  EXPECT_THROW(d->EscribeByte(-1, 0), EFalloInterno);
  EXPECT_THROW(d->LeeSector(0, 0, 1), EFalloInterno);
}
}  // namespace
