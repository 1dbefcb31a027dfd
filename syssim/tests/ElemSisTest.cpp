/*
 * Checks the base element of the system diagram without a real window: its configuration record,
 * its picture and its menu. The picture name is the configured one, with _ACTIVE added while the
 * element is active. A change of state drops the loaded picture and asks the surface for a
 * repaint, and the next draw loads the right one.
 */
#include <gtest/gtest.h>

#include "Ayuda.h"
#include "ElemSis.h"

namespace {

class SuperficieContada : public TSuperficie {
public:
  void Repinta(TControlGrafico*) override { ++FRepintados; }
  int FRepintados = 0;
};

class LienzoNulo : public ILienzo {
public:
  void Linea(int32_t, int32_t, int32_t, int32_t, TColor) override {}
  void Caja(const TRectangulo&, TColor, TColor) override {}
  void Texto(int32_t, int32_t, const std::string&, TFuente, TColor) override {}
  // Keeps the name of the last picture drawn, the one output the tests look at.
  void Dibujo(int32_t, int32_t, const std::string& nombre, int32_t, int32_t) override { FDibujo = nombre; }
  std::string FDibujo;
};

// The record holds the surface by pointer, so each test declares the surface before the element
// and it is destroyed after it.
TConfES Conf(TSuperficie* s) {
  TConfES c;
  c.Propietario = s;
  c.Numero = 5;
  c.Nombre = "Controlador de Disco Duro";
  c.Dibujo = "KHD";
  c.Descripcion = "KHD";
  c.Left = 280;
  c.Top = 90;
  c.Height = c.Width = 80;
  c.Ayuda = 5;
  c.NumEntradas = 5;
  c.NumSalidas = 2;
  return c;
}

TEST(ElemSis, TakesTheRecordAndStartsIdle) {
  TSuperficie s;
  TElemSis e(Conf(&s));
  EXPECT_EQ(e.FNumeroElemento, 5);
  EXPECT_EQ(e.Nombre(), "Controlador de Disco Duro");
  EXPECT_EQ(e.Hint(), "Controlador de Disco Duro");
  EXPECT_EQ(e.FNumEntradas, 5);
  EXPECT_EQ(e.FNumSalidas, 2);
  EXPECT_EQ(e.Limites(), (TRectangulo{280, 90, 80, 80}));
  EXPECT_TRUE(e.Visible());
  EXPECT_FALSE(e.Activo());
  EXPECT_EQ(e.NombreDibujo(), "KHD");
}

TEST(ElemSis, PictureFollowsTheStateAndIsDroppedOnlyOnAChange) {
  SuperficieContada s;
  TElemSis e(Conf(&s));
  LienzoNulo l;
  e.DrawBitmap(l);
  EXPECT_EQ(l.FDibujo, "KHD");
  // Taken after the first draw, so earlier repaints do not count; the second SetActivo(true)
  // changes nothing and adds none.
  const int antes = s.FRepintados;
  e.SetActivo(true);
  e.SetActivo(true);
  EXPECT_EQ(s.FRepintados, antes + 1);
  EXPECT_TRUE(e.DibujoCargado().empty());
  e.DrawBitmap(l);
  EXPECT_EQ(l.FDibujo, "KHD_ACTIVE");
  e.SetActivo(false);
  e.DrawBitmap(l);
  EXPECT_EQ(l.FDibujo, "KHD");
}

TEST(ElemSis, MenuOpensTheSystemHelpAndDoubleClickDoesNothing) {
  GuionAyuda ayuda;
  Entorno.FDirAyuda = "/ayuda/";
  TSuperficie s;
  TElemSis e(Conf(&s));
  EXPECT_TRUE(e.ShowPopup(0, 10, 10));
  ASSERT_TRUE(e.FPopup);
  EXPECT_EQ(e.FPopup->Name, "MiElemPopUp");
  ASSERT_EQ(e.FPopup->Items.size(), 1u);
  EXPECT_EQ(e.FPopup->Items[0].Name, "miNotif");
  e.FPopup->Elige("Información");
  EXPECT_EQ(ayuda->FAbiertas, (std::vector<std::pair<std::string, int>>{{"/ayuda/ES.HLP", 5}}));
  EXPECT_FALSE(e.DoubleClick(0, 1, 1));
  // Entorno is global and no fixture resets it here, so the folder is cleared for the tests that
  // run later.
  Entorno.FDirAyuda.clear();
}

}  // namespace
