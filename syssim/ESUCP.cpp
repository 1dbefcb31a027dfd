/*
 * Runs the processor's instructions in steps that a caller spaces over bus cycles. The methods
 * that start a cycle only drive the output wires from DMAR, MDR and FTamAcceso; a later call takes
 * the answer from the data input. After IniciaBusqueda, Ejecuta decodes the fetched word and
 * either completes it or returns the phase that must follow. Loads and stores go on with
 * IniciaAccesoDatos and TerminaAccesoDatos. Traps and interrupts share the vector steps, told
 * apart by FInterrupcionHW, with FCausa holding the cause between calls.
 */
#include "ESUCP.h"

#include "Excepciones.h"
#include "NombresImagenes.h"
#include "TablaInstrucciones.h"

namespace {
// A hidden register element of the CPU.
TConfEO ConfRegistro(const std::string& nombre, uint8_t tipo, uint8_t ayuda) {
  TConfEO c;
  c.Tipo = tipo;
  c.Nombre = nombre;
  c.Descripcion = nombre;  // hidden: no picture
  c.Bits = 32;
  c.Presentacion = tpdHexa;
  c.Ayuda = ayuda;
  return c;
}

// Takes the low 16 bits as a signed number: 0xFFFC becomes -4.
int32_t ConSigno16(uint32_t inmediato) { return int32_t(int16_t(uint16_t(inmediato))); }
}  // namespace

TESUCP::TESUCP(const TConfES& conf) : TElemSis(conf) {
  TSuperficie* s = conf.Propietario;
  auto crea = [&](std::unique_ptr<TEOReg>& r, const char* nombre) {
    r = std::make_unique<TEOReg>(s, ConfRegistro(nombre, tteRegistro, conf.Ayuda));
    r->Visualiza(false);
    // FRegistros holds plain pointers for the window and Reset; the unique_ptr members own the
    // registers.
    FRegistros.push_back(r.get());
  };
  crea(FPC, "PC");
  crea(FnPC, "nPC");
  crea(FIR, "IR");
  crea(FDMAR, "DMAR");
  crea(FMDR, "MDR");
  crea(FPSW, "PSW");
  FVentanaRegistros = VentanasRutaDatos().RegistrosRutaDatos();
  FVentanaRegistros->SetCaption("Registros UCP");
  FVentanaRegistros->SetElementos(FRegistros);
  FVentanaRegistros->Minimiza();
  FVentanaRegistros->Refresca();
  FBancoRegistros = std::make_unique<TEOBR>(s, ConfRegistro("Banco de Registros", tteBR, conf.Ayuda));
  FBancoRegistros->Visualiza(false);
  FBancoRegistros->ActualizaVentanas();
}

TESUCP::~TESUCP() = default;

void TESUCP::Reset() {
  TElemSis::Reset();
  FBancoRegistros->Reset();
  for (TElemento* r : FRegistros) r->Reset();
  Entorno.FValorPC = 0;
  FDecodificador.SetPalabra(0);
  ActualizaVentanas();
  SetInterrupcionHW(false);
  SetActivo(false);
}

void TESUCP::ActualizaVentanas() {
  FVentanaRegistros->Refresca();
  FBancoRegistros->ActualizaVentanas();
}

// DMAR and FTamAcceso must be set before the call. The data output is zeroed and shown inactive,
// since a read sends nothing on it.
void TESUCP::CicloLectura() {
  Sale(sRd, 1, true);
  Sale(sWr, 0, false);
  Sale(sDireccion, GetDMAR(), true);
  TWire* datos = GetOutputWire(sDatos);
  datos->WriteTam(0, 32);
  datos->SetActivo(false);
  Sale(sTamano, FTamAcceso, true);
}

void TESUCP::CicloEscritura() {
  // Indexed by FTamAcceso: sizes 0 and 1 send 8 and 16 bits, 2 and 3 both send 32.
  static constexpr uint8_t Bits[4] = {8, 16, 32, 32};
  Sale(sRd, 0, false);
  Sale(sWr, 1, true);
  Sale(sDireccion, GetDMAR(), true);
  TWire* datos = GetOutputWire(sDatos);
  datos->WriteTam(GetMDR(), Bits[FTamAcceso & 3]);
  datos->SetActivo(true);
  Sale(sTamano, FTamAcceso, true);
}

