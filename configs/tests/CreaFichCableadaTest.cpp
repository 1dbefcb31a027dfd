/*
 * Runs one set of checks over both hardwired configurations, long and short cycle, with the
 * expected values held in a table entry for each. SetUp takes the writer and base name from the
 * entry, creates the files and loads their records; the parametrised tests then compare bytes,
 * segments, animation and the simulator's tables with that same entry. Values that only one
 * configuration has are checked at the end, by two plain fixtures that call their writer directly.
 * Changing a generated drawing therefore usually means changing its entry here too.
 */
#include <array>
#include <tuple>

#include "Configuracion.h"
#include "Configuraciones.h"
#include "CreaFichCLCAB.h"
#include "CreaFichcccab.h"
#include "TablaConf.h"

namespace {

// A sample animation record: the offset-th of the datapath group of a step
// and opcode.
struct AnimacionEnGrupo {
  int32_t paso, codop;
  // Counted from the first datapath record that PrimeroDe finds for the step and opcode, so a
  // sample does not depend on how many records precede its group.
  size_t desplazamiento;
  V registro;
};

// What tells the two hardwired configurations apart.
struct Cableada {
  // Both entries are filled by position, so a field added or moved here must be added or moved in
  // Largo and Corto too. The base name, writer, sizes and counts are also read by name in
  // ConfiguracionDe.
  const char* base;
  void (*crea)();
  uintmax_t tamRD, tamUC, tamAni;
  int elementosRD, cablesRD, segmentosRD, elementosUC, cablesUC;
  int ultimoCable;  // the wire of the last datapath segment
  std::vector<CasoCable> cables;
  // Compared with the raw bytes at offset 36 of the wire record, hence the escapes, whereas
  // descripcionCable is compared with what the table reader returns.
  std::pair<int, const char*> ayudaCable;  // a datapath wire and its help text, Latin-1
  std::vector<SegmentoLeido> segmentos;
  // Parallel lists: cuantos[k] is the number of segments of wire orden[k], and the counts must add
  // up to segmentosRD.
  std::vector<int> orden, cuantos;  // the wires in drawing order and each one's segments
  std::vector<std::pair<size_t, V>> animaciones;
  std::vector<AnimacionEnGrupo> animacionesEnGrupo;
  std::vector<std::tuple<bool, int, const char*>> nombres;  // in the control unit?, element, name
  std::pair<int, const char*> descripcionCable;
  // The generators are unrelated types as far as the table knows, so each entry stores the
  // instantiation of Puntos for its own one.
  std::array<TPunto, 8> (*puntos)();  // PC, BR1, ES, BR2, ALU, IR, RE, CO
  std::array<TPunto, 8> puntosEsperados;
};

template <typename Generador>
std::array<TPunto, 8> Puntos() {
  // CalculaPuntos must run before the points are copied. The order of the returned array is the
  // one that puntosEsperados and the names in PuntosDeRuta rely on.
  Generador g;
  g.CalculaPuntos();
  return {g.FPuntoPC, g.FPuntoBR1, g.FPuntoES, g.FPuntoBR2, g.FPuntoALU, g.FPuntoIR, g.FPuntoRE, g.FPuntoCO};
}

// The sizes and counts have to agree: 24 + 49 + 92 = 165 datapath records of 408 bytes make 67320,
// 19 + 21 + 12 = 52 control unit records make 21216, and 135 animation records of 20 bytes make
// 2700.
const Cableada Largo{
    "FicCLCab",
    CreaConfiguracionCLCab,
    67320,
    21216,
    2700,
    24,
    49,
    92,
    19,
    21,
    48,
    {
        {false, 1, "ALUMUX.sc", 0, 1, 1, 11, 1, 1, 17, 1, 2, 1, 262, 240, 0, 1, 6},
        {false, 10, "MD.wr", 0, 1, 10, 11, 10, 1, 22, 2, 2, 1, 515, 290, 0, 1, 6},
        {false, 17, "ALUMUX.out -> ALU.in2", 0, 32, 18, 17, 1, 1, 20, 2, 0, 1, 280, 275, 1, 0, 4},
        {false, 36, "IR.rs2", 0, 5, 32, 1, 4, 1, 2, 1, 0, 1, -1, -1, 0, 0, 3},
        {false, 45, "4 -> SUMPCMUX.in0", 4, 32, 45, 0, 0, 1, 18, 1, 0, 0, -1, -1, 0, 0, 3},
        {false, 49, "SUMPC.out -> PC.in", 0, 32, 49, 19, 1, 1, 3, 1, 0, 1, 142, 75, 1, 0, 3},
        {true, 1, "RE.wr", 1, 1, 1, 0, 0, 1, 3, 1, 2, 0, -1, -1, 0, 1, 6},
        {true, 9, "EVAL.out -> Fs.in3", 0, 1, 31, 2, 1, 1, 7, 3, 0, 1, -1, -1, 0, 0, 6},
        {true, 21, "MI.rd", 0, 1, 0, 7, 12, 1, 19, 1, 0, 1, -1, -1, 0, 0, 6},
    },
    {13, "Tipo de operaci\xF3n a realizar por la ALU"},
    {
        {1, 585, 46, 595, 46, 1, 0},    {1, 262, 240, 262, 250, 3, 0},  {10, 585, 100, 595, 100, 1, 0},
        {10, 515, 290, 515, 300, 3, 0}, {45, 19, 76, 39, 76, 1, 1},     {14, 375, 227, 395, 227, 1, 0},
        {15, 395, 227, 559, 227, 1, 1}, {16, 395, 227, 395, 290, 3, 0}, {16, 395, 290, 424, 290, 1, 1},
        {24, 585, 236, 610, 236, 1, 0}, {24, 610, 236, 610, 406, 3, 0}, {24, 610, 406, 109, 406, 0, 0},
        {24, 109, 406, 109, 243, 2, 0}, {24, 109, 243, 149, 243, 1, 1}, {30, 350, 137, 380, 137, 1, 0},
        {30, 380, 137, 380, 110, 2, 0}, {30, 380, 110, 409, 110, 1, 0}, {31, 340, 62, 360, 62, 1, 1},
        {31, 254, 170, 274, 170, 1, 1}, {36, 340, 74, 360, 74, 1, 1},   {37, 29, 238, 49, 238, 1, 1},
        {39, 340, 56, 409, 56, 1, 0},   {38, 109, 219, 149, 219, 1, 1},  // the 40-pixel stub
    },
    {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 45, 13, 14, 15, 16, 17, 18, 20, 19, 21, 22, 23, 24,
     25, 26, 27, 28, 29, 30, 31, 32, 33, 36, 38, 37, 34, 35, 39, 40, 41, 42, 43, 44, 46, 47, 49, 48},
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 1, 1, 2, 3, 1, 2, 1, 2, 1, 2, 5,
     1, 3, 1, 4, 1, 3, 2, 2, 2, 1, 1, 1, 2, 2, 1, 3, 3, 1, 1, 1, 4, 1, 1, 2},
    {{0, {1, -1, -1, 1, 0}},
     {7, {1, 1, 4, 9, 0}},
     {10, {1, 2, -1, 3, 0}},
     {11, {0, 0, -1, 43, 0}},
     {134, {0, 2, 43, 10, 0}}},
    // The first branch group: 45 lit when not taken, 35 27 29 48 when taken.
    {{1, 4, 0, {0, 1, 4, 43, 0}},
     {1, 4, 10, {0, 1, 4, 45, 3}},
     {1, 4, 11, {0, 1, 4, 35, 2}},
     {1, 4, 14, {0, 1, 4, 48, 2}}},
    {{false, 20, "Unidad Aritmético Lógica"}, {true, 7, "Función de Salida"}},
    {45, "Señal fija con valor 4 para incrementar el PC"},
    Puntos<TCreaFichCLCAB>,
    {{{205, 75}, {225, 215}, {275, 327}, {225, 266}, {395, 227}, {360, 74}, {530, 65}, {409, 56}}},
};

