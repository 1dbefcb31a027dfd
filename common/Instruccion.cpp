#include "Instruccion.h"

#include "ListaEtiquetas.h"
#include "TablaInstrucciones.h"
#include "Utilidades.h"

namespace {

// Positive values in hexadecimal with at least that many digits, others in decimal.
std::string Operando(int32_t v, int digitos) {
  return v >= 1 ? Formato("0x%0*X", digitos, static_cast<unsigned>(v)) : Formato("%d", v);
}

}  // namespace

int TInstruccion::GetTipo() const {
  switch (GetCodigoOp()) {
    case 2: case 3: case 17: case 22: case 23: case 30:
      return 2;
    case 0: {
      uint32_t f = GetFuncion();
      return (f == 0 || f == 2 || f == 3) ? 0 : 1;
    }
    default:
      return 0;
  }
}

int TInstruccion::GetFormato() const {
  TInfoInstruccion e;
  return BuscaInstruccion(GetCodigoOp(), GetFuncion(), e) ? e.Formato : 13;
}

std::string TInstruccion::BuscaEtiqueta(uint32_t valor, uint8_t tipo) const {
  if (!FEtiquetas) return "";
  const TEtiqueta* otra = nullptr;
  for (const auto& e : *FEtiquetas) {
    if (e->FValor != valor) continue;
    if (e->FTipo == tipo) return MayusculasAscii(e->FNombre);
    if (!otra) otra = e.get();
  }
  return otra ? MayusculasAscii(otra->FNombre) : "";
}

std::string TInstruccion::DesensamblaEtiquetado(uint32_t direccion) const { return Desensamblado(true, direccion); }

std::string TInstruccion::Desensambla() const { return Desensamblado(false, 0); }

std::string TInstruccion::Desensamblado(bool etiquetado, uint32_t direccion) const {
  TInfoInstruccion info;
  if (!BuscaInstruccion(GetCodigoOp(), GetFuncion(), info)) return "???????";
  std::string nombre = MayusculasAscii(info.Mnemonico);
  if (etiquetado) nombre = Formato("%-8.8s", nombre.c_str());
  const char* mn = nombre.c_str();

  const int32_t inm = static_cast<int16_t>(GetInmediato());
  const int32_t desp = GetDesplazamiento();
  // Targets wrap around the 32-bit address space like the processor's adders.
  auto destino = [&](int32_t palabras) { return direccion + static_cast<uint32_t>(palabras) * 4u; };
  std::string op;
  if (etiquetado) {
    switch (info.Formato) {
      case 1: case 2: case 4: case 5:
        op = BuscaEtiqueta(static_cast<uint32_t>(inm), 1);
        if (op.empty()) op = Operando(inm, 4);
        break;
      case 6:
        op = Operando(desp, 2);
        break;
      case 7:
        op = BuscaEtiqueta(destino(inm), 2);
        if (op.empty()) op = Operando(inm, 4);
        break;
      case 8: case 9:
        op = BuscaEtiqueta(destino(desp), 2);
        if (op.empty()) op = Operando(desp, 7);
        break;
      default:
        break;
    }
  } else {
    switch (GetTipo()) {
      case 0: op = Operando(inm, 4); break;
      case 1: op = Formato("0x%04X", GetFuncion()); break;
      default: op = Formato("0x%08X", static_cast<uint32_t>(desp)); break;
    }
  }
  const char* o = op.c_str();
  const int rs1 = static_cast<int>(GetRs1()), rs2 = static_cast<int>(GetRs2()), rd = static_cast<int>(GetRd());

  switch (info.Formato) {
    case 0: return Formato("%s R%d , R%d , R%d", mn, rd, rs1, rs2);
    case 1:
      if (GetCodigoOp() == 0) {
        const int despl = static_cast<int>((FPalabra >> 6) & 0x1Fu);
        if (rd == 0 && rs1 == 0 && despl == 0) return "NOP";
        return Formato("%s R%d , R%d , %d", mn, rd, rs1, despl);
      }
      return Formato("%s R%d , R%d , %s", mn, rs2, rs1, o);
    case 2: return Formato("%s R%d , %s", mn, rs2, o);
    case 4: return Formato("%s R%d , %s(R%d)", mn, rs2, o, rs1);
    case 5: return Formato("%s %s(R%d) , R%d", mn, o, rs1, rs2);
    case 6: case 8: case 9: return Formato("%s %s", mn, o);
    case 7: return Formato("%s R%d , %s", mn, rs1, o);
    case 10: return Formato("%s R%d", mn, rs1);
    case 12: return Formato("%s", mn);
    default: return "???????";
  }
}
