/*
 * Checks a list of breakpoints and watches: writing it as text, reading it back, and finding
 * entries by address, with or without a kind. Reading replaces the contents of the list, but a
 * text that cannot be read leaves them untouched.
 */
#include <gtest/gtest.h>

#include "ListaBreakPoint.h"

namespace {
std::string Texto(const TListaBreakPoint& l) {
  std::string t;
  l.EscribeBuffer(t);
  return t;
}
}  // namespace

TEST(ListaBreakPoint, TextFormRoundTrip) {
  TListaBreakPoint l;
  l.Anade(16, true, TBreakPoint::WatchDatos, true);
  l.Anade(8192, false, TBreakPoint::Instruccion);
  // Six hexadecimal digits of count, then nine characters an entry: eight of address and one for
  // the active flag. 00000010 and 1 give address 16, active; 00002000 and 0 give 8192, inactive.
  EXPECT_EQ(Texto(l),
            "000002"
            "000000101"
            "000020000");

  TListaBreakPoint r;
  // This entry must be gone after the read, which is why two are expected and not three.
  r.Anade(5, true, 0);
  r.LeeBuffer(Texto(l));
  ASSERT_EQ(r.Count(), 2);
  EXPECT_EQ(r.Items(0)->FDireccion, 16u);
  EXPECT_TRUE(r.Items(0)->FActivo);
  // Kind and view are not part of the text: read-back entries are plain breakpoints.
  EXPECT_EQ(r.Items(0)->FTipo, TBreakPoint::Instruccion);
  EXPECT_FALSE(r.Items(0)->FVistaLogica);
  EXPECT_EQ(r.Items(1)->FDireccion, 8192u);
  EXPECT_FALSE(r.Items(1)->FActivo);
}

TEST(ListaBreakPoint, SixteenEntriesCountInHexadecimal) {
  TListaBreakPoint l;
  for (uint32_t i = 0; i < 16; ++i) l.Anade(0xFFFFFFF0u + i, i % 2 == 0, 0);
  std::string t = Texto(l);
  EXPECT_EQ(t.substr(0, 6), "000010");
  EXPECT_EQ(t.size(), 6u + 16 * 9);
  TListaBreakPoint r;
  r.LeeBuffer(t);
  ASSERT_EQ(r.Count(), 16);
  EXPECT_EQ(r.Items(15)->FDireccion, 0xFFFFFFFFu);
  EXPECT_FALSE(r.Items(15)->FActivo);
}

TEST(ListaBreakPoint, DamagedTextLeavesTheListAsItWas) {
  // The third text announces two entries and carries one; the fourth has the right length but
  // letters that are not hexadecimal in its address.
  for (const char* t : {"", "00000", "000002000000101", "000001XYZ000001"}) {
    TListaBreakPoint l;
    l.Anade(4, true, 0);
    EXPECT_THROW(l.LeeBuffer(t), EConvertError) << t;
    ASSERT_EQ(l.Count(), 1) << t;
    EXPECT_EQ(l.Items(0)->FDireccion, 4u);
  }
}

TEST(ListaBreakPoint, LookupTakesTheFirstMatch) {
  TListaBreakPoint l;
  auto* w = l.Anade(8, false, TBreakPoint::WatchDatos);
  auto* b = l.Anade(8, true, TBreakPoint::Instruccion);
  // The watch wins although it is inactive; giving a kind passes over it.
  EXPECT_EQ(l.Primera(8), w);
  EXPECT_EQ(l.Primera(8, TBreakPoint::Instruccion), b);
  EXPECT_EQ(l.Primera(8, TBreakPoint::WatchPila), nullptr);
  EXPECT_EQ(l.Primera(12), nullptr);
}
