/*
 * Runs the generators of two microprogrammed configurations and holds the files they write to
 * known sizes, field values and drawing positions. One constant Micro per configuration feeds the
 * parameterised MicroTest, whose tests look into the records of the .rd, .uc and .ani files
 * through rd, uc and ani. Two further fixtures write a single configuration in SetUp and check the
 * routes and animation peculiar to it. The route point tests need no files: they call
 * CalculaPuntos on a generator object and only then read its points.
 */
#include "CreaFichCLMPR.h"
#include "CreaFichccmpr.h"

#include "Configuracion.h"
#include "Configuraciones.h"
#include "TablaConf.h"

namespace {

// What tells the two microprogrammed configurations apart.
struct Micro {
  const char* base;
  void (*crea)();
  // File sizes in bytes, which must agree with the counts below. Records take 408 bytes in .rd and
  // .uc and 20 in .ani, so for Corto 77928 / 408 = 191 = 27 + 57 + 107.
  uintmax_t tamRD, tamUC, tamAni;
  int elementosRD, cablesRD, segmentosRD, elementosUC, cablesUC, recordsAniUC;
  // The tests also use this value to choose between the configurations (16 or not 16), so a third
  // one would need more than a new constant.
  int bits;                         // control bits of the micro-instruction
  int constante4;                   // the datapath wire that holds 4
  std::vector<int> ordenSegmentos;  // wire, count, wire, count, ...
};

// Expands the pairs into one entry per segment: {1, 2, 53, 1} gives 1, 1, 53. The list must have
// an even length, because pares[k + 1] is read without a check.
std::vector<int> Cables(const std::vector<int>& pares) {
  std::vector<int> v;
  for (size_t k = 0; k < pares.size(); k += 2) v.insert(v.end(), pares[k + 1], pares[k]);
  return v;
}

// The .uc file holds 27 + 31 + 17 = 75 records, and 75 * 408 = 30600. The animation has 4780 / 20
// = 239 records, the first 40 of them for the control unit.
const Micro Corto{
    "FicCCMpr",
    CreaConfiguracionCCMpr,
    77928,
    30600,
    4780,
    27,
    57,
    107,
    27,
    31,
    40,
    16,
    53,
    {1,  2,  2,  2,  3,  2,  4,  2,  5,  2,  6,  2,  7,  2,  8,  2,  9,  2,  10, 2,  11, 2,  12, 2,  13, 2,  14, 2,  15,
     2,  16, 2,  18, 2,  17, 2,  53, 1,  19, 1,  20, 2,  21, 3,  22, 2,  23, 3,  24, 2,  27, 2,  25, 1,  26, 3,  28, 2,
     29, 1,  30, 1,  31, 2,  32, 5,  33, 1,  34, 3,  35, 1,  36, 2,  37, 1,  38, 3,  39, 2,  42, 1,  44, 1,  43, 1,  40,
     2,  41, 2,  45, 1,  46, 1,  47, 1,  48, 3,  49, 3,  50, 1,  51, 1,  52, 1,  54, 4,  55, 1,  57, 1,  56, 2}};
// With 12 bits instead of 16, the control unit has four elements and four wires fewer: 23 + 27 +
// 17 = 67 records, and 67 * 408 = 27336.
const Micro Largo{"FicCLMpr",
                  CreaConfiguracionCLMpr,
                  66504,
                  27336,
                  4600,
                  23,
                  49,
                  91,
                  23,
                  27,
                  25,
                  12,
                  45,
                  {1,  2,  2,  2,  3,  2,  4,  2,  5,  2,  6,  2,  7,  2,  8,  2,  9,  2,  10, 2,  11, 2,  12, 2,  14,
                   2,  13, 2,  45, 1,  15, 1,  16, 1,  17, 2,  18, 3,  19, 1,  21, 2,  20, 1,  22, 2,  23, 1,  24, 2,
                   25, 5,  26, 1,  27, 3,  28, 1,  29, 4,  30, 1,  31, 3,  32, 2,  35, 1,  37, 1,  36, 1,  33, 2,  34,
                   2,  38, 1,  39, 1,  40, 3,  41, 3,  42, 1,  43, 1,  44, 1,  46, 4,  47, 1,  49, 1,  48, 2}};

class MicroTest : public ConfiguracionDe<Micro> {
protected:
  // The parameter is a pointer to a namespace constant that outlives the test object, so holding a
  // reference is enough.
  const Micro& m = *GetParam();
};

TEST_P(MicroTest, TamanosYCuentas) {
  // 17 is the number of segment records in the .uc file. It is passed here and not kept in Micro
  // because both configurations share it.
  CompruebaTamanosYCuentas(17);
  const int e = m.elementosRD;
  EXPECT_EQ(Cadena(rd.front(), 7), "IR");
  // Wires follow the elements, so index e is the first wire. A wire's name starts at offset 5, an
  // element's at 7.
  EXPECT_EQ(Cadena(rd[e], 5), "ALUMUX.sc");
}

TEST_P(MicroTest, LaUnidadDeControlYSusPuertos) {
  const int n = m.bits;
  // The control-unit element of the datapath.
  const auto& uc15 = Buscar(rd, 0, n == 16 ? 15 : 11);
  EXPECT_EQ(Cadena(uc15, 7), "Unidad de Control \xB5programada");
  EXPECT_EQ(Cadena(uc15, 38), "UCMPR");
  EXPECT_EQ(I32(uc15, 328), 390);
  EXPECT_EQ(U16(uc15, 338), 200);
  EXPECT_EQ(U16(uc15, 336), 100);
  EXPECT_EQ(U8(uc15, 340), 3);
  // One output per control bit plus two more, for the extender and the ALU: 18 or 14.
  EXPECT_EQ(U8(uc15, 341), n + 2);
  EXPECT_EQ(U8(uc15, 343), 28);
  // The micro-code memory, its select wire and the last two ports: extender, then ALU.
  EXPECT_EQ(U8(Buscar(uc, 0, 7), 341), n + 3);
  EXPECT_EQ(U8(Buscar(uc, 1, 13), 299), n + 3);
  // The last two ports carry their output numbers in swapped order. With 16 bits, elements 10 to
  // 25 hold 1 to 16, element 26 holds 18 and element 27 holds 17.
  EXPECT_EQ(U8(Buscar(uc, 0, n + 10), 342), n + 2);
  EXPECT_EQ(U8(Buscar(uc, 0, n + 11), 342), n + 1);
  for (int k = 1; k <= n; ++k) EXPECT_EQ(U8(Buscar(uc, 0, 9 + k), 342), k);
  // The leading true selects the .uc file. The last three rows depend on n, and the casts are
  // needed because a braced list does not accept narrowing a run-time int to uint8_t. With n = 16,
  // wire 30 (ES.ctr) leaves port 18 for element 26 and wire 31 (ALU.op) leaves port 17 for element
  // 27.
  const CasoCable casos[] = {
      {true, 1, "\xB5PC.wr", 1, 1, 1, 0, 0, 1, 4, 1, 2, 0, -1, -1, 0, 1, 6},
      {true, 6, "0 --> MUXUC.in1", 0, 6, 6, 0, 0, 1, 9, 2, 0, 0, -1, -1, 0, 0, 3},
      {true, 8, "1 --> SUMUC.in1", 1, 6, 8, 0, 0, 1, 6, 1, 0, 0, -1, -1, 0, 0, 3},
      {true, 13 + n, n == 16 ? "RMD.wr" : "MI.rd", 0, 1, 0, 7, uint8_t(n), 1, uint8_t(9 + n), 1, 0, 1, -1, -1, 0, 0, 6},
      {true, 14 + n, "ES.ctr", 0, 2, 0, 7, uint8_t(n + 2), 1, uint8_t(10 + n), 1, 0, 1, -1, -1, 0, 0, 6},
      {true, 15 + n, "ALU.op", 0, 4, 0, 7, uint8_t(n + 1), 1, uint8_t(11 + n), 1, 0, 1, -1, -1, 0, 0, 6},
  };
  for (const auto& c : casos) CompruebaCable(c);
  // The µPC is six bits wide, shown as a natural number.
  const auto& upc = Buscar(uc, 0, 4);
  EXPECT_EQ(U8(upc, 406), 6);
  EXPECT_EQ(U8(upc, 407), 3);
  // The literal is split because a hex escape takes in every hex digit that follows: the C after
  // \xB5 and the d after \xF3 would become part of the escapes.
  EXPECT_EQ(Cadena(upc, 375),
            "Mem\xB5"
            "C\xF3"
            "digo.in // SUMUC.in1");
}

TEST_P(MicroTest, NombresCortadosYBytesLibresACero) {
  // This name has 28 characters and fits. The ones below are cut at exactly 30, the capacity of
  // the field.
  EXPECT_EQ(Cadena(Buscar(uc, 0, 1), 7), "EXTENSION DE ENTRADA para co");
  EXPECT_EQ(Cadena(Buscar(uc, 0, 2), 7), "EXTENSION DE ENTRADA Para IR.f");
  EXPECT_EQ(Cadena(Buscar(uc, 0, 3), 7), "EXTENSION DE ENTRADA Para Eval");
  // Reads the length byte itself: it must hold the cut length, not that of the full name.
  EXPECT_EQ(U8(Buscar(uc, 0, 10), 7), 30);
  EXPECT_EQ(Cadena(Buscar(uc, 0, 10), 7), "EXTENSION DE SALIDA Para Salid");
  // Every string field of an element or wire record ends in zeros.
  struct Campo {
    int tipo;
    // Offset of the length byte, and the number of characters that may follow it. The length byte
    // is not counted in the capacity.
    size_t o, capacidad;
  };
  // The fields lie back to back: 7 + 1 + 30 = 38, the start of the next one, and 38 + 1 + 30 = 69.
  // Segment records have no string field, so no row matches them.
  const Campo campos[] = {{0, 7, 30}, {0, 38, 30}, {0, 69, 255}, {0, 344, 30}, {0, 375, 30}, {1, 5, 30}, {1, 36, 255}};
  for (const auto* f : {&rd, &uc})
    for (const auto& r : *f)
      for (const auto& c : campos) {
        if (U8(r, 0) != c.tipo) continue;
        // Starts just past the used characters. For "IR" at offset 7 it covers bytes 10 to 37; for
        // a full field of 30 it would start at 38, past the end, and check nothing.
        for (size_t k = c.o + 1 + U8(r, c.o); k <= c.o + c.capacidad; ++k)
          ASSERT_EQ(U8(r, k), 0) << "record " << U8(r, 0) << "/" << U8(r, 4) << " byte " << k;
      }
}

TEST_P(MicroTest, CablesEnOrdenYConstantes) {
  const int n = m.bits + 2;  // control-unit outputs; the last two are written swapped
  std::vector<int> orden;
  // Collects the wire numbers in file order, which is what the swap affects. Buscar looks wires up
  // by number and would not show it.
  for (const auto& r : rd)
    if (U8(r, 0) == 1) orden.push_back(U8(r, 4));
  std::vector<int> esperado;
  for (int k = 1; k <= m.cablesRD; ++k) esperado.push_back(k);
  // Wires n - 1 and n trade places, so the file runs 16, 18, 17, 19 for Corto and 12, 14, 13, 15
  // for Largo.
  std::swap(esperado[n - 2], esperado[n - 1]);
  EXPECT_EQ(orden, esperado);
  EXPECT_EQ(Cadena(Buscar(rd, 1, n), 5), "ALU.op");
  EXPECT_EQ(Cadena(Buscar(rd, 1, n - 1), 5), "ES.ctr");
  EXPECT_EQ(I32(Buscar(rd, 1, m.constante4), 292), 4);
  EXPECT_EQ(U8(Buscar(rd, 1, m.constante4), 304), 0);
  const TTablaConfWire cables(Ruta(F(".rd")));
  ASSERT_EQ(cables.Count(), m.cablesRD);
  // The table hands out wires by number, so the swap in the file must not show here: Get(k) has to
  // return wire k.
  for (int k = 1; k <= cables.Count(); ++k) EXPECT_EQ(cables.Get(k).Numero, k);
  EXPECT_EQ(cables.Get(n).Nombre, "ALU.op");
  // The file stores the µ as one Latin-1 byte, while the table returns the text in UTF-8, as this
  // literal is.
  EXPECT_EQ(TTablaConfEO(Ruta(F(".uc"))).Get(4).Nombre, "µPC");
  // Here n is already bits + 2, so 18 stands for the 16-bit configuration, unlike in the control
  // unit test above.
  EXPECT_EQ(TTablaConfEO(Ruta(F(".rd"))).Get(n == 18 ? 17 : 13).Nombre, "SEX : Extensor de signo");
}

// Compares the wire number of each segment record in reading order, so both the number of segments
// per wire and the order of the groups are fixed. A constant wire can come out of sequence, as 53
// does between 17 and 19 in Corto.
TEST_P(MicroTest, SegmentosAgrupadosPorCable) {
  const auto o = LeeOrganizacion(Ruta(F(".rd")));
  std::vector<int> leido;
  for (const auto& s : o.segmentos) leido.push_back(s.cable);
  EXPECT_EQ(leido, Cables(m.ordenSegmentos));
}

TEST_P(MicroTest, DibujoSinCrucesNiCajasAtravesadas) {
  CompruebaDibujo(LeeOrganizacion(Ruta(F(".rd"))), F(".rd"));
  CompruebaDibujo(LeeOrganizacion(Ruta(F(".uc"))), F(".uc"));
}

TEST_P(MicroTest, AnimacionPorMicrodireccion) {
  // Stops the test on a wrong size, since the fixed indices below would otherwise read past the
  // end.
  ASSERT_EQ(ani.size(), m.tamAni / 20);
  for (size_t k = 0; k < ani.size(); ++k) {
    // Control unit records come first, marked 1, and the datapath's follow, marked 0. The boundary
    // is at index 40 for Corto and 25 for Largo.
    EXPECT_EQ(U8(ani[k], 0), k < size_t(m.recordsAniUC) ? 1 : 0) << k;
    EXPECT_EQ(U8(ani[k], 16), 0) << k;
    EXPECT_NE(I32(ani[k], 8), 17) << k;
    EXPECT_LE(I32(ani[k], 4), m.bits == 16 ? 16 : 11) << k;
  }
  EXPECT_EQ(Animacion(0), (V{1, -1, -1, 1, 0}));
  EXPECT_EQ(Animacion(4), (V{1, -1, -1, 13, 0}));
  // The first record past the boundary, which also pins down where the datapath's part begins.
  EXPECT_EQ(Animacion(size_t(m.recordsAniUC)), (V{0, 0, -1, m.bits == 16 ? 51 : 43, 0}));
  EXPECT_EQ(LeeAnimaciones(Ruta(F(".ani"))).size(), ani.size());
}

// The lambda names each instance after its file stem. GoogleTest requires such names to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Configuraciones, MicroTest, ::testing::Values(&Corto, &Largo),
                         [](const auto& info) { return std::string(info.param->base); });

