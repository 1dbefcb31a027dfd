/*
 * Turns the program's memory blocks into a gap-filled list of zones, and answers what each zone
 * looks like and which memory element it opens. SetMemoria builds the zones, CalculaAlturas must
 * then give them heights, and ZonaEn relies on those heights to turn a pixel into a zone index.
 * That index leads ElementoDe and MenuZona to the element. The physical and logical views share
 * all of this and differ in colours, names, help topic and whether the element receives the cache.
 */
#include "VistaMapaMem.h"

#include <algorithm>

#include "ContextosAyuda.h"
#include "EOMD.h"
#include "EOMI.h"
#include "Memoria.h"
#include "Utilidades.h"

std::vector<TMapaMemElem> ConstruyeZonas(const TMemoria& memoria, uint32_t tamMemoria) {
  struct TTramo {
    int64_t Inicio, Ultimo;
    uint8_t Tipo;
  };
  std::vector<TTramo> tramos;
  const TMemBlock& imagen = memoria.Imagen();
  for (int32_t i = 0; i < imagen.GetNumBloques(); ++i) {
    const TMElem* b = imagen.GetBloque(i);
    // The block's type is stored unchanged as the zone's type, so both enumerations must give
    // code, data and stack the same numbers.
    if (b->FTipo > TipoBloque::Pila) continue;
    // FinBytes is one past the last byte: a block with start and end both at 0x100 gives 0xFF here
    // and is dropped by the next test.
    const int64_t ultimo = b->FinBytes() - 1;
    if (ultimo < b->FInicio) continue;  // empty or inverted
    tramos.push_back({b->FInicio, ultimo, b->FTipo});
  }
  // The gap search below compares each block only with the one before it, so it needs address
  // order.
  std::sort(tramos.begin(), tramos.end(), [](const TTramo& a, const TTramo& b) { return a.Inicio < b.Inicio; });
  std::vector<TMapaMemElem> zonas;
  auto anade = [&zonas](int64_t inicio, int64_t ultimo, uint8_t tipo) {
    // Signed 64-bit bounds let a memory size of 0 arrive as last address -1, which makes no zone.
    if (ultimo < inicio) return;
    zonas.push_back({uint32_t(inicio), uint32_t(ultimo), tipo, 0});
  };
  if (tramos.empty()) {
    anade(0, int64_t(tamMemoria) - 1, tzmLibre);
    return zonas;
  }
  if (tramos.front().Inicio > 0) anade(0, tramos.front().Inicio - 1, tzmLibre);
  // After a block ending at 0x0F, one starting at 0x14 leaves 4 bytes and no gap zone, while one
  // starting at 0x18 adds the gap 0x10 to 0x17.
  for (size_t i = 0; i < tramos.size(); ++i) {
    // The few bytes a placement leaves between two blocks make no zone.
    if (i > 0 && tramos[i].Inicio - (tramos[i - 1].Ultimo + 1) > 4)
      anade(tramos[i - 1].Ultimo + 1, tramos[i].Inicio - 1, tzmLibre);
    anade(tramos[i].Inicio, tramos[i].Ultimo, tramos[i].Tipo);
  }
  if (tramos.back().Ultimo < int64_t(tamMemoria) - 1)
    anade(tramos.back().Ultimo + 1, int64_t(tamMemoria) - 1, tzmLibre);
  return zonas;
}

void CalculaAlturas(std::vector<TMapaMemElem>& zonas, int32_t alto, uint32_t tamMemoria) {
  if (zonas.empty()) return;
  const int64_t h = std::max<int64_t>(alto - 1, 0);
  const int64_t n = int64_t(zonas.size());
  // Every row gets a pixel at least, and the shares by size split only what
  // the equal shares leave, so the rows fill the column without running past it.
  const int64_t m = std::max<int64_t>((h / 2) / n, 1);
  // With alto 101 and two zones, h is 100, m is 25 and resto is 50, so a first zone covering half
  // the memory gets about 25 + 25 = 50 pixels.
  const int64_t resto = std::max<int64_t>(h - n * m, 0);
  const int64_t tam = std::max<int64_t>(tamMemoria, 1);
  int64_t suma = 0;
  for (size_t i = 0; i + 1 < zonas.size(); ++i) {
    const int64_t largo = int64_t(zonas[i].FFin) - int64_t(zonas[i].FInicio);
    const int64_t a = m + resto * largo / tam;
    zonas[i].FAltura = int32_t(a);
    suma += a;
  }
  // The last row also absorbs the pixels lost to the integer divisions above.
  zonas.back().FAltura = int32_t(std::max<int64_t>(1, h - suma));
}

