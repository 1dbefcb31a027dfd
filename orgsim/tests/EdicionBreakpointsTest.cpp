#include <gtest/gtest.h>

#include "EdicionBreakpoints.h"
#include "ListaEtiquetas.h"

TEST(EdicionBreakpoints, EditsACopyAndKeepsEveryKindOnOk) {
  TListaBreakPoint compartida;
  compartida.Anade(0x1000, true, TBreakPoint::WatchDatos);
  compartida.Anade(0x1004, false, TBreakPoint::WatchPila, true);
  TEdicionBreakpoints e(TBreakPoint::WatchDatos, false, [](uint32_t a) { return a >= 0x1000 && a < 0x1010; });
  e.SetLista(compartida);
  EXPECT_EQ(e.Lineas(), (std::vector<std::string>{"0x00001000", "0x00001004"}));

  // An address the zone refuses is not added.
  EXPECT_EQ(e.Nuevo(0x2000), "No se puede establecer break en 0x00002000");
  EXPECT_EQ(e.Nuevo(0x1008), "");
  EXPECT_EQ(e.Count(), 3);
  EXPECT_EQ(compartida.Count(), 2);  // nothing changes until OK

  EXPECT_EQ(e.Quitar(0), 0);  // the line at the same position is selected
  EXPECT_EQ(e.Quitar(1), 0);  // the last one: the one before
  e.Aplica(compartida);
  // Of 0x1000, 0x1004 and 0x1008, Quitar(0) took the first and Quitar(1) then took the last.
  ASSERT_EQ(compartida.Count(), 1);
  EXPECT_EQ(compartida.Items(0)->FDireccion, 0x1004u);
  EXPECT_EQ(compartida.Items(0)->FTipo, TBreakPoint::WatchPila);  // the kind survives the edit
  EXPECT_TRUE(compartida.Items(0)->FVistaLogica);
  // -1 means no line is left to select, also when the copy was already empty.
  EXPECT_EQ(e.Quitar(0), -1);
  EXPECT_EQ(e.Quitar(0), -1);
  e.Nuevo(0x100C);
  e.Todos();
  EXPECT_EQ(e.Count(), 0);
}

TEST(EdicionBreakpoints, LabelSearchLines) {
  TListaEtiquetas l;
  EXPECT_EQ(LineasEtiquetas(nullptr, 2), std::vector<std::string>{"(vacio)"});
  EXPECT_EQ(LineasEtiquetas(&l, 2), std::vector<std::string>{"(vacio)"});
  l.Anade("main", 0x100, 2);
  l.Anade("tabla", 0x1000, 1);
  l.Anade("bucle", 0x10C, 2);
  // tabla is left out because it was added with 1, not 2.
  EXPECT_EQ(LineasEtiquetas(&l, 2), (std::vector<std::string>{"0x00000100 - main", "0x0000010C - bucle"}));
  uint32_t d = 0;
  ASSERT_TRUE(DireccionDeLinea("0x0000010C - bucle", d));
  EXPECT_EQ(d, 0x10Cu);
  EXPECT_FALSE(DireccionDeLinea("(vacio)", d));
}
