#pragma once
// How the datapath is highlighted in a step whose target came from a loaded
// microprogram, for which the animation table says nothing: fixed rules that
// look at the datapath's control wires and light the transfer each signals.
// They are written against the wire numbers of the two built-in
// microprogrammed configurations.
#include <cstdint>
#include <memory>
#include <span>

#include "Wire.h"

// Lights the wires of every rule that fires, with the selector of the
// micro-address multiplexer (0 in the decode step). Wire numbers beyond the
// datapath's are passed over.
void AplicaReglasFijas(bool cicloLargo, uint32_t selector, std::span<const std::unique_ptr<TWire>> cables,
                       TColor activo);
