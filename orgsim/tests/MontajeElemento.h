#pragma once
// One organisation element alone, with a driven wire on each of its ports,
// emptied as at the start of a cycle, so a test can drive its inputs and read
// its outputs.
#include <functional>
#include <memory>
#include <vector>

#include "ElemOrg.h"
#include "Entorno.h"

inline TConfEO ConfPrueba(uint8_t tipo, uint8_t entradas, uint8_t salidas, uint8_t controles, const char* nombre = "E",
                          uint8_t ayuda = 0) {
  TConfEO c;
  c.Numero = 1;
  c.Tipo = tipo;
  c.Nombre = nombre;
  c.Dibujo = nombre;
  c.Descripcion = "Elemento de prueba";
  c.Width = 40;
  c.Height = 40;
  c.Entradas = entradas;
  c.Salidas = salidas;
  c.Controles = controles;
  c.Ayuda = ayuda;
  c.Bits = 32;
  return c;
}

class Montaje {
public:
  using Fabrica = std::function<std::unique_ptr<TElemOrg>(TSuperficie*, const TConfEO&)>;

  Montaje(const Fabrica& fabrica, const TConfEO& conf) {
    FElemento = fabrica(&FVentana, conf);
    for (uint8_t n = 1; n <= conf.Entradas; ++n) FElemento->AddInput(n, Nuevo(FEntradas));
    for (uint8_t n = 1; n <= conf.Salidas; ++n) FElemento->AddOutput(n, Nuevo(FSalidas));
    for (uint8_t n = 1; n <= conf.Controles; ++n) FElemento->AddControl(n, Nuevo(FControles));
  }
  template <class E>
  static Montaje De(const TConfEO& conf) {
    return Montaje([](TSuperficie* s, const TConfEO& c) { return std::make_unique<E>(s, c); }, conf);
  }
  template <class E>
  E& Como() {
    return static_cast<E&>(*FElemento);
  }

  TWire* Entrada(int n) { return FEntradas[size_t(n - 1)].get(); }
  TWire* Salida(int n) { return FSalidas[size_t(n - 1)].get(); }
  TWire* Control(int n) { return FControles[size_t(n - 1)].get(); }
  // A value on a wire, as the element at its other end writes it.
  static void Pon(TWire* w, uint32_t v) {
    w->Write(v);
    w->MarcaValor();
  }
  // Empties every wire, as a new cycle does.
  void VaciaTodo() {
    for (auto* l : {&FEntradas, &FSalidas, &FControles})
      for (auto& w : *l) w->Vacia();
  }

  TSuperficie FVentana;
  std::unique_ptr<TElemOrg> FElemento;

private:
  TWire* Nuevo(std::vector<std::unique_ptr<TWire>>& lista) {
    TConfWire c;
    c.Tipo = 1;
    c.Bits = 32;
    c.Nombre = "w";
    lista.push_back(std::make_unique<TWire>(&FVentana, true, c));
    lista.back()->Reset();
    return lista.back().get();
  }
  std::vector<std::unique_ptr<TWire>> FEntradas, FSalidas, FControles;
};
