#pragma once
// The cache of the DLXint computer and its controller: every processor access
// passes through it. It checks the access against the address map, serves
// main memory from a direct-mapped, write-back, write-allocate cache, serves
// its three controller registers and hands device accesses to the system bus.
// The bus processes call its transfer steps to fill and copy back blocks and
// to run the range commands.
#include <array>
#include <cstdint>
#include <memory>

#include "Cache.h"
#include "ElemSis.h"
#include "ListBloques.h"
#include "VentanasSistema.h"

class TMemoria;

// What one processor access came to.
struct TResultadoAcceso {
  bool Acierto = false;
  uint8_t Clase = 0;  // TClaseAcceso
  bool Lectura = false;
};

// The classes a caller accepts for its access (bits by TClaseAcceso) and what
// it says of another; checked before the cache changes anything.
struct TClasesAdmitidas {
  uint16_t Clases = 0xFFFF;
  const char* Mensaje = nullptr;
};

class TESMC : public TElemSis, public ICache {
public:
  // Ports.
  enum : uint8_t { eRd = 1, eWr = 2, eDireccion = 3, eDatos = 4, eBusDatos = 5, eTamano = 6 };
  enum : uint8_t { sAcierto = 1, sDatos = 2, sRd = 3, sWr = 4, sTamano = 5, sBusDatos = 6, sBusDirecciones = 7 };
  // Range commands as ComandoControl gives them.
  enum : uint8_t { ccInvalida = 0, ccCopiaInvalida = 1, ccErroneo = 2 };

  explicit TESMC(const TConfES& conf);
  ~TESMC() override;

  // Registers and flags cleared, the blocks rebuilt, all invalid and clean, in
  // the geometry of Entorno.
  void Reset() override;
  void SetMemoria(TMemoria* memoria) { FMemoria = memoria; }
  // The program's blocks changed (a load, the vector table): classes are found anew.
  void OlvidaClases() { FClases = {}; }

  // Serves the processor access on the input wires. A refused access raises
  // EFalloUsuario and changes nothing.
  TResultadoAcceso AccesoBus(const TClasesAdmitidas& admitidas = {});
  // A fetch of the word at pc, as AccesoBus serves it, when pc lies in a
  // remembered code block whose cache block holds it; otherwise false and
  // nothing changed, for AccesoBus to serve it.
  bool AciertoBusqueda(uint32_t pc);
  // The access on the input wires, as AccesoBus serves it, when it lies in a
  // remembered block of a class the caller accepts and is no push or pop;
  // otherwise false and nothing changed, for AccesoBus to serve it.
  bool AccesoRecordado(const TClasesAdmitidas& admitidas, TResultadoAcceso& r);

  // Transfer steps of the bus processes.
  // A fill copies back only a block that holds valid data.
  bool BloqueSucio() { return FBloques->GetValido(FIndice) && FBloques->GetSucio(FIndice); }
  // The dirty bit alone: the block a range step has just invalidated.
  bool BloqueModificado() { return FBloques->GetSucio(FIndice); }
  void IniciaCopiaAtras();
  void EnviaPalabraBloque();
  void IniciaLecturaBloque();
  void RecibePalabraBloque();
  void GuardaPalabraBloque();
  void PasaAccesoPeriferico();
  void RecibeDatoPeriferico();
  void EntregaDatoPeriferico();
  void LiberaBus();
  void SenalaFin();
  uint8_t ComandoControl() const;
  void IniciaRango();
  bool RangoTerminado() const { return FUltimoRango >= 0 && FUltimoRango == FFinRango; }
  // Invalidates the next block of the range; with the command to invalidate
  // alone (limpia) its dirty bit goes too, as nothing will copy it back.
  void InvalidaSiguiente(bool limpia);

  // The word at the address when its block is in the cache.
  bool EstaEnCache(uint32_t direccion, uint32_t& palabra) const override;
  // Refreshes the contents window.
  void Actualiza();
  // The contents window, made the first time, restored and shown.
  void MuestraContenido();
  // The controller dialog with the three registers.
  void MuestraControlador();
  IVentanaCache* Ventana() const { return VentanaVigilada<IVentanaCache>(FVentana); }

  void SetAcierto(bool v) { Cambia(FAcierto, v); }
  void SetInterno(bool v) { Cambia(FInterno, v); }
  void SetCopiaAtras(bool v) { Cambia(FCopiaAtras, v); }

  bool ShowPopup(uint32_t teclas, int32_t x, int32_t y) override;
  std::string NombreDibujo() const override;

  TListBloques* Bloques() const { return FBloques.get(); }
  int32_t TamBloque() const { return FBloques->TamBloque(); }

  TMemoria* FMemoria = nullptr;
  std::unique_ptr<TListBloques> FBloques;
  std::shared_ptr<TVentanaElemento*> FVentana;  // the contents window, once made
  uint32_t FEtiqueta = 0;
  int32_t FIndice = 0;
  int32_t FDesplazamiento = 0;
  int32_t FPosBloque = 0;
  uint32_t FDireccion = 0;
  int32_t FIndiceRango = 0, FFinRango = 0, FUltimoRango = -1;
  uint32_t FDatoPeriferico = 0;
  uint8_t FBitsPeriferico = 0;
  uint32_t FPalabraBloque = 0;
  uint32_t FRegIni = 0;
  uint32_t FRegFin = 0;
  int8_t FRegCtrl = 0;
  Flag FAcierto = 0, FInterno = 0, FCopiaAtras = 0;

private:
  void Cambia(Flag& f, bool v) {
    if (v == (f != 0)) return;
    f = v;
    ClearBitmap();
  }
  // Output n := v and its wire shown active.
  void EscribeSalida(uint8_t n, uint32_t v) { GetOutputWire(n)->EscribeActivo(v, true); }
  void EscribeSalidaTam(uint8_t n, uint32_t v, uint8_t bits) {
    TWire* w = GetOutputWire(n);
    w->WriteTam(v, bits);
    w->SetActivo(true);
  }
  // A served access counted as a hit or a miss, and the flag shown.
  void Cuenta(bool acierto) {
    if (acierto)
      ++Entorno.FAciertosCache;
    else
      ++Entorno.FFallosCache;
    SetAcierto(acierto);
  }
  uint8_t Clase(uint32_t direccion, uint8_t claseMapa);
  bool AccesoMemoria(uint32_t direccion, bool lectura);

  // The last two main-memory blocks classified: [Inicio, Fin) is of Clase.
  struct TClaseRecordada {
    uint32_t Inicio = 0, Fin = 0;
    uint8_t Clase = 0;
  };
  std::array<TClaseRecordada, 2> FClases{};
  // The first remembered block holding the address, or null.
  const TClaseRecordada* Recordada(uint32_t direccion) const {
    for (const TClaseRecordada& r : FClases)
      if (direccion - r.Inicio < r.Fin - r.Inicio) return &r;
    return nullptr;
  }
};
