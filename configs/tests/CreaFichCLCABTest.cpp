/*
 * Checks the files of the long-cycle hardwired configuration from the raw bytes up to the
 * simulator's own readers. Before each fixture test the writer runs and the three files are loaded
 * into rd, uc and ani, which the tests then probe by record kind, number and byte offset. The
 * drawing tests read the same files again as segments, and the last fixture test opens them
 * through the table classes. The route points are tested apart, straight from the generator.
 */
#include "CreaFichCLCAB.h"

#include "Configuraciones.h"
#include "Configuracion.h"
#include "TablaConf.h"

namespace {

class CLCabTest : public ConfiguracionEscrita {
protected:
  // The base SetUp goes first because the writer needs its data directory; Escribe then runs the
  // writer and loads the records the tests read.
  void SetUp() override {
    ConfiguracionEscrita::SetUp();
    Escribe(CreaConfiguracionCLCab, "FicCLCab");
  }
};

TEST_F(CLCabTest, TamanosYCuentas) {
  // The sizes follow from the counts below: 24 + 49 + 92 = 165 records of 408 bytes make 67320,
  // and 19 + 21 + 12 = 52 make 21216. Animation records take 20 bytes, so 2700 is 135 of them.
  EXPECT_EQ(Tam("FicCLCab.rd"), 67320u);
  EXPECT_EQ(Tam("FicCLCab.uc"), 21216u);
  EXPECT_EQ(Tam("FicCLCab.ani"), 2700u);
  EXPECT_EQ(Cuenta(rd, 0), 24);
  EXPECT_EQ(Cuenta(rd, 1), 49);
  EXPECT_EQ(Cuenta(rd, 2), 92);
  EXPECT_EQ(Cuenta(uc, 0), 19);
  EXPECT_EQ(Cuenta(uc, 1), 21);
  EXPECT_EQ(Cuenta(uc, 2), 12);
  // Elements first, then wires, then segments.
  for (size_t k = 0; k < rd.size(); ++k) EXPECT_EQ(U8(rd[k], 0), k < 24 ? 0 : k < 73 ? 1 : 2) << k;
}

TEST_F(CLCabTest, PrimerYUltimoRegistro) {
  EXPECT_EQ(U8(rd.front(), 0), 0);
  EXPECT_EQ(U8(rd.front(), 4), 1);
  EXPECT_EQ(U8(rd.front(), 5), 4);
  EXPECT_EQ(Cadena(rd.front(), 7), "IR");
  // In a segment record byte 4 is the wire, the integers from 8 to 20 are x1, y1, x2, y2, byte 24
  // the direction and byte 25 the arrow. This one runs right from (19,92) to (39,92); its arrow is
  // only required to be nonzero.
  const auto& u = rd.back();
  EXPECT_EQ(U8(u, 0), 2);
  EXPECT_EQ(U8(u, 4), 48);
  EXPECT_EQ(I32(u, 8), 19);
  EXPECT_EQ(I32(u, 12), 92);
  EXPECT_EQ(I32(u, 16), 39);
  EXPECT_EQ(I32(u, 20), 92);
  EXPECT_EQ(U8(u, 24), 1);
  EXPECT_NE(U8(u, 25), 0);
}

TEST_F(CLCabTest, ElementosDeMuestra) {
  const auto& uc11 = Buscar(rd, 0, 11);
  EXPECT_EQ(U8(uc11, 5), 16);
  EXPECT_EQ(U8(uc11, 6), 0);
  EXPECT_EQ(Cadena(uc11, 7), "Unidad de Control Cableada");
  EXPECT_EQ(Cadena(uc11, 38), "UCCAB");
  // The literal is split after \xF1 because the a of "ales" is a hexadecimal digit and would be
  // read as part of the escape.
  EXPECT_EQ(Cadena(uc11, 69), "Activa Se\xF1" "ales de Control segun el estado");
  // Left 410 and top 40, then height 80 and width 175. The right edge is 410 + 175 = 585, the x at
  // which control wires 1 and 10 start in SegmentosDados.
  EXPECT_EQ(I32(uc11, 328), 410);
  EXPECT_EQ(I32(uc11, 332), 40);
  EXPECT_EQ(U16(uc11, 336), 80);
  EXPECT_EQ(U16(uc11, 338), 175);
  EXPECT_EQ(U8(uc11, 340), 2);
  EXPECT_EQ(U8(uc11, 341), 12);
  EXPECT_EQ(U8(uc11, 342), 0);
  EXPECT_EQ(U8(uc11, 343), 15);

  const auto& pc = Buscar(rd, 0, 3);
  EXPECT_EQ(Cadena(pc, 344), "SUMPCMUX");
  EXPECT_EQ(Cadena(pc, 375), "MI.addr // SUMPC4.in1");
  EXPECT_EQ(U8(pc, 406), 32);
  EXPECT_EQ(U8(pc, 407), 3);
  EXPECT_EQ(Cadena(Buscar(rd, 0, 20), 7), "Unidad Aritm\xE9tico L\xF3gica");
  EXPECT_EQ(Cadena(Buscar(rd, 0, 2), 38), "");

  const auto& re = Buscar(uc, 0, 3);
  EXPECT_EQ(U8(re, 6), 1);
  EXPECT_EQ(Cadena(re, 344), "FTout");
  EXPECT_EQ(Cadena(re, 375), "FT.in2 // FS.in1");
  EXPECT_EQ(U8(re, 406), 2);
  EXPECT_EQ(U8(re, 407), 3);
  // A name longer than its field is stored cut to 30 characters.
  EXPECT_EQ(Cadena(Buscar(uc, 0, 2), 7), "EXTENSION DE ENTRADA Para Eval");
  EXPECT_EQ(Cadena(Buscar(uc, 0, 2), 69), "");
  // The port elements carry their port number in Controles.
  for (int k = 8; k <= 19; ++k) EXPECT_EQ(U8(Buscar(uc, 0, k), 342), k - 7);
}

TEST_F(CLCabTest, CablesDeMuestra) {
  // After the initial value and the bit width, the numbers tie a wire to its elements: oe is the
  // source and de the destination. Wire 17 goes from element 17 to element 20, the ALU. Wire 45
  // has source 0 because it is the constant 4, held in its initial value.
  const CasoCable casos[] = {
      {false, 1, "ALUMUX.sc", 0, 1, 1, 11, 1, 1, 17, 1, 2, 1, 262, 240, 0, 1, 6},
      {false, 10, "MD.wr", 0, 1, 10, 11, 10, 1, 22, 2, 2, 1, 515, 290, 0, 1, 6},
      {false, 17, "ALUMUX.out -> ALU.in2", 0, 32, 18, 17, 1, 1, 20, 2, 0, 1, 280, 275, 1, 0, 4},
      {false, 36, "IR.rs2", 0, 5, 32, 1, 4, 1, 2, 1, 0, 1, -1, -1, 0, 0, 3},
      {false, 45, "4 -> SUMPCMUX.in0", 4, 32, 45, 0, 0, 1, 18, 1, 0, 0, -1, -1, 0, 0, 3},
      {false, 49, "SUMPC.out -> PC.in", 0, 32, 49, 19, 1, 1, 3, 1, 0, 1, 142, 75, 1, 0, 3},
      {true, 1, "RE.wr", 1, 1, 1, 0, 0, 1, 3, 1, 2, 0, -1, -1, 0, 1, 6},
      {true, 9, "EVAL.out -> Fs.in3", 0, 1, 31, 2, 1, 1, 7, 3, 0, 1, -1, -1, 0, 0, 6},
      {true, 21, "MI.rd", 0, 1, 0, 7, 12, 1, 19, 1, 0, 1, -1, -1, 0, 0, 6},
  };
  for (const auto& c : casos) CompruebaCable(c);
  EXPECT_EQ(Cadena(Buscar(rd, 1, 13), 36), "Tipo de operaci\xF3n a realizar por la ALU");
}

TEST_F(CLCabTest, SegmentosDados) {
  // The direction must agree with the end points: 0 left, 1 right, 2 up, 3 down, with y growing
  // downwards. Wire 24 shows four of them in turn: right to x 610, down to y 406, left to x 109,
  // up to y 243, then right into its target with the arrow.
  const SegmentoLeido dados[] = {
      {1, 585, 46, 595, 46, 1, 0},    {1, 262, 240, 262, 250, 3, 0},  {10, 585, 100, 595, 100, 1, 0},
      {10, 515, 290, 515, 300, 3, 0}, {45, 19, 76, 39, 76, 1, 1},     {14, 375, 227, 395, 227, 1, 0},
      {15, 395, 227, 559, 227, 1, 1}, {16, 395, 227, 395, 290, 3, 0}, {16, 395, 290, 424, 290, 1, 1},
      {24, 585, 236, 610, 236, 1, 0}, {24, 610, 236, 610, 406, 3, 0}, {24, 610, 406, 109, 406, 0, 0},
      {24, 109, 406, 109, 243, 2, 0}, {24, 109, 243, 149, 243, 1, 1}, {30, 350, 137, 380, 137, 1, 0},
      {30, 380, 137, 380, 110, 2, 0}, {30, 380, 110, 409, 110, 1, 0}, {31, 340, 62, 360, 62, 1, 1},
      {31, 254, 170, 274, 170, 1, 1}, {36, 340, 74, 360, 74, 1, 1},   {37, 29, 238, 49, 238, 1, 1},
      {39, 340, 56, 409, 56, 1, 0},   {38, 109, 219, 149, 219, 1, 1},  // the 40-pixel stub
  };
  const auto o = LeeOrganizacion(Ruta("FicCLCab.rd"));
  CompruebaSegmentosDados(o, dados);
  // Segments are grouped by wire in drawing order.
  const int orden[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 45, 13, 14, 15, 16, 17, 18, 20, 19, 21, 22, 23, 24,
                       25, 26, 27, 28, 29, 30, 31, 32, 33, 36, 38, 37, 34, 35, 39, 40, 41, 42, 43, 44, 46, 47, 49, 48};
  const int cuantos[] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 1, 1, 2, 3, 1, 2, 1, 2, 1, 2, 5,
                         1, 3, 1, 4, 1, 3, 2, 2, 2, 1, 1, 1, 2, 2, 1, 3, 3, 1, 1, 1, 4, 1, 1, 2};
  std::vector<int> esperado;
  // Each wire number is repeated once per segment, so 1, 2 with counts 2, 2 becomes 1, 1, 2, 2.
  // The counts add up to the 92 segments, and comparing whole sequences catches a wire that is
  // split or out of place.
  for (size_t k = 0; k < std::size(orden); ++k) esperado.insert(esperado.end(), cuantos[k], orden[k]);
  std::vector<int> leido;
  for (const auto& s : o.segmentos) leido.push_back(s.cable);
  EXPECT_EQ(leido, esperado);

