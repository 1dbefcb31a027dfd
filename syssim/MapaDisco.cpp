/*
 * Holds the disk's geometry and a copy of one sector, and turns them into tree labels and
 * hexadecimal cells.
 */
#include "MapaDisco.h"

#include "DiscoDuro.h"
#include "Excepcion.h"
#include "Utilidades.h"

// The disk is not owned and must outlive its use here; a null one gives zero geometry and an empty
// buffer.
void TMapaDisco::Inicia(TDiscoDuro* disco) {
  FDisco = disco;
  FCilindros = disco ? disco->Cilindros() : 0;
  FCaras = disco ? disco->Caras() : 0;
  FSectores = disco ? disco->Sectores() : 0;
  FBytesPorSector = disco ? disco->BytesPorSector() : 0;
  FBuffer.assign(size_t(FBytesPorSector), 0);
  FLeido = false;
}

std::string TMapaDisco::TextoCilindro(int32_t i) { return Formato("Cilindro %d", int(i)); }
std::string TMapaDisco::TextoCara(int32_t i) { return Formato("Cara %d", int(i)); }
std::string TMapaDisco::TextoSector(int32_t i) { return Formato("Sector %d", int(i)); }

std::string TMapaDisco::LeeSector(int32_t cilindro, int32_t cara, int32_t sector) {
  // Cleared before the read, so after a failure the cells stay blank whatever the buffer holds.
  FLeido = false;
  if (!FDisco) return "No se ha encontrado el disco duro";
  try {
    FDisco->LeeSector(cilindro, cara, sector, FBuffer.data());
  } catch (const Exception& e) {
    return e.Message();
  }
  FLeido = true;
  return "";
}

std::string TMapaDisco::TextoCelda(int32_t fila, int32_t columna) const {
  if (!FLeido || fila < 0 || fila >= Filas() || columna < 0 || columna >= kColumnas) return "";
  if (columna == 0) return Formato(" 0x%3.3X", unsigned(fila * 16));
  // Column 0 is the offset, hence the -1: row 2, column 3 shows byte 2 * 16 + 3 - 1 = 34.
  return Formato("%2.2X", unsigned(FBuffer[size_t(fila * 16 + columna - 1)]));
}
