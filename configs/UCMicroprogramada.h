#pragma once
// The drawing of the opened microprogrammed control unit, the same in both
// cycles but for the number of control bits: the input ports, µPC, its
// fan-out, µSUM, the micro-code memory, the decoder and µMUX, then one output
// port per control bit and the two for the extender and the ALU fields.
#include <array>
#include <cstdint>

#include "TablasConfiguracion.h"

extern const TDatosSegmento SegmentosUCMicroprogramada[17];

// Bits control bits: 16 in the short cycle, 12 in the long one.
template <uint8_t Bits>
struct TUCMicroprogramada {
  std::array<TDatosElemento, 9 + Bits + 2> Elementos;
  std::array<TDatosCable, 13 + Bits + 2> Cables;
};

extern const TUCMicroprogramada<16> UCMicroprogramadaCorto;
extern const TUCMicroprogramada<12> UCMicroprogramadaLargo;
