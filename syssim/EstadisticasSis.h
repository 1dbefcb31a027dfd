#pragma once
// The report of a run on the DLXint computer: the instruction mix by
// statistics class from the instruction table's counters, every
// instruction's count, the cycles, time and CPI of the last complete run and
// the cache and bus counters.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The statistics class of each instruction table entry.
enum TClaseEstadistica : uint8_t {
  ceSuma,
  ceResta,
  ceLogicas,
  ceDesplazamiento,
  ceCondicion,
  ceCargaLhi,
  ceCondicionales,
  ceIncondicionales,
  ceLecturas,
  ceEscrituras,
  ceInterrupciones,
  NumClasesEstadistica
};

class TEstadisticasSis {
public:
  // The classes summed from the table's counters as they stand; N their sum.
  TEstadisticasSis();

  // The report's lines; an empty one is a blank line.
  std::vector<std::string> Informe() const;

  int32_t FInstrucciones = 0;  // N of the last complete run
  int32_t FCiclos = 0;         // C
  std::array<int32_t, NumClasesEstadistica> FClases{};
  int32_t FMilisegundos = 0;  // T
};
