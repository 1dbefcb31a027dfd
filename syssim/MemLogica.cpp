/*
 * Hands the simulator's cache to the memory view when opening its map.
 */
#include "MemLogica.h"

#include "ContextosAyuda.h"
#include "ESMC.h"

TMemLogica::TMemLogica(TSuperficie* propietario) : FMemorias(propietario, TemaAyuda::MapaMemoriaLogica) {}

void TMemLogica::MuestraMapa() { FMemorias.MuestraMapa(true, FMC); }
