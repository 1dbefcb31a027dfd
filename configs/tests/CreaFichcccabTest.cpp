/*
 * Writes one configuration through its creation function and checks the result from three sides:
 * raw record fields, the drawing rebuilt from the segments, and the tables of the simulator that
 * read the same files. SetUp writes the files before each fixture test, which then finds the
 * records in rd, uc and ani or opens the files by path. The final test needs no files and checks
 * the points that CalculaPuntos works out.
 */
#include "CreaFichcccab.h"

#include "Configuracion.h"
#include "Configuraciones.h"
#include "TablaConf.h"

namespace {

class CCCabTest : public ConfiguracionEscrita {
protected:
  void SetUp() override {
    ConfiguracionEscrita::SetUp();
    Escribe(CreaConfiguracionCCCab, "FicCCCab");
  }
};

TEST_F(CCCabTest, TamanosYCuentas) {
  // 408-byte records: 79560 / 408 = 195 = 28 + 57 + 110, and for the control unit 24480 / 408 = 60
  // = 23 + 25 + 12. Animation records take 20 bytes: 3180 / 20 = 159.
  EXPECT_EQ(Tam("FicCCCab.rd"), 79560u);
  EXPECT_EQ(Tam("FicCCCab.uc"), 24480u);
  EXPECT_EQ(Tam("FicCCCab.ani"), 3180u);
  EXPECT_EQ(Cuenta(rd, 0), 28);
  EXPECT_EQ(Cuenta(rd, 1), 57);
  EXPECT_EQ(Cuenta(rd, 2), 110);
  EXPECT_EQ(Cuenta(uc, 0), 23);
  EXPECT_EQ(Cuenta(uc, 1), 25);
  EXPECT_EQ(Cuenta(uc, 2), 12);
  // Fixes the order of the kinds as well as their number: elements at 0 to 27, wires at 28 to 84,
  // then segments.
  for (size_t k = 0; k < rd.size(); ++k) EXPECT_EQ(U8(rd[k], 0), k < 28 ? 0 : k < 85 ? 1 : 2) << k;
}

TEST_F(CCCabTest, PrimerYUltimoRegistro) {
  EXPECT_EQ(U8(rd.front(), 4), 1);
  EXPECT_EQ(U8(rd.front(), 5), 4);
  EXPECT_EQ(Cadena(rd.front(), 7), "IR");
  const auto& u = rd.back();
  EXPECT_EQ(U8(u, 0), 2);
  // The last segment belongs to wire 56, not 57, because the segments do not strictly follow the
  // wire numbers.
  EXPECT_EQ(U8(u, 4), 56);
  EXPECT_EQ(I32(u, 8), 19);
  EXPECT_EQ(I32(u, 12), 92);
  EXPECT_EQ(I32(u, 16), 39);
  EXPECT_EQ(I32(u, 20), 92);
  EXPECT_EQ(U8(u, 24), 1);
  EXPECT_NE(U8(u, 25), 0);
}

TEST_F(CCCabTest, ElementosDeMuestra) {
  const auto& uc15 = Buscar(rd, 0, 15);
  EXPECT_EQ(U8(uc15, 5), 16);
  EXPECT_EQ(U8(uc15, 340), 2);
  EXPECT_EQ(U8(uc15, 341), 16);
  // Expected values for one element. The loop below ties each field to its offset in the record.
  struct Caso {
    int numero;
    const char *nombre, *dibujo, *origen, *destino;
    int32_t left, top;
    uint8_t ayuda, presentacion;
  };
  const Caso casos[] = {
      {7, "RA", "RA", "BRout1", "ALU.in1", 245, 160, 16, 4},
      {8, "RB", "RB", "ALUMUXout", "ALU.in2", 245, 250, 19, 4},
      {9, "RT", "RT", "ALUout", "BRMUX.in0", 420, 175, 17, 4},
      {10, "MDRout", "RMD", "MDout", "BRMUX.in1", 550, 300, 18, 4},
      {11, "Banco de Registros", "BR", "", "", 95, 205, 22, 0},
  };
  for (const auto& c : casos) {
    // Names the element in failure messages, since the checks in the loop are the same for each
    // row.
    SCOPED_TRACE(c.nombre);
    const auto& r = Buscar(rd, 0, c.numero);
    EXPECT_EQ(Cadena(r, 7), c.nombre);
    EXPECT_EQ(Cadena(r, 38), c.dibujo);
    EXPECT_EQ(Cadena(r, 344), c.origen);
    EXPECT_EQ(Cadena(r, 375), c.destino);
    EXPECT_EQ(I32(r, 328), c.left);
    EXPECT_EQ(I32(r, 332), c.top);
    EXPECT_EQ(U8(r, 343), c.ayuda);
    EXPECT_EQ(U8(r, 406), 32);
    EXPECT_EQ(U8(r, 407), c.presentacion);
  }
  // RE is three bits wide, so state 4 shows as 4.
  EXPECT_EQ(U8(Buscar(uc, 0, 3), 406), 3);
  EXPECT_EQ(U8(Buscar(uc, 0, 7), 341), 16);
  // The 16 port elements, 8 to 23, carry output numbers 1 to 16 at offset 342.
  for (int k = 8; k <= 23; ++k) EXPECT_EQ(U8(Buscar(uc, 0, k), 342), k - 7);
}

TEST_F(CCCabTest, CablesDeMuestra) {
  // The first value selects the file: false for .rd, true for .uc. Wire 53 is a constant: it holds
  // 4 and has no source element, hence the zeros. Wire 13 runs from output 13 of element 15 to
  // control 1 of element 7, and its 257, 150 is also where its last stretch starts in the segment
  // list.
  const CasoCable casos[] = {
      {false, 13, "RA.wr", 0, 1, 13, 15, 13, 1, 7, 1, 2, 1, 257, 150, 0, 1, 6},
      {false, 16, "RMD.wr", 0, 1, 16, 15, 16, 1, 10, 1, 2, 1, 562, 290, 0, 1, 6},
      {false, 22, "RB.out -> ALU.in2", 0, 32, 1, 8, 1, 1, 24, 2, 0, 1, 275, 275, 1, 0, 4},
      {false, 53, "4 -> SUMPCMUX.in0", 4, 32, 45, 0, 0, 1, 22, 1, 0, 0, -1, -1, 0, 0, 3},
      {false, 57, "SUMPC.out -> PC.in", 0, 32, 49, 23, 1, 1, 3, 1, 0, 1, 142, 75, 1, 0, 3},
      {true, 1, "RE.wr", 1, 1, 1, 0, 0, 1, 3, 1, 2, 0, -1, -1, 0, 1, 6},
      {true, 4, "FT.out -> RE.in", 0, 3, 1, 6, 1, 1, 3, 1, 0, 1, 465, 65, 0, 0, 6},
      {true, 25, "RMD.wr", 0, 1, 0, 7, 16, 1, 23, 1, 0, 1, -1, -1, 0, 0, 6},
  };
  for (const auto& c : casos) CompruebaCable(c);
  EXPECT_EQ(Cadena(Buscar(rd, 1, 29), 36), "Segundo operando de la operaci\xF3n de ALU");
}

TEST_F(CCCabTest, SegmentosDados) {
  // A sample of the datapath's segments; the order and number of all 110 are checked further down.
  // The points chain: wire 31 takes five rows, each starting where the one before it ends.
  const SegmentoLeido dados[] = {
      {1, 585, 44, 595, 44, 1, 0},    {1, 207, 240, 207, 250, 3, 0},  {10, 585, 80, 595, 80, 1, 0},
      {10, 510, 290, 510, 300, 3, 0}, {13, 585, 92, 595, 92, 1, 0},   {13, 257, 150, 257, 160, 3, 0},
      {53, 19, 76, 39, 76, 1, 1},     {18, 375, 237, 395, 237, 1, 0}, {19, 395, 237, 395, 200, 2, 0},
      {19, 395, 200, 419, 200, 1, 1}, {21, 395, 237, 395, 290, 3, 0}, {21, 395, 290, 419, 290, 1, 1},
      {22, 270, 275, 284, 275, 1, 0}, {22, 284, 275, 284, 250, 2, 0}, {22, 284, 250, 299, 250, 1, 1},
      {29, 220, 275, 244, 275, 1, 1}, {31, 625, 246, 650, 246, 1, 0}, {31, 650, 246, 650, 416, 3, 0},
      {31, 650, 416, 69, 416, 0, 0},  {31, 69, 416, 69, 253, 2, 0},   {31, 69, 253, 94, 253, 1, 1},
      {37, 375, 127, 395, 127, 1, 0}, {37, 395, 127, 395, 110, 2, 0}, {37, 395, 110, 409, 110, 1, 0},
      {38, 340, 62, 360, 62, 1, 1},   {38, 299, 165, 319, 165, 1, 1}, {43, 340, 74, 360, 74, 1, 1},
      {44, 4, 248, 24, 248, 1, 1},    {46, 340, 56, 409, 56, 1, 0},
      {45, 54, 229, 94, 229, 1, 1},  // the 40-pixel stub
  };
  const auto o = LeeOrganizacion(Ruta("FicCCCab.rd"));
  CompruebaSegmentosDados(o, dados);
  // Wire numbers in the order their segments appear. Constant wire 53 comes between 16 and 17, and
  // a few neighbours are swapped, such as 26 before 24.
  const int orden[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 53, 17, 18, 19,
                       20, 21, 22, 23, 26, 24, 25, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39,
                       40, 43, 45, 44, 41, 42, 46, 47, 48, 49, 50, 51, 52, 54, 55, 57, 56};
  // Segments per wire, parallel to orden: both arrays need 57 entries, since the loop takes its
  // limit from orden alone. The counts add up to 110.
  const int cuantos[] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 1, 2, 3, 2, 3, 2, 2, 1, 3, 2, 1,
                         1, 2, 5, 1, 3, 1, 4, 1, 3, 2, 2, 2, 1, 1, 1, 2, 2, 1, 1, 3, 3, 1, 1, 1, 4, 1, 1, 2};
  std::vector<int> esperado, leido;
  for (size_t k = 0; k < std::size(orden); ++k) esperado.insert(esperado.end(), cuantos[k], orden[k]);
  for (const auto& s : o.segmentos) leido.push_back(s.cable);
  EXPECT_EQ(leido, esperado);
  // The control unit is drawn as in the long cycle.
  const SegmentoLeido ucDados[] = {
      {1, 502, 30, 502, 40, 3, 0},  {4, 460, 65, 489, 65, 1, 1},   {2, 409, 56, 429, 56, 1, 1},
      {3, 409, 56, 409, 100, 3, 0}, {3, 409, 100, 545, 100, 1, 1}, {5, 515, 65, 530, 65, 1, 0},
      {7, 530, 65, 530, 93, 3, 0},  {7, 530, 93, 419, 93, 0, 0},   {7, 419, 93, 419, 72, 2, 0},
      {7, 419, 72, 429, 72, 1, 1},  {6, 530, 65, 544, 65, 1, 1},   {9, 409, 110, 545, 110, 1, 1},
  };
  const auto u = LeeOrganizacion(Ruta("FicCCCab.uc"));
  // Here the list is meant to be complete, so the size is compared too and an extra segment would
  // fail the test.
  EXPECT_EQ(u.segmentos.size(), std::size(ucDados));
  CompruebaSegmentosDados(u, ucDados);
}

