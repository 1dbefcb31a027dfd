/*
 * Checks the label list: its text form in both directions, its signed ordering, access to its
 * entries and the search for the label of an address. The text is a count of six hexadecimal
 * digits followed by the entries, each with eight digits of value, a kind letter, two digits of
 * name length and the name. Reading replaces the list's contents, but only if the whole text can
 * be read.
 */
#include <gtest/gtest.h>

#include "ListaEtiquetas.h"

namespace {

std::string Texto(const TListaEtiquetas& l) {
  std::string t;
  l.EscribeBuffer(t);
  return t;
}

}  // namespace

// The label added before the read must disappear, which shows that reading replaces the old
// entries instead of appending to them.
TEST(ListaEtiquetas, EmptyListWritesSixZerosAndReadsBackEmpty) {
  TListaEtiquetas l;
  EXPECT_EQ(Texto(l), "000000");
  l.Anade("x", 1, 1);
  l.LeeBuffer("000000");
  EXPECT_EQ(l.Count(), 0);
}

// Kinds 0, 2 and 3 share the letter "C", so the text cannot tell them apart and reading gives 2
// for each.
TEST(ListaEtiquetas, EntryLayout) {
  struct {
    const char* nombre;
    uint32_t valor;
    uint8_t tipo;
    const char* texto;
  } casos[] = {
      {"main", 0x100, 2, "00000100C04main"},
      {"tabla", 0xFFFFFFFC, 1, "FFFFFFFCD05tabla"},
      {"pila", 0x8000, 0, "00008000C04pila"},  // every kind but data is written "C"
      {"k", 7, 3, "00000007C01k"},
      {"", 0, 1, "00000000D00"},
  };
  for (auto& c : casos) {
    TListaEtiquetas l;
    l.Anade(c.nombre, c.valor, c.tipo);
    EXPECT_EQ(Texto(l), std::string("000001") + c.texto) << c.nombre;
  }
}

// The names contain "; 0D" to look like separators and fields, so only the stored length can find
// where they end. Only kinds 1 and 2 are used because these survive the round trip. The count 26
// is written as 1A.
TEST(ListaEtiquetas, RoundTripOfManyLabels) {
  TListaEtiquetas l;
  for (int i = 0; i < 26; ++i)
    l.Anade(std::string(1, static_cast<char>('a' + i)) + "; 0D", static_cast<uint32_t>(i * 0x1000003), i % 2 ? 1 : 2);
  std::string t = Texto(l);
  EXPECT_EQ(t.substr(0, 6), "00001A");

  TListaEtiquetas r;
  r.LeeBuffer(t);
  ASSERT_EQ(r.Count(), 26);
  for (int i = 0; i < 26; ++i) {
    EXPECT_EQ(r.Items(i)->FNombre, l.Items(i)->FNombre);
    EXPECT_EQ(r.Items(i)->FValor, l.Items(i)->FValor);
    EXPECT_EQ(r.Items(i)->FTipo, l.Items(i)->FTipo);
  }
}

TEST(ListaEtiquetas, ReadKindLetterAndNameByLength) {
  TListaEtiquetas l;
  // Splits into 00000010 d 02 ab, 0000002F X 03 000 and FFFFFFFF C 00. The name "000" would pass
  // for digits of the next value if its length were not followed.
  l.LeeBuffer("00000300000010d02ab0000002FX03000FFFFFFFFC00");
  ASSERT_EQ(l.Count(), 3);
  EXPECT_EQ(l.Items(0)->FTipo, 1);  // lower-case "d" is data too
  EXPECT_EQ(l.Items(0)->FNombre, "ab");
  EXPECT_EQ(l.Items(1)->FValor, 0x2Fu);
  EXPECT_EQ(l.Items(1)->FTipo, 2);  // any other letter is code
  EXPECT_EQ(l.Items(1)->FNombre, "000");
  EXPECT_EQ(l.Items(2)->FValor, 0xFFFFFFFFu);
  EXPECT_EQ(l.Items(2)->FNombre, "");
}

