#pragma once
// The decoder and evaluator of the microprogrammed control unit: from the
// opcode (or, for opcode 0, the function field) and the zero flag it gives
// the micro-address at which the instruction goes on.
#include <array>
#include <cstdint>

#include "ElemOrg.h"

struct TEntradaDecod {
  uint8_t FFichero = 1;  // 0 built in; 1 read from the microprogram file, or never defined
  int8_t FDestino0 = 0;  // micro-address with the zero flag at 0; -1 ends the program
  int8_t FDestino1 = 0;  // with the zero flag at 1
};

class TEODecodEval : public TElemOrg {
public:
  TEODecodEval(TSuperficie* propietario, const TConfEO& conf);

  // The tables anew: every entry undefined, then those of the microprogram
  // file when one is in use (FUsaMicrocodigo), then the built-in ones of the
  // cycle. A faulty file raises its EFalloUsuario and changes nothing.
  void Reset() override;
  // Inputs: 1 opcode, 2 function field, 3 zero flag; output 1 the micro-address.
  void Execute() override;
  TPuertosUsados PuertosUsados() const override { return {3, 1, 0}; }

  std::array<TEntradaDecod, 64> FTablaCO;
  std::array<TEntradaDecod, 64> FTablaFunc;
};