class CCMprTest : public ConfiguracionEscrita {
protected:
  void SetUp() override {
    ConfiguracionEscrita::SetUp();
    Escribe(CreaConfiguracionCCMpr, "FicCCMpr");
  }
};

TEST_F(CCMprTest, SegmentosDados) {
  // Each row is wire, start, end, direction (0 left, 1 right, 2 up, 3 down) and arrowhead. Wire 32
  // shows a full route: right to x 650, down to y 426, left to x 69, up to y 253, then right into
  // its destination, with the arrowhead on the last stretch only.
  const SegmentoLeido dados[] = {
      {1, 590, 45, 600, 45, 1, 0},
      {1, 257, 240, 257, 250, 3, 0},
      {24, 155, 225, 170, 225, 1, 0},
      {24, 170, 225, 170, 185, 2, 0},
      {27, 170, 185, 170, 127, 2, 0},
      {27, 170, 127, 324, 127, 1, 1},
      {25, 170, 185, 194, 185, 1, 1},
      {32, 625, 246, 650, 246, 1, 0},
      {32, 650, 246, 650, 426, 3, 0},
      {32, 650, 426, 69, 426, 0, 0},
      {32, 69, 426, 69, 253, 2, 0},
      {32, 69, 253, 94, 253, 1, 1},
      {39, 340, 71, 360, 71, 1, 1},
      {39, 74, 217, 94, 217, 1, 1},
      // The ALU.op stub ends 8 pixels inside the ALU's box.
      {18, 590, 130, 600, 130, 1, 0},
      {18, 337, 188, 337, 208, 3, 0},
      {44, 54, 229, 94, 229, 1, 1},
  };
  CompruebaSegmentosDados(LeeOrganizacion(Ruta("FicCCMpr.rd")), dados);
}