// The stack grows down and R14 points at the last word pushed: from 0x1000, the word goes to
// 0xFFC. This only starts the write cycle.
void TESUCP::Apila(uint32_t v) {
  SetR(14, R(14) - 4);
  SetDMAR(R(14));
  SetMDR(v);
  FTamAcceso = taPila;
  CicloEscritura();
}

// Call it once the read begun by IniciaDesapila has delivered its word; R14 moves up only here, so
// that read uses the old top of the stack.
uint32_t TESUCP::Desapila() {
  const uint32_t v = GetInputWire(eDatos)->FValor;
  SetR(14, R(14) + 4);
  return v;
}

bool TESUCP::CompruebaInterrupcion() {
  // With interrupts disabled in PSW nothing changes, and a raised line is left for a later check.
  if (!(GetPSW() & BitInterrupciones)) return false;
  SetInterrupcionHW(true);
  // The order sets the priority: with IRQ0 and IRQ5 both raised, the cause is 0. With no line
  // raised FCausa keeps its value.
  if (GetInputWire(eIRQ0)->FValor == 1)
    FCausa = 0;
  else if (GetInputWire(eIRQ1)->FValor == 1)
    FCausa = 1;
  else if (GetInputWire(eIRQ5)->FValor == 1)
    FCausa = 5;
  else
    return false;
  return true;
}

void TESUCP::IniciaBusqueda() {
  SetDMAR(GetPC());
  FTamAcceso = taPalabra;
  CicloLectura();
}

void TESUCP::IniciaAccesoDatos() {
  // Clears the activity marks left by the fetch before the data cycle sets its own. The loop
  // relies on the output ports from sRd to sTamano being numbered consecutively.
  for (uint8_t n = sRd; n <= sTamano; ++n) GetOutputWire(n)->SetActivo(false);
  GetInputWire(eAcierto)->SetActivo(false);
  GetInputWire(eDatos)->SetActivo(false);
  if (FCarga)
    CicloLectura();
  else
    CicloEscritura();
}

// PC moves on only now, so it still points at the load or store while its access is under way.
void TESUCP::TerminaAccesoDatos() {
  if (FCarga) EscribeCarga();
  AvanzaPC(4);
}

void TESUCP::IniciaLecturaVector() {
  if (FInterrupcionHW) {
    SetDMAR(DireccionVectorInterrupcion());
    // Only cause 0 has its line lowered here; the lines of causes 1 and 5 are left as they are.
    if (FCausa == 0) {
      // The timer's request is acknowledged by taking it.
      WriteInput(eIRQ0, 0);
      GetInputWire(eIRQ0)->SetActivo(false);
      if (FTemporizador) FTemporizador->SetActivo(false);
    }
  } else {
    SetDMAR(DireccionVectorTrap());
  }
  FTamAcceso = taPalabra;
  CicloLectura();
}

void TESUCP::CargaVector() {
  SetPC(GetInputWire(eDatos)->FValor);
  // Computed from the PC just loaded, so the two calls cannot be swapped.
  SetNPC(GetPC() + 4);
}

void TESUCP::IniciaDesapila() {
  SetDMAR(R(14));
  FTamAcceso = taPila;
  CicloLectura();
}