TEST(ListaEtiquetas, DamagedTextRaisesAndKeepsTheList) {
  const char* casos[] = {
      "",                       // no count
      "00001",                  // short count
      "0000G1",                 // count not hexadecimal
      "000001",                 // entry missing
      "00000100000100",         // kind letter missing
      "00000100000100C",        // name length missing
      "00000100000100C0",       // name length short
      "00000100000100C05main",  // name shorter than its length
      "000001000001Z0C04main",  // value not hexadecimal
      "00000100000100C-4main",  // length not hexadecimal
      "FFFFFF00000100C04main",  // count far beyond the entries
  };
  for (const char* c : casos) {
    TListaEtiquetas l;
    // This entry must outlive every failed read, even the last case, where a complete entry is
    // read before the text runs out.
    l.Anade("viejo", 4, 2);
    EXPECT_THROW(l.LeeBuffer(c), EConvertError) << c;
    ASSERT_EQ(l.Count(), 1) << c;
    EXPECT_EQ(l.Items(0)->FNombre, "viejo");
  }
}

// As signed numbers 0x80000000 is the lowest and 0xFFFFFFFF is -1, so both come before 0; an
// unsigned comparison would put them last.
TEST(ListaEtiquetas, SortsByValueAsSignedIntegers) {
  TListaEtiquetas l;
  l.Anade("c", 0x100, 2);
  l.Anade("a", 0x80000000, 1);
  l.Anade("b", 0, 2);
  l.Anade("d", 0x7FFFFFFF, 2);
  l.Anade("e", 0xFFFFFFFF, 1);
  l.Ordena();
  std::string orden;
  for (const auto& e : l) orden += e->FNombre;
  EXPECT_EQ(orden, "aebcd");
}

// The kind must match here, with no fallback to other kinds as in BuscaEtiqueta. At 0x100 the
// backward scan meets "_etext" first, passes over it and goes on to "bucle"; at 0x300 only a
// skipped name exists, so the result is empty.
TEST(ListaEtiquetas, EtiquetaDeDireccion) {
  TListaEtiquetas l;
  l.Anade("bucle", 0x100, 2);
  l.Anade("_etext", 0x100, 2);
  l.Anade("dato", 0x200, 1);
  l.Anade("_EDATA", 0x300, 1);
  l.Anade("otra", 0x400, 2);
  l.Anade("ultima", 0x400, 2);
  struct {
    uint8_t tipo;
    uint32_t dir;
    const char* esperado;
  } casos[] = {
      {2, 0x100, "BUCLE:"},                                         // "_ETEXT" in any case is skipped
      {1, 0x100, ""},                                               // labels of another kind only
      {1, 0x200, "DATO:"},  {1, 0x300, ""}, {2, 0x400, "ULTIMA:"},  // scanned from the end
      {2, 0x500, ""},
  };
  for (auto& c : casos) EXPECT_EQ(EtiquetaDeDireccion(l, c.tipo, c.dir), c.esperado) << c.dir;
  EXPECT_EQ(EtiquetaDeDireccion(TListaEtiquetas(), 2, 0), "");
}

TEST(ListaEtiquetas, ListAccess) {
  TListaEtiquetas l;
  TEtiqueta* a = l.Anade("a", 1, 1);
  TEtiqueta* b = l.Anade("b", 2, 1);
  EXPECT_EQ(l.IndexOf(b), 1);
  l.Delete(0);
  EXPECT_EQ(l.IndexOf(a), -1);
  // Deleting closes the gap: the second label moves from index 1 to 0 and keeps its address, so
  // index 1 is now out of range.
  EXPECT_EQ(l.Items(0), b);
  EXPECT_THROW(l.Items(1), EFalloInterno);
  EXPECT_THROW(l.Items(-1), EFalloInterno);
  l.Clear();
  EXPECT_EQ(l.Count(), 0);
}