TEST_F(CCMprTest, AnimacionConElCable19Dosveces) {
  // The sum is 93, which places k at 239 - 93 = 146. The u suffix makes the sum unsigned like the
  // size it is compared with.
  const size_t k = PrimeroDe(10, 35);
  EXPECT_EQ(ani.size() - k, 4 + 15 + 16 + 10 + 7 + 7 + 11 + 11 + 12u);
  // Two identical consecutive records are expected. Dropping the duplicate would shift the records
  // after it and change the count above.
  EXPECT_EQ(Animacion(k + 8), (V{0, 10, 35, 19, 0}));
  EXPECT_EQ(Animacion(k + 9), (V{0, 10, 35, 19, 0}));
  EXPECT_EQ(Animacion(ani.size() - 1), (V{0, 16, 5, 9, 0}));
}

TEST(CCMprPuntosTest, PuntosDeRuta) {
  TCreaFichccmpr g;
  g.CalculaPuntos();
  EXPECT_EQ(g.FPuntoPC, (TPunto{205, 75}));
  // The point where wires 24, 25 and 27 meet in SegmentosDados. Moving it moves those segments
  // too.
  EXPECT_EQ(g.FPuntoBR1, (TPunto{170, 185}));
  EXPECT_EQ(g.FPuntoES, (TPunto{230, 347}));
  EXPECT_EQ(g.FPuntoBR2, (TPunto{170, 275}));
  EXPECT_EQ(g.FPuntoALU, (TPunto{395, 237}));
  EXPECT_EQ(g.FPuntoIR, (TPunto{360, 78}));
  EXPECT_EQ(g.FPuntoMPC, (TPunto{540, 80}));
}

