/*
 * Keeps a private copy of a breakpoint list while it is edited, and turns labels into text lines
 * and such lines back into addresses. SetLista copies the entries in, Nuevo and Quitar change the
 * copy, and the shared list is rebuilt only by Aplica.
 */
#include "EdicionBreakpoints.h"

#include "ListaEtiquetas.h"
#include "Utilidades.h"

void TEdicionBreakpoints::SetLista(const TListaBreakPoint& lista) {
  FEntradas.clear();
  for (const auto& b : lista) FEntradas.push_back(*b);
}

std::vector<std::string> TEdicionBreakpoints::Lineas() const {
  std::vector<std::string> l;
  for (const auto& b : FEntradas) l.push_back(DireccionHexa(b.FDireccion));
  return l;
}

std::string TEdicionBreakpoints::Nuevo(uint32_t direccion) {
  // Without a zone function no address is refused.
  if (FZona && !FZona(direccion)) return "No se puede establecer break en " + DireccionHexa(direccion);
  FEntradas.emplace_back(direccion, true, FTipoNuevos, FVistaNuevos);
  return "";
}

int TEdicionBreakpoints::Quitar(int posicion) {
  if (posicion < 0 || posicion >= Count()) return -1;
  FEntradas.erase(FEntradas.begin() + posicion);
  if (FEntradas.empty()) return -1;
  // Removing position 1 of 3 leaves 1 selected; removing position 2 of 3 selects 1, the new last
  // entry.
  return posicion < Count() ? posicion : Count() - 1;
}

void TEdicionBreakpoints::Aplica(TListaBreakPoint& lista) const {
  lista.Clear();
  for (const auto& b : FEntradas) lista.Anade(b.FDireccion, b.FActivo, b.FTipo, b.FVistaLogica);
}

std::vector<std::string> LineasEtiquetas(const TListaEtiquetas* etiquetas, uint8_t tipo) {
  std::vector<std::string> l;
  if (etiquetas)
    for (const auto& e : *etiquetas)
      if (e->FTipo == tipo) l.push_back(DireccionHexa(e->FValor) + " - " + e->FNombre);
  if (l.empty()) l.push_back("(vacio)");
  return l;
}

bool DireccionDeLinea(const std::string& linea, uint32_t& direccion) {
  if (linea.size() < 3 || linea.compare(0, 2, "0x") != 0) return false;
  const size_t blanco = linea.find(' ');
  try {
    // In "0x00000010 - main" the blank is at 10, so 8 digits are taken from position 2.
    direccion = HexaAEntero(linea.substr(2, blanco == std::string::npos ? std::string::npos : blanco - 2));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
