#pragma once
// The CPU of the DLXint computer: the processor's registers, the processor
// side of the bus (its output ports), the execution of one DLX instruction at
// a time, and its part in traps and interrupts. It has no clock of its own:
// the bus processes call its operations one bus step per cycle.
#include <cstdint>
#include <memory>
#include <vector>

#include "EOBR.h"
#include "EOReg.h"
#include "ElemSis.h"
#include "Instruccion.h"
#include "VentanasRutaDatos.h"

// What follows an executed instruction.
enum TResultadoEjecucion : uint8_t {
  treAccesoDatos = 0,  // a load or store: the data access
  treCompletada = 1,
  treRetorno = 2,  // iret: the return sequence
  treEntrada = 3,  // a trap whose handler is entered
};

class TESUCP : public TElemSis {
public:
  // Ports.
  enum : uint8_t { eAcierto = 1, eDatos = 2, eIRQ0 = 3, eIRQ1 = 4, eIRQ5 = 5 };
  enum : uint8_t { sRd = 1, sWr = 2, sDireccion = 3, sDatos = 4, sTamano = 5 };
  // Access sizes, as the size line carries them.
  enum : uint8_t { taByte = 0, taMedia = 1, taPalabra = 2, taPila = 3 };
  static constexpr uint32_t BitInterrupciones = 1;

  explicit TESUCP(const TConfES& conf);
  ~TESUCP() override;

  // Every register 0, interrupts disabled, idle.
  void Reset() override;

  uint32_t GetPC() const { return FPC->FValor; }
  uint32_t GetNPC() const { return FnPC->FValor; }
  uint32_t GetIR() const { return FIR->FValor; }
  uint32_t GetDMAR() const { return FDMAR->FValor; }
  uint32_t GetMDR() const { return FMDR->FValor; }
  uint32_t GetPSW() const { return FPSW->FValor; }
  void SetPC(uint32_t v) {
    FPC->SetValor(v);
    Entorno.FValorPC = v;
  }
  void SetNPC(uint32_t v) { FnPC->SetValor(v); }
  void SetIR(uint32_t v) {
    FIR->SetValor(v);
    FDecodificador.SetPalabra(v);
  }
  void SetDMAR(uint32_t v) { FDMAR->SetValor(v); }
  void SetMDR(uint32_t v) { FMDR->SetValor(v); }
  void SetPSW(uint32_t v) { FPSW->SetValor(v); }
  // R0..R31; a write of R14 also sets FValorR14 of Entorno.
  uint32_t R(uint32_t n) const { return uint32_t(FBancoRegistros->FRegistros[n & 31]); }
  void SetR(uint32_t n, uint32_t v) {
    if ((n & 31) != 0) FBancoRegistros->SetRegistro(int32_t(n & 31), v);
  }
  void SetTemporizador(TElemSis* temporizador) { FTemporizador = temporizador; }

  // Operations of the bus processes.
  bool CompruebaInterrupcion();
  void IniciaBusqueda();
  uint8_t Ejecuta();
  void IniciaAccesoDatos();
  void TerminaAccesoDatos();
  void ApilaPC() { Apila(GetPC()); }
  void ApilaNPC() { Apila(GetNPC()); }
  void ApilaPSW() { Apila(GetPSW()); }
  void InhibeInterrupciones() { SetPSW(GetPSW() & ~BitInterrupciones); }
  void IniciaLecturaVector();
  void CargaVector();
  void IniciaDesapila();
  void DesapilaPSW() { SetPSW(Desapila()); }
  void DesapilaNPC() { SetNPC(Desapila()); }
  void DesapilaPC() { SetPC(Desapila()); }
  // The registers window and every open register-bank window.
  void ActualizaVentanas();

  void EscribeCarga();
  void SetInterrupcionHW(bool b) {
    if (b == (FInterrupcionHW != 0)) return;
    FInterrupcionHW = b;
    ClearBitmap();
  }

  bool ShowPopup(uint32_t teclas, int32_t x, int32_t y) override;
  std::string NombreDibujo() const override;
  void VerIR();

  TEOBR& BancoRegistros() const { return *FBancoRegistros; }
  IVentanaRegistrosRutaDatos& VentanaRegistros() const { return *FVentanaRegistros; }
  const std::vector<TElemento*>& Registros() const { return FRegistros; }

  uint8_t FCausa = 0;
  uint8_t FTamAcceso = 0;
  Flag FInterrupcionHW = 0;

private:
  void CicloLectura();
  void CicloEscritura();
  void Apila(uint32_t v);
  uint32_t Desapila();
  void AvanzaPC(uint32_t d) {
    const uint32_t n = GetNPC();
    SetPC(n);
    SetNPC(n + d);
  }
  void SaltoRelativo(int32_t k) {
    const uint32_t p = GetPC();
    SetPC(GetNPC());
    SetNPC(p + 4 * uint32_t(k));
  }
  void SaltoAbsoluto(uint32_t t) {
    SetPC(GetNPC());
    SetNPC(t);
  }
  uint32_t DireccionVectorInterrupcion() const { return 0x40 + 4u * FCausa; }
  uint32_t DireccionVectorTrap() const { return 4u * FCausa; }
  // Output n := v and its wire shown active or idle.
  void Sale(uint8_t n, uint32_t v, bool activo) { GetOutputWire(n)->EscribeActivo(v, activo); }

  void EjecutaALU();
  void EjecutaDesplazamientoInm();
  void EjecutaALUInm();
  void EjecutaLHI();
  void PreparaCarga();
  void PreparaAlmacenamiento();
  void EjecutaTrap();
  void EjecutaBifurcacion();
  void EjecutaJ();
  void EjecutaJAL();
  void EjecutaSaltoRegistro();
  void EjecutaControlInterrupciones();

  std::vector<TElemento*> FRegistros;
  std::unique_ptr<TEOReg> FPC, FnPC, FIR, FDMAR, FMDR, FPSW;
  std::unique_ptr<TEOBR> FBancoRegistros;
  TElemSis* FTemporizador = nullptr;
  TInstruccion FDecodificador;
  bool FCarga = false;  // the data access under way is a load
  // Shows the registers: freed before them.
  std::unique_ptr<IVentanaRegistrosRutaDatos> FVentanaRegistros;
};
