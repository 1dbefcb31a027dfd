/*
 * Loads a program file into the block image and label list, then serves reads and writes that are
 * checked against the kind of block holding the address. Single accesses throw EFalloUsuario when
 * the check fails, while the byte range versions return false, so a caller can fall back to single
 * ones. Addresses are unsigned here but signed in the image, so 0x80000000 and above are looked up
 * as negative.
 */
#include "Memoria.h"

#include <cstdint>

#include "FichDLX.h"
#include "TablaSimbolos.h"
#include "Utilidades.h"

TMemoria::TMemoria() : FImagen(std::make_unique<TMemBlock>()), FEtiquetas(std::make_unique<TListaEtiquetas>()) {}

bool TMemoria::CargaPrograma(const std::string& fichero) {
  try {
    FEtiquetas->Clear();
    return LeeFichero(fichero, *FEtiquetas, *FImagen, FDireccionInicio, FFuentes, FSubDLX, FPila);
  } catch (...) {
    return false;
  }
}

bool TMemoria::LeeFichero(const std::string& fichero, TListaEtiquetas& etiquetas, TMemBlock& imagen, uint32_t& entrada,
                          std::vector<std::string>& fuentes, Flag& subdlx, Flag& pila) {
  try {
    TFichDLX lector;
    TTablaSimbolos simbolos;
    lector.Lee(fichero, entrada, subdlx, pila, fuentes, simbolos, imagen);
    // Reached only once the whole file has been read. If reading throws, etiquetas is untouched,
    // which after CargaPrograma means empty, though imagen may already have changed.
    simbolos.AEtiquetas(etiquetas);
    return true;
  } catch (...) {
    return false;
  }
}

TMElem* TMemoria::BloqueDeTipo(uint32_t a, uint8_t tipo) const {
  TMElem* b = FImagen->BuscaBloque(static_cast<int32_t>(a));
  // The kind is tested after the block is chosen. With data ending at FFin 16 and a stack block
  // beginning at 16, address 16 belongs to the stack and a data access there is refused.
  return b && b->FTipo == tipo ? b : nullptr;
}

namespace {
// Code gives the whole 32-bit word, other kinds a single byte widened with zeros.
uint32_t LeeDeBloque(const TMElem& b, uint32_t a) {
  if (b.FTipo == TipoZonaMemoria::Codigo) {
    const TVectorMemoriaEnteros* v = b.Palabras();
    return v ? v->LeePalabra(static_cast<int32_t>(a)) : 0;
  }
  return b.LeeByteEn(static_cast<int32_t>(a));
}
}  // namespace

uint32_t TMemoria::Lee(uint32_t a, uint8_t tipo) const {
  TMElem* b = BloqueDeTipo(a, tipo);
  if (!b) throw EFalloUsuario(" Error de lectura. Direccion " + DireccionHexa(a) + " no valida");
  return LeeDeBloque(*b, a);
}

uint32_t TMemoria::LeeInstruccion(uint32_t a) const {
  TMElem* b = BloqueDeTipo(a, TipoZonaMemoria::Codigo);
  if (!b) throw EFalloUsuario(" Direccion de instrucción " + DireccionHexa(a) + ", no valida");
  return LeeDeBloque(*b, a);
}

void TMemoria::Escribe(uint32_t a, uint8_t tipo, uint32_t valor) {
  TMElem* b = BloqueDeTipo(a, tipo);
  if (!b) throw EFalloUsuario(" Direccion de dato " + DireccionHexa(a) + ", no valida");
  if (tipo == TipoZonaMemoria::Codigo) {
    if (TVectorMemoriaEnteros* v = b->Palabras()) v->EscribePalabra(static_cast<int32_t>(a), valor);
  } else {
    // Only the low byte is kept: 0x1234 stores 0x34.
    b->EscribeByteEn(static_cast<int32_t>(a), static_cast<uint8_t>(valor));
  }
}

namespace {
// The block of a byte range of a zone when one block of the kind holds it,
// at addresses that stay within int32 as the single accesses take them.
TMElem* BloqueDeRango(const TMemBlock& imagen, uint32_t a, uint8_t tipo, int32_t n) {
  if (tipo == TipoZonaMemoria::Codigo || a > uint32_t(INT32_MAX)) return nullptr;
  TMElem* b = imagen.BuscaBloqueDeRango(static_cast<int32_t>(a), n);
  return b && b->FTipo == tipo ? b : nullptr;
}
}  // namespace

bool TMemoria::LeeBytes(uint32_t a, uint8_t tipo, uint8_t* bytes, int32_t n) const {
  const TMElem* b = BloqueDeRango(*FImagen, a, tipo, n);
  if (!b) return false;
  // The sum cannot overflow, because the range lookup refuses a range that ends beyond INT32_MAX.
  for (int32_t i = 0; i < n; ++i) bytes[i] = b->LeeByteEn(static_cast<int32_t>(a) + i);
  return true;
}

bool TMemoria::EscribeBytes(uint32_t a, uint8_t tipo, const uint8_t* bytes, int32_t n) {
  TMElem* b = BloqueDeRango(*FImagen, a, tipo, n);
  if (!b) return false;
  for (int32_t i = 0; i < n; ++i) b->EscribeByteEn(static_cast<int32_t>(a) + i, bytes[i]);
  return true;
}

uint8_t TMemoria::TipoZona(uint32_t a) const {
  TMElem* b = FImagen->BuscaBloque(static_cast<int32_t>(a));
  return b ? b->FTipo : TipoZonaMemoria::Ninguna;
}

int32_t TMemoria::InicioZona(uint8_t tipo) const {
  // Relies on FBloques being sorted by first address, which makes the first match the lowest.
  for (const auto& b : FImagen->FBloques)
    if (b->FTipo == tipo) return b->FInicio;
  return -1;
}

int32_t TMemoria::FinZona(uint8_t tipo) const {
  for (auto it = FImagen->FBloques.rbegin(); it != FImagen->FBloques.rend(); ++it)
    if ((*it)->FTipo == tipo) return (*it)->FFin;
  return -1;
}
