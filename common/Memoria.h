#pragma once
// The simulator's program memory: loads a program file and serves the
// processors' checked reads and writes of instructions, data and stack.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Entorno.h"
#include "ListaEtiquetas.h"
#include "MemBlock.h"

// Zone kinds as TipoZona gives them; 3: no block holds the address.
namespace TipoZonaMemoria {
constexpr uint8_t Codigo = 0;
constexpr uint8_t Datos = 1;
constexpr uint8_t Pila = 2;
constexpr uint8_t Ninguna = 3;
}  // namespace TipoZonaMemoria

class TMemoria {
public:
  TMemoria();
  TMemoria(const TMemoria&) = delete;
  TMemoria& operator=(const TMemoria&) = delete;

  // Empties the labels and reads the file; false on any failure (the image,
  // labels and sources keep what was read before it).
  bool CargaPrograma(const std::string& fichero);
  bool LeeFichero(const std::string& fichero, TListaEtiquetas& etiquetas, TMemBlock& imagen, uint32_t& entrada,
                  std::vector<std::string>& fuentes, Flag& subdlx, Flag& pila);

  // Checked accesses; a refused one raises EFalloUsuario. Words are whole:
  // an unaligned address reaches the word that holds it.
  uint32_t Lee(uint32_t a, uint8_t tipo) const;
  uint32_t LeeDato(uint32_t a) const { return Lee(a, TipoZonaMemoria::Datos); }
  uint32_t LeePila(uint32_t a) const { return Lee(a, TipoZonaMemoria::Pila); }
  uint32_t LeeInstruccion(uint32_t a) const;
  void Escribe(uint32_t a, uint8_t tipo, uint32_t valor);
  void EscribeDato(uint32_t a, uint8_t b) { Escribe(a, TipoZonaMemoria::Datos, b); }
  void EscribePila(uint32_t a, uint8_t b) { Escribe(a, TipoZonaMemoria::Pila, b); }

  // The n bytes from a of a zone of the kind (not code), as n calls of Lee
  // and Escribe would give and leave them, when one block holds them all;
  // false, having done nothing, otherwise.
  bool LeeBytes(uint32_t a, uint8_t tipo, uint8_t* bytes, int32_t n) const;
  bool EscribeBytes(uint32_t a, uint8_t tipo, const uint8_t* bytes, int32_t n);

  uint8_t TipoZona(uint32_t a) const;
  bool EsCodigo(uint32_t a) const { return TipoZona(a) == TipoZonaMemoria::Codigo; }
  bool EsDato(uint32_t a) const { return TipoZona(a) == TipoZonaMemoria::Datos; }
  bool EsPila(uint32_t a) const { return TipoZona(a) == TipoZonaMemoria::Pila; }

  // First address of the lowest block of the kind / end of the highest; -1
  // when there is none.
  int32_t InicioZona(uint8_t tipo) const;
  int32_t FinZona(uint8_t tipo) const;
  int32_t InicioCodigo() const { return InicioZona(TipoZonaMemoria::Codigo); }
  int32_t InicioDatos() const { return InicioZona(TipoZonaMemoria::Datos); }
  int32_t InicioPila() const { return InicioZona(TipoZonaMemoria::Pila); }
  int32_t FinCodigo() const { return FinZona(TipoZonaMemoria::Codigo); }
  int32_t FinDatos() const { return FinZona(TipoZonaMemoria::Datos); }
  int32_t FinPila() const { return FinZona(TipoZonaMemoria::Pila); }

  void LeeBloque(int32_t a, int32_t n, TVectorBytes& bytes) const { FImagen->LeeBloque(a, n, bytes); }
  void EscribeBloque(int32_t a, int32_t n, const TVectorBytes& bytes) { FImagen->EscribeBloque(a, n, bytes); }
  void CreaBloqueDatos(int32_t a, int32_t n, const TVectorBytes& bytes) { FImagen->CreaBloqueDatos(a, n, bytes); }
  TMElem* BuscaBloque(int32_t a) const { return FImagen->BuscaBloque(a); }
  TMElem* GetBloque(int32_t i) const { return FImagen->GetBloque(i); }

  Flag SubDLX() const { return FSubDLX; }
  Flag Pila() const { return FPila; }
  uint32_t DireccionInicio() const { return FDireccionInicio; }
  const TMemBlock& Imagen() const { return *FImagen; }
  const TListaEtiquetas& Etiquetas() const { return *FEtiquetas; }
  const std::vector<std::string>& Fuentes() const { return FFuentes; }

private:
  // The block that holds a when it is of the kind; null otherwise.
  TMElem* BloqueDeTipo(uint32_t a, uint8_t tipo) const;

  Flag FSubDLX = 0;
  std::unique_ptr<TMemBlock> FImagen;
  std::unique_ptr<TListaEtiquetas> FEtiquetas;
  uint32_t FDireccionInicio = 0;
  std::vector<std::string> FFuentes;
  Flag FPila = 0;
};
