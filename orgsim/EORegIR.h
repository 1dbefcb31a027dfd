#pragma once
// The instruction register: latches the fetched word at the clock edge and
// drives its fields.
#include "EOReg.h"
#include "VentanasRutaDatos.h"

class TEORegIR : public TEOReg {
public:
  using TEOReg::TEOReg;

  // Outputs: 1 opcode, 2 function field, 3 rs1, 4 rs2, 5 rd, 6 the immediate
  // sign-extended, 7 (only when the element has it) the low opcode bit.
  void Execute() override;
  // With control 1 set, takes input 1 and counts the instruction in the
  // instruction table's use counters.
  void ClockEdge() override;
  TPuertosUsados PuertosUsados() const override { return {1, uint8_t(FNumSalidas >= 7 ? 7 : 6), 1}; }
  bool ShowPopup(uint32_t teclas, int32_t x, int32_t y) override;

  // The register dialog with "&Detalles"; closed with it, the instruction dialog.
  void MuestraInformacion();
  TDatosIrDlg DatosDetalles() const;
};
