#pragma once
// What the breakpoint editor and the label search do, without their widgets.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ListaBreakPoint.h"

class TListaEtiquetas;

// The editor works on its own copy of the entries and hands them back on OK.
class TEdicionBreakpoints {
public:
  // New entries take this kind and view.
  TEdicionBreakpoints(uint8_t tipoNuevos, bool vistaLogicaNuevos, std::function<bool(uint32_t)> zona)
      : FTipoNuevos(tipoNuevos), FVistaNuevos(vistaLogicaNuevos), FZona(std::move(zona)) {}

  void SetLista(const TListaBreakPoint& lista);
  // "0x" and the address as 8 hexadecimal digits, one per entry.
  std::vector<std::string> Lineas() const;
  // An address the zone refuses gives "No se puede establecer break en 0x..."
  // and adds nothing; else empty.
  std::string Nuevo(uint32_t direccion);
  // Removes the entry at the position; the position then selected, or -1.
  int Quitar(int posicion);
  void Todos() { FEntradas.clear(); }
  // Every entry of the shared list is replaced by the editor's.
  void Aplica(TListaBreakPoint& lista) const;
  int Count() const { return static_cast<int>(FEntradas.size()); }

private:
  uint8_t FTipoNuevos;
  bool FVistaNuevos;
  std::function<bool(uint32_t)> FZona;
  std::vector<TBreakPoint> FEntradas;
};

// The label search's lines: "0x" + value (8 hexadecimal digits) + " - " +
// name for each label of the kind, or the single line "(vacio)".
std::vector<std::string> LineasEtiquetas(const TListaEtiquetas* etiquetas, uint8_t tipo);
// The value a line names; false for "(vacio)".
bool DireccionDeLinea(const std::string& linea, uint32_t& direccion);
