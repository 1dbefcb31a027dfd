#pragma once
// The element of the organisation level, built from an element record, with
// the evaluation protocol of a cycle: a clock edge at its start, then Execute
// in repeated passes until the element has run. An element whose inputs are
// not ready sets FNoListo of Entorno and consumes nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "Elemento.h"
#include "TablaConf.h"

class TElemOrg : public TElemento {
public:
  // Visibility: connections and the control unit's ports are hidden; the
  // control unit shows when drawn closed, its inner elements when drawn open.
  TElemOrg(TSuperficie* propietario, const TConfEO& conf);

  virtual void Execute() = 0;
  virtual void ClockEdge() {}
  void ClearEjecutado() { FEjecutado = false; }

  // "¿Qué es esto?".
  bool ShowPopup(uint32_t teclas, int32_t x, int32_t y) override;
  bool DoubleClick(uint32_t teclas, int32_t x, int32_t y) override;
  // "EO.HLP" at the help byte, or "ONLINE.HLP" at its low 7 bits when bit 7 is set.
  void MuestraAyuda();

  uint8_t FTipo;
  uint8_t FInterior;
  bool FEjecutado = false;

protected:
  // Sets FNoListo when the wire holds no value; true when it does.
  static bool Listo(const TWire* w) {
    if (w->TieneValor()) return true;
    Entorno.FNoListo = 1;
    return false;
  }
};

// Fan-out connection: input 1 to every output.
class TEOCON : public TElemOrg {
public:
  using TElemOrg::TElemOrg;
  void Execute() override;
  TPuertosUsados PuertosUsados() const override { return {1, FNumSalidas, 0}; }
};

// The control unit's input port element: hands FValor to output 1.
class TeoExte : public TElemOrg {
public:
  using TElemOrg::TElemOrg;
  void Execute() override;
  TPuertosUsados PuertosUsados() const override { return {0, 1, 0}; }
  uint32_t FValor = 0;
};

// The control unit's output port element: takes input 1 into FValor; it
// never marks itself run, so it can take a value several times in a cycle.
class TeoExts : public TElemOrg {
public:
  using TElemOrg::TElemOrg;
  void Execute() override { Toma(); }
  TPuertosUsados PuertosUsados() const override { return {1, 0, 0}; }
  // Execute without the call through the table, for the unit's own pass.
  void Toma() {
    TWire* w = GetInputWire(1);
    if (Listo(w)) FValor = w->Consume();
  }
  uint32_t FValor = 0;
};

// Shift left by two bits.
class TEOSex : public TElemOrg {
public:
  using TElemOrg::TElemOrg;
  void Execute() override;
  TPuertosUsados PuertosUsados() const override { return {1, 1, 0}; }
};

// What the builders refuse in organisation files, with EFalloEO "Faltan
// Elementos en los ficheros de configuracion", so that a damaged file is
// refused as it is loaded and not by the first cycle: a wire runs from an
// element's output port, and only a driven wire can be written there, to an
// input or control port; every port an element reads or writes has its wire.
void CompruebaExtremos(const TWire& cable);
void CompruebaPuertosAtados(const TElemento& elemento);

// Binds both ends of a wire of an organisation file to the elements they name.
template <class E>
void AtaCable(const std::vector<std::unique_ptr<E>>& elementos, TWire* cable) {
  CompruebaExtremos(*cable);
  for (const TExtremoWire& extremo : {cable->Origen(), cable->Destino()})
    if (extremo.Elemento != 0)
      elementos[IndiceConfiguracion(extremo.Elemento, elementos.size())]->AddWire(cable, extremo);
}

template <class E>
void CompruebaPuertosAtados(const std::vector<std::unique_ptr<E>>& elementos) {
  for (const auto& e : elementos) CompruebaPuertosAtados(*e);
}
