/*
 * Checks the shared base of the file generators: where ports fall on an element's box, which byte
 * each field goes to, and how writing behaves when a file exists, cannot be created or cannot take
 * data. Generador feeds small tables with telling values to TCreaFich, the writers turn them into
 * files, and the tests read the raw records back. The conversion from UTF-8 to Latin-1 is tested
 * on its own.
 */
#include "CreaFich.h"

#include "CamposRegistro.h"

#include "FicherosPrueba.h"

namespace {

struct CasoPuerto {
  const char* lado;
  int32_t left, top, width, height, i, n;
  TPunto esperado;
};

TEST(PuertosTest, PuntosSobreLosLadosDeLaCaja) {
  // Ports are spaced height / (n + 1) apart on the sides and width / (n + 1) on a horizontal edge,
  // in integer division. The first row gives 60 / 3 = 20, so y = 195 + 20 and x = 150 + 60. The
  // left side lies one pixel outside the box: 250 - 1 = 249.
  const CasoPuerto casos[] = {
      {"der", 150, 195, 60, 60, 1, 2, {210, 215}},
      {"izq", 250, 250, 25, 50, 1, 2, {249, 266}},
      {"ver", 475, 300, 60, 60, 2, 2, {515, 300}},
      {"der", 410, 40, 175, 80, 1, 12, {585, 46}},
      {"der", 410, 40, 175, 80, 12, 12, {585, 112}},  // truncated step: 80 / 13 = 6
      {"der", 410, 40, 175, 80, 16, 16, {585, 104}},  // 80 / 17 = 4
      {"ver", 0, 0, 0, 0, 1, 1, {0, 0}},              // a connection has no box
  };
  for (const auto& c : casos) {
    const std::string lado = c.lado;
    const TPunto p = lado == "der"   ? TCreaFich::PuertoDerecho(c.left, c.top, c.width, c.height, c.i, c.n)
                     : lado == "izq" ? TCreaFich::PuertoIzquierdo(c.left, c.top, c.width, c.height, c.i, c.n)
                                     : TCreaFich::PuertoVertical(c.left, c.top, c.width, c.height, c.i, c.n);
    EXPECT_EQ(p, c.esperado) << lado << " " << c.left << "," << c.top << " port " << c.i << " of " << c.n;
  }
  // The step is truncated before it is multiplied. Port 12 is at 40 + 12 * 6 = 112, whereas 12 *
  // 80 / 13 would give 73 and put it at 113.
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(TCreaFich::PuertoDerecho(410, 40, 175, 80, k, 12), (TPunto{585, 40 + 6 * k}));
  for (int k = 1; k <= 16; ++k) EXPECT_EQ(TCreaFich::PuertoDerecho(410, 40, 175, 80, k, 16), (TPunto{585, 40 + 4 * k}));
}

// Longer than the 30 characters a name field holds, to force a cut. It must be defined before
// Elementos, whose initialiser calls c_str() on it.
const std::string Largo35 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789";

// The values reveal a field's width and sign: -5 needs a signed one, 70000 does not fit in 16 bits
// and 300 does not fit in a byte.
const TDatosElemento Elementos[] = {
    {1, 10, 0, Largo35.c_str(), "ALU", "Unidad Aritmético Lógica", -5, 70000, 300, 2, 1, 2, 3, 25, "µPC", "", 6, 3},
    {2, 7, 1, "CONEXION", "", "", 0, 0, 0, 0, 1, 2, 0, 0, "", "", 32, 0},
};
const TDatosCable Cables[] = {
    {7, "4 -> SUMPCMUX.in0", "Señal fija", -2, 32, 45, 0, 0, 1, 18, 1, 0, 0, 1, 3, 1, -1, 300},
};
const TDatosSegmento Segmentos[] = {{7, 610, 406, 109, 406, 0, 1}};
const TDatosAnimacion Animacion[] = {{1, -1, 4, 9, 2}, {0, 16, -1, 300, 3}};

class Generador : public TCreaFich {
public:
  // The lists are elements, wires and segments for .rd, the same three for .uc, then the
  // animation. The .rd file therefore gets 2 + 1 + 1 = 4 records and the .uc file 2.
  Generador() : TCreaFich({Elementos, Cables, Segmentos, Elementos, {}, {}, Animacion}) {}
  // Only counts, so that the test can see that writing the .rd file calls it exactly once.
  void CalculaPuntos() override { ++FLlamadas; }
  int FLlamadas = 0;
};

using EscritoresTest = DirectorioDatos;

TEST_F(EscritoresTest, CadaCampoEnSuOffset) {
  Generador g;
  g.CreaFicheroRD("x.rd");
  EXPECT_EQ(g.FLlamadas, 1);
  const auto r = LeeRegistros(Ruta("x.rd"), 408);
  ASSERT_EQ(Tam("x.rd"), 4u * 408);

  const auto& e = r[0];
  EXPECT_EQ(U8(e, 0), 0);
  EXPECT_EQ(U8(e, 4), 1);
  EXPECT_EQ(U8(e, 5), 10);
  EXPECT_EQ(U8(e, 6), 0);
  EXPECT_EQ(Cadena(e, 7), Largo35.substr(0, 30));  // cut to the field's capacity
  EXPECT_EQ(Cadena(e, 38), "ALU");
  EXPECT_EQ(Cadena(e, 69), "Unidad Aritm\xE9tico L\xF3gica");  // Latin-1 on disk
  EXPECT_EQ(I32(e, 328), -5);
  EXPECT_EQ(I32(e, 332), 70000);
  EXPECT_EQ(U16(e, 336), 2);    // height first
  EXPECT_EQ(U16(e, 338), 300);  // then width
  EXPECT_EQ(U8(e, 340), 1);
  EXPECT_EQ(U8(e, 341), 2);
  EXPECT_EQ(U8(e, 342), 3);
  EXPECT_EQ(U8(e, 343), 25);
  EXPECT_EQ(Cadena(e, 344), "\xB5PC");
  EXPECT_EQ(Cadena(e, 375), "");
  EXPECT_EQ(U8(e, 406), 6);
  EXPECT_EQ(U8(e, 407), 3);

  // The buffer is not cleared between records, but a string field is: the
  // shorter name leaves nothing of the longer one.
  const auto& e2 = r[1];
  EXPECT_EQ(Cadena(e2, 7), "CONEXION");
  // The 8 letters fill bytes 8 to 15, so the remaining 22 bytes of the field, 16 to 37, must be
  // zero.
  EXPECT_EQ(std::string(e2.begin() + 16, e2.begin() + 38), std::string(22, '\0'));
  EXPECT_EQ(U8(e2, 6), 1);

  const auto& c = r[2];
  EXPECT_EQ(U8(c, 0), 1);
  EXPECT_EQ(U8(c, 4), 7);
  EXPECT_EQ(Cadena(c, 5), "4 -> SUMPCMUX.in0");
  EXPECT_EQ(Cadena(c, 36),
            "Se\xF1"
            "al fija");
  EXPECT_EQ(I32(c, 292), -2);
  // Nine single-byte fields in a row, at offsets 296 to 304.
  const uint8_t extremos[] = {32, 45, 0, 0, 1, 18, 1, 0, 0};
  for (size_t k = 0; k < sizeof extremos; ++k) EXPECT_EQ(U8(c, 296 + k), extremos[k]) << "offset " << 296 + k;
  // The table gives -1 and 300 last, but they are stored ahead of the three bytes at 316 to 318.
  EXPECT_EQ(I32(c, 308), -1);
  EXPECT_EQ(I32(c, 312), 300);
  EXPECT_EQ(U8(c, 316), 1);
  EXPECT_EQ(U8(c, 317), 1);
  EXPECT_EQ(U8(c, 318), 3);

  const auto& s = r[3];
  EXPECT_EQ(U8(s, 0), 2);
  EXPECT_EQ(U8(s, 4), 7);
  // Coordinates are four-byte integers starting at offset 8.
  EXPECT_EQ(I32(s, 8), 610);
  EXPECT_EQ(I32(s, 12), 406);
  EXPECT_EQ(I32(s, 16), 109);
  EXPECT_EQ(I32(s, 20), 406);
  EXPECT_EQ(U8(s, 24), 0);
  EXPECT_EQ(U8(s, 25), 1);
}

TEST_F(EscritoresTest, RegistrosDeAnimacion) {
  Generador g;
  g.CreaFicheroAni("x.ani");
  const auto r = LeeRegistros(Ruta("x.ani"), 20);
  ASSERT_EQ(Tam("x.ani"), 40u);
  EXPECT_EQ(U8(r[0], 0), 1);
  // -1 must survive as a signed four-byte value, and the 300 in the second record shows that the
  // wire number is not limited to a byte.
  EXPECT_EQ(I32(r[0], 4), -1);
  EXPECT_EQ(I32(r[0], 8), 4);
  EXPECT_EQ(I32(r[0], 12), 9);
  EXPECT_EQ(U8(r[0], 16), 2);
  EXPECT_EQ(U8(r[1], 0), 0);
  EXPECT_EQ(I32(r[1], 4), 16);
  EXPECT_EQ(I32(r[1], 8), -1);
  EXPECT_EQ(I32(r[1], 12), 300);
  EXPECT_EQ(U8(r[1], 16), 3);
}

TEST_F(EscritoresTest, UnFicheroLargoSeVaciaAntes) {
  // The old content is longer than the 816 bytes to be written, so a writer that did not truncate
  // would leave the size at 5000.
  Escribe("x.uc", std::string(5000, 'z'));
  Generador g;
  g.CreaFicheroUC("x.uc");
  EXPECT_EQ(Tam("x.uc"), 2u * 408);
}

TEST_F(EscritoresTest, SinDirectorioNoHayFicheroNiError) {
  // A file that cannot be opened is passed over silently, and the missing directory is not
  // created.
  Entorno.FDirDatos = FDir + "/falta/";
  Generador g;
  EXPECT_NO_THROW(g.CreaFicheroRD("x.rd"));
  EXPECT_NO_THROW(g.CreaFicheroAni("x.ani"));
  EXPECT_FALSE(std::filesystem::exists(FDir + "/falta"));
}

TEST_F(EscritoresTest, UnFalloDelSistemaAlEscribirLlegaAlLlamador) {
  // On Linux this device opens normally and fails on writing with a full-disk error. That
  // separates a write failure, which must throw, from the failed opening above, which must not.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  Entorno.FDirDatos = "/dev/";
  Generador g;
  EXPECT_THROW(g.CreaFicheroRD("full"), EInOutError);
}

TEST(Latin1Test, Conversion) {
  // The literals are split before the b because it is a hex digit and would extend the escape.
  EXPECT_EQ(Utf8ALatin1("a\xC3\xB1"
                        "b"),
            "a\xF1"
            "b");
  EXPECT_EQ(Utf8ALatin1("\xC2\xB5"), "\xB5");
  // A three-byte sequence becomes a single question mark, not one per byte.
  EXPECT_EQ(Utf8ALatin1("\xE2\x80\x94"), "?");  // beyond Latin-1
  EXPECT_EQ(Utf8ALatin1("x\xC3"), "x?");        // cut sequence
}

}  // namespace
