/*
 * Finds addresses in the memory map, classes them and checks processor accesses, raising
 * EFalloUsuario for a refused one. Main memory is a single map entry, so its class comes from the
 * program block at the address.
 */
#include "MapaSistema.h"

#include "Excepciones.h"
#include "Memoria.h"
#include "Utilidades.h"

bool BuscaEnMapa(uint32_t direccion, int& entrada) {
  const TEntradaMapa* e = EntradaMapa(direccion);
  if (!e) return false;
  // Counts from 1, so the first entry gives 1; entrada is left untouched when nothing is found.
  entrada = int(e - MapaSistema.data()) + 1;
  return true;
}

uint8_t ClaseEnMapa(const TEntradaMapa& entrada, uint32_t direccion, const TMemoria& memoria) {
  if (entrada.Clase != tcaMemoria) return entrada.Clase;
  const TMElem* b = memoria.BuscaBloque(static_cast<int32_t>(direccion));
  // An address can be in the main memory range and still be invalid, when no block holds it.
  if (!b) return tcaInvalida;
  switch (b->FTipo) {
    case TipoZonaMemoria::Codigo: return tcaCodigo;
    case TipoZonaMemoria::Datos: return tcaDatos;
    case TipoZonaMemoria::Pila: return tcaPila;
    default: return tcaInvalida;
  }
}

uint8_t ClasificaDireccion(uint32_t direccion, const TMemoria& memoria) {
  const TEntradaMapa* e = EntradaMapa(direccion);
  return e ? ClaseEnMapa(*e, direccion, memoria) : uint8_t(tcaInvalida);
}

void DireccionNoValida(uint32_t direccion) {
  throw EFalloUsuario("Direccion " + DireccionHexa(direccion) + " no válida");
}

const TEntradaMapa& CompruebaAcceso(uint32_t direccion, bool escritura, uint32_t lineaTamano, const TMemoria& memoria) {
  const TEntradaMapa* e = EntradaMapa(direccion);
  // DireccionNoValida does not return, so e is not null below.
  if (!e) DireccionNoValida(direccion);
  const TTamanoAcceso t = DecodificaTamano(lineaTamano);
  // The bit tested is the map's size code, not the line value: a word is 2 on the line but code 1,
  // so it tests mask 2; the screen's Tamanos is 1 | 4 = 5, and the word is refused.
  if (!(e->Tamanos & (1u << t.Codigo))) throw EFalloUsuario("Tamaño de acceso invalido a zona de periferico.");
  if (t.Codigo == TamanoMapa::MediaPalabra && (direccion & 1))
    throw EFalloUsuario("Direccion no alineada a frontera de media palabra.");
  if (t.Codigo == TamanoMapa::Palabra && (direccion & 3))
    throw EFalloUsuario("Direccion no alineada a frontera de palabra.");
  // A push lowers R14 before it writes: it has left the stack when it lands
  // just below the stack block.
  if (t.Apilado && escritura && !memoria.EsPila(direccion) && memoria.EsPila(direccion + 4))
    throw EFalloUsuario("stack overflow!.");
  if (e->SoloLectura && escritura) throw EFalloUsuario("Escritura sobre direccion de solo lectura");
  // Main memory without a program block also gets here; ClaseEnMapa is what classes it as invalid.
  return *e;
}
