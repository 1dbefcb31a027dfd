/*
 * Checks the link between a list and the windows added to it, which works both ways: a window that
 * closes or is destroyed leaves the open count of its list, and a window can close after its list
 * is gone. Ventana records what the list asks of it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ListaVentanas.h"

namespace {
struct Ventana : TVentanaElemento {
  explicit Ventana(std::vector<Ventana*>* liberadas) : FLiberadas(liberadas) {}
  void Activa() override { ++FActivada; }
  // Only noted, not deleted: the windows here belong to the test functions.
  void Libera() override { FLiberadas->push_back(this); }
  std::vector<Ventana*>* FLiberadas;
  int FActivada = 0;
};
}  // namespace

TEST(ListaVentanas, CountsEachWindowClosedOnce) {
  std::vector<Ventana*> liberadas;
  Ventana a(&liberadas), b(&liberadas), c(&liberadas);
  TListaVentanas l;
  EXPECT_EQ(l.AnadeVentana(&a), 1);
  EXPECT_EQ(l.AnadeVentana(&b), 2);
  EXPECT_EQ(l.AnadeVentana(&c), 3);
  EXPECT_EQ(b.FTag, 2);
  b.Cerrada();
  b.Cerrada();  // a second close event counts nothing
  EXPECT_EQ(l.Abiertas(), 2);
  // The closed window still takes a place in Count, whereas GetVentana numbers the open ones, so
  // index 1 is now c.
  EXPECT_EQ(l.Count(), 3);
  EXPECT_EQ(l.GetVentana(0), &a);
  EXPECT_EQ(l.GetVentana(1), &c);
  EXPECT_EQ(l.GetVentana(2), nullptr);
  EXPECT_TRUE(l.ActivaVentana(1));
  EXPECT_EQ(c.FActivada, 1);
  EXPECT_FALSE(l.ActivaVentana(2));
  l.CierraVentanas();
  // b is not released, having closed by itself.
  EXPECT_EQ(liberadas, (std::vector<Ventana*>{&a, &c}));
  EXPECT_EQ(l.Count(), 0);
  EXPECT_EQ(l.Abiertas(), 0);
}

TEST(ListaVentanas, WindowsFreedElsewhereAreForgotten) {
  std::vector<Ventana*> liberadas;
  TListaVentanas l;
  auto a = std::make_unique<Ventana>(&liberadas);
  Ventana b(&liberadas);
  l.AnadeVentana(a.get());
  l.AnadeVentana(&b);
  a.reset();  // freed without a close event
  EXPECT_EQ(l.Abiertas(), 1);
  EXPECT_EQ(l.GetVentana(0), &b);
  b.Cerrada();
  EXPECT_EQ(l.Abiertas(), 0);
  l.CierraVentanas();
  EXPECT_TRUE(liberadas.empty());
  // A window that outlives its list can still close.
  auto lista = std::make_unique<TListaVentanas>();
  Ventana c(&liberadas);
  lista->AnadeVentana(&c);
  lista->VentanaCerrada(&c);
  lista.reset();
  c.Cerrada();
  EXPECT_TRUE(liberadas.empty());
}