  const SegmentoLeido ucDados[] = {
      {1, 502, 30, 502, 40, 3, 0},   {4, 460, 65, 489, 65, 1, 1},   {2, 409, 56, 429, 56, 1, 1},
      {3, 409, 56, 409, 100, 3, 0},  {3, 409, 100, 545, 100, 1, 1}, {5, 515, 65, 530, 65, 1, 0},
      {7, 530, 65, 530, 93, 3, 0},   {7, 530, 93, 419, 93, 0, 0},   {7, 419, 93, 419, 72, 2, 0},
      {7, 419, 72, 429, 72, 1, 1},   {6, 530, 65, 544, 65, 1, 1},   {9, 409, 110, 545, 110, 1, 1},
  };
  const auto u = LeeOrganizacion(Ruta("FicCLCab.uc"));
  // With 12 distinct segments given and 12 in the file, finding each given one proves that there
  // are no others. The datapath list above is only a sample.
  EXPECT_EQ(u.segmentos.size(), std::size(ucDados));
  CompruebaSegmentosDados(u, ucDados);
}

TEST_F(CLCabTest, DibujoSinCrucesNiCajasAtravesadas) {
  CompruebaDibujo(LeeOrganizacion(Ruta("FicCLCab.rd")), "FicCLCab.rd");
  CompruebaDibujo(LeeOrganizacion(Ruta("FicCLCab.uc")), "FicCLCab.uc");
}