// The fetched word must already be on the data input. The result tells the caller whether the
// instruction is finished or needs a data access, a handler entry or a return.
uint8_t TESUCP::Ejecuta() {
  SetIR(GetInputWire(eDatos)->FValor);
  const TInstruccion& i = FDecodificador;
  const TInfoInstruccion* e = CuentaEntrada(i.GetCodigoOp(), i.GetFuncion());
  // A word without a table entry counts as unknown and ends in the invalid instruction error. The
  // mask drops the top bit of Formato before the choice.
  switch (e ? e->Formato & 0x7F : FormatoInstruccion::Desconocido) {
    case FormatoInstruccion::R: EjecutaALU(); break;
    case FormatoInstruccion::I:
      // Operation code 0 in this format means a shift by a constant, whose operation is in the
      // function field.
      if (i.GetCodigoOp() == 0)
        EjecutaDesplazamientoInm();
      else
        EjecutaALUInm();
      break;
    case FormatoInstruccion::Lhi: EjecutaLHI(); break;
    case FormatoInstruccion::Carga: PreparaCarga(); return treAccesoDatos;
    case FormatoInstruccion::Almacena: PreparaAlmacenamiento(); return treAccesoDatos;
    case FormatoInstruccion::Trap:
      EjecutaTrap();
      // Clearing the flag makes IniciaLecturaVector take the trap vector instead of an
      // interrupt's. The handler is entered only if PSW has interrupts enabled; otherwise the trap
      // counts as completed.
      SetInterrupcionHW(false);
      return (GetPSW() & BitInterrupciones) ? treEntrada : treCompletada;
    case FormatoInstruccion::Bifurcacion: EjecutaBifurcacion(); break;
    case FormatoInstruccion::J: EjecutaJ(); break;
    case FormatoInstruccion::Jal: EjecutaJAL(); break;
    case FormatoInstruccion::Jr: EjecutaSaltoRegistro(); break;
    case FormatoInstruccion::Sistema:
      EjecutaControlInterrupciones();
      return i.GetCodigoOp() == 0x1E ? treRetorno : treCompletada;
    default: throw EFalloUsuario("Instruccion invalida");
  }
  return treCompletada;
}

// Comparisons store 1 or 0, and sums and differences wrap at 32 bits without an error.
void TESUCP::EjecutaALU() {
  const TInstruccion& i = FDecodificador;
  const uint32_t a = R(i.GetRs1()), b = R(i.GetRs2());
  const int32_t sa = int32_t(a), sb = int32_t(b);
  uint32_t r;
  switch (i.GetFuncion()) {
    // Only the low five bits of the amount count, so 33 shifts by 1; a C++ shift by 32 or more
    // would be undefined.
    case 0x04: r = a << (b & 31); break;
    case 0x06: r = a >> (b & 31); break;
    case 0x07: r = uint32_t(sa >> (b & 31)); break;
    // Equality is the same for signed and unsigned operands, so both codes share a case.
    case 0x10:
    case 0x28: r = a == b; break;
    case 0x11:
    case 0x29: r = a != b; break;
    // Codes 0x12 to 0x15 compare unsigned, 0x2A to 0x2D signed: with a = 0xFFFFFFFF and b = 1,
    // 0x12 gives 0 and 0x2A gives 1.
    case 0x12: r = a < b; break;
    case 0x13: r = a > b; break;
    case 0x14: r = a <= b; break;
    case 0x15: r = a >= b; break;
    case 0x20: r = a + b; break;
    case 0x22: r = a - b; break;
    case 0x24: r = a & b; break;
    case 0x25: r = a | b; break;
    case 0x26: r = a ^ b; break;
    case 0x2A: r = sa < sb; break;
    case 0x2B: r = sa > sb; break;
    case 0x2C: r = sa <= sb; break;
    case 0x2D: r = sa >= sb; break;
    default: throw EFalloUsuario("Operacion de ALU incorrecta");
  }
  SetR(i.GetRd(), r);
  AvanzaPC(4);
}

void TESUCP::EjecutaDesplazamientoInm() {
  const TInstruccion& i = FDecodificador;
  // The amount is in bits 6 to 10 of the instruction word, so it is 0 to 31.
  const uint32_t a = R(i.GetRs1()), s = (i.GetPalabra() >> 6) & 31;
  uint32_t r;
  switch (i.GetFuncion()) {
    case 0: r = a << s; break;
    case 2: r = a >> s; break;
    case 3: r = uint32_t(int32_t(a) >> s); break;
    default: throw EFalloUsuario("Operacion de ALU incorrecta");
  }
  SetR(i.GetRd(), r);
  AvanzaPC(4);
}

