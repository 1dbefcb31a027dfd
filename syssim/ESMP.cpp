/*
 * Moves cache blocks between program memory and the bus through one block buffer. A read copies
 * the whole block into the buffer at the start and then sends it word by word; a write collects
 * the words first and stores them together at the end. Both begin by latching the input wires,
 * which fixes the block address and rewinds the buffer position that later steps advance. Menus,
 * maps and stop points are passed on to FMemorias.
 */
#include "ESMP.h"

#include "ContextosAyuda.h"
#include "ESPeriferico.h"
#include "ListaBreakPoint.h"
#include "Memoria.h"

TESMP::TESMP(const TConfES& conf) : TElemSis(conf), FMemorias(conf.Propietario, TemaAyuda::MapaMemoria) {}

TESMP::~TESMP() = default;

void TESMP::Reset() {
  FLatencia = Entorno.FLatenciaMemoria;
  FLatenciaRafaga = Entorno.FLatenciaRafaga;
  SetActivo(false);
}

void TESMP::SetMemoria(TMemoria* memoria) {
  FMemoria = memoria;
  FMemorias.SetMemoria(memoria);
}

void TESMP::SetBreakPoints(TListaBreakPoint* lista) { FMemorias.SetBreakPoints(lista); }

void TESMP::ActualizarVentanas() { FMemorias.ActualizarVentanas(); }

// CompruebaPuntosParada calls this only when the list has entries, as it runs for each checked
// address.
void TESMP::BuscaPuntosParada(uint32_t direccion) {
  FMemorias.MemDatos().CompruebaWatch(direccion);
  FMemorias.MemInstrucciones().CompruebaBreakPoint(direccion);
  FMemorias.MemPila().CompruebaWatch(direccion);
}

void TESMP::Latcha(int32_t tamBloque) {
  FRd = ReadInputTam(eRd);
  FWr = ReadInputTam(eWr);
  FDireccion = ReadInputTam(eDireccion);
  FDato = ReadInputTam(eDatos);
  const uint32_t tamano = ReadInputTam(eTamano);
  GetInputWire(eDireccion)->SetActivo(true);
  GetInputWire(eTamano)->SetActivo(true);
  FAnchura = tamano == 0 ? 8 : tamano == 1 ? 16 : 32;
  // Transfers per block: 16 bytes at 32 bits give 16 * 8 / 32 = 4.
  FRafagas = tamBloque * 8 / FAnchura;
  // The mask needs a power-of-two block size: with 16 bytes, 0x1237 gives 0x1230.
  FDirBloque = FDireccion & ~uint32_t(tamBloque - 1);
  // The buffer is reused while the size stays the same, and its old bytes are not cleared.
  if (!FBuffer || FTamBuffer != tamBloque) {
    FBuffer = std::make_unique<TVectorBytes>(0, tamBloque - 1);
    FTamBuffer = tamBloque;
  }
  FPosBuffer = 0;
}

void TESMP::IniciaLecturaBloque(int32_t tamBloque) {
  IniciaLatencia();
  // Latching comes before LeeBloque, which needs the block address, the buffer and its size.
  Latcha(tamBloque);
  GetInputWire(eRd)->SetActivo(true);
  FMemoria->LeeBloque(int32_t(FDirBloque), FTamBuffer, *FBuffer);
}

void TESMP::IniciaEscrituraBloque(int32_t tamBloque) {
  Latcha(tamBloque);
  GetInputWire(eWr)->SetActivo(true);
}

uint32_t TESMP::LeePalabraBuffer() {
  uint32_t w = 0;
  // The byte at the lowest position becomes the most significant: 12 34 56 78 reads as 0x12345678.
  for (int k = 0; k < 4; ++k) w = w << 8 | FBuffer->LeeByte(FPosBuffer + k);
  FPosBuffer += 4;
  return w;
}

void TESMP::GuardaPalabraBuffer(uint32_t w) {
  for (int k = 0; k < 4; ++k) FBuffer->EscribeByte(FPosBuffer + k, uint8_t(w >> (24 - 8 * k)));
  FPosBuffer += 4;
}

void TESMP::EnviaPalabra() {
  WriteOutputTam(sDatos, LeePalabraBuffer(), 32);
  GetOutputWire(sDatos)->SetActivo(true);
}

void TESMP::RecibePalabra() {
  FDato = ReadInputTam(eDatos);
  GetInputWire(eDatos)->SetActivo(true);
  GuardaPalabraBuffer(FDato);
}

// Memory changes only here, so every word must have been received first; otherwise bytes of an
// earlier transfer would be stored too.
void TESMP::EscribeBloque() { FMemoria->EscribeBloque(int32_t(FDirBloque), FTamBuffer, *FBuffer); }

void TESMP::LiberaBus() {
  for (uint8_t n = eRd; n <= eTamano; ++n) GetInputWire(n)->SetActivo(false);
  GetOutputWire(sDatos)->SetActivo(false);
}

void TESMP::MuestraMapa() { FMemorias.MuestraMapa(false); }

void TESMP::MuestraControlador() {
  VentanasSistema().ControladorMemoria(
      {FRafagas, Entorno.FLatenciaRafaga, FRafagasRestantes, FLatenciaRafaga, Entorno.FLatenciaMemoria, FLatencia});
}

bool TESMP::ShowPopup(uint32_t, int32_t x, int32_t y) {
  auto m =
      MenuVentanas("MiElemPopUp", {{"Ver mapa de memoria", "miNotif_ESMP_1", [this] { MuestraMapa(); }},
                                   {"&Información controlador", "miNotif_KMC_2", [this] { MuestraControlador(); }}});
  m->Items.push_back(ItemAyuda("¿Qué es esto?", "miNotif"));
  MuestraPopup(std::move(m), x, y);
  return true;
}