// The short cycle has four more elements in each organisation, among them the datapath registers
// RA, RB, RT and MDRout. Here 28 + 57 + 110 = 195 records make 79560 bytes, 23 + 25 + 12 = 60 make
// 24480, and 159 animation records make 3180. Shared parts may carry other numbers: the constant 4
// is wire 53 here and wire 45 in the long cycle.
const Cableada Corto{
    "FicCCCab",
    CreaConfiguracionCCCab,
    79560,
    24480,
    3180,
    28,
    57,
    110,
    23,
    25,
    56,
    {
        {false, 13, "RA.wr", 0, 1, 13, 15, 13, 1, 7, 1, 2, 1, 257, 150, 0, 1, 6},
        {false, 16, "RMD.wr", 0, 1, 16, 15, 16, 1, 10, 1, 2, 1, 562, 290, 0, 1, 6},
        {false, 22, "RB.out -> ALU.in2", 0, 32, 1, 8, 1, 1, 24, 2, 0, 1, 275, 275, 1, 0, 4},
        {false, 53, "4 -> SUMPCMUX.in0", 4, 32, 45, 0, 0, 1, 22, 1, 0, 0, -1, -1, 0, 0, 3},
        {false, 57, "SUMPC.out -> PC.in", 0, 32, 49, 23, 1, 1, 3, 1, 0, 1, 142, 75, 1, 0, 3},
        {true, 1, "RE.wr", 1, 1, 1, 0, 0, 1, 3, 1, 2, 0, -1, -1, 0, 1, 6},
        {true, 4, "FT.out -> RE.in", 0, 3, 1, 6, 1, 1, 3, 1, 0, 1, 465, 65, 0, 0, 6},
        {true, 25, "RMD.wr", 0, 1, 0, 7, 16, 1, 23, 1, 0, 1, -1, -1, 0, 0, 6},
    },
    {29, "Segundo operando de la operaci\xF3n de ALU"},
    {
        {1, 585, 44, 595, 44, 1, 0},    {1, 207, 240, 207, 250, 3, 0},
        {10, 585, 80, 595, 80, 1, 0},   {10, 510, 290, 510, 300, 3, 0},
        {13, 585, 92, 595, 92, 1, 0},   {13, 257, 150, 257, 160, 3, 0},
        {53, 19, 76, 39, 76, 1, 1},     {18, 375, 237, 395, 237, 1, 0},
        {19, 395, 237, 395, 200, 2, 0}, {19, 395, 200, 419, 200, 1, 1},
        {21, 395, 237, 395, 290, 3, 0}, {21, 395, 290, 419, 290, 1, 1},
        {22, 270, 275, 284, 275, 1, 0}, {22, 284, 275, 284, 250, 2, 0},
        {22, 284, 250, 299, 250, 1, 1}, {29, 220, 275, 244, 275, 1, 1},
        {31, 625, 246, 650, 246, 1, 0}, {31, 650, 246, 650, 416, 3, 0},
        {31, 650, 416, 69, 416, 0, 0},  {31, 69, 416, 69, 253, 2, 0},
        {31, 69, 253, 94, 253, 1, 1},   {37, 375, 127, 395, 127, 1, 0},
        {37, 395, 127, 395, 110, 2, 0}, {37, 395, 110, 409, 110, 1, 0},
        {38, 340, 62, 360, 62, 1, 1},   {38, 299, 165, 319, 165, 1, 1},
        {43, 340, 74, 360, 74, 1, 1},   {44, 4, 248, 24, 248, 1, 1},
        {46, 340, 56, 409, 56, 1, 0},   {45, 54, 229, 94, 229, 1, 1},  // the 40-pixel stub
    },
    {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 53, 17, 18, 19, 20, 21, 22, 23, 26, 24, 25, 27, 28,
     29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 43, 45, 44, 41, 42, 46, 47, 48, 49, 50, 51, 52, 54, 55, 57, 56},
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 1, 2, 3, 2, 3, 2, 2, 1, 3, 2, 1,
     1, 2, 5, 1, 3, 1, 4, 1, 3, 2, 2, 2, 1, 1, 1, 2, 2, 1, 1, 3, 3, 1, 1, 1, 4, 1, 1, 2},
    {{0, {1, -1, -1, 1, 0}}, {13, {1, 1, 4, 9, 0}}, {15, {0, 0, -1, 51, 0}}, {158, {0, 4, 35, 5, 0}}},
    // The two branch groups list the same wires in another order.
    {{1, 4, 6, {0, 1, 4, 37, 0}},
     {1, 5, 9, {0, 1, 5, 37, 0}},
     {1, 4, 10, {0, 1, 4, 53, 3}},
     {1, 5, 14, {0, 1, 5, 56, 2}}},
    {{false, 10, "MDRout"}},
    {46, "Codigo de operación"},
    Puntos<TCreaFichcccab>,
    {{{205, 75}, {170, 185}, {220, 347}, {170, 266}, {395, 237}, {360, 74}, {530, 65}, {409, 56}}},
};

