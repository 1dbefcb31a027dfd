#pragma once
// One system device alone with a wire on each port, driven as the bus
// processes drive it: lines and data put on its inputs, the access started,
// its latency counted down, the access performed.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ESPeriferico.h"
#include "Entorno.h"

struct ConfDispositivo {
  const char* Dibujo = "KTEC";
  uint8_t Ayuda = 6;
  uint8_t BitsDatos = 8;  // of the data wires
  uint8_t Entradas = 5;
  uint8_t Salidas = 2;
};

inline TConfES ConfES(TSuperficie* s, const ConfDispositivo& d) {
  TConfES c;
  c.Propietario = s;
  c.Numero = 6;
  c.Nombre = "Controlador";
  c.Dibujo = d.Dibujo;
  c.Descripcion = d.Dibujo;
  c.Width = c.Height = 80;
  c.Ayuda = d.Ayuda;
  c.NumEntradas = d.Entradas;
  c.NumSalidas = d.Salidas;
  return c;
}

template <class E>
class MontajeDispositivo {
public:
  explicit MontajeDispositivo(const ConfDispositivo& d) {
    FElemento = std::make_unique<E>(ConfES(&FVentana, d));
    const uint8_t anchos[] = {1, 1, 32, d.BitsDatos, 2};
    for (uint8_t n = 1; n <= d.Entradas; ++n) FElemento->AddInput(n, Nuevo(anchos[n - 1]));
    for (uint8_t n = 1; n <= d.Salidas; ++n) FElemento->AddOutput(n, Nuevo(n == 1 && d.Entradas ? d.BitsDatos : 1));
  }

  E& operator*() { return *FElemento; }
  E* operator->() { return FElemento.get(); }

  // One access as the device process makes it: started, counted down to 0
  // (the cycles it took come back in ciclos), performed. Returns output 1.
  uint32_t Accede(bool escribe, uint32_t direccion, uint32_t tamano, uint32_t dato = 0, int* ciclos = nullptr) {
    auto pon = [](TWire* w, uint32_t v) {
      w->Write(v);
      w->MarcaValor();
    };
    pon(FElemento->GetInputWire(1), escribe ? 0 : 1);
    pon(FElemento->GetInputWire(2), escribe ? 1 : 0);
    pon(FElemento->GetInputWire(3), direccion);
    pon(FElemento->GetInputWire(4), dato);
    pon(FElemento->GetInputWire(5), tamano);
    FElemento->GetOutputWire(1)->Reset();
    FElemento->IniciaAcceso();
    int n = 1;
    while (FElemento->DecrementaLatencia() != 0) ++n;
    if (ciclos) *ciclos = n;
    EXPECT_EQ(FElemento->AccesoRegistro(), escribe);
    return Salida(1);
  }
  uint32_t Lee(uint32_t direccion, uint32_t tamano = 0) { return Accede(false, direccion, tamano); }
  void Escribe(uint32_t direccion, uint32_t dato, uint32_t tamano = 0) { Accede(true, direccion, tamano, dato); }

  uint32_t Salida(uint8_t n) {
    uint32_t v = 0;
    FElemento->GetOutputWire(n)->Read(v);
    return v;
  }
  bool SalidaActiva(uint8_t n) { return FElemento->GetOutputWire(n)->FActivo; }

  TSuperficie FVentana;
  std::unique_ptr<E> FElemento;

private:
  TWire* Nuevo(uint8_t bits) {
    TConfWire c;
    c.Tipo = uint8_t(TTipoWire::Conducido);
    c.Bits = bits;
    c.Nombre = "w";
    FCables.push_back(std::make_unique<TWire>(&FVentana, true, c));
    FCables.back()->Reset();
    return FCables.back().get();
  }
  std::vector<std::unique_ptr<TWire>> FCables;
};
