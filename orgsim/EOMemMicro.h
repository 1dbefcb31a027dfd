#pragma once
// The micro-program memory of the microprogrammed control unit: at each
// micro-address a micro-instruction drives the control bits, the ALU and
// extender fields and the next-address select.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ElemOrg.h"

class TSalidaUC {
public:
  explicit TSalidaUC(int32_t valor) : FValor(valor) {}
  int32_t FValor;
};

class TMicroInstruccion {
public:
  // The control bits, then the ALU function, then the extender mode.
  std::vector<std::unique_ptr<TSalidaUC>> m_tSalidasArray;
  uint8_t FMux = 0;  // 0 the decoder's address, 1 address 0 (instruction done), 2 the next one
};

class TEOMemMicro : public TElemOrg {
public:
  TEOMemMicro(TSuperficie* propietario, const TConfEO& conf);

  // The built-in microprogram of the cycle, from scratch, then the
  // micro-instructions the microprogram file adds when one is in use
  // (FUsaMicrocodigo). A faulty file raises its EFalloUsuario and changes nothing.
  void Reset() override;
  // Input 1 the micro-address; -1 ends the program.
  void Execute() override;
  TPuertosUsados PuertosUsados() const override { return {1, FPuertoMux, 0}; }

  // Control string s (rightmost character control output 1): "0" gives 0, any other 1.
  static std::unique_ptr<TMicroInstruccion> NuevaMicroinstruccion(const std::string& s, int32_t alu, int32_t extensor,
                                                                  uint8_t mux);
  // The width of the control field and the number of built-in micro-instructions of a cycle.
  static int BitsControl(bool largo);
  static int32_t NumFijas(bool largo);

  std::vector<std::unique_ptr<TMicroInstruccion>> FMicroprograma;
  uint8_t FPuertoMux = 0;
  int32_t FNumFijas = 0;
  int32_t FNumMicro = 0;
};
