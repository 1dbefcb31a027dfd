/*
 * Serialises an assembled program through one binary writer. The stream overload of Escribe fixes
 * the layout: header, source names, symbols, memory blocks, closing magic. Bytes runs it over a
 * writer in memory, and the overload with a file name runs it over an output stream. Counts go
 * ahead of the items they count, so they are known before the first item is written.
 */
#include "FichDLXMontador.h"

#include <cstring>
#include <fstream>

#include "Excepciones.h"
#include "MemBlock.h"
#include "TablaSimbolos.h"

void TFichDLXMontador::EscribeFuentes(TEscritorBinario& flujo, const std::vector<std::string>& fuentes) {
  flujo.EscribeU32(static_cast<uint32_t>(fuentes.size()));
  for (const auto& f : fuentes) flujo.EscribeCadenaLarga(f);
}

void TFichDLXMontador::EscribeSimbolos(TEscritorBinario& flujo, const TTablaSimbolos& simbolos) {
  flujo.EscribeBytes(MagiaKES, 4);
  // The count is what is written, whatever the table's counter says.
  uint32_t n = 0;
  for (const auto& cubeta : simbolos.FCubetas) n += static_cast<uint32_t>(cubeta.size());
  flujo.EscribeU32(n);
  for (const auto& cubeta : simbolos.FCubetas)
    for (const THashElement* e : cubeta) {
      // Zero-filled first: string tails and padding stay zeros.
      uint8_t* registro = flujo.Reserva(TRegistroSimbolo::kTamano);
      std::memset(registro, 0, TRegistroSimbolo::kTamano);
      TRegistroSimbolo::Escribe(static_cast<const TSimbolo&>(*e), registro);
      // The record was filled in place; this call tells the writer how many of the reserved bytes
      // to keep.
      flujo.Escritos(TRegistroSimbolo::kTamano);
    }
}

void TFichDLXMontador::EscribeMemoria(TEscritorBinario& flujo, const TMemBlock& imagen) {
  flujo.EscribeBytes(MagiaKES, 4);
  flujo.EscribeU32(static_cast<uint32_t>(imagen.FBloques.size()));
  for (const auto& b : imagen.FBloques) {
    TDescriptorBloque d;
    d.FInicio = b->FInicio;
    d.FFin = b->FFin;
    d.FTipo = b->FTipo;
    d.Escribe(flujo);
    bool escrito;
    // A block without a vector gets a temporary one over the same range, of words for code and of
    // bytes otherwise, so its descriptor is still followed by a vector block.
    if (b->FVector) {
      escrito = b->FVector->EscribeEnFichero(flujo);
    } else if (b->FTipo == TipoBloque::Codigo) {
      escrito = TVectorMemoriaEnteros(b->FInicio, b->FFin).EscribeEnFichero(flujo);
    } else {
      escrito = TVectorBytes(b->FInicio, b->FFin).EscribeEnFichero(flujo);
    }
    // By now the descriptor is in the stream, so a failure here leaves partial output behind the
    // exception.
    if (!escrito) throw EFalloInterno("Error critico al escribir el bloque de memoria");
  }
}

void TFichDLXMontador::Escribe(TEscritorBinario& flujo, int32_t entrada, uint8_t subdlx, uint8_t pila,
                               const std::vector<std::string>& fuentes, const TTablaSimbolos& simbolos,
                               const TMemBlock& imagen) {
  TCabeceraDLX cabecera;
  cabecera.FEntrada = static_cast<uint32_t>(entrada);
  cabecera.FSubDLX = subdlx;
  cabecera.FPila = pila;
  cabecera.Escribe(flujo);
  EscribeFuentes(flujo, fuentes);
  EscribeSimbolos(flujo, simbolos);
  EscribeMemoria(flujo, imagen);
  flujo.EscribeBytes(MagiaKES, 4);
}

std::vector<uint8_t> TFichDLXMontador::Bytes(int32_t entrada, uint8_t subdlx, uint8_t pila,
                                             const std::vector<std::string>& fuentes, const TTablaSimbolos& simbolos,
                                             const TMemBlock& imagen) {
  TEscritorBinario flujo;
  Escribe(flujo, entrada, subdlx, pila, fuentes, simbolos, imagen);
  // The writer is local, so its buffer is moved out instead of copied.
  return std::move(flujo.Bytes());
}

void TFichDLXMontador::Escribe(const std::string& nombre, int32_t entrada, uint8_t subdlx, uint8_t pila,
                               const std::vector<std::string>& fuentes, const TTablaSimbolos& simbolos,
                               const TMemBlock& imagen) {
  std::ofstream f(nombre, std::ios::binary | std::ios::trunc);
  // When the open fails nothing is written, and the last test turns the stream's state into the
  // exception.
  if (f) {
    TEscritorBinario flujo(f);
    Escribe(flujo, entrada, subdlx, pila, fuentes, simbolos, imagen);
    flujo.Termina();
  }
  // Closing flushes the stream and sets its fail state on error, so a late write failure also
  // reaches the throw below.
  if (f) f.close();
  if (!f) throw EInOutError("No se puede crear el fichero " + nombre);
}