std::string TextoZona(const TMapaMemElem& z) {
  switch (z.FTipo) {
    case tzmCodigo: return "text";
    case tzmDatos: return EsReservada(z) ? "reservado" : "data";
    case tzmPila: return "stack";
    default: return " ";
  }
}

TColor ColorZona(const TMapaMemElem& z, const TColoresMapa& c) {
  switch (z.FTipo) {
    case tzmCodigo: return c.FColorCodigo;
    case tzmDatos: return EsReservada(z) ? c.FColorReservado : c.FColorDatos;
    case tzmPila: return c.FColorPila;
    default: return c.FColorLibre;
  }
}

TColor ColorTextoZona(TColor fondo) {
  // TColor holds red in its low byte. The weighted sum is a brightness from 0 to 255: 0x00008000
  // gives 75 and takes white text, 0x00808080 gives 128 and takes black.
  const uint32_t r = fondo & 0xFF, g = (fondo >> 8) & 0xFF, b = (fondo >> 16) & 0xFF;
  return (r * 299 + g * 587 + b * 114) / 1000 < 100 ? 0x00FFFFFF : 0x00000000;
}

std::string TextoDireccionMapa(uint32_t direccion) { return Formato("0x%08X", direccion); }

void TVistaMapaMem::VistaFisica() {
  FVistaLogica = 0;
  FContextoAyuda = TemaAyuda::MapaMemoria;
  FColores = ColoresVistaFisica;
  FNombreCorto = "Mem.Física";
  FNombreLargo = "Mapa de Memoria Principal  - Vista Física";
}

void TVistaMapaMem::VistaLogica() {
  FVistaLogica = 1;
  FContextoAyuda = TemaAyuda::MapaMemoriaLogica;
  FColores = ColoresVistaLogica;
  FNombreCorto = "Mem.Lógica";
  FNombreLargo = "Mapa de Memoria Principal   - Vista Lógica";
}

void TVistaMapaMem::SetMemoria(const TMemoria* memoria) {
  FMemoria = memoria;
  // The new zones have height 0, so ZonaEn returns -1 for every y until CalculaAlturas has run on
  // them.
  FZonas = memoria ? ConstruyeZonas(*memoria, TamMemoria()) : std::vector<TMapaMemElem>{};
}

int32_t TVistaMapaMem::ZonaEn(int32_t y) const {
  if (y < 0) return -1;
  int64_t arriba = 0;
  for (size_t i = 0; i < FZonas.size(); ++i) {
    // arriba is the lower edge of row i, which belongs to the next row: with heights 50 and 30, y
    // 49 is zone 0 and y 50 is zone 1.
    arriba += FZonas[i].FAltura;
    if (y < arriba) return int32_t(i);
  }
  return -1;
}

TEOMemoria* TVistaMapaMem::ElementoDe(int32_t zona) const {
  if (zona < 0 || zona >= int32_t(FZonas.size())) return nullptr;
  switch (FZonas[size_t(zona)].FTipo) {
    case tzmCodigo: return FMemInstrucciones;
    case tzmDatos: return FMemDatos;
    case tzmPila: return FMemPila;
    default: return nullptr;
  }
}

bool TVistaMapaMem::MenuZona(int32_t zona, int32_t x, int32_t y) const {
  TEOMemoria* e = ElementoDe(zona);
  if (!e) return false;
  const TMapaMemElem& z = FZonas[size_t(zona)];
  // The element's zone runs to one past its last byte.
  e->FInicio = int32_t(z.FInicio);
  e->FFin = int32_t(int64_t(z.FFin) + 1);
  // Set on every click, to null in the physical view, so a cache left by an earlier click in the
  // logical view does not remain in the element.
  e->FCache = FVistaLogica ? FMC : nullptr;
  return e->ShowPopup(0, x, y);
}
