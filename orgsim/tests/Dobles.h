#pragma once
// Test doubles of the organisation level: a canvas that records its calls, a
// surface that keeps the menus it was asked to show, and dialogs that record
// what they were given.
#include <memory>
#include <string>
#include <vector>

#include "ControlGrafico.h"
#include "DialogosOrg.h"
#include "Entorno.h"
#include "Servicio.h"

struct LienzoGuion : ILienzo {
  std::vector<std::string> FLlamadas;
  void Linea(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColor c) override {
    FLlamadas.push_back(Formato("L %d,%d %d,%d #%06X", x1, y1, x2, y2, unsigned(c)));
  }
  void Caja(const TRectangulo& r, TColor marco, TColor fondo) override {
    FLlamadas.push_back(
        Formato("C %d,%d %dx%d #%06X #%06X", r.Left, r.Top, r.Width, r.Height, unsigned(marco), unsigned(fondo)));
  }
  void Texto(int32_t x, int32_t y, const std::string& t, TFuente f, TColor c) override {
    FLlamadas.push_back(Formato("T %d,%d '%s' %d #%06X", x, y, t.c_str(), int(f), unsigned(c)));
  }
  void Dibujo(int32_t x, int32_t y, const std::string& n, int32_t w, int32_t h) override {
    FLlamadas.push_back(Formato("D %d,%d %s %dx%d", x, y, n.c_str(), w, h));
  }
  template <class... A>
  static std::string Formato(const char* f, A... a) {
    char b[256];
    std::snprintf(b, sizeof b, f, a...);
    return b;
  }
};

struct DialogosGuion : IDialogosOrg {
  std::vector<TDatosWireDlg> FWires;
  std::vector<TDatosBusDlg> FBuses;
  std::vector<TDatosRegistroDlg> FRegistros;
  struct TEstadisticas {
    int32_t Instrucciones, Ciclos, Milisegundos;
  };
  std::vector<TEstadisticas> FEstadisticas;
  void Wire(TSuperficie*, const TDatosWireDlg& d) override { FWires.push_back(d); }
  void Bus(TSuperficie*, const TDatosBusDlg& d) override { FBuses.push_back(d); }
  bool Registro(TSuperficie*, const TDatosRegistroDlg& d) override {
    FRegistros.push_back(d);
    return false;
  }
  void Estadisticas(int32_t instrucciones, int32_t ciclos, int32_t milisegundos) override {
    FEstadisticas.push_back({instrucciones, ciclos, milisegundos});
  }
};

// Installs DialogosGuion for the lifetime of the object.
using GuionDialogos = Guion<IDialogosOrg, DialogosGuion, &InstalaDialogosOrg>;

// Paints one control alone, in its own coordinates.
inline std::vector<std::string> PintaControl(TControlGrafico& c) {
  LienzoGuion l;
  c.Paint(l);
  return l.FLlamadas;
}

// The error text an action raises, or "sin error".
template <class Excepcion, class F>
std::string TextoDeError(F f) {
  try {
    f();
  } catch (const Excepcion& e) {
    return e.Message();
  }
  return "sin error";
}
