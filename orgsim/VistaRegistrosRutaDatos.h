#pragma once
// What the datapath-registers window shows and does, without its widgets:
// one row per register element (plain registers, the instruction register
// and the PC, in list order), its value in the row's format, editing and the
// printed listing.
#include <string>
#include <vector>

#include "FormatoElemento.h"

class TElemento;
class TEOReg;

class TVistaRegistrosRutaDatos {
public:
  // Keeps the register elements of the list as rows (the list is not owned).
  void SetElementos(const std::vector<TElemento*>& elementos);
  int Filas() const { return static_cast<int>(FFilas.size()); }
  // The window height for the rows: 24.2 pixels a row, truncated.
  int Alto() const { return static_cast<int>(Filas() * 24.2); }
  TEOReg* Registro(int fila) const { return FFilas[static_cast<size_t>(fila)]; }
  // "   " and the element's name (column 0).
  std::string TextoNombre(int fila) const;
  std::string TextoValor(int fila) const;
  std::vector<std::string> LineasImpresion() const;

  TFormatoElemento FFormato;
  int FFilaSel = 0;

private:
  std::vector<TEOReg*> FFilas;
};
