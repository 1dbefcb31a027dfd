#pragma once
// The two combinational elements of a hardwired control unit, shared by both
// cycles: each cycle supplies its own next-state and output functions.
#include <cstdint>

#include "ElemOrg.h"
#include "Entorno.h"
#include "Wire.h"

// Next-state function: input 1 the opcode, input 2 the current state, output 1
// the next state. It keeps the step and the opcode in Entorno for the animation
// and marks the end of an instruction and of the program.
template <auto Transicion>
class TEOFuncionEstado : public TElemOrg {
public:
  using TElemOrg::TElemOrg;

  void Execute() override {
    if (!Listo(GetInputWire(1)) || !Listo(GetInputWire(2))) return;
    const int32_t codop = int32_t(ReadInput(1));
    const int32_t estado = int32_t(ReadInput(2));
    Entorno.FMicroDireccion = estado;
    Entorno.FCodigoOperacion = codop;
    const auto t = Transicion(estado, codop);
    if (t.Fin) Entorno.FMotivoParada = TMotivoParada::FinPrograma;
    if (t.Completada) Entorno.FInstruccionCompletada = 1;
    WriteOutput(1, uint32_t(t.Siguiente));
    FEjecutado = true;
  }
  TPuertosUsados PuertosUsados() const override { return {2, 1, 0}; }
};

// Output function: inputs the state, the opcode and the zero flag; outputs 1 to
// NumLineas the control lines, every one written 0 or 1 in every cycle. An
// opcode the state does not serve raises EFalloUsuario (the user's program).
template <auto Salida, int NumLineas>
class TEOFuncionSalida : public TElemOrg {
public:
  using TElemOrg::TElemOrg;

  void Execute() override {
    if (!Listo(GetInputWire(1)) || !Listo(GetInputWire(2)) || !Listo(GetInputWire(3))) return;
    FEstado = int32_t(ReadInput(1));
    FCodigo = int32_t(ReadInput(2));
    FCero = int32_t(ReadInput(3));
    Entorno.FSaltoTomado = 0;
    decltype(Salida(0, 0, 0)) s;
    try {
      s = Salida(FEstado, FCodigo, FCero);
    } catch (...) {
      EscribeLineas(0);  // every control line still holds a value
      throw;
    }
    if (s.SaltoTomado) Entorno.FSaltoTomado = 1;
    EscribeLineas(s.Lineas);
    FEjecutado = true;
  }
  TPuertosUsados PuertosUsados() const override { return {3, FNumSalidas, 0}; }

  // The last values read.
  int32_t FEstado = 0;
  int32_t FCodigo = 0;
  int32_t FCero = 0;

private:
  void EscribeLineas(uint32_t lineas) {
    // Ports beyond the lines (at most 20) shift out as 0.
    uint32_t bits = lineas & ((1u << NumLineas) - 1);
    const uint8_t n = FNumSalidas;
    for (uint8_t k = 1; k <= n; ++k, bits >>= 1) {
      // Written every cycle: straight to the wire, the port checked for one only.
      TWire* w = FSalidas[k];
      if (!w) WriteOutput(k, 0);  // raises the port error
      w->Escribe(bits & 1u);
    }
  }
};