TEST_F(CLCabTest, Animacion) {
  // This is an assertion because the checks below index up to record 134. The samples at 10 and 11
  // show the change from control unit records (1) to datapath records (0).
  ASSERT_EQ(ani.size(), 135u);
  EXPECT_EQ(Animacion(0), (V{1, -1, -1, 1, 0}));
  EXPECT_EQ(Animacion(7), (V{1, 1, 4, 9, 0}));
  EXPECT_EQ(Animacion(10), (V{1, 2, -1, 3, 0}));
  EXPECT_EQ(Animacion(11), (V{0, 0, -1, 43, 0}));
  EXPECT_EQ(Animacion(134), (V{0, 2, 43, 10, 0}));
  // The first branch group: 45 lit when not taken, 35 27 29 48 when taken.
  const size_t k = PrimeroDe(1, 4);
  EXPECT_EQ(Animacion(k), (V{0, 1, 4, 43, 0}));
  EXPECT_EQ(Animacion(k + 10), (V{0, 1, 4, 45, 3}));
  EXPECT_EQ(Animacion(k + 11), (V{0, 1, 4, 35, 2}));
  EXPECT_EQ(Animacion(k + 14), (V{0, 1, 4, 48, 2}));
  // Wire 22 appears twice in the arithmetic group of step 1; no record names the trap.
  int veces22 = 0;
  for (size_t j = 0; j < ani.size(); ++j) {
    EXPECT_NE(I32(ani[j], 8), 17);
    // The wire number is checked against the organisation it belongs to: 21 wires in the control
    // unit, 49 in the datapath.
    const int limite = U8(ani[j], 0) ? 21 : 49;
    EXPECT_TRUE(I32(ani[j], 12) >= 1 && I32(ani[j], 12) <= limite) << j;
    if (U8(ani[j], 0) == 0 && I32(ani[j], 4) == 1 && I32(ani[j], 8) == 0 && I32(ani[j], 12) == 22) ++veces22;
  }
  EXPECT_EQ(veces22, 2);
}

