/*
 * Checks how the display variables and Qt's platform choice decide whether there is a screen. Each
 * case sets all three variables through objects that put the old values back when they go out of
 * scope, so no case sees the one before.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Pantalla.h"

namespace {

// Sets or clears a variable for the lifetime of the object.
class Variable {
public:
  // Keeps the pointer to the name, not a copy, so the name must outlive the object; the literals
  // used here do.
  Variable(const char* nombre, const char* valor) : FNombre(nombre) {
    // Copied before the variable changes; FHabia tells an empty value from none.
    if (const char* v = std::getenv(nombre)) FAnterior = v, FHabia = true;
    valor ? ::setenv(nombre, valor, 1) : ::unsetenv(nombre);
  }
  ~Variable() { FHabia ? ::setenv(FNombre, FAnterior.c_str(), 1) : ::unsetenv(FNombre); }

private:
  const char* FNombre;
  std::string FAnterior;
  bool FHabia = false;
};

}  // namespace

TEST(Pantalla, DisplayYPlataforma) {
  struct Caso {
    const char *display, *wayland, *qpa;
    bool hay, sinPantalla;
  } casos[] = {
      {nullptr, nullptr, nullptr, false, false},
      {"", "", "", false, false},
      {":0", nullptr, nullptr, true, false},
      {nullptr, "wayland-0", nullptr, true, false},
      {":0", nullptr, "offscreen", false, true},
      {nullptr, nullptr, "minimal", false, true},
      {nullptr, nullptr, "xcb", false, false},
      {nullptr, nullptr, "wayland;xcb", false, false},
      {nullptr, nullptr, "xcb:nograb;vnc:size=800x600", false, true},
  };
  // A platform that needs no screen wins over DISPLAY: ":0" with "offscreen" gives no display.
  for (const auto& c : casos) {
    Variable d("DISPLAY", c.display), w("WAYLAND_DISPLAY", c.wayland), q("QT_QPA_PLATFORM", c.qpa);
    EXPECT_EQ(HayPantalla(), c.hay) << (c.qpa ? c.qpa : "-");
    EXPECT_EQ(PlataformaSinPantalla(), c.sinPantalla) << (c.qpa ? c.qpa : "-");
  }
  EXPECT_EQ(MensajeSinPantalla("KESU"), "KESU necesita un entorno gráfico: no hay pantalla (DISPLAY).");
}
