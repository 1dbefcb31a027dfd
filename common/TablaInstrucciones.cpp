/*
 * Holds the instruction table and finds its entries by opcode, or by function when the opcode is
 * 0. Lookups go through an index of table positions that is built on first use, so entries must
 * not be moved or recoded after that. The execution counters live in the table itself, which is
 * why it is not constant: counting changes them in place, and a reset clears them without touching
 * the index.
 */
#include "TablaInstrucciones.h"

#include <cstddef>

// Mnemonic, format class, opcode, function, SubDLX, counter, signed immediate, statistics class.
std::array<TInfoInstruccion, NumInstrucciones> TablaInstrucciones = {{
    {"j", 8, 2, 0, 0, 0, 1, 7},       {"jal", 9, 3, 0, 0, 0, 1, 7},    {"beqz", 7, 4, 0, 1, 0, 1, 6},
    {"bnez", 7, 5, 0, 1, 0, 1, 6},    {"addi", 1, 8, 0, 0, 0, 1, 0},   {"addui", 1, 9, 0, 0, 0, 0, 0},
    {"subi", 1, 10, 0, 0, 0, 1, 1},   {"subui", 1, 11, 0, 0, 0, 0, 1}, {"andi", 1, 12, 0, 0, 0, 1, 2},
    {"ori", 1, 13, 0, 0, 0, 1, 2},    {"xori", 1, 14, 0, 0, 0, 1, 2},  {"lhi", 2, 15, 0, 0, 0, 1, 5},
    {"trap", 6, 17, 0, 1, 0, 1, 10},  {"jr", 10, 18, 0, 0, 0, 1, 7},   {"jalr", 10, 19, 0, 0, 0, 1, 7},
    {"seqi", 1, 24, 0, 0, 0, 1, 4},   {"snei", 1, 25, 0, 0, 0, 1, 4},  {"slti", 1, 26, 0, 0, 0, 1, 4},
    {"sgti", 1, 27, 0, 0, 0, 1, 4},   {"slei", 1, 28, 0, 0, 0, 1, 4},  {"sgei", 1, 29, 0, 0, 0, 1, 4},
    {"lb", 4, 32, 0, 0, 0, 0, 8},     {"lh", 4, 33, 0, 0, 0, 0, 8},    {"lw", 4, 35, 0, 1, 0, 0, 8},
    {"lbu", 4, 36, 0, 0, 0, 0, 8},    {"lhu", 4, 37, 0, 0, 0, 0, 8},   {"sb", 5, 40, 0, 0, 0, 0, 9},
    {"sh", 5, 41, 0, 0, 0, 0, 9},     {"sw", 5, 43, 0, 1, 0, 0, 9},    {"sequi", 1, 48, 0, 0, 0, 0, 4},
    {"sneui", 1, 49, 0, 0, 0, 0, 4},  {"sltui", 1, 50, 0, 0, 0, 0, 4}, {"sgtui", 1, 51, 0, 0, 0, 0, 4},
    {"sleui", 1, 52, 0, 0, 0, 0, 4},  {"sgeui", 1, 53, 0, 0, 0, 0, 4}, {"slli", 1, 0, 0, 0, 0, 1, 3},
    {"srli", 1, 0, 2, 0, 0, 1, 3},    {"srai", 1, 0, 3, 0, 0, 1, 3},   {"sll", 0, 0, 4, 0, 0, 1, 3},
    {"srl", 0, 0, 6, 0, 0, 1, 3},     {"sra", 0, 0, 7, 0, 0, 1, 3},    {"sequ", 0, 0, 16, 0, 0, 0, 4},
    {"sneu", 0, 0, 17, 0, 0, 0, 4},   {"sltu", 0, 0, 18, 1, 0, 0, 4},  {"sgtu", 0, 0, 19, 0, 0, 0, 4},
    {"sleu", 0, 0, 20, 0, 0, 0, 4},   {"sgeu", 0, 0, 21, 0, 0, 0, 4},  {"add", 0, 0, 32, 1, 0, 1, 0},
    {"sub", 0, 0, 34, 1, 0, 1, 1},    {"and", 0, 0, 36, 0, 0, 1, 2},   {"or", 0, 0, 37, 0, 0, 1, 2},
    {"xor", 0, 0, 38, 0, 0, 1, 2},    {"seq", 0, 0, 40, 0, 0, 1, 4},   {"sne", 0, 0, 41, 0, 0, 1, 4},
    {"slt", 0, 0, 42, 1, 0, 1, 4},    {"sgt", 0, 0, 43, 0, 0, 1, 4},   {"sle", 0, 0, 44, 0, 0, 1, 4},
    {"sge", 0, 0, 45, 0, 0, 1, 4},    {"lwa", 4, 54, 0, 0, 0, 1, 8},   {"swa", 5, 55, 0, 0, 0, 1, 9},
    {"iret", 12, 30, 0, 0, 0, 1, 10}, {"cli", 12, 22, 0, 0, 0, 1, 10}, {"sti", 12, 23, 0, 0, 0, 1, 10},
}};