void TESUCP::EjecutaALUInm() {
  const TInstruccion& i = FDecodificador;
  const uint32_t a = R(i.GetRs1()), u = i.GetInmediato();
  // The immediate is kept in two forms, u as decoded and s sign-extended: for 0xFFFF, code 0x08
  // adds -1 and 0x09 adds 65535.
  const int32_t sa = int32_t(a), s = ConSigno16(u);
  uint32_t r;
  switch (i.GetCodigoOp()) {
    case 0x08: r = a + uint32_t(s); break;
    case 0x09: r = a + u; break;
    case 0x0A: r = a - uint32_t(s); break;
    case 0x0B: r = a - u; break;
    // The logical immediates are zero-extended, as the assembler takes them.
    case 0x0C: r = a & u; break;
    case 0x0D: r = a | u; break;
    case 0x0E: r = a ^ u; break;
    case 0x18: r = sa == s; break;
    case 0x19: r = sa != s; break;
    case 0x1A: r = sa < s; break;
    case 0x1B: r = sa > s; break;
    case 0x1C: r = sa <= s; break;
    case 0x1D: r = sa >= s; break;
    case 0x30: r = a == u; break;
    case 0x31: r = a != u; break;
    case 0x32: r = a < u; break;
    case 0x33: r = a > u; break;
    case 0x34: r = a <= u; break;
    case 0x35: r = a >= u; break;
    default: throw EFalloUsuario("Operacion de ALU incorrecta");
  }
  // In the immediate formats the destination is the field that GetRs2 reads, not GetRd.
  SetR(i.GetRs2(), r);
  AvanzaPC(4);
}

void TESUCP::EjecutaLHI() {
  // The low half becomes zero: 0x1234 gives 0x12340000, and an OR immediate can then fill in the
  // rest.
  SetR(FDecodificador.GetRs2(), FDecodificador.GetInmediato() << 16);
  AvanzaPC(4);
}

void TESUCP::PreparaCarga() {
  const TInstruccion& i = FDecodificador;
  // The offset is signed: base 0x1000 with 0xFFFC gives 0xFFC.
  SetDMAR(R(i.GetRs1()) + uint32_t(ConSigno16(i.GetInmediato())));
  switch (i.GetCodigoOp()) {
    case 0x20:
    case 0x24: FTamAcceso = taByte; break;
    case 0x21:
    case 0x25: FTamAcceso = taMedia; break;
    // A pop reads at the unchanged base; EscribeCarga raises the register when the word has
    // arrived.
    case 0x36: FTamAcceso = taPila; break;
    default: FTamAcceso = taPalabra; break;
  }
  FCarga = true;
}

void TESUCP::PreparaAlmacenamiento() {
  const TInstruccion& i = FDecodificador;
  // Read before a push lowers the base, so pushing the base register itself stores its old value.
  uint32_t v = R(i.GetRs2());
  switch (i.GetCodigoOp()) {
    case 0x28:
      v &= 0xFF;
      FTamAcceso = taByte;
      break;
    case 0x29:
      v &= 0xFFFF;
      FTamAcceso = taMedia;
      break;
    case 0x37:
      SetR(i.GetRs1(), R(i.GetRs1()) - 4);
      FTamAcceso = taPila;
      break;
    default: FTamAcceso = taPalabra; break;
  }
  SetMDR(v);
  // Must follow the decrement for 0x37: base 0x1000 with offset 0 writes at 0xFFC.
  SetDMAR(R(i.GetRs1()) + uint32_t(ConSigno16(i.GetInmediato())));
  FCarga = false;
}

void TESUCP::EscribeCarga() {
  const TInstruccion& i = FDecodificador;
  const uint32_t v = GetInputWire(eDatos)->FValor;
  const uint32_t rd = i.GetRs2();
  switch (i.GetCodigoOp()) {
    // Codes 0x20 and 0x21 extend the sign, 0x24 and 0x25 fill with zeros: the byte 0x80 loads as
    // 0xFFFFFF80 or as 0x80.
    case 0x20: SetR(rd, uint32_t(int32_t(int8_t(v & 0xFF)))); break;
    case 0x21: SetR(rd, uint32_t(int32_t(int16_t(v & 0xFFFF)))); break;
    case 0x24: SetR(rd, v & 0xFF); break;
    case 0x25: SetR(rd, v & 0xFFFF); break;
    case 0x36:
      SetR(rd, v);
      SetR(i.GetRs1(), R(i.GetRs1()) + 4);
      break;
    default: SetR(rd, v); break;
  }
}

