#pragma once
// The DLXint address space: which addresses exist, what lies there, which
// access sizes each region allows and which are read-only. Every processor
// access is checked against it and classified before it is served.
#include <array>
#include <cstdint>

class TMemoria;

// What an address is, as the bus processes route it.
enum TClaseAcceso : uint8_t {
  tcaCodigo = 0,
  tcaDatos = 1,
  tcaPila = 2,
  tcaRegistrosRango = 3,   // cache range start and end registers
  tcaRegistroControl = 4,  // cache command register
  tcaDisco = 5,
  tcaPantalla = 6,
  tcaTeclado = 7,
  tcaMemoria = 8,  // map only: resolved to code, data, stack or invalid
  tcaInvalida = 9,
};

// Bits of TEntradaMapa::Tamanos, one per internal size code.
namespace TamanoMapa {
constexpr uint8_t Byte = 0;
constexpr uint8_t Palabra = 1;
constexpr uint8_t MediaPalabra = 2;
}  // namespace TamanoMapa

struct TEntradaMapa {
  uint32_t Primera;
  uint32_t Ultima;  // inclusive
  uint8_t Clase;
  uint8_t Tamanos;  // bit n: size code n allowed
  uint8_t SoloLectura;
  uint8_t Reserva;
};

namespace detalle {
constexpr uint8_t B = 1 << TamanoMapa::Byte, W = 1 << TamanoMapa::Palabra, H = 1 << TamanoMapa::MediaPalabra;
}

// Looked up first match, entries 1 to 12.
inline constexpr std::array<TEntradaMapa, 12> MapaSistema = {{
    {0x00000000, 0x000FFFFF, tcaMemoria, detalle::B | detalle::W | detalle::H, 0, 0},
    {0xFFFF8000, 0xFFFF8F9F, tcaPantalla, detalle::B | detalle::H, 0, 0},
    {0xFFFF91F0, 0xFFFF91F0, tcaDisco, detalle::H, 0, 0},
    {0xFFFF91F3, 0xFFFF91F3, tcaDisco, detalle::B, 0, 0},
    {0xFFFF91F4, 0xFFFF91F4, tcaDisco, detalle::B, 0, 0},
    {0xFFFF91F6, 0xFFFF91F6, tcaDisco, detalle::B, 0, 0},
    {0xFFFF91F7, 0xFFFF91F7, tcaDisco, detalle::B, 0, 0},
    {0xFFFFFF60, 0xFFFFFF60, tcaTeclado, detalle::B, 1, 0},
    {0xFFFFFF61, 0xFFFFFF61, tcaTeclado, detalle::B, 0, 0},
    {0xFFFFFF62, 0xFFFFFF62, tcaTeclado, detalle::B, 1, 0},
    {0xFFFF8FA0, 0xFFFF8FA7, tcaRegistrosRango, detalle::W, 0, 0},
    {0xFFFF8FA8, 0xFFFF8FA8, tcaRegistroControl, detalle::B, 0, 0},
}};

// Addresses of the cache controller's registers.
namespace RegistroCache {
constexpr uint32_t Inicio = 0xFFFF8FA0;
constexpr uint32_t Fin = 0xFFFF8FA4;
constexpr uint32_t Control = 0xFFFF8FA8;
}  // namespace RegistroCache

// The processor's 2-bit size line: 0 byte, 1 half word, 2 word, 3 word pushed
// on the stack.
namespace LineaTamano {
constexpr uint32_t Byte = 0;
constexpr uint32_t MediaPalabra = 1;
constexpr uint32_t Palabra = 2;
constexpr uint32_t Apilada = 3;
// On the system bus: a whole block.
constexpr uint32_t Bloque = 3;
}  // namespace LineaTamano

// The size code the map tests and the push flag, from the size line.
struct TTamanoAcceso {
  uint8_t Codigo;
  bool Apilado;
};
constexpr TTamanoAcceso DecodificaTamano(uint32_t linea) {
  switch (linea & 3) {
    case LineaTamano::Byte: return {TamanoMapa::Byte, false};
    case LineaTamano::MediaPalabra: return {TamanoMapa::MediaPalabra, false};
    case LineaTamano::Palabra: return {TamanoMapa::Palabra, false};
    default: return {TamanoMapa::Palabra, true};
  }
}

// The first entry holding the address; false when none does.
bool BuscaEnMapa(uint32_t direccion, int& entrada);
// The entry (0-based) holding the address, or null.
inline const TEntradaMapa* EntradaMapa(uint32_t direccion) {
  for (const TEntradaMapa& e : MapaSistema)
    if (e.Primera <= direccion && direccion <= e.Ultima) return &e;
  return nullptr;
}

// The class of an address; main memory is classed by the program's block there.
uint8_t ClasificaDireccion(uint32_t direccion, const TMemoria& memoria);
// The class of an address already found in the map.
uint8_t ClaseEnMapa(const TEntradaMapa& entrada, uint32_t direccion, const TMemoria& memoria);

// The checks of one processor access, in order: the address exists, the size
// is allowed there, the alignment, a push that leaves the stack, a write to a
// read-only register. The first that fails raises EFalloUsuario; otherwise
// the entry of the address.
const TEntradaMapa& CompruebaAcceso(uint32_t direccion, bool escritura, uint32_t lineaTamano, const TMemoria& memoria);

// "Direccion 0x" + 8 hexadecimal digits + " no válida".
[[noreturn]] void DireccionNoValida(uint32_t direccion);