namespace {

// The first entry of each opcode, and of each function of opcode 0: every
// fetched instruction is counted, and a walk through the table cost more than
// the rest of its cycle. The codes never change, so it is built once.
struct TIndice {
  // Positions in TablaInstrucciones, with -1 for a code that has no entry. An int8_t reaches 127,
  // the highest position the index can hold.
  std::array<int8_t, 64> PorCodigo;
  std::array<int8_t, 64> PorFuncion;
};

const TIndice& Indice() {
  static const TIndice indice = [] {
    TIndice x;
    x.PorCodigo.fill(-1);
    x.PorFuncion.fill(-1);
    // Runs backwards so that, where two entries share a code, the earlier one is written last and
    // wins.
    for (int i = NumInstrucciones - 1; i >= 0; --i) {
      const TInfoInstruccion& e = TablaInstrucciones[std::size_t(i)];
      // Opcode 0 is left out, as those entries are told apart by function. The same number can
      // stand in both arrays: 32 leads to "lb" as an opcode and to "add" as a function.
      if (e.CodigoOp != 0 && e.CodigoOp < 64) x.PorCodigo[e.CodigoOp] = int8_t(i);
      if (e.CodigoOp == 0 && e.Funcion < 64) x.PorFuncion[e.Funcion] = int8_t(i);
    }
    return x;
  }();
  return indice;
}

TInfoInstruccion* Busca(uint32_t codigoOp, uint32_t funcion) {
  // With a nonzero opcode the function is ignored: opcode 8 gives "addi" whatever the function is,
  // while opcode 0 with function 34 gives "sub".
  const uint32_t codigo = codigoOp != 0 ? codigoOp : funcion;
  // Must come before the indexing below, since both arrays have 64 slots. The value is unsigned,
  // so one comparison covers the whole range.
  if (codigo >= 64) return nullptr;
  const int8_t i = (codigoOp != 0 ? Indice().PorCodigo : Indice().PorFuncion)[codigo];
  return i < 0 ? nullptr : &TablaInstrucciones[std::size_t(i)];
}

}  // namespace

bool BuscaInstruccion(uint32_t codigoOp, uint32_t funcion, TInfoInstruccion& entrada) {
  const TInfoInstruccion* e = Busca(codigoOp, funcion);
  // On a miss entrada keeps its old contents. On a hit it is a copy, whose counter does not follow
  // later counts.
  if (e) entrada = *e;
  return e != nullptr;
}

bool CuentaInstruccion(uint32_t codigoOp, uint32_t funcion) { return CuentaEntrada(codigoOp, funcion) != nullptr; }

// The pointer leads into the table itself, so it shows later counts and resets. An unknown code
// gives null and counts nothing.
const TInfoInstruccion* CuentaEntrada(uint32_t codigoOp, uint32_t funcion) {
  TInfoInstruccion* e = Busca(codigoOp, funcion);
  if (e) ++e->Contador;
  return e;
}

void BorraContadoresInstrucciones() {
  for (auto& e : TablaInstrucciones) e.Contador = 0;
}