class CableadaTest : public ConfiguracionDe<Cableada> {
protected:
  // Bound while the test object is built, which works because GoogleTest sets the parameter before
  // constructing it. The entry is a namespace-scope constant and outlives the test.
  const Cableada& c = *GetParam();
};

// The 12 control unit segments are passed in rather than kept in the table because both cycles
// have the same number.
TEST_P(CableadaTest, TamanosYCuentas) { CompruebaTamanosYCuentas(12); }

TEST_P(CableadaTest, PrimerYUltimoRegistro) {
  EXPECT_EQ(U8(rd.front(), 0), 0);
  EXPECT_EQ(U8(rd.front(), 4), 1);
  EXPECT_EQ(U8(rd.front(), 5), 4);
  EXPECT_EQ(Cadena(rd.front(), 7), "IR");
  const auto& u = rd.back();
  EXPECT_EQ(U8(u, 0), 2);
  // Only the wire number differs, 48 or 56; the segment itself has the same end points in both
  // configurations.
  EXPECT_EQ(U8(u, 4), c.ultimoCable);
  EXPECT_EQ(I32(u, 8), 19);
  EXPECT_EQ(I32(u, 12), 92);
  EXPECT_EQ(I32(u, 16), 39);
  EXPECT_EQ(I32(u, 20), 92);
  EXPECT_EQ(U8(u, 24), 1);
  EXPECT_NE(U8(u, 25), 0);
}

