#pragma once
#include <cstdint>

// The millisecond clock (steady: it never goes back).
namespace Reloj {
uint32_t Milisegundos();
}
