#pragma once
// The diagram window "Sistema DLXint" as the simulator sees it: the surface
// its elements, buses, wires and bus captions are drawn on, with a colour.
// The Qt window implements it; headless runs use TDiagramaSinPantalla.
#include "ContextosAyuda.h"
#include "ControlGrafico.h"
#include "Entorno.h"

class IDiagramaSistema {
public:
  static constexpr int ContextoAyuda = TemaAyuda::SistemaDLXint;

  virtual ~IDiagramaSistema() = default;
  virtual TSuperficie& Superficie() = 0;
  virtual void SetColor(TColor color) = 0;
  // Hidden while the diagram is built, shown when it is done.
  virtual void Oculta() = 0;
  virtual void Muestra() = 0;
};

class TDiagramaSinPantalla : public IDiagramaSistema {
public:
  TSuperficie& Superficie() override { return FSuperficie; }
  void SetColor(TColor color) override { FColor = color; }
  void Oculta() override { FVisible = false; }
  void Muestra() override { FVisible = true; }

  TSuperficie FSuperficie;
  TColor FColor = 0;
  bool FVisible = false;
};