// The port elements of the control unit carry their port number in Controles.
TEST_P(CableadaTest, LosPuertosDeLaUnidadDeControlLlevanSuNumero) {
  // Ports start at element 8, so the long cycle runs from 8 to 19 with numbers 1 to 12, and the
  // short one from 8 to 23 with 1 to 16.
  for (int k = 8; k <= c.elementosUC; ++k) EXPECT_EQ(U8(Buscar(uc, 0, k), 342), k - 7) << k;
}

TEST_P(CableadaTest, CablesDeMuestra) {
  // The samples tie ports and wires together: in the short cycle control unit wire 25 leaves
  // output 16 of element 7 and ends at element 23, whose port number is 23 - 7 = 16. Labelled
  // control wires have their label where the stub at the target begins, as wire 13 does at
  // (257,150).
  for (const auto& caso : c.cables) CompruebaCable(caso);
  EXPECT_EQ(Cadena(Buscar(rd, 1, c.ayudaCable.first), 36), c.ayudaCable.second);
}

TEST_P(CableadaTest, SegmentosDados) {
  const auto o = LeeOrganizacion(Ruta(F(".rd")));
  CompruebaSegmentosDados(o, c.segmentos);
  // Segments are grouped by wire in drawing order.
  std::vector<int> leido;
  for (const auto& s : o.segmentos) leido.push_back(s.cable);
  std::vector<int> esperado;
  // Repeats each wire number once per segment; cuantos.at throws if that list is shorter than
  // orden instead of reading past its end.
  for (size_t k = 0; k < c.orden.size(); ++k) esperado.insert(esperado.end(), c.cuantos.at(k), c.orden[k]);
  EXPECT_EQ(leido, esperado);

  // Both cycles draw the control unit alike.
  const SegmentoLeido ucDados[] = {
      {1, 502, 30, 502, 40, 3, 0},  {4, 460, 65, 489, 65, 1, 1},   {2, 409, 56, 429, 56, 1, 1},
      {3, 409, 56, 409, 100, 3, 0}, {3, 409, 100, 545, 100, 1, 1}, {5, 515, 65, 530, 65, 1, 0},
      {7, 530, 65, 530, 93, 3, 0},  {7, 530, 93, 419, 93, 0, 0},   {7, 419, 93, 419, 72, 2, 0},
      {7, 419, 72, 429, 72, 1, 1},  {6, 530, 65, 544, 65, 1, 1},   {9, 409, 110, 545, 110, 1, 1},
  };
  const auto u = LeeOrganizacion(Ruta(F(".uc")));
  // Equal sizes make the next check exact: 12 distinct segments, all found among 12, leave room
  // for no other.
  EXPECT_EQ(u.segmentos.size(), std::size(ucDados));
  CompruebaSegmentosDados(u, ucDados);
}

