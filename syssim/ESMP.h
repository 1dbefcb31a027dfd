#pragma once
// Main memory of the DLXint computer: its contents are the program memory.
// It moves whole blocks to and from the cache over the system bus, with an
// access latency before the first word and a burst latency before each
// following one, and checks breakpoints and watches for the processes.
#include <cstdint>
#include <memory>

#include "ElemSis.h"
#include "ListaBreakPoint.h"
#include "MemoriasVista.h"
#include "Vector.h"

class TMemoria;

class TESMP : public TElemSis {
public:
  // Ports (all bus lines).
  enum : uint8_t { eRd = 1, eWr = 2, eDireccion = 3, eDatos = 4, eTamano = 5 };
  enum : uint8_t { sDatos = 1 };

  explicit TESMP(const TConfES& conf);
  ~TESMP() override;

  void Reset() override;
  // At every program load: the memory, and each hidden element its zone.
  void SetMemoria(TMemoria* memoria);
  void SetBreakPoints(TListaBreakPoint* lista);
  void ActualizarVentanas();
  // Watches of data and stack and breakpoints at the address. Nothing to look
  // for in most runs: the common case costs one inline test.
  void CompruebaPuntosParada(uint32_t direccion) {
    const TListaBreakPoint* lista = FMemorias.MemDatos().FBreakPoints;
    if (lista && lista->Count() != 0) BuscaPuntosParada(direccion);
  }

  // Block transfers of the fill and copy-back processes; the block size is
  // the cache's own, which a reset alone changes.
  void IniciaLatencia() { FLatencia = Entorno.FLatenciaMemoria; }
  void IniciaLecturaBloque(int32_t tamBloque);
  void IniciaEscrituraBloque(int32_t tamBloque);
  void IniciaRafaga() { FRafagasRestantes = FRafagas - 1; }
  // Countdowns stop at 0: a latency of 0 works as 1.
  int32_t DecrementaLatencia() {
    if (--FLatencia < 0) FLatencia = 0;
    return FLatencia;
  }
  int32_t SiguienteRafaga() {
    FLatenciaRafaga = Entorno.FLatenciaRafaga;
    const int32_t r = FRafagasRestantes;
    if (FRafagasRestantes > 0) --FRafagasRestantes;
    return r;
  }
  int32_t DecrementaRafaga() {
    if (--FLatenciaRafaga < 0) FLatenciaRafaga = 0;
    return FLatenciaRafaga;
  }
  void EnviaPalabra();
  void RecibePalabra();
  void EscribeBloque();
  void LiberaBus();

  bool ShowPopup(uint32_t teclas, int32_t x, int32_t y) override;
  // The physical memory map, made when none is open, restored and shown.
  void MuestraMapa();
  // The controller dialog with the transfer counters.
  void MuestraControlador();
  IMapaMemoria* Mapa() const { return FMemorias.Mapa(); }

  TEOMI& MemInstrucciones() const { return FMemorias.MemInstrucciones(); }
  TEOMD& MemDatos() const { return FMemorias.MemDatos(); }
  TEOMD& MemPila() const { return FMemorias.MemPila(); }

  uint8_t FAnchura = 32;
  int32_t FLatencia = 0;
  int32_t FLatenciaRafaga = 0;
  int32_t FRafagas = 0;
  uint32_t FDirBloque = 0;
  int32_t FRafagasRestantes = 0;
  uint32_t FRd = 0, FWr = 0, FDireccion = 0, FDato = 0;
  TMemoria* FMemoria = nullptr;
  int32_t FPosBuffer = 0;
  int32_t FTamBuffer = 0;

private:
  void BuscaPuntosParada(uint32_t direccion);
  void Latcha(int32_t tamBloque);
  uint32_t LeePalabraBuffer();
  void GuardaPalabraBuffer(uint32_t w);

  std::unique_ptr<TVectorBytes> FBuffer;
  // The physical view's memory elements and map.
  TMemoriasVista FMemorias;
};
