/*
 * Classifies a DLX instruction word and turns it into text. The opcode and function fields select
 * a table entry, whose format decides which registers are printed and in what order. Both public
 * disassembly calls share Desensamblado: the labelled one replaces data values and jump targets
 * with label names where the list has them, the plain one prints numbers.
 */
#include "Instruccion.h"

#include "ListaEtiquetas.h"
#include "TablaInstrucciones.h"
#include "Utilidades.h"

namespace {

// Positive values in hexadecimal with at least that many digits, others in decimal.
std::string Operando(int32_t v, int digitos) {
  // With 4 digits, 255 gives 0x00FF, while 0 and -4 stay as 0 and -4.
  return v >= 1 ? Formato("0x%0*X", digitos, static_cast<unsigned>(v)) : Formato("%d", v);
}

}  // namespace

int TInstruccion::GetTipo() const {
  switch (GetCodigoOp()) {
    case 2:
    case 3:
    case 17:
    case 22:
    case 23:
    case 30: return TipoJ;
    case 0: {
      uint32_t f = GetFuncion();
      return (f == 0 || f == 2 || f == 3) ? TipoI : TipoR;
    }
    default: return TipoI;
  }
}

int TInstruccion::GetFormato() const {
  TInfoInstruccion e;
  return BuscaInstruccion(GetCodigoOp(), GetFuncion(), e) ? e.Formato : FormatoInstruccion::Desconocido;
}

std::string TInstruccion::BuscaEtiqueta(uint32_t valor, uint8_t tipo) const {
  if (!FEtiquetas) return "";
  const TEtiqueta* otra = nullptr;
  for (const auto& e : *FEtiquetas) {
    if (e->FValor != valor) continue;
    // A label of the wanted kind ends the search at once; the first one of another kind is only
    // remembered, in case no better match follows.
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
  // Pads or cuts the mnemonic to exactly 8 characters so that the operands line up. It must
  // precede c_str() below, since assigning to nombre would invalidate that pointer.
  if (etiquetado) nombre = Formato("%-8.8s", nombre.c_str());
  const char* mn = nombre.c_str();

  // Sign-extends the 16 bits: 0xFFFC becomes -4.
  const int32_t inm = static_cast<int16_t>(GetInmediato());
  const int32_t desp = GetDesplazamiento();
  // Targets wrap around the 32-bit address space like the processor's adders.
  auto destino = [&](int32_t palabras) { return direccion + static_cast<uint32_t>(palabras) * 4u; };
  std::string op;
  namespace F = FormatoInstruccion;
  if (etiquetado) {
    switch (info.Formato) {
      case F::I:
      case F::Lhi:
      case F::Carga:
      case F::Almacena:
        // The lookup uses the sign-extended value, so an immediate of 0x8000 matches a label at
        // 0xFFFF8000, not one at 0x8000.
        op = BuscaEtiqueta(static_cast<uint32_t>(inm), TEtiqueta::Datos);
        if (op.empty()) op = Operando(inm, 4);
        break;
      case F::Trap: op = Operando(desp, 2); break;
      case F::Bifurcacion:
        // The displacement counts words from direccion itself: -4 at address 0x100 looks for a
        // label at 0xF0. Without one, the displacement is printed, not the target.
        op = BuscaEtiqueta(destino(inm), TEtiqueta::Codigo);
        if (op.empty()) op = Operando(inm, 4);
        break;
      case F::J:
      case F::Jal:
        op = BuscaEtiqueta(destino(desp), TEtiqueta::Codigo);
        if (op.empty()) op = Operando(desp, 7);
        break;
      default: break;
    }
  } else {
    switch (GetTipo()) {
      case TipoI: op = Operando(inm, 4); break;
      case TipoR: op = Formato("0x%04X", GetFuncion()); break;
      // A negative displacement shows its 32-bit pattern: -1 gives 0xFFFFFFFF.
      default: op = Formato("0x%08X", static_cast<uint32_t>(desp)); break;
    }
  }
  const char* o = op.c_str();
  const int rs1 = static_cast<int>(GetRs1()), rs2 = static_cast<int>(GetRs2()), rd = static_cast<int>(GetRd());

  switch (info.Formato) {
    case F::R: return Formato("%s R%d , R%d , R%d", mn, rd, rs1, rs2);
    case F::I:
      // With opcode 0 the amount comes from bits 10-6 and the destination is rd; the other
      // immediate forms write to rs2 and print the operand prepared above.
      if (GetCodigoOp() == 0) {
        const int despl = static_cast<int>((FPalabra >> 6) & 0x1Fu);
        // Shifting R0 by 0 into R0 changes nothing, so it is shown as NOP, whatever rs2 holds.
        if (rd == 0 && rs1 == 0 && despl == 0) return "NOP";
        return Formato("%s R%d , R%d , %d", mn, rd, rs1, despl);
      }
      return Formato("%s R%d , R%d , %s", mn, rs2, rs1, o);
    case F::Lhi: return Formato("%s R%d , %s", mn, rs2, o);
    case F::Carga: return Formato("%s R%d , %s(R%d)", mn, rs2, o, rs1);
    // The memory operand goes first because rs2 is the source here, while in a load it is the
    // destination.
    case F::Almacena: return Formato("%s %s(R%d) , R%d", mn, o, rs1, rs2);
    case F::Trap:
    case F::J:
    case F::Jal: return Formato("%s %s", mn, o);
    case F::Bifurcacion: return Formato("%s R%d , %s", mn, rs1, o);
    case F::Jr: return Formato("%s R%d", mn, rs1);
    case F::Sistema: return Formato("%s", mn);
    default: return "???????";
  }
}