// The simulator's readers see the same configuration.
TEST_F(CLCabTest, LasTablasDelSimuladorLaLeen) {
  const TTablaConfEO elementos(Ruta("FicCLCab.rd"));
  const TTablaConfWire cables(Ruta("FicCLCab.rd"));
  const TTablaConfLinWire segmentos(Ruta("FicCLCab.rd"));
  // Get takes the record's number, counted from 1, so the loops below also prove that the numbers
  // have no gaps.
  ASSERT_EQ(elementos.Count(), 24);
  ASSERT_EQ(cables.Count(), 49);
  EXPECT_EQ(segmentos.Count(), 92);
  for (int k = 1; k <= 24; ++k) EXPECT_EQ(elementos.Get(k).Numero, k);
  for (int k = 1; k <= 49; ++k) EXPECT_EQ(cables.Get(k).Numero, k);
  EXPECT_EQ(elementos.Get(20).Nombre, "Unidad Aritmético Lógica");
  EXPECT_EQ(cables.Get(45).Descripcion, "Señal fija con valor 4 para incrementar el PC");
  const TTablaConfEO interiores(Ruta("FicCLCab.uc"));
  EXPECT_EQ(interiores.Count(), 19);
  EXPECT_EQ(interiores.Get(7).Nombre, "Función de Salida");
  EXPECT_EQ(LeeAnimaciones(Ruta("FicCLCab.ani")).size(), 135u);
}

TEST(CLCabPuntosTest, PuntosDeRuta) {
  TCreaFichCLCAB g;
  // The points are set by this call, so it must come before they are read; no configuration file
  // is involved.
  g.CalculaPuntos();
  EXPECT_EQ(g.FPuntoPC, (TPunto{205, 75}));
  EXPECT_EQ(g.FPuntoBR1, (TPunto{225, 215}));
  EXPECT_EQ(g.FPuntoES, (TPunto{275, 327}));
  EXPECT_EQ(g.FPuntoBR2, (TPunto{225, 266}));
  // This is where wires 15 and 16 branch from the end of wire 14. Likewise FPuntoRE is where
  // control unit wires 6 and 7 leave wire 5, and FPuntoCO is both the end of datapath wire 39 and
  // the start of control unit wires 2 and 3.
  EXPECT_EQ(g.FPuntoALU, (TPunto{395, 227}));
  EXPECT_EQ(g.FPuntoIR, (TPunto{360, 74}));
  EXPECT_EQ(g.FPuntoRE, (TPunto{530, 65}));
  EXPECT_EQ(g.FPuntoCO, (TPunto{409, 56}));
}

}  // namespace
