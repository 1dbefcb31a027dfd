#include "Pantalla.h"

#include <cstdlib>
#include <string_view>

namespace {

bool Definida(const char* variable) {
  const char* t = std::getenv(variable);
  return t && *t;
}

std::string_view Plataforma() {
  const char* t = std::getenv("QT_QPA_PLATFORM");
  return t ? t : "";
}

}  // namespace

bool HayPantalla() {
  const std::string_view qpa = Plataforma();
  if (qpa == "offscreen" || qpa == "minimal") return false;
  return Definida("DISPLAY") || Definida("WAYLAND_DISPLAY");
}

// The value is a list of platforms tried in order, each with its options
// after a ":"; only xcb and wayland need a display.
bool PlataformaSinPantalla() {
  std::string_view qpa = Plataforma();
  while (!qpa.empty()) {
    const size_t fin = qpa.find(';');
    std::string_view nombre = qpa.substr(0, fin);
    nombre = nombre.substr(0, nombre.find(':'));
    if (!nombre.empty() && !nombre.starts_with("xcb") && !nombre.starts_with("wayland")) return true;
    if (fin == std::string_view::npos) break;
    qpa.remove_prefix(fin + 1);
  }
  return false;
}

std::string MensajeSinPantalla(const std::string& programa) {
  return programa + " necesita un entorno gráfico: no hay pantalla (DISPLAY).";
}
