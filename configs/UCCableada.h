#pragma once
// The drawing of the opened hardwired control unit, the same in both cycles:
// RE, FT and FS with the opcode and zero-test inputs.
#include "TablasConfiguracion.h"

extern const TDatosSegmento SegmentosUCCableada[12];
