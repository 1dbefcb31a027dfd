#include "EODecodEval.h"

#include "FicheroMicrocodigo.h"
#include "Wire.h"

namespace {

struct TDecodFija {
  bool Funcion;  // the function table, else the opcode table
  uint8_t Indice;
  int8_t Largo0, Largo1, Corto0, Corto1;
};

// The instructions of the subset: arithmetic by function field, the rest by
// opcode; TRAP ends the program at its decode step.
constexpr TDecodFija Fijas[] = {
    {true, 0x20, 2, 2, 2, 2},     // ADD
    {true, 0x22, 3, 3, 4, 4},     // SUB
    {true, 0x2A, 4, 4, 6, 6},     // SLT
    {true, 0x12, 5, 5, 8, 8},     // SLTU
    {false, 35, 6, 6, 10, 10},    // LW
    {false, 43, 8, 8, 13, 13},    // SW
    {false, 4, 10, 11, 15, 16},   // BEQZ
    {false, 5, 11, 10, 16, 15},   // BNEZ
    {false, 17, -1, -1, -1, -1},  // TRAP
};

}  // namespace

TEODecodEval::TEODecodEval(TSuperficie* propietario, const TConfEO& conf) : TElemOrg(propietario, conf) {
  if (Entorno.FUsaMicrocodigo) SetHint(FNombre + "(" + Entorno.FFicheroMicrocodigo + ")");
}

void TEODecodEval::Reset() {
  // Built aside: a faulty file leaves the tables as they were.
  std::array<TEntradaDecod, 64> co, funcion;
  co.fill(TEntradaDecod{});
  funcion.fill(TEntradaDecod{});
  if (Entorno.FUsaMicrocodigo)
    for (const TLineaDecodificacion& l : LeeDecodificacion(Entorno.FFicheroMicrocodigo))
      (l.FCodigo != 0 ? co[l.FCodigo & 63] : funcion[l.FFuncion & 63]) = {1, l.FDestino0, l.FDestino1};
  // The built-in entries last: the file cannot change them.
  const bool largo = Entorno.FCicloLargo == 1;
  for (const auto& f : Fijas) {
    auto& tabla = f.Funcion ? funcion : co;
    tabla[f.Indice] = {0, largo ? f.Largo0 : f.Corto0, largo ? f.Largo1 : f.Corto1};
  }
  FTablaCO = co;
  FTablaFunc = funcion;
}

void TEODecodEval::Execute() {
  if (!Listo(GetInputWire(1)) || !Listo(GetInputWire(2)) || !Listo(GetInputWire(3))) return;
  const uint32_t codigo = ReadInput(1);
  const uint32_t funcion = ReadInput(2);
  const uint32_t cero = ReadInput(3);
  Entorno.FCodigoOperacion = int32_t(codigo);
  // The fields are six bits wide; a wider value takes its low bits.
  const TEntradaDecod& e = codigo != 0 ? FTablaCO[codigo & 63] : FTablaFunc[funcion & 63];
  WriteOutput(1, uint32_t(int32_t(cero == 1 ? e.FDestino1 : e.FDestino0)));
  if (e.FFichero != 0) Entorno.FInstruccionFichero = 1;
  FEjecutado = true;
}