TEST_P(CableadaTest, DibujoSinCrucesNiCajasAtravesadas) {
  CompruebaDibujo(LeeOrganizacion(Ruta(F(".rd"))), F(".rd"));
  CompruebaDibujo(LeeOrganizacion(Ruta(F(".uc"))), F(".uc"));
}

TEST_P(CableadaTest, Animacion) {
  // Stops the test on a wrong count, since the samples reach the last record: 134 of 135, or 158
  // of 159.
  ASSERT_EQ(ani.size(), c.tamAni / 20);
  for (const auto& [k, registro] : c.animaciones) EXPECT_EQ(Animacion(k), registro) << k;
  for (const auto& a : c.animacionesEnGrupo)
    EXPECT_EQ(Animacion(PrimeroDe(a.paso, a.codop) + a.desplazamiento), a.registro)
        << a.paso << "/" << a.codop << "+" << a.desplazamiento;
  // No record names the trap, and every wire is one of its organisation's.
  for (size_t j = 0; j < ani.size(); ++j) {
    EXPECT_NE(I32(ani[j], 8), 17);
    // A nonzero first byte marks a control unit record, so its wire is held to that organisation's
    // count and not to the larger datapath one.
    const int limite = U8(ani[j], 0) ? c.cablesUC : c.cablesRD;
    EXPECT_TRUE(I32(ani[j], 12) >= 1 && I32(ani[j], 12) <= limite) << j;
  }
}

// The simulator's readers see the same configuration.
TEST_P(CableadaTest, LasTablasDelSimuladorLaLeen) {
  const TTablaConfEO elementos(Ruta(F(".rd")));
  const TTablaConfWire cables(Ruta(F(".rd")));
  // The counts are assertions because the loops below call Get for every number up to them.
  ASSERT_EQ(elementos.Count(), c.elementosRD);
  ASSERT_EQ(cables.Count(), c.cablesRD);
  EXPECT_EQ(TTablaConfLinWire(Ruta(F(".rd"))).Count(), c.segmentosRD);
  for (int k = 1; k <= c.elementosRD; ++k) EXPECT_EQ(elementos.Get(k).Numero, k);
  for (int k = 1; k <= c.cablesRD; ++k) EXPECT_EQ(cables.Get(k).Numero, k);
  const TTablaConfEO interiores(Ruta(F(".uc")));
  EXPECT_EQ(interiores.Count(), c.elementosUC);
  EXPECT_EQ(TTablaConfWire(Ruta(F(".uc"))).Count(), c.cablesUC);
  EXPECT_EQ(LeeAnimaciones(Ruta(F(".ani"))).size(), c.tamAni / 20);
  // The flag picks the table to search, as element numbers start again from 1 in the control unit.
  for (const auto& [enUC, numero, nombre] : c.nombres)
    EXPECT_EQ((enUC ? interiores : elementos).Get(numero).Nombre, nombre);
  EXPECT_EQ(cables.Get(c.descripcionCable.first).Descripcion, c.descripcionCable.second);
}

TEST_P(CableadaTest, PuntosDeRuta) {
  const char* nombres[] = {"PC", "BR1", "ES", "BR2", "ALU", "IR", "RE", "CO"};
  // Points are matched by position only, so the names above must keep the order in which Puntos
  // returns them.
  const std::array<TPunto, 8> p = c.puntos();
  for (size_t k = 0; k < p.size(); ++k) EXPECT_EQ(p[k], c.puntosEsperados[k]) << nombres[k];
}