TEST_F(CCCabTest, DibujoSinCrucesNiCajasAtravesadas) {
  CompruebaDibujo(LeeOrganizacion(Ruta("FicCCCab.rd")), "FicCCCab.rd");
  CompruebaDibujo(LeeOrganizacion(Ruta("FicCCCab.uc")), "FicCCCab.uc");
}

TEST_F(CCCabTest, Animacion) {
  // Stops here on a wrong size, because index 158 is read below.
  ASSERT_EQ(ani.size(), 159u);
  EXPECT_EQ(Animacion(0), (V{1, -1, -1, 1, 0}));
  EXPECT_EQ(Animacion(13), (V{1, 1, 4, 9, 0}));
  EXPECT_EQ(Animacion(15), (V{0, 0, -1, 51, 0}));
  EXPECT_EQ(Animacion(158), (V{0, 4, 35, 5, 0}));
  // The two branch groups list the same wires in another order.
  const size_t beqz = PrimeroDe(1, 4), bnez = PrimeroDe(1, 5);
  // Wire 37 is seventh in one group and tenth in the other, so the groups cannot be swapped or
  // built from one shared list.
  EXPECT_EQ(Animacion(beqz + 6), (V{0, 1, 4, 37, 0}));
  EXPECT_EQ(Animacion(bnez + 9), (V{0, 1, 5, 37, 0}));
  EXPECT_EQ(Animacion(beqz + 10), (V{0, 1, 4, 53, 3}));
  EXPECT_EQ(Animacion(bnez + 14), (V{0, 1, 5, 56, 2}));
  for (size_t j = 0; j < ani.size(); ++j) {
    EXPECT_NE(I32(ani[j], 8), 17);
    // A wire number must exist in the file the record refers to: 25 wires in the control unit, 57
    // in the datapath.
    const int limite = U8(ani[j], 0) ? 25 : 57;
    EXPECT_TRUE(I32(ani[j], 12) >= 1 && I32(ani[j], 12) <= limite) << j;
  }
}

