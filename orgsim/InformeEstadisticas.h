#pragma once
// The statistics reports of the last complete run, line by line: N
// instructions, C cycles, T milliseconds, and the use counters of the
// instruction table as they stand when the report is made.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "TablaInstrucciones.h"

// The organisation level's report: the SubDLX subset's instructions by kind,
// each instruction's count, and the measures of the run.
std::vector<std::string> InformeEstadisticas(const std::string& programa, int32_t instrucciones, int32_t ciclos,
                                             int32_t milisegundos, std::span<const TInfoInstruccion> tabla);

// The pieces both levels' reports share.
namespace PiezasInforme {
// The program line and an empty line; with no instruction run, the line that
// says so, and false: the report ends there.
bool Cabecera(std::vector<std::string>& lineas, const std::string& programa, int32_t instrucciones);
// The entries that pass incluye, in table order, two a line after four blanks;
// a last entry alone ends a shorter line.
void Recuento(std::vector<std::string>& lineas, std::span<const TInfoInstruccion> tabla,
              bool (*incluye)(const TInfoInstruccion&));
// "3) Medidas ..." to the cycle time; with T of 0 or less the cycle time reads
// "-", since the run was shorter than the clock's millisecond.
void Medidas(std::vector<std::string>& lineas, int32_t instrucciones, int32_t ciclos, int32_t milisegundos);
}  // namespace PiezasInforme
