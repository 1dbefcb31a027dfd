#pragma once
// The organisation window as the SubDLX simulator sees it: the surface its
// elements, wires and labels are drawn on, with a caption and a colour. The Qt
// window implements it; headless runs use TOrganizacionSinPantalla.
#include <string>

#include "ContextosAyuda.h"
#include "ControlGrafico.h"
#include "Entorno.h"

class IVentanaOrganizacion {
public:
  static constexpr int ContextoAyuda = TemaAyuda::OrganizacionSubDLX;

  virtual ~IVentanaOrganizacion() = default;
  virtual TSuperficie& Superficie() = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  // Disabled while the organisation is built.
  virtual void SetEnabled(bool habilitada) = 0;
  virtual void SetColor(TColor color) = 0;
  virtual void MuestraDelante() = 0;
};

class TOrganizacionSinPantalla : public IVentanaOrganizacion {
public:
  TSuperficie& Superficie() override { return FSuperficie; }
  void SetCaption(const std::string& caption) override { FCaption = caption; }
  void SetEnabled(bool habilitada) override { FHabilitada = habilitada; }
  void SetColor(TColor color) override { FColor = color; }
  void MuestraDelante() override { FDelante = true; }

  TSuperficie FSuperficie;
  std::string FCaption;
  bool FHabilitada = true;
  TColor FColor = 0;
  bool FDelante = false;
};
