#pragma once
// A plain datapath register: latches input 1 at the clock edge when control 1
// is set, and drives output 1 with its value.
#include <cstdint>
#include <string>

#include "DialogosOrg.h"
#include "ElemOrg.h"

class TEOReg : public TElemOrg {
public:
  TEOReg(TSuperficie* propietario, const TConfEO& conf);

  void Execute() override;
  void ClockEdge() override;
  TPuertosUsados PuertosUsados() const override { return {1, 1, 1}; }
  void Reset() override { FijaValor(0); }
  uint32_t GetValor() const { return FValor; }
  void SetValor(uint32_t v) { FijaValor(v); }
  void FijaValor(uint32_t v) {
    FValor = v;
    FHintValor = true;
  }
  // The value as the register shows it (its width, grouping 32, its presentation).
  std::string TextoValor() const;
  // name + " --> " + value once a value has been set.
  std::string Hint() override;

  bool ShowPopup(uint32_t teclas, int32_t x, int32_t y) override;
  TDatosRegistroDlg DatosInformacion() const;
  void MuestraInformacion();

  uint32_t FValor = 0;
  TPresentacionDato FPresentacion;
  uint8_t FBits;
  std::string FOrigen;
  std::string FDestino;

private:
  bool FHintValor = false;
};
