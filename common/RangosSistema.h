#pragma once
// The values the system elements accept, shared by the settings reader and
// the system configuration dialog so that neither lets through what the
// other refuses.
#include <cstdint>
#include <limits>

struct TRangoSistema {
  int32_t Min, Max;
  constexpr bool Contiene(int32_t v) const { return v >= Min && v <= Max; }
};

namespace RangosSistema {
inline constexpr TRangoSistema kCiclosIrq{0, 20};
inline constexpr TRangoSistema kTamMemoria{1, 4000};  // KB; the stack runs from 0 to the memory size
inline constexpr TRangoSistema kLatenciaMemoria{2, 30};
inline constexpr TRangoSistema kLatenciaRafaga{2, 20};
inline constexpr TRangoSistema kCaras{2, 4};  // and only 2 or 4
inline constexpr TRangoSistema kCilindros{2, 40};
inline constexpr TRangoSistema kSectores{2, 8};
inline constexpr TRangoSistema kBytesPorSector{2, 4096};  // and a power of two
inline constexpr TRangoSistema kRetardoHardware{0, 100};
inline constexpr TRangoSistema kTamBloque{4, 128};     // a power of two
inline constexpr TRangoSistema kNumBloques{32, 1024};  // a power of two
// The disk's timings are any number of decimal digits that fits.
inline constexpr TRangoSistema kTiempoDisco{0, std::numeric_limits<int32_t>::max()};
// Derived: the screen takes the burst plus the video delay, the keyboard the burst.
inline constexpr TRangoSistema kLatenciaPantalla{kLatenciaRafaga.Min + kRetardoHardware.Min,
                                                 kLatenciaRafaga.Max + kRetardoHardware.Max};
inline constexpr TRangoSistema kLatenciaTeclado = kLatenciaRafaga;

constexpr bool PotenciaDeDos(int32_t v) { return v > 0 && (v & (v - 1)) == 0; }
constexpr bool CarasValidas(int32_t v) { return v == 2 || v == 4; }
}  // namespace RangosSistema