class CLMprTest : public ConfiguracionEscrita {
protected:
  void SetUp() override {
    ConfiguracionEscrita::SetUp();
    Escribe(CreaConfiguracionCLMpr, "FicCLMpr");
  }
};

TEST_F(CLMprTest, SegmentosDados) {
  const SegmentoLeido dados[] = {
      {1, 590, 46, 600, 46, 1, 0},    {1, 262, 240, 262, 250, 3, 0},  {19, 210, 215, 225, 215, 1, 0},
      {21, 225, 215, 225, 142, 2, 0}, {21, 225, 142, 324, 142, 1, 1}, {20, 225, 215, 299, 215, 1, 1},
      {25, 585, 236, 610, 236, 1, 0}, {25, 610, 236, 610, 416, 3, 0}, {25, 610, 416, 109, 416, 0, 0},
      {25, 109, 416, 109, 243, 2, 0}, {25, 109, 243, 149, 243, 1, 1}, {32, 340, 71, 360, 71, 1, 1},
      {32, 129, 207, 149, 207, 1, 1}, {14, 590, 124, 600, 124, 1, 0}, {14, 337, 178, 337, 198, 3, 0},
      {37, 109, 219, 149, 219, 1, 1},
  };
  CompruebaSegmentosDados(LeeOrganizacion(Ruta("FicCLMpr.rd")), dados);
}