void TESUCP::EjecutaTrap() {
  const int32_t n = FDecodificador.GetDesplazamiento();
  // Trap 0 ends the program, signalled by an exception that leaves Ejecuta at once.
  if (n == 0) throw EFinalProgramaDLXint("");
  if (n < 1 || n > 14) throw EFalloUsuario("TRAP no soportado");
  FCausa = uint8_t(n);
  // PC is already past the trap when its handler is entered.
  AvanzaPC(4);
}

// Code 0x04 jumps when the register is zero, 0x05 when it is not; the displacement is signed, so
// it can go backwards.
void TESUCP::EjecutaBifurcacion() {
  const TInstruccion& i = FDecodificador;
  const uint32_t v = R(i.GetRs1());
  bool salta;
  switch (i.GetCodigoOp()) {
    case 0x04: salta = v == 0; break;
    case 0x05: salta = v != 0; break;
    default: throw EFalloUsuario("Codigo de Operacion incorrecto");
  }
  if (salta)
    SaltoRelativo(ConSigno16(i.GetInmediato()));
  else
    AvanzaPC(4);
}

void TESUCP::EjecutaJ() { SaltoRelativo(FDecodificador.GetDesplazamiento()); }

void TESUCP::EjecutaJAL() {
  // The link is taken before the jump changes nPC. With nPC at 0x104, R31 gets 0x108.
  SetR(31, GetNPC() + 4);
  SaltoRelativo(FDecodificador.GetDesplazamiento());
}

void TESUCP::EjecutaSaltoRegistro() {
  const TInstruccion& i = FDecodificador;
  // The target is read before 0x13 writes R31, so a call through R31 itself still goes to the old
  // value.
  const uint32_t t = R(i.GetRs1());
  switch (i.GetCodigoOp()) {
    case 0x12: break;
    case 0x13: SetR(31, GetNPC() + 4); break;
    default: throw EFalloUsuario("Codigo de Operacion incorrecto");
  }
  SaltoAbsoluto(t);
}

// Codes 0x16 and 0x17 clear and set the interrupt bit and keep the rest of PSW. 0x1E leaves PC
// alone, since Ejecuta answers it with treRetorno.
void TESUCP::EjecutaControlInterrupciones() {
  switch (FDecodificador.GetCodigoOp()) {
    case 0x16:
      SetPSW(GetPSW() & ~BitInterrupciones);
      AvanzaPC(4);
      break;
    case 0x17:
      SetPSW(GetPSW() | BitInterrupciones);
      AvanzaPC(4);
      break;
    case 0x1E: break;
    default: throw EFalloUsuario("Codigo de Operacion no soportado");
  }
}

bool TESUCP::ShowPopup(uint32_t, int32_t x, int32_t y) {
  auto m = std::make_unique<TMenu>();
  m->Name = "MiElemPopUpCPU";
  m->Items.push_back({"Ver IR", "miNotif_UCP_1", false, true, 0, [this] { VerIR(); }});
  m->Items.push_back({"-", "", false, true, 0, nullptr});
  m->Items.push_back(
      {"Ventana de Banco de Registros", "miNotif_UCO_2", false, true, 0, [this] { FBancoRegistros->AbreVentana(); }});
  m->Items.push_back({"Borrar todas", "miNotif_UCP_3", false, true, 0, [this] { FBancoRegistros->CierraVentanas(); }});
  m->Items.push_back({"-", "", false, true, 0, nullptr});
  m->Items.push_back(ItemAyuda("¿Qué es esto?", "miNotif_UCP_4"));
  MuestraPopup(std::move(m), x, y);
  return true;
}

void TESUCP::VerIR() { VentanasRutaDatos().DialogoIr(Propietario(), DatosIr(GetIR())); }

// The picture depends on the activity and hardware interrupt flags, so a change in either selects
// another image name.
std::string TESUCP::NombreDibujo() const { return kesudib::NombreUCP(FDibujo, FActivo != 0, FInterrupcionHW != 0); }