TEST_F(CCCabTest, LasTablasDelSimuladorLaLeen) {
  const TTablaConfEO elementos(Ruta("FicCCCab.rd"));
  const TTablaConfWire cables(Ruta("FicCCCab.rd"));
  // The counts must hold before Get is called with fixed numbers below.
  ASSERT_EQ(elementos.Count(), 28);
  ASSERT_EQ(cables.Count(), 57);
  EXPECT_EQ(TTablaConfLinWire(Ruta("FicCCCab.rd")).Count(), 110);
  EXPECT_EQ(TTablaConfEO(Ruta("FicCCCab.uc")).Count(), 23);
  EXPECT_EQ(TTablaConfWire(Ruta("FicCCCab.uc")).Count(), 25);
  EXPECT_EQ(LeeAnimaciones(Ruta("FicCCCab.ani")).size(), 159u);
  EXPECT_EQ(elementos.Get(10).Nombre, "MDRout");
  // The accented letter is one Latin-1 byte in the file and must come back as UTF-8.
  EXPECT_EQ(cables.Get(46).Descripcion, "Codigo de operación");
}

TEST(CCCabPuntosTest, PuntosDeRuta) {
  TCreaFichcccab g;
  g.CalculaPuntos();
  EXPECT_EQ(g.FPuntoPC, (TPunto{205, 75}));
  EXPECT_EQ(g.FPuntoBR1, (TPunto{170, 185}));
  EXPECT_EQ(g.FPuntoES, (TPunto{220, 347}));
  EXPECT_EQ(g.FPuntoBR2, (TPunto{170, 266}));
  // The fork where wires 18, 19 and 21 meet in the segment list.
  EXPECT_EQ(g.FPuntoALU, (TPunto{395, 237}));
  EXPECT_EQ(g.FPuntoIR, (TPunto{360, 74}));
  // FPuntoRE and FPuntoCO are forks in the control unit's drawing: wires 5, 6 and 7 meet at the
  // first, 2 and 3 at the second.
  EXPECT_EQ(g.FPuntoRE, (TPunto{530, 65}));
  EXPECT_EQ(g.FPuntoCO, (TPunto{409, 56}));
}

}  // namespace