TEST_F(CLMprTest, ElUCEsElDelCicloCortoConDoceBits) {
  // Positions and segments included, the two control-unit files differ only in
  // the memory's outputs and the output ports with their wires.
  const SegmentoLeido dados[] = {
      {1, 517, 45, 517, 55, 3, 0},    {5, 420, 60, 440, 60, 1, 0},    {5, 440, 60, 440, 67, 3, 0},
      {5, 440, 67, 459, 67, 1, 1},    {6, 439, 79, 459, 79, 1, 1},    {7, 440, 100, 459, 100, 1, 1},
      {8, 399, 96, 419, 96, 1, 1},    {9, 485, 80, 504, 80, 1, 1},    {10, 530, 80, 540, 80, 1, 0},
      {11, 540, 80, 540, 130, 3, 0},  {11, 540, 130, 399, 130, 0, 0}, {11, 399, 130, 399, 102, 2, 0},
      {11, 399, 102, 419, 102, 1, 1}, {12, 540, 80, 549, 80, 1, 1},   {13, 570, 40, 570, 30, 2, 0},
      {13, 570, 30, 472, 30, 0, 0},   {13, 472, 30, 472, 55, 3, 1},
  };
  const auto largo = LeeOrganizacion(Ruta("FicCLMpr.uc"));
  // The list holds all 17 segments of the control unit, so the comparison with the other file
  // below rests on known positions.
  CompruebaSegmentosDados(largo, dados);
  // Called directly, so that uc keeps the records of the long-cycle file read in SetUp while the
  // second set of files is written.
  CreaConfiguracionCCMpr();
  const auto corto = LeeRegistros(Ruta("FicCCMpr.uc"), 408);
  // The fields of each kind of record; the bytes beyond them carry no meaning.
  auto campos = [](const Registro& r, size_t n) { return Registro(r.begin(), r.begin() + n); };
  // Index 6 is the memory, element 7, whose output count is 19 in one file and 15 in the other.
  for (size_t k = 0; k < 9; ++k)
    if (k != 6) {
      EXPECT_EQ(corto[k], uc[k]) << "element " << k + 1;
    }
  // Wires start after 27 elements in one file and 23 in the other. The loop stops before wire 13,
  // whose source port depends on the number of bits. The last wire field is at offset 318, hence
  // 319 bytes.
  for (size_t k = 0; k < 12; ++k) EXPECT_EQ(campos(corto[27 + k], 319), campos(uc[23 + k], 319)) << "wire " << k + 1;
  // Segments start at 27 + 31 = 58 and 23 + 27 = 50. Their last field is at offset 25.
  for (size_t k = 0; k < 17; ++k) EXPECT_EQ(campos(corto[58 + k], 26), campos(uc[50 + k], 26)) << "segment " << k + 1;
}

TEST(CLMprPuntosTest, PuntosDeRuta) {
  TCreaFichCLMPR g;
  g.CalculaPuntos();
  EXPECT_EQ(g.FPuntoPC, (TPunto{205, 75}));
  // The junction of wires 19, 20 and 21 in SegmentosDados.
  EXPECT_EQ(g.FPuntoBR1, (TPunto{225, 215}));
  EXPECT_EQ(g.FPuntoES, (TPunto{275, 352}));
  EXPECT_EQ(g.FPuntoBR2, (TPunto{225, 266}));
  EXPECT_EQ(g.FPuntoALU, (TPunto{395, 227}));
  EXPECT_EQ(g.FPuntoIR, (TPunto{360, 78}));
  EXPECT_EQ(g.FPuntoMPC, (TPunto{540, 80}));
}

}  // namespace
