/*
 * Checks the vectors with arbitrary bounds, one holding bytes and the other holding words reached
 * by byte address. The tests cover bounds and index checks, the hexadecimal text form and the
 * binary stream block, which is a header followed by the data. Mensaje turns an exception into
 * text, Bloque builds the expected or damaged stream bytes, and Flujo feeds them to a reader.
 * Reading text or a block gives the vector new bounds, while a refused block leaves the old ones
 * in place.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "FlujoBinario.h"
#include "Vector.h"

namespace {
// Joins class name and message, so one comparison checks both the exception's type and its text.
// Exceptions not derived from Exception pass through.
std::string Mensaje(const std::function<void()>& f) {
  try {
    f();
  } catch (const Exception& e) {
    return std::string(e.ClassName()) + ": " + e.Message();
  }
  return "sin excepcion";
}

// A stream holding the given bytes, read from the start.
struct Flujo {
  // lector reads from s, so s has to be declared first: it is then built before the reader and
  // destroyed after it.
  explicit Flujo(const std::vector<uint8_t>& bytes) : s(std::string(bytes.begin(), bytes.end())), lector(s) {}
  std::istringstream s;
  TLectorBinario lector;
};

// Writes the header fields exactly as given. The count is not taken from valores, which lets the
// tests build blocks whose header and data disagree. ancho is the bytes per value: 1 writes single
// bytes, and the tests otherwise pass 4.
std::vector<uint8_t> Bloque(const char* tag, int32_t low, int32_t high, int32_t count,
                            const std::vector<uint32_t>& valores, int ancho) {
  TEscritorBinario e;
  TCabeceraVector c;
  c.FEtiqueta[0] = tag[0];
  c.FEtiqueta[1] = tag[1];
  c.FInferior = low;
  c.FSuperior = high;
  c.FNumero = count;
  c.Escribe(e);
  for (uint32_t v : valores) ancho == 1 ? e.EscribeU8(static_cast<uint8_t>(v)) : e.EscribeU32(v);
  return e.Bytes();
}
}  // namespace

TEST(Vector, BoundsAndIndexChecks) {
  TVectorBytes v(5, 5);
  // Both bounds are included, so [5..5] holds 5 - 5 + 1 = 1 element.
  EXPECT_EQ(v.GetNumElementos(), 1);
  EXPECT_EQ(v.LeeByte(5), 0);
  // The read above returned 0 without occupying the slot: only a write does that.
  EXPECT_FALSE(v.Ocupado(5));
  EXPECT_EQ(Mensaje([&] { v.LeeByte(6); }), "EVRango: El elemento 6 no esta dentro de los limites [5..5]");
  EXPECT_EQ(Mensaje([&] { v.EscribeByte(4, 1); }), "EVRango: El elemento 4 no esta dentro de los limites [5..5]");
  v.EscribeByte(5, 0x7F);
  EXPECT_TRUE(v.Ocupado(5));
  v.Limpia();
  EXPECT_EQ(v.LeeByte(5), 0);
  EXPECT_FALSE(v.Ocupado(5));
}

TEST(Vector, RefusedBoundsLeaveTheVectorAsItWas) {
  struct Caso {
    int32_t low, high;
    const char* mensaje;
  } casos[] = {{3, 2, "EVLimites: Limites de vector incorrectos [3..2]"},
               {-1, 4, "EVLimites: Limites de vector incorrectos [-1..4]"},
               {0, -1, "EVLimites: Limites de vector incorrectos [0..-1]"}};
  for (const auto& c : casos) {
    TVectorBytes v(10, 12);
    v.EscribeByte(11, 0x42);
    // The bounds are checked before anything changes, so the old limits and the stored byte
    // survive the exception.
    EXPECT_EQ(Mensaje([&] { v.SetLimites(c.low, c.high); }), c.mensaje);
    EXPECT_EQ(v.Inferior(), 10);
    EXPECT_EQ(v.Superior(), 12);
    EXPECT_EQ(v.LeeByte(11), 0x42);
  }
  EXPECT_EQ(Mensaje([] { TVectorBytes v(2, 1); }), "EVLimites: Limites de vector incorrectos [2..1]");
  TVectorBytes v(0, 3);
  v.EscribeByte(1, 9);
  v.SetLimites(0, 3);  // new bounds: every slot empty
  EXPECT_EQ(v.LeeByte(1), 0);
}

TEST(Vector, WordVectorAddressesWordsByByteAddress) {
  EXPECT_EQ(Mensaje([] { TVectorMemoriaEnteros v(2, 10); }), "EVLimites: Los límites 2..10 no son multiplos de 4");
  TVectorMemoriaEnteros v(0, 10);  // the high bound is not checked
  // Addresses 4 to 7 share slot (5 - 0) / 4 = 1, so a write at 5 is read back at 4 and at 7.
  v.EscribePalabra(5, 0xCAFEBABE);
  EXPECT_EQ(v.LeePalabra(4), 0xCAFEBABEu);
  EXPECT_EQ(v.LeePalabra(7), 0xCAFEBABEu);
  EXPECT_EQ(v.LeePalabra(8), 0u);
  EXPECT_TRUE(v.Ocupada(6));
  EXPECT_FALSE(v.Ocupada(0));

  TVectorMemoriaEnteros w(16, 32);
  w.EscribePalabra(32, 7);  // the extra slot of a block [16, 32)
  EXPECT_EQ(w.LeePalabra(32), 7u);
  // The range check applies to the slot number, not to the address. Address 80 gives 16 + (80 -
  // 16) / 4 = 32, which is still inside [16..32]; address 84 gives 33 and is refused.
  EXPECT_EQ(w.LeePalabra(16 + 4 * 16), 0u);  // slot 32: the last one
  EXPECT_EQ(Mensaje([&] { w.LeePalabra(16 + 4 * 17); }),
            "EVRango: El elemento 33 no esta dentro de los limites [16..32]");
}

TEST(Vector, WideRangeCostsNothingUntilWritten) {
  // The range has 2147483647 slots, the largest count a signed 32-bit number can hold. Reserving
  // them all up front would take about 2 GB.
  TVectorBytes v(0, 0x7FFFFFFE);
  v.EscribeByte(0x7FFFFFFE, 0x11);
  EXPECT_EQ(v.LeeByte(0x7FFFFFFE), 0x11);
  EXPECT_EQ(v.LeeByte(0x40000000), 0);
  TVectorMemoriaEnteros w(0, 0x7FFFFFF0);
  w.EscribePalabra(0x7FFFFFF0, 5);
  EXPECT_EQ(w.LeePalabra(0x7FFFFFF0), 5u);
}

TEST(Vector, HexTextForms) {
  TVectorBytes b(0, 1);
  b.EscribeByte(0, 0xAB);
  std::string t;
  b.EscribeBufferHexa(t);
  // The letter, the low and high bounds in eight digits each, then two digits per byte: AB, and 00
  // for the slot never written.
  EXPECT_EQ(t, "B0000000000000001AB00");
  TVectorBytes b2(7, 7);
  // The text splits into 00000010, 00000012 and the bytes 2F, F0 and 01. Its bounds replace 7..7.
  b2.LeePBufferHexa("B00000010000000122FF001");
  EXPECT_EQ(b2.Inferior(), 0x10);
  EXPECT_EQ(b2.Superior(), 0x12);
  EXPECT_EQ(b2.LeeByte(0x10), 0x2F);
  EXPECT_EQ(b2.LeeByte(0x11), 0xF0);
  EXPECT_EQ(b2.LeeByte(0x12), 0x01);

  TVectorMemoriaEnteros w(0, 8);
  w.EscribePalabra(0, 0x01020304);
  w.EscribePalabra(4, 0xA0B0C0D0);
  w.EscribePalabra(8, 0xFFFFFFFF);  // the extra word is not part of the text
  w.EscribeBufferHexa(t);
  // Words take eight digits each, and (8 - 0) / 4 = 2 of them are written.
  EXPECT_EQ(t, "E000000000000000801020304A0B0C0D0");
  TVectorMemoriaEnteros w2(0, 0);
  w2.LeeBufferHexa(t);
  EXPECT_EQ(w2.Superior(), 8);
  EXPECT_EQ(w2.LeePalabra(4), 0xA0B0C0D0u);
  EXPECT_EQ(w2.LeePalabra(8), 0u);

  // Bad digits and texts that end early fail the conversion.
  for (const char* malo : {"B00000000000000010G00", "B000000000000000100", "B0000", "E0000000000000008010203"}) {
    TVectorBytes vb(0, 0);
    TVectorMemoriaEnteros vw(0, 0);
    // The cast gives both branches the common type TVector&, so the call reaches the right
    // override.
    EXPECT_THROW((malo[0] == 'B' ? static_cast<TVector&>(vb) : vw).LeeBufferHexa(malo), EConvertError) << malo;
  }
}

TEST(Vector, BaseOperationsAreNotImplemented) {
  // Overrides just enough to be instantiated, so the five calls below reach the versions in
  // TVector.
  struct Base : TVector {
    Base() { SetLimites(0, 0); }
    void Limpia() override {}
    void CreaCeldas(uint64_t) override {}
  } v;
  std::string t;
  TEscritorBinario e;
  std::istringstream s("0123456789abcdef");
  TLectorBinario l(s);
  EXPECT_EQ(Mensaje([&] { v.LeeBufferHexa(""); }), "EFalloInterno: LeeBufferHexa No implementado");
  EXPECT_EQ(Mensaje([&] { v.LeePBufferHexa(""); }), "EFalloInterno: LeePBufferHexa No implementado");
  EXPECT_EQ(Mensaje([&] { v.EscribeBufferHexa(t); }), "EFalloInterno: EscribeBufferHexa No implementada");
  EXPECT_EQ(Mensaje([&] { v.EscribeEnFichero(e); }), "EFalloInterno: EscribeEnFichero No implementada");
  EXPECT_EQ(Mensaje([&] { v.LeeDeFichero(l); }), "EFalloInterno: LeeDeFichero No implementada");
}

TEST(Vector, WordStreamBlockRepeatsEachWordPerByteAddress) {
  TVectorMemoriaEnteros w(0, 16);
  for (int k = 0; k < 4; ++k) w.EscribePalabra(4 * k, 0x11111111u * (k + 1));
  TEscritorBinario e;
  ASSERT_TRUE(w.EscribeEnFichero(e));
  std::vector<uint32_t> esperado;
  // The stream carries one value per byte address, 16 - 0 + 1 = 17 in all. Addresses 0 to 3 repeat
  // the first word, and so on; address 16 is the extra word, still 0.
  for (int k = 0; k < 16; ++k) esperado.push_back(0x11111111u * (k / 4 + 1));
  esperado.push_back(0);
  EXPECT_EQ(e.Bytes(), Bloque("ME", 0, 16, 17, esperado, 4));

  Flujo f(e.Bytes());
  TVectorMemoriaEnteros r(0, 0);
  ASSERT_TRUE(r.LeeDeFichero(f.lector));
  EXPECT_EQ(r.Superior(), 16);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(r.LeePalabra(4 * k + 2), 0x11111111u * (k + 1));
  // The reader must stop exactly at the end of the block, so that whatever follows in a stream can
  // be read next.
  EXPECT_EQ(f.lector.Restantes(), 0u);

  // Of the four copies of a word the last one is kept.
  Flujo g(Bloque("ME", 8, 12, 5, {1, 2, 3, 4, 9}, 4));
  // Addresses 8 to 11 carry 1, 2, 3 and 4 for the same slot, and each overwrites the one before.
  // Address 12 carries 9.
  ASSERT_TRUE(r.LeeDeFichero(g.lector));
  EXPECT_EQ(r.LeePalabra(8), 4u);
  EXPECT_EQ(r.LeePalabra(12), 9u);
}

TEST(Vector, ByteStreamBlockRoundTrip) {
  TVectorBytes v(100, 103);
  v.EscribeByte(100, 1);
  v.EscribeByte(103, 0xFE);
  TEscritorBinario e;
  ASSERT_TRUE(v.EscribeEnFichero(e));
  EXPECT_EQ(e.Bytes(), Bloque("VB", 100, 103, 4, {1, 0, 0, 0xFE}, 1));
  Flujo f(e.Bytes());
  TVectorBytes r(0, 0);
  ASSERT_TRUE(r.LeeDeFichero(f.lector));
  EXPECT_EQ(r.Inferior(), 100);
  EXPECT_EQ(r.LeeByte(103), 0xFE);
}

TEST(Vector, StreamBlocksThatDoNotFitAreRefused) {
  // A block is refused when its tag belongs to another kind, its count is not high - low + 1, or
  // the stream holds too little data. In the overflow case the bounds span 4294967296 elements,
  // which wraps to 0 in 32 bits and would match the header's 0, so the sum needs 64 bits.
  struct Caso {
    const char* nombre;
    std::vector<uint8_t> bloque;
    bool bytes;  // read into a byte vector (else a word vector)
  } casos[] = {
      {"tag of the other kind", Bloque("ME", 0, 3, 4, {1, 2, 3, 4}, 4), true},
      {"tag of the other kind (words)", Bloque("VB", 0, 3, 4, {1, 2, 3, 4}, 1), false},
      {"unknown tag", Bloque("XX", 0, 3, 4, {1, 2, 3, 4}, 1), true},
      {"count is not high - low + 1", Bloque("VB", 0, 3, 3, {1, 2, 3}, 1), true},
      {"count past the stream", Bloque("VB", 0, 0x7FFFFFFE, 0x7FFFFFFF, {1}, 1), true},
      {"word count past the stream", Bloque("ME", 0, 0x3FFFFFFF, 0x40000000, {1, 2}, 4), false},
      {"count overflows 32 bits", Bloque("VB", -2147483647 - 1, 0x7FFFFFFF, 0, {}, 1), true},
  };
  for (const auto& c : casos) {
    Flujo f(c.bloque);
    TVectorBytes vb(40, 41);
    TVectorMemoriaEnteros vw(40, 44);
    TVector& v = c.bytes ? static_cast<TVector&>(vb) : vw;
    EXPECT_FALSE(v.LeeDeFichero(f.lector)) << c.nombre;
    // Only the header has been consumed; the data is still unread.
    EXPECT_EQ(f.lector.Restantes(), c.bloque.size() - TCabeceraVector::kTamano) << c.nombre;
    EXPECT_EQ(v.Inferior(), 40) << c.nombre;
  }
  // A negative low bound is refused by the bounds check.
  Flujo f(Bloque("VB", -4, -1, 4, {1, 2, 3, 4}, 1));
  // The count agrees, -1 + 4 + 1 = 4, and four bytes follow, so only the bounds can be at fault.
  // This refusal is an exception, not a false result.
  TVectorBytes v(0, 0);
  EXPECT_THROW(v.LeeDeFichero(f.lector), EVLimites);
  // A stream that ends inside the data is refused before reading it; one
  // that ends inside the header raises the read error.
  auto corto = Bloque("VB", 0, 3, 4, {1, 2, 3, 4}, 1);
  corto.resize(corto.size() - 1);
  Flujo g(corto);
  EXPECT_FALSE(v.LeeDeFichero(g.lector));
  corto.resize(TCabeceraVector::kTamano - 1);
  Flujo h(corto);
  EXPECT_THROW(v.LeeDeFichero(h.lector), EReadError);
}
