#include "EOMemMicro.h"

#include <cstring>
#include <span>
#include <string>

#include "Excepciones.h"
#include "FicheroMicrocodigo.h"
#include "Wire.h"

namespace {

struct TMicroFija {
  const char* Controles;
  uint8_t Alu, Extensor, Mux;
};

// Short cycle: RA and RB latch the registers, RT the ALU, MDRout the memory.
constexpr TMicroFija MicroCorto[] = {
    {"0000100010000000", 0, 1, 2},  // 0 fetch: MI.rd, IR.wr
    {"0011000000000000", 0, 1, 0},  // 1 decode: RB.wr, RA.wr
    {"0100000000000000", 0, 1, 2},  // 2 ADD: RT := RA + RB
    {"0000000100010000", 0, 1, 1},  // 3 rd := RT, PC.wr
    {"0100000000000000", 1, 1, 2},  // 4 SUB
    {"0000000100010000", 0, 1, 1},  // 5
    {"0100000000000000", 2, 1, 2},  // 6 SLT
    {"0000000100010000", 0, 1, 1},  // 7
    {"0100000000000000", 3, 1, 2},  // 8 SLTU
    {"0000000100010000", 0, 1, 1},  // 9
    {"0000000001000001", 0, 1, 2},  // 10 LW: DMAR := RA + immediate
    {"1000010000000000", 0, 1, 2},  // 11 RMD := memory
    {"0000000100010110", 0, 1, 1},  // 12 rs2 := RMD
    {"0000000001100001", 0, 1, 2},  // 13 SW: address and data
    {"0000001100000000", 0, 1, 1},  // 14 memory := MDR
    {"0000000100000000", 0, 1, 1},  // 15 branch not taken
    {"0000000100001000", 0, 1, 1},  // 16 branch taken
};

constexpr TMicroFija MicroLargo[] = {
    {"100010000000", 0, 1, 2},  // 0 fetch
    {"000000000000", 0, 1, 0},  // 1 decode
    {"000100010000", 0, 1, 1},  // 2 ADD
    {"000100010000", 1, 1, 1},  // 3 SUB
    {"000100010000", 2, 1, 1},  // 4 SLT
    {"000100010000", 3, 1, 1},  // 5 SLTU
    {"000001000001", 0, 1, 2},  // 6 LW: address
    {"010100010110", 0, 1, 1},  // 7 rs2 := memory
    {"000001100001", 0, 1, 2},  // 8 SW: address and data
    {"001100000000", 0, 1, 1},  // 9 memory := MDR
    {"000100000000", 0, 1, 1},  // 10 branch not taken
    {"000100001000", 0, 1, 1},  // 11 branch taken
};

std::span<const TMicroFija> Fijas(bool largo) {
  return largo ? std::span<const TMicroFija>(MicroLargo) : std::span<const TMicroFija>(MicroCorto);
}

}  // namespace

TEOMemMicro::TEOMemMicro(TSuperficie* propietario, const TConfEO& conf) : TElemOrg(propietario, conf) {
  if (Entorno.FUsaMicrocodigo) SetHint(FNombre + "(" + Entorno.FFicheroMicrocodigo + ")");
}

std::unique_ptr<TMicroInstruccion> TEOMemMicro::NuevaMicroinstruccion(const std::string& s, int32_t alu,
                                                                      int32_t extensor, uint8_t mux) {
  auto m = std::make_unique<TMicroInstruccion>();
  const size_t n = s.size();
  m->m_tSalidasArray.reserve(n + 2);
  for (size_t k = 1; k <= n; ++k) m->m_tSalidasArray.push_back(std::make_unique<TSalidaUC>(s[n - k] == '0' ? 0 : 1));
  m->m_tSalidasArray.push_back(std::make_unique<TSalidaUC>(alu));
  m->m_tSalidasArray.push_back(std::make_unique<TSalidaUC>(extensor));
  m->FMux = mux;
  return m;
}

int TEOMemMicro::BitsControl(bool largo) { return int(std::strlen(Fijas(largo).front().Controles)); }

int32_t TEOMemMicro::NumFijas(bool largo) { return int32_t(Fijas(largo).size()); }

void TEOMemMicro::Reset() {
  const bool largo = Entorno.FCicloLargo == 1;
  // Built aside: a faulty file leaves the microprogram as it was.
  std::vector<std::unique_ptr<TMicroInstruccion>> microprograma;
  for (const auto& f : Fijas(largo))
    microprograma.push_back(NuevaMicroinstruccion(f.Controles, f.Alu, f.Extensor, f.Mux));
  if (Entorno.FUsaMicrocodigo)
    for (const TLineaMicroprograma& l :
         LeeMicroprograma(Entorno.FFicheroMicrocodigo, BitsControl(largo), NumFijas(largo)))
      microprograma.push_back(NuevaMicroinstruccion(l.FControles, l.FAlu, l.FExtensor, l.FMux));
  FMicroprograma = std::move(microprograma);
  FPuertoMux = uint8_t(BitsControl(largo) + 3);
  FNumFijas = NumFijas(largo);
  FNumMicro = int32_t(FMicroprograma.size());
}

void TEOMemMicro::Execute() {
  if (!Listo(GetInputWire(1))) return;
  const int32_t a = int32_t(ReadInput(1));
  Entorno.FSaltoTomado = 0;
  if (a == -1) {
    Entorno.FMotivoParada = TMotivoParada::FinPrograma;
    FEjecutado = true;
    return;
  }
  Entorno.FMicroDireccion = a;
  // A decode target or a next address beyond the user's microprogram is the
  // user's fault; a negative address other than -1 never indexes.
  if (a < 0 || a >= FNumMicro || size_t(a) >= FMicroprograma.size() || !FMicroprograma[size_t(a)])
    throw EFalloUsuario("No existe la Microinstruccion (" + std::to_string(a) + ")");
  const TMicroInstruccion& m = *FMicroprograma[size_t(a)];
  WriteOutput(FPuertoMux, m.FMux);
  if (m.FMux == 1) Entorno.FInstruccionCompletada = 1;
  const size_t salidas = m.m_tSalidasArray.size();
  for (uint8_t k = 1; k < FPuertoMux; ++k) {
    if (k > salidas || !m.m_tSalidasArray[k - 1u])
      throw EFalloInterno("Error en la microinstruccion (" + std::to_string(k) + ")");
    // Written every cycle: straight to the wire, the port checked for one only.
    TWire* w = FSalidas[k];
    if (!w) WriteOutput(k, 0);  // raises the port error
    w->Escribe(uint32_t(m.m_tSalidasArray[k - 1u]->FValor));
  }
  FEjecutado = true;
}