// The entries are passed by address and the base name becomes the test suffix, such as FicCLCab.
// GoogleTest requires these suffixes to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Configuraciones, CableadaTest, ::testing::Values(&Largo, &Corto),
                         [](const auto& info) { return std::string(info.param->base); });

// What only one of the two has.
class CLCabTest : public ConfiguracionEscrita {
protected:
  // The base SetUp prepares the data directory before the writer is called; a plain fixture has no
  // parameter to take the writer from.
  void SetUp() override {
    ConfiguracionEscrita::SetUp();
    Escribe(CreaConfiguracionCLCab, "FicCLCab");
  }
};

class CCCabTest : public ConfiguracionEscrita {
protected:
  void SetUp() override {
    ConfiguracionEscrita::SetUp();
    Escribe(CreaConfiguracionCCCab, "FicCCCab");
  }
};

TEST_F(CLCabTest, ElementosDeMuestra) {
  const auto& uc11 = Buscar(rd, 0, 11);
  EXPECT_EQ(U8(uc11, 5), 16);
  EXPECT_EQ(U8(uc11, 6), 0);
  EXPECT_EQ(Cadena(uc11, 7), "Unidad de Control Cableada");
  EXPECT_EQ(Cadena(uc11, 38), "UCCAB");
  // Adjacent literals keep the a of "ales" out of the \xF1 escape, which would otherwise take it
  // as another hexadecimal digit.
  EXPECT_EQ(Cadena(uc11, 69),
            "Activa Se\xF1"
            "ales de Control segun el estado");
  EXPECT_EQ(I32(uc11, 328), 410);
  EXPECT_EQ(I32(uc11, 332), 40);
  EXPECT_EQ(U16(uc11, 336), 80);
  // This is the width: 410 + 175 = 585, the x at which the control wires leave the box.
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
}

// Wire 22 appears twice in the arithmetic group of step 1.
TEST_F(CLCabTest, ElCable22DosVecesEnElGrupoAritmetico) {
  int veces22 = 0;
  // Matches datapath records (0) of step 1 and opcode 0, so wire 22 in any other group is not
  // counted.
  for (const auto& r : ani)
    if (U8(r, 0) == 0 && I32(r, 4) == 1 && I32(r, 8) == 0 && I32(r, 12) == 22) ++veces22;
  EXPECT_EQ(veces22, 2);
}

TEST_F(CCCabTest, ElementosDeMuestra) {
  // The control unit is element 15 here and 11 in the long cycle, which is why the sample control
  // wires name 15 as their source. Byte 341 holds 16, against 12 there.
  const auto& uc15 = Buscar(rd, 0, 15);
  EXPECT_EQ(U8(uc15, 5), 16);
  EXPECT_EQ(U8(uc15, 340), 2);
  EXPECT_EQ(U8(uc15, 341), 16);
  struct Caso {
    int numero;
    const char *nombre, *dibujo, *origen, *destino;
    int32_t left, top;
    uint8_t ayuda, presentacion;
  };
  // The positions agree with the wires: RA has its top at 160, where the stub of wire 13 ends, and
  // the register bank has its left side at 95, one pixel past the arrows of wires 31 and 45.
  // MDRout is drawn with the text RMD, so its name and caption differ.
  const Caso casos[] = {
      {7, "RA", "RA", "BRout1", "ALU.in1", 245, 160, 16, 4},
      {8, "RB", "RB", "ALUMUXout", "ALU.in2", 245, 250, 19, 4},
      {9, "RT", "RT", "ALUout", "BRMUX.in0", 420, 175, 17, 4},
      {10, "MDRout", "RMD", "MDout", "BRMUX.in1", 550, 300, 18, 4},
      {11, "Banco de Registros", "BR", "", "", 95, 205, 22, 0},
  };
  for (const auto& c : casos) {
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
  // Element 7 drives the ports, and its 16 matches port elements 8 to 23.
  EXPECT_EQ(U8(Buscar(uc, 0, 7), 341), 16);
}

}  // namespace
