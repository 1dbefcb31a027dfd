/*
 * Checks how a memory image is read from a section, how an address finds its block, and how bytes
 * are copied in and out. A section is built in memory, optionally damaged byte by byte, and then
 * read through a binary reader into an image whose blocks are compared with what went in. The
 * fixture resets the shared Entorno before and after each test, because one test changes it. Two
 * rules run through the expectations: blocks stay sorted by address, and a block read from a
 * section has one extra position after its last byte.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "ConstructorKES.h"
#include "Entorno.h"
#include "MemBlock.h"

namespace {
// Reads the memory section the builder makes into the image.
void Carga(TMemBlock& imagen, ConstructorKES& k) {
  auto m = k.Memoria();
  std::istringstream f(std::string(m.begin(), m.end()));
  TLectorBinario l(f);
  imagen.LeeDeFichero(l);
}

// The vector bounds are inclusive, so n bytes need the range 0 to n - 1. The copy lands at index 0
// whatever the address a is, and the expectations below count on addresses outside the blocks
// coming back as 0.
std::vector<uint8_t> Copia(const TMemBlock& imagen, int32_t a, int32_t n) {
  TVectorBytes v(0, n - 1);
  imagen.LeeBloque(a, n, v);
  std::vector<uint8_t> r;
  for (int32_t i = 0; i < n; ++i) r.push_back(v.LeeByte(i));
  return r;
}

// Values wrap at 256 through the cast. Serie(0x10, 16) gives 0x10 to 0x1F.
std::vector<uint8_t> Serie(uint8_t desde, int n) {
  std::vector<uint8_t> r;
  for (int i = 0; i < n; ++i) r.push_back(static_cast<uint8_t>(desde + i));
  return r;
}

class MemBlock : public ::testing::Test {
protected:
  // Entorno outlives a single test, so it is reset on both sides: a changed FTamBloque must
  // neither reach this test nor leave it.
  void SetUp() override { ReiniciaEntorno(); }
  void TearDown() override { ReiniciaEntorno(); }
  // Code [0, 16) and data [16, 32): the end of one is the start of the other.
  void Contiguos() {
    // Four words of 4 bytes fill addresses 0 to 15, so the data at 16 starts exactly where the
    // code stops. Words are seen high byte first: address 12 holds 0xA1 and address 15 holds 0xD4.
    k.Codigo(0, {0x00010203, 0x04050607, 0x08090A0B, 0xA1B2C3D4}).Datos(16, Serie(0x10, 16));
    Carga(imagen, k);
  }
  ConstructorKES k;
  TMemBlock imagen;
};
}  // namespace

TEST_F(MemBlock, CreatedEmptyWithCurrentBlocks) {
  EXPECT_EQ(imagen.GetNumBloques(), 0);
  EXPECT_EQ(imagen.GetBloque(0), nullptr);
  EXPECT_EQ(imagen.GetBloque(-1), nullptr);
  EXPECT_EQ(imagen.FTamMemoria, 255);
  // The list is empty, yet a current block exists for each of the three kinds, marked pending.
  // Blocks read from a section have FPendiente 0 instead.
  for (uint8_t t = 0; t < 3; ++t) {
    ASSERT_TRUE(imagen.FBloqueActual[t]);
    EXPECT_EQ(imagen.FBloqueActual[t]->FTipo, t);
    EXPECT_EQ(imagen.FBloqueActual[t]->FInicio, 0);
    EXPECT_EQ(imagen.FBloqueActual[t]->FFin, 0);
    EXPECT_EQ(imagen.FBloqueActual[t]->FPendiente, 1);
    EXPECT_EQ(imagen.FContador[t], 0);
  }
  // A gap block has a range but no contents, so CreaVector must leave its vector null.
  TMElem hueco(TipoBloque::Hueco, 0, 8);
  hueco.CreaVector();
  EXPECT_EQ(hueco.FVector, nullptr);
  EXPECT_EQ(hueco.FReubicable, 1);
}

TEST_F(MemBlock, ReadsBlocksSortedWithTheirContents) {
  // The blocks are given out of address order on purpose; the index used in the loop below is
  // their rank by address.
  k.Datos(0x200, {1, 2, 3}, TipoBloque::Pila).Codigo(0x60, {0x11223344}).Datos(0x100, {9});
  Carga(imagen, k);
  ASSERT_EQ(imagen.GetNumBloques(), 3);
  // FFin is one past the last byte: 0x60 plus one word is 0x64. The vector's inclusive upper bound
  // is that same number, which is where the extra position comes from.
  int32_t inicios[] = {0x60, 0x100, 0x200}, fines[] = {0x64, 0x101, 0x203};
  uint8_t tipos[] = {0, 1, 2};
  for (int i = 0; i < 3; ++i) {
    TMElem* b = imagen.GetBloque(i);
    EXPECT_EQ(b->FInicio, inicios[i]);
    EXPECT_EQ(b->FFin, fines[i]);
    EXPECT_EQ(b->FTipo, tipos[i]);
    EXPECT_EQ(b->FPendiente, 0);
    EXPECT_EQ(b->FVector->Inferior(), inicios[i]);
    EXPECT_EQ(b->FVector->Superior(), fines[i]);
  }
  // Address 0x62 lies inside the word at 0x60, and the read returns that whole word.
  EXPECT_EQ(imagen.GetBloque(0)->Palabras()->LeePalabra(0x62), 0x11223344u);
  EXPECT_EQ(imagen.GetBloque(2)->Bytes()->LeeByte(0x202), 3);
  // The accessor of the wrong kind returns null, so callers can tell a word block from a byte
  // block.
  EXPECT_EQ(imagen.GetBloque(0)->Bytes(), nullptr);

  ConstructorKES vacio;
  Carga(imagen, vacio);  // the list is emptied first
  EXPECT_EQ(imagen.GetNumBloques(), 0);
}

TEST_F(MemBlock, RefusesSectionsThatDisagree) {
  // Each case spoils one byte of a valid section. Fields are stored low byte first, so offset 27
  // is the top byte of the count at 24 and turns 0x11 into 0x10000011, while offset 19 is the top
  // byte of the low bound and 0x80 there makes it negative. The valid count is 17 for 16 bytes
  // because of the extra position.
  struct Caso {
    const char* nombre;
    size_t desplazamiento;  // from the first block's descriptor; SIZE_MAX: the magic
    uint8_t valor;
  } casos[] = {
      {"bad magic", SIZE_MAX, 'X'},
      {"kind outside 0..2", 8, 3},
      {"kind 1 with a word block", 8, 1},
      {"unknown vector tag", 12, 'Q'},
      {"vector low differs from the block", 16, 4},
      {"vector high differs from the block", 20, 0x14},
      {"count is not high - low + 1", 24, 0x10},
      {"count past the file", 27, 0x10},
      {"negative low", 19, 0x80},
  };
  for (const auto& c : casos) {
    ConstructorKES b;
    b.Codigo(0, {1, 2, 3, 4});
    auto m = b.Memoria();
    // bloquesEn holds offsets in the whole file, while m starts at the memory section, so the
    // section's start is subtracted.
    size_t o = c.desplazamiento == SIZE_MAX ? 0 : b.bloquesEn[0] - b.inicioMemoria + c.desplazamiento;
    m[o] = c.valor;
    std::istringstream f(std::string(m.begin(), m.end()));
    TLectorBinario l(f);
    TMemBlock i;
    try {
      i.LeeDeFichero(l);
      ADD_FAILURE() << c.nombre;
    } catch (const EMBFichNoValido& e) {
      EXPECT_EQ(e.Message(), "El fichero no es valido") << c.nombre;
    }
  }
  // A data block whose vector is a word block.
  ConstructorKES b;
  b.Datos(0, {1, 2, 3, 4});
  auto m = b.Memoria();
  m[b.bloquesEn[0] - b.inicioMemoria + 8] = TipoBloque::Codigo;
  std::istringstream f(std::string(m.begin(), m.end()));
  TLectorBinario l(f);
  TMemBlock i;
  EXPECT_THROW(i.LeeDeFichero(l), EMBFichNoValido);
  // A block count the file cannot hold.
  m = b.Memoria();
  // The count sits in bytes 4 to 7, low byte first. Setting the top one turns 1 into 0x7F000001
  // blocks.
  m[7] = 0x7F;
  std::istringstream g(std::string(m.begin(), m.end()));
  TLectorBinario lg(g);
  EXPECT_THROW(i.LeeDeFichero(lg), EMBFichNoValido);
  // A section that ends inside a block.
  m = b.Memoria();
  m.resize(m.size() - 3);
  std::istringstream h(std::string(m.begin(), m.end()));
  TLectorBinario lh(h);
  EXPECT_THROW(i.LeeDeFichero(lh), EMBFichNoValido);
  // A file that ends inside the second block's descriptor.
  ConstructorKES dos;
  dos.Datos(0, Serie(0, 64)).Datos(0x40, {1});
  m = dos.Memoria();
  // Keeps the first block whole and 5 bytes of the second descriptor. A cut there surfaces as
  // EReadError, not as the EMBFichNoValido expected for a cut in a block's contents.
  m.resize(dos.bloquesEn[1] - dos.inicioMemoria + 5);
  std::istringstream j(std::string(m.begin(), m.end()));
  TLectorBinario lj(j);
  EXPECT_THROW(i.LeeDeFichero(lj), EReadError);
  EXPECT_EQ(i.GetNumBloques(), 1);  // what was read before the failure stays
}

TEST_F(MemBlock, SharedAddressBelongsToTheBlockThatHoldsItsByte) {
  Contiguos();
  struct Caso {
    // Address 16 is both the code's extra position and the data's first byte, and the data must
    // win. Address 32 is the extra position of the last block with nothing after it, so that block
    // answers; 33 is past everything.
    int32_t a;
    int32_t inicio;  // of the block found; -1 none
  } casos[] = {{0, 0}, {15, 0}, {16, 16}, {31, 16}, {32, 16}, {33, -1}, {-1, -1}};
  for (const auto& c : casos) {
    TMElem* b = imagen.BuscaBloque(c.a);
    EXPECT_EQ(b ? b->FInicio : -1, c.inicio) << c.a;
  }
  EXPECT_EQ(imagen.IndiceBloque(16), 1);

  ConstructorKES solo;
  solo.Codigo(0, {1, 2, 3, 4});
  TMemBlock s;
  Carga(s, solo);
  ASSERT_TRUE(s.BuscaBloque(16));  // a lone block still answers its extra position
  EXPECT_EQ(s.BuscaBloque(16)->FInicio, 0);
}

TEST_F(MemBlock, CopiesAcrossBlocks) {
  Contiguos();
  EXPECT_EQ(Copia(imagen, 16, 8), Serie(0x10, 8));
  // Addresses 12 to 15 come from the last code word and 16 to 19 from the data block, so one copy
  // joins a word vector and a byte vector.
  std::vector<uint8_t> esperado = {0xA1, 0xB2, 0xC3, 0xD4, 0x10, 0x11, 0x12, 0x13};
  EXPECT_EQ(Copia(imagen, 12, 8), esperado);
  // Unaligned starts take the right bytes of the word; a short count stores
  // no more than n bytes.
  EXPECT_EQ(Copia(imagen, 13, 4), (std::vector<uint8_t>{0xB2, 0xC3, 0xD4, 0x10}));
  EXPECT_EQ(Copia(imagen, 4, 2), (std::vector<uint8_t>{0x04, 0x05}));
  EXPECT_EQ(Copia(imagen, 30, 6), (std::vector<uint8_t>{0x1E, 0x1F, 0, 0, 0, 0}));
  EXPECT_EQ(Copia(imagen, 40, 4), (std::vector<uint8_t>{0, 0, 0, 0}));

  std::vector<uint8_t> nuevos = {0xE0, 0xE1, 0xE2, 0xE3, 0xE4};
  TVectorBytes v(0, 4);
  for (int i = 0; i < 5; ++i) v.EscribeByte(i, nuevos[i]);
  // Addresses 14 and 15 take 0xE0 and 0xE1 in the low half of the word at 12, whose upper half
  // must survive. The other three bytes go to 16 to 18, and 19 keeps 0x13.
  imagen.EscribeBloque(14, 5, v);
  EXPECT_EQ(imagen.GetBloque(0)->Palabras()->LeePalabra(12), 0xA1B2E0E1u);
  EXPECT_EQ(Copia(imagen, 12, 8), (std::vector<uint8_t>{0xA1, 0xB2, 0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0x13}));
  EXPECT_EQ(imagen.GetBloque(0)->Palabras()->LeePalabra(8), 0x08090A0Bu);
}

TEST_F(MemBlock, CopiesPassOverGaps) {
  k.Datos(0x100, {1, 2, 3, 4}).Datos(0x108, {5, 6, 7, 8});
  Carga(imagen, k);
  // Addresses 0x104 to 0x107 belong to no block and read as 0. The output position still advances
  // over them, so the byte of 0x108 lands at index 6.
  EXPECT_EQ(Copia(imagen, 0x102, 8), (std::vector<uint8_t>{3, 4, 0, 0, 0, 0, 5, 6}));
  TVectorBytes v(0, 11);
  for (int i = 0; i < 12; ++i) v.EscribeByte(i, static_cast<uint8_t>(0xF0 + i));
  // The source index advances over the gap too: 0xF4 to 0xF7 are dropped, and 0x108 receives
  // element 8, 0xF8.
  imagen.EscribeBloque(0x100, 12, v);
  EXPECT_EQ(Copia(imagen, 0x100, 12),
            (std::vector<uint8_t>{0xF0, 0xF1, 0xF2, 0xF3, 0, 0, 0, 0, 0xF8, 0xF9, 0xFA, 0xFB}));
  EXPECT_EQ(imagen.BuscaBloque(0x104)->FInicio, 0x100);  // the extra position got nothing
  EXPECT_EQ(imagen.BuscaBloque(0x104)->Bytes()->LeeByte(0x104), 0);
}

TEST_F(MemBlock, CacheBlockRoundingFindsTheBlockAbove) {
  Entorno.FTamBloque = 32;
  k.Datos(0x1010, Serie(0x40, 16));
  Carga(imagen, k);
  // 0x1010 rounded down to a multiple of 32 is 0x1000, so the index search accepts 0x1000 and
  // refuses 0x0FFF. BuscaBloque does no such rounding and finds nothing at 0x1000.
  EXPECT_EQ(imagen.IndiceBloque(0x1000), 0);
  EXPECT_EQ(imagen.IndiceBloque(0x0FFF), -1);
  EXPECT_EQ(imagen.BuscaBloque(0x1000), nullptr);
  std::vector<uint8_t> esperado(16, 0);
  auto datos = Serie(0x40, 16);
  esperado.insert(esperado.end(), datos.begin(), datos.end());
  EXPECT_EQ(Copia(imagen, 0x1000, 32), esperado);
}

TEST_F(MemBlock, CreaBloqueDatos) {
  TVectorBytes fuente(0, 0x1FF);  // indexed by address
  for (int a = 0; a < 0x200; ++a) fuente.EscribeByte(a, static_cast<uint8_t>(a));
  imagen.CreaBloqueDatos(0x100, 16, fuente);
  ASSERT_EQ(imagen.GetNumBloques(), 1);
  TMElem* b = imagen.GetBloque(0);
  EXPECT_EQ(b->FInicio, 0x100);
  // Here FFin is the last byte itself, 0x100 + 16 - 1, unlike a block read from a section, where
  // it is one past the end.
  EXPECT_EQ(b->FFin, 0x10F);
  EXPECT_EQ(b->FTipo, TipoBloque::Datos);
  EXPECT_EQ(b->FPendiente, 0);
  // The copies include the block's last byte.
  EXPECT_EQ(Copia(imagen, 0x10E, 4), (std::vector<uint8_t>{0x0E, 0x0F, 0, 0}));
  TVectorBytes v(0, 1);
  v.EscribeByte(0, 0xAA);
  v.EscribeByte(1, 0xBB);
  imagen.EscribeBloque(0x10F, 2, v);
  EXPECT_EQ(b->Bytes()->LeeByte(0x10F), 0xAA);

  // Any overlap with an existing block adds nothing.
  struct Caso {
    int32_t a, n;
    bool anade;
  } casos[] = {{0xF8, 16, false},   // holds 0x107, ends inside
               {0x108, 16, false},  // starts inside
               {0xF0, 64, false},   // covers the block entirely
               {0x110, 4, true},    // right after the last byte
               {0xF0, 16, true}};   // right before the first
  // The cases build on each other: an added block stays in the image for the next case, so their
  // order matters.
  for (const auto& c : casos) {
    int antes = imagen.GetNumBloques();
    imagen.CreaBloqueDatos(c.a, c.n, fuente);
    EXPECT_EQ(imagen.GetNumBloques() - antes, c.anade ? 1 : 0) << c.a;
  }
  EXPECT_EQ(imagen.GetBloque(0)->FInicio, 0xF0);  // kept sorted
  EXPECT_THROW(imagen.CreaBloqueDatos(0x400, 0, fuente), EVLimites);
}

TEST_F(MemBlock, WordRangeFindsWhatEveryByteFinds) {
  // Blocks as [first, end) pairs; the range search must answer only where
  // each of the four addresses finds that same block on its own.
  struct Caso {
    std::vector<std::pair<int32_t, int32_t>> bloques;
    std::vector<std::pair<int32_t, int32_t>> hallados;  // (a, first of the block) of some answers
  } casos[] = {
      {{{0, 16}, {16, 32}}, {{0, 0}, {12, 0}, {13, -1}, {16, 16}, {28, 16}, {29, -1}, {-1, -1}}},
      {{{0, 8}, {4, 20}, {8, 12}}, {{8, -1}, {4, 0}, {5, -1}, {12, 4}}},  // overlapping
      {{{0, 8}, {12, 24}}, {{4, 0}, {6, -1}, {10, -1}, {12, 12}}},        // a gap
  };
  for (const Caso& c : casos) {
    TMemBlock m;
    for (auto [inicio, fin] : c.bloques) m.AnadeBloque(std::make_unique<TMElem>(TipoBloque::Datos, inicio, fin));
    int respuestas = 0;
    // The sweep starts below the lowest block and ends above the highest, so both edges are
    // crossed.
    for (int32_t a = -2; a <= 40; ++a) {
      TMElem* r = m.BuscaBloqueDeRango(a, 4);
      // A null answer is accepted here, since the range search may decline. Only a block it does
      // return must match the single-byte searches.
      if (!r) continue;
      ++respuestas;
      for (int32_t k = 0; k < 4; ++k) EXPECT_EQ(m.BuscaBloque(a + k), r) << a << "+" << k;
    }
    // Without this, a search that returned null for every address would pass the loop above.
    EXPECT_GT(respuestas, 0);
    // Pins exact answers. From 13 the range reaches 16, in the next block, so there is none; from
    // 29 it reaches 32, which is only an extra position, so there is none either.
    for (auto [a, inicio] : c.hallados) {
      TMElem* r = m.BuscaBloqueDeRango(a, 4);
      EXPECT_EQ(r ? r->FInicio : -1, inicio) << a;
    }
  }
  // The last address of this range would be INT32_MAX + 1, which an int32_t cannot hold.
  EXPECT_EQ(imagen.BuscaBloqueDeRango(INT32_MAX - 2, 4), nullptr);
}
