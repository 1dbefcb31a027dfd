#pragma once
// What the main memory map window shows and does, without its widgets: the
// program's zones with their gaps in address order, their heights in the
// zone column, texts and colours in the physical or the logical view, and
// the memory element a zone opens.
#include <cstdint>
#include <string>
#include <vector>

#include "Entorno.h"

class ICache;
class TEOMD;
class TEOMI;
class TEOMemoria;
class TMemoria;

// Kinds of zone.
enum TTipoZonaMapa : uint8_t { tzmCodigo, tzmDatos, tzmPila, tzmLibre };

struct TMapaMemElem {
  uint32_t FInicio = 0;
  uint32_t FFin = 0;  // last address
  uint8_t FTipo = tzmLibre;
  int32_t FAltura = 0;
};

struct TColoresMapa {
  TColor FColorCodigo, FColorDatos, FColorPila, FColorLibre, FColorReservado;
};
constexpr TColoresMapa ColoresVistaFisica{0x00FFFF00, 0x00008000, 0x0000FFFF, 0x00808080, 0x00808000};
constexpr TColoresMapa ColoresVistaLogica{0x00E9BC98, 0x00A7E49C, 0x008CE3E8, 0x00C7C6B8, 0x00B88C07};

// The zones of the program's blocks in address order, with a gap before
// the first one, between two that leave more than 4 bytes free and after
// the last one up to the memory size (bytes). Empty blocks are left out.
std::vector<TMapaMemElem> ConstruyeZonas(const TMemoria& memoria, uint32_t tamMemoria);
// Row heights in a column alto pixels high: an equal share of half of it
// each, the rest by the zones' sizes. Every row has a pixel at least; the
// last one takes what is left.
void CalculaAlturas(std::vector<TMapaMemElem>& zonas, int32_t alto, uint32_t tamMemoria);

// The data zone at address 0 is the trap vector table.
inline bool EsReservada(const TMapaMemElem& z) { return z.FTipo == tzmDatos && z.FInicio == 0; }
// "text", "data", "reservado", "stack" or " ".
std::string TextoZona(const TMapaMemElem& z);
TColor ColorZona(const TMapaMemElem& z, const TColoresMapa& colores);
// Black, or white on a dark zone colour (the physical view's data and
// reserved zones), so the zone's name stays readable.
TColor ColorTextoZona(TColor fondo);
// "0x" + eight hexadecimal digits.
std::string TextoDireccionMapa(uint32_t direccion);

class TVistaMapaMem {
public:
  void VistaFisica();
  void VistaLogica();
  // Zones built anew for the memory.
  void SetMemoria(const TMemoria* memoria);
  // Memory size in bytes, from the settings.
  uint32_t TamMemoria() const { return uint32_t(Entorno.FTamMemoria) * 1024u; }
  // The zone whose row holds the y coordinate of the zone column, or -1.
  int32_t ZonaEn(int32_t y) const;
  // The memory element of the zone (none for a gap or another index).
  TEOMemoria* ElementoDe(int32_t zona) const;
  // A right click on the zone: its element takes the zone's addresses (and,
  // in the logical view, the cache) and shows its own menu at the screen
  // point. A gap opens nothing: false.
  bool MenuZona(int32_t zona, int32_t x, int32_t y) const;

  uint8_t FVistaLogica = 0;
  int FContextoAyuda = 0;
  std::string FNombreCorto = "Mem.Ppal.";
  std::string FNombreLargo = "Mapa de memoria principal";
  TColoresMapa FColores = ColoresVistaFisica;
  const TMemoria* FMemoria = nullptr;
  std::vector<TMapaMemElem> FZonas;
  TEOMD* FMemDatos = nullptr;
  TEOMI* FMemInstrucciones = nullptr;
  TEOMD* FMemPila = nullptr;
  const ICache* FMC = nullptr;  // the logical view's only
};
