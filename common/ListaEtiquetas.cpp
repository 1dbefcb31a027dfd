/*
 * Builds, stores as text, sorts and searches the label list. EscribeBuffer and LeeBuffer are two
 * halves of one format, so a change to a field's width or order in one needs the same change in
 * the other.
 */
#include "ListaEtiquetas.h"

#include <algorithm>

#include "Utilidades.h"

TEtiqueta* TListaEtiquetas::Anade(std::string nombre, uint32_t valor, uint8_t tipo) {
  return Add(std::make_unique<TEtiqueta>(std::move(nombre), valor, tipo));
}

void TListaEtiquetas::EscribeBuffer(std::string& texto) const {
  texto = CuentaBuffer(FItems.size());
  for (const auto& e : FItems) {
    // The length field holds at most 255; a longer name is cut so the text stays readable.
    std::string nombre = e->FNombre.substr(0, 255);
    texto += HexaDerecha(e->FValor, 8);
    // Only data is told apart, so a stack label comes back from LeeBuffer as Codigo.
    texto += e->FTipo == TEtiqueta::Datos ? 'D' : 'C';
    texto += HexaDerecha(static_cast<uint32_t>(nombre.size()), 2);
    texto += nombre;
  }
}

void TListaEtiquetas::LeeBuffer(const std::string& texto) {
  // Read into a new list so that a damaged text leaves the old one as it was.
  std::vector<std::unique_ptr<TEtiqueta>> leidas;
  TLectorBuffer lector(texto);
  uint32_t cuenta = lector.Cuenta();
  for (uint32_t i = 0; i < cuenta; ++i) {
    auto e = std::make_unique<TEtiqueta>();
    e->FValor = lector.Hexa(8);
    char tipo = lector.Caracter();
    e->FTipo = (tipo == 'D' || tipo == 'd') ? TEtiqueta::Datos : TEtiqueta::Codigo;
    // The inner call runs first and consumes the two length digits, which leaves the reader at the
    // name.
    e->FNombre = lector.Texto(lector.Hexa(2));
    leidas.push_back(std::move(e));
  }
  FItems = std::move(leidas);
}

void TListaEtiquetas::Ordena() {
  std::stable_sort(FItems.begin(), FItems.end(), [](const auto& a, const auto& b) {
    // Values from 0x80000000 up count as negative and come before 0.
    return static_cast<int32_t>(a->FValor) < static_cast<int32_t>(b->FValor);
  });
}

std::string EtiquetaDeDireccion(const TListaEtiquetas& etiquetas, uint8_t tipo, uint32_t direccion) {
  for (int i = etiquetas.Count() - 1; i >= 0; --i) {
    const TEtiqueta* e = etiquetas.Items(i);
    if (e->FValor != direccion || e->FTipo != tipo) continue;
    std::string nombre = MayusculasAscii(e->FNombre);
    // Tested after upper-casing, so "_etext" is passed over too.
    if (nombre == "_ETEXT" || nombre == "_EDATA") continue;
    return nombre + ":";
  }
  return "";
}
