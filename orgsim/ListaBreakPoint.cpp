/*
 * Adds, finds, saves and restores breakpoints in the list's items. The searches return pointers to
 * items the list owns, so a pointer must not be used after LeeBuffer has replaced them. The text
 * is a count and then nine characters an entry, and both buffer methods must keep the same field
 * order.
 */
#include "ListaBreakPoint.h"

#include "Utilidades.h"

TBreakPoint* TListaBreakPoint::Anade(uint32_t direccion, bool activo, uint8_t tipo, bool vistaLogica) {
  return Add(std::make_unique<TBreakPoint>(direccion, activo, tipo, vistaLogica));
}

TBreakPoint* TListaBreakPoint::Primera(uint32_t direccion) const {
  for (const auto& b : FItems)
    if (b->FDireccion == direccion) return b.get();
  return nullptr;
}

TBreakPoint* TListaBreakPoint::Primera(uint32_t direccion, uint8_t tipo) const {
  for (const auto& b : FItems)
    if (b->FDireccion == direccion && b->FTipo == tipo) return b.get();
  return nullptr;
}

void TListaBreakPoint::EscribeBuffer(std::string& texto) const {
  texto = CuentaBuffer(FItems.size());
  for (const auto& b : FItems) {
    // Address 0x100, enabled, becomes 00000100 and then 1.
    texto += HexaDerecha(b->FDireccion, 8);
    texto += b->FActivo ? '1' : '0';
  }
}

void TListaBreakPoint::LeeBuffer(const std::string& texto) {
  // Read into a new list so that a damaged text leaves the old one as it was.
  std::vector<std::unique_ptr<TBreakPoint>> leidas;
  TLectorBuffer lector(texto);
  uint32_t cuenta = lector.Cuenta();
  for (uint32_t i = 0; i < cuenta; ++i) {
    uint32_t direccion = lector.Hexa(8);
    bool activo = lector.Caracter() == '1';
    leidas.push_back(std::make_unique<TBreakPoint>(direccion, activo, TBreakPoint::Instruccion, false));
  }
  // Reached only when no read has thrown; the old items are freed here.
  FItems = std::move(leidas);
}
