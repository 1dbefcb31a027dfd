#include "ReglasFijas.h"

#include <array>

namespace {

// In a list of wires: the ALU group stands here.
constexpr uint8_t GrupoALU = 255;
using TLista = std::array<uint8_t, 7>;  // wire numbers, ended by 0

// One piece of a rule: its wires, then, when Rama names a wire, the list for
// that wire at 1 or the list for any other value.
struct TTramo {
  TLista Cables{};
  uint8_t Rama = 0;
  TLista Si{}, No{};
};

// A rule fires when its condition wire holds 1; condition 0 is the decode step.
struct TRegla {
  uint8_t Condicion;
  std::array<TTramo, 2> Tramos;
};

struct TReglas {
  std::span<const TRegla> Reglas;
  TTramo GrupoALU;
};

constexpr TRegla ReglasLargo[] = {
    {0, {{{{38, 39, 31, 21, 19, 32}}}}},
    {8, {{{{8, 42}}}}},                                                            // IR.wr
    {12, {{{{12, 44, 43}}}}},                                                      // MI.rd
    {10, {{{{10, 27, 41}}}}},                                                      // MD.wr
    {11, {{{{11, 27}}}}},                                                          // MD.rd
    {6, {{{{6, 24, 22, 37, 35}}}}},                                                // MDR.wr
    {7, {{{{7, 17, GrupoALU}}}}},                                                  // DMAR.wr
    {9, {{{{9, 49, 46, 43, 4}, 4, {48, 30, 28, 13, 34}, {45}}}}},                  // PC.wr
    {5, {{{{5, 25, 3}, 3, {40}, {16, GrupoALU}}, {{26, 2}, 2, {36, 35}, {33}}}}},  // BR.wr
};
constexpr TReglas Largo{ReglasLargo, {{15, 14, 20, 19, 32, 18, 1}, 1, {29, 28, 13, 34}, {23, 22, 37, 35}}};

constexpr TRegla ReglasCorto[] = {
    {0, {{{{45, 46, 38, 27, 24, 39}}}}},
    {8, {{{{8, 50}}}}},                                                  // IR.wr
    {12, {{{{12, 52, 51}}}}},                                            // MI.rd
    {10, {{{{10, 34, 49}}}}},                                            // MD.wr
    {11, {{{{11, 34}}}}},                                                // MD.rd
    {6, {{{{6, 31, 28, 44, 42}}}}},                                      // MDR.wr
    {7, {{{{7, 22, GrupoALU}}}}},                                        // DMAR.wr
    {9, {{{{9, 57, 54, 51, 4}, 4, {56, 37, 35, 17, 41}, {53}}}}},        // PC.wr
    {5, {{{{5, 32, 3}, 3, {48}, {21}}, {{33, 2}, 2, {43, 42}, {40}}}}},  // BR.wr
    {13, {{{{13, 25, 24, 39}}}}},                                        // RA.wr
    {14, {{{{14, 29, 28, 44, 42}}}}},                                    // RB.wr
    {16, {{{{16, 47}}}}},                                                // RMD.wr
    {15, {{{{15, 20, GrupoALU}}}}},                                      // RT.wr
};
constexpr TReglas Corto{ReglasCorto, {{19, 18, 26, 23, 1}, 1, {36, 35, 17, 41}, {30}}};

class TAplicacion {
public:
  TAplicacion(const TReglas& r, std::span<const std::unique_ptr<TWire>> c, TColor a)
      : FReglas(r), FCables(c), FActivo(a) {}

  bool Vale1(uint8_t n) const { return n >= 1 && n <= FCables.size() && FCables[n - 1u]->FValor == 1; }

  void Lista(const TLista& l) const {
    for (uint8_t n : l) {
      if (n == 0) return;
      if (n == GrupoALU)
        Tramo(FReglas.GrupoALU);
      else if (n <= FCables.size())
        FCables[n - 1u]->SetColor(FActivo);
    }
  }

  void Tramo(const TTramo& t) const {
    Lista(t.Cables);
    if (t.Rama != 0) Lista(Vale1(t.Rama) ? t.Si : t.No);
  }

private:
  const TReglas& FReglas;
  std::span<const std::unique_ptr<TWire>> FCables;
  TColor FActivo;
};

}  // namespace

void AplicaReglasFijas(bool cicloLargo, uint32_t selector, std::span<const std::unique_ptr<TWire>> cables,
                       TColor activo) {
  const TReglas& reglas = cicloLargo ? Largo : Corto;
  const TAplicacion a(reglas, cables, activo);
  for (const TRegla& r : reglas.Reglas)
    if (r.Condicion == 0 ? selector == 0 : a.Vale1(r.Condicion))
      for (const TTramo& t : r.Tramos) a.Tramo(t);
}
