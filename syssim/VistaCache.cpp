/*
 * Derives everything the cache window shows from a borrowed block list, one chosen block index and
 * a format for each row, with no widget involved. SetBloques gives the list, EligeBloque then
 * picks a block, and the row methods work out address, word, picture and text from those two.
 * Block contents are read at each call rather than kept, so the list must stay alive until
 * SetBloques replaces it.
 */
#include "VistaCache.h"

#include "ListBloques.h"
#include "Memoria.h"
#include "Utilidades.h"
#include "VistaBancoRegistros.h"

// Indexed by TImagenCache, so the order must follow that enumeration: icRaiz is 4 and finds
// "MC_TREE".
const std::array<const char*, NumImagenesCache> NombresImagenesCache = {
    "BC_LIMPIO_VALIDO", "BC_LIMPIO_INVALIDO", "BC_SUCIO_VALIDO", "BC_SUCIO_INVALIDO",
    "MC_TREE",          "MC_DIRECTORIO",      "MC_DATOS",        "MC_WORD"};
const std::array<const char*, 5> NombresDibujosFila = {"BLK_RESERVADO", "BLK_PILA", "BLK_DATOS", "BLK_CODIGO",
                                                       "BLK_INDEFINIDO"};

TImagenCache ImagenBloque(const TBloque& b) {
  if (b.FSucio) return b.FValido ? icSucioValido : icSucioInvalido;
  return b.FValido ? icLimpioValido : icLimpioInvalido;
}

std::string TextoDirectorio(const TBloque& b) {
  return Formato("Marca= 0x%08X, cb=%d, valid=%d", b.FEtiqueta, b.FSucio ? 1 : 0, b.FValido ? 1 : 0);
}

std::string TextoDireccionRegistro(uint32_t direccion) { return Formato("(direc. 0x%08X)", direccion); }

std::string TextoRegistroCache(uint32_t valor) { return Formato("0x%08X", valor); }

// Widening through int32_t keeps the sign: 5 prints as 0x05, but -1 prints as 0xFFFFFFFF.
std::string TextoRegistroControl(int8_t valor) { return Formato("0x%2.2X", uint32_t(int32_t(valor))); }

void TVistaCache::SetBloques(const TListBloques* bloques) {
  FBloques = bloques;
  // An index kept from the old list could lie past the end of the new one, and EnBlanco and
  // Direccion use it without a range check.
  FBloqueSel = -1;
}

int32_t TVistaCache::NumBloques() const { return FBloques ? FBloques->NumBloques() : 0; }

int32_t TVistaCache::TamBloque() const { return FBloques ? FBloques->TamBloque() : 0; }

int32_t TVistaCache::Filas() const { return FBloques ? FBloques->TamBloque() / 4 : 32; }

std::string TVistaCache::TextoRaiz() const { return Formato("Memoria Cache (%d bloques)", NumBloques()); }

std::string TVistaCache::TextoBloque(int32_t i) { return Formato("Bloque %d", i); }

std::string TVistaCache::TextoDatos() const { return Formato("Datos (%d bytes)", TamBloque()); }

void TVistaCache::EligeBloque(int32_t i) { FBloqueSel = (i >= 0 && i < NumBloques()) ? i : -1; }

// A chosen index implies a list, so testing it first keeps the null FBloques from being followed.
bool TVistaCache::EnBlanco() const { return FBloqueSel < 0 || FBloques->Bloque(FBloqueSel).FDirBase < 0; }

uint32_t TVistaCache::Direccion(int32_t fila) const {
  return FBloqueSel < 0 ? 0 : uint32_t(FBloques->Bloque(FBloqueSel).FDirBase) + 4u * uint32_t(fila);
}

uint32_t TVistaCache::Palabra(int32_t fila) const {
  // The row check also bounds the index into FDatos: row 3 reads bytes 12 to 15 of the block.
  if (FBloqueSel < 0 || fila < 0 || fila >= Filas()) return 0;
  const uint8_t* d = &FBloques->Bloque(FBloqueSel).FDatos[size_t(4 * fila)];
  return BytesAEntero(d[0], d[1], d[2], d[3]);
}

std::string TVistaCache::DibujoFila(int32_t fila) const {
  const uint32_t a = Direccion(fila);
  const uint8_t tipo = FMemoria ? FMemoria->TipoZona(a) : TipoZonaMemoria::Ninguna;
  switch (tipo) {
    case TipoZonaMemoria::Pila: return "BLK_PILA";
    // The trap vector table.
    case TipoZonaMemoria::Datos: return a < 0x60 ? "BLK_RESERVADO" : "BLK_DATOS";
    case TipoZonaMemoria::Codigo: return "BLK_CODIGO";
    default: return "BLK_INDEFINIDO";
  }
}

std::string TVistaCache::TextoDireccion(int32_t fila) const { return Formato("  0x%08X", Direccion(fila)); }

std::string TVistaCache::FormateaPalabra(int32_t fila, uint32_t valor) const {
  uint8_t bits, agrupa;
  TPresentacionDato p;
  // Formats are kept by row and not by block, so choosing another block leaves them in place.
  FFormatos.ObtenFormato(uint32_t(fila), 0, bits, agrupa, p);
  if (p == tpdASCII) return TextoASCII(valor);
  return TextoGrupos(valor, bits, agrupa, p, "  ");
}

std::vector<std::string> TVistaCache::LineasImpresion() const {
  std::vector<std::string> l = {"                  ----------------",
                                "                  BLOQUE  DE CACHE",
                                "                  ----------------",
                                "",
                                "Direccion   Contenido",
                                "==========================="};
  // The first column is the byte offset inside the block, so row 3 prints 0x0C whatever the
  // block's base address.
  for (int32_t f = 0; f < Filas(); ++f)
    l.push_back(Formato("0x%02X        %s", uint32_t(4 * f), FormateaPalabra(f, Palabra(f)).c_str()));
  l.push_back("=============================================================");
  return l;
}
