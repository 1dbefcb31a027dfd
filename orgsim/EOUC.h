#pragma once
// The control unit as one element of the datapath: a composite element with
// an inner organisation of its own (elements, wires and segments read from the
// ".uc" file of the selected configuration) and its own animation table. The
// datapath sees its input ports (opcode, function field, zero flag) and its
// output ports (the control signals); inside, one ordered pass of evaluation
// turns the inputs into the outputs.
#include <cstdint>
#include <memory>
#include <vector>

#include "Animacion.h"
#include "ElemOrg.h"
#include "Wire.h"

class TeoExte;
class TeoExts;

class TEOUC : public TElemOrg {
public:
  // Builds the inner organisation from RutaConfiguracion() + ".uc" and the
  // animation from ".ani". The first inputs-count inner elements must be input
  // ports and the last outputs-count output ports, else EFalloEO "Faltan
  // Elementos en los ficheros de configuracion"; an unknown type code raises
  // EFalloEO "Tipo de Elemento No conocido".
  TEOUC(TSuperficie* propietario, const TConfEO& conf);
  ~TEOUC() override;

  void Execute() override;
  void ClockEdge() override;
  void Reset() override;
  TPuertosUsados PuertosUsados() const override { return {FNumEntradas, FNumSalidas, 0}; }

  // Opened: the inner elements and wires instead of the unit's own picture.
  void MuestraAbierta();
  void ColorearCables();
  void ColorearFichero();
  void ColoreaFijos();
  void ActivaCable(int32_t n);
  uint32_t ValorCable(int32_t n) const;
  uint32_t ValorMuxMicro() const { return ValorCable(13); }

  // The general pass only, inner wires included, as the differential tests
  // run it beside the direct one.
  void SinCaminoDirecto();
  bool CaminoDirecto() const { return FExtsAtados; }

  const std::vector<std::unique_ptr<TElemOrg>>& Elementos() const { return FElementos; }
  const std::vector<std::unique_ptr<TWire>>& Cables() const { return FCables; }
  const TAnimacion& Animacion() const { return *FAnimacion; }

  TSuperficie* FPropietario;

private:
  void CreaElementos(const std::string& fichero);
  void CreaCables(const std::string& fichero);
  void CreaSegmentos(const std::string& fichero);
  void CompruebaPuertos();
  TWire& Cable(int32_t n) const;

  std::vector<std::unique_ptr<TElemOrg>> FElementos;
  std::vector<std::unique_ptr<TWire>> FCables;
  std::unique_ptr<TAnimacion> FAnimacion;
  std::vector<TeoExte*> FExte;     // one per input port, in port order
  std::vector<TeoExts*> FExts;     // one per output port
  std::vector<TElemOrg*> FFlanco;  // the inner elements that may latch
  // Every output port element has its input wire, on no bus line.
  bool FExtsAtados = false;
};

// An inner element of a control unit by its type code.
std::unique_ptr<TElemOrg> CreaElementoUC(TSuperficie* propietario, const TConfEO& conf);
