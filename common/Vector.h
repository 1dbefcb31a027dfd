#pragma once
// Bounded vectors: slots over an interval [low..high] of addresses, each empty
// (reads as 0) or holding a value. Slots live in pages allocated on the first
// write, so a vector over a wide range costs little until it is written.
#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Excepciones.h"
#include "FlujoBinario.h"

KESU_EXCEPCION(EVLimites, Exception);
KESU_EXCEPCION(EVRango, Exception);

// Paged slot storage: a value array plus a presence bit per slot.
template <typename T>
class TAlmacenPaginado {
public:
  static constexpr unsigned kBits = 12;
  static constexpr uint64_t kPagina = uint64_t{1} << kBits;

  // Replaces the storage by n empty slots.
  void Redimensiona(uint64_t n) {
    FPaginas.clear();
    FPaginas.resize(static_cast<size_t>((n + kPagina - 1) >> kBits));
  }
  void Vacia() {
    for (auto& p : FPaginas) p.reset();
  }
  T Lee(uint64_t i) const {
    const auto& p = FPaginas[i >> kBits];
    return p ? p->FValores[i & (kPagina - 1)] : T{};
  }
  // Slots [desde, desde + n) into destino, page by page.
  void Copia(uint64_t desde, uint64_t n, T* destino) const {
    while (n > 0) {
      const uint64_t dentro = desde & (kPagina - 1);
      const uint64_t trozo = std::min(n, kPagina - dentro);
      if (const auto& p = FPaginas[desde >> kBits])
        std::copy_n(p->FValores.data() + dentro, trozo, destino);
      else
        std::fill_n(destino, trozo, T{});
      desde += trozo;
      destino += trozo;
      n -= trozo;
    }
  }
  bool Ocupado(uint64_t i) const {
    const auto& p = FPaginas[i >> kBits];
    return p && p->FOcupados[i & (kPagina - 1)];
  }
  void Escribe(uint64_t i, T v) {
    auto& p = FPaginas[i >> kBits];
    if (!p) p = std::make_unique<Pagina>();
    p->FValores[i & (kPagina - 1)] = v;
    p->FOcupados[i & (kPagina - 1)] = true;
  }

private:
  struct Pagina {
    std::array<T, kPagina> FValores{};
    std::bitset<kPagina> FOcupados;
  };
  std::vector<std::unique_ptr<Pagina>> FPaginas;
};

// The 16-byte header of a vector stream block.
struct TCabeceraVector {
  static constexpr size_t kTamano = 16;
  char FEtiqueta[2] = {0, 0};  // "VB" bytes, "ME" words
  int32_t FInferior = 0;
  int32_t FSuperior = 0;
  int32_t FNumero = 0;  // high - low + 1

  static TCabeceraVector Lee(TLectorBinario& flujo);
  void Escribe(TEscritorBinario& flujo) const;
  bool EsEtiqueta(const char* etiqueta) const { return FEtiqueta[0] == etiqueta[0] && FEtiqueta[1] == etiqueta[1]; }
  // The header agrees with itself and the stream still holds its data
  // (bytesPorValor per slot).
  bool Coherente(const TLectorBinario& flujo, uint64_t bytesPorValor) const;
};

class TVector {
public:
  virtual ~TVector() = default;
  TVector(const TVector&) = delete;
  TVector& operator=(const TVector&) = delete;

  // Hexadecimal text forms; the base class has none.
  virtual void LeeBufferHexa(const std::string& texto);
  virtual void LeePBufferHexa(const char* texto);
  virtual void EscribeBufferHexa(std::string& texto) const;
  // Stream blocks; false when writing failed or the block is not of this kind
  // or disagrees with itself or with what the stream holds.
  virtual bool EscribeEnFichero(TEscritorBinario& flujo) const;
  virtual bool LeeDeFichero(TLectorBinario& flujo);

  // New bounds with every slot empty. Bad bounds raise EVLimites and leave
  // the vector as it was.
  void SetLimites(int32_t inferior, int32_t superior);
  // Inline: every simulated memory access goes through it.
  void CompruebaIndice(int64_t i) const {
    if (i < FInferior || i > FSuperior) FueraDeRango(i);
  }
  [[noreturn]] void FueraDeRango(int64_t i) const;
  int32_t GetNumElementos() const { return FSuperior - FInferior + 1; }
  int32_t Inferior() const { return FInferior; }
  int32_t Superior() const { return FSuperior; }
  // Empties every slot.
  virtual void Limpia() = 0;

protected:
  TVector() = default;
  virtual void CreaCeldas(uint64_t n) = 0;
  // Writes the stream block header with the tag; returns the slot count.
  uint64_t EscribeCabecera(TEscritorBinario& flujo, const char* etiqueta) const;

  int32_t FInferior = 0;
  int32_t FSuperior = 0;
};

class TVectorBytes : public TVector {
public:
  TVectorBytes(int32_t inferior, int32_t superior);

  void LeeBufferHexa(const std::string& texto) override;
  void LeePBufferHexa(const char* texto) override;
  void EscribeBufferHexa(std::string& texto) const override;
  bool EscribeEnFichero(TEscritorBinario& flujo) const override;
  bool LeeDeFichero(TLectorBinario& flujo) override;
  void Limpia() override { FCeldas.Vacia(); }

  uint8_t LeeByte(int32_t i) const {
    CompruebaIndice(i);
    return FCeldas.Lee(static_cast<uint64_t>(int64_t{i} - FInferior));
  }
  void EscribeByte(int32_t i, uint8_t b) {
    CompruebaIndice(i);
    FCeldas.Escribe(static_cast<uint64_t>(int64_t{i} - FInferior), b);
  }
  // The slot of index i holds a value.
  bool Ocupado(int32_t i) const {
    CompruebaIndice(i);
    return FCeldas.Ocupado(static_cast<uint64_t>(int64_t{i} - FInferior));
  }

protected:
  void CreaCeldas(uint64_t n) override { FCeldas.Redimensiona(n); }

private:
  TAlmacenPaginado<uint8_t> FCeldas;
};

// Words indexed by byte address: the word that holds address a lives in slot
// low + (a - low) div 4; low must be a multiple of 4.
class TVectorMemoriaEnteros : public TVector {
public:
  TVectorMemoriaEnteros(int32_t inferior, int32_t superior);

  void LeeBufferHexa(const std::string& texto) override;
  void LeePBufferHexa(const char* texto) override;
  void EscribeBufferHexa(std::string& texto) const override;
  bool EscribeEnFichero(TEscritorBinario& flujo) const override;
  bool LeeDeFichero(TLectorBinario& flujo) override;
  void Limpia() override { FCeldas.Vacia(); }

  uint32_t LeePalabra(int32_t a) const { return FCeldas.Lee(Celda(a)); }
  void EscribePalabra(int32_t a, uint32_t w) { FCeldas.Escribe(Celda(a), w); }
  bool Ocupada(int32_t a) const { return FCeldas.Ocupado(Celda(a)); }

protected:
  void CreaCeldas(uint64_t n) override { FCeldas.Redimensiona(n); }

private:
  // Slot offset of the word holding address a, after the index check.
  uint64_t Celda(int32_t a) const {
    int64_t desplazamiento = (int64_t{a} - FInferior) / 4;  // truncates towards zero
    CompruebaIndice(FInferior + desplazamiento);
    return static_cast<uint64_t>(desplazamiento);
  }

  TAlmacenPaginado<uint32_t> FCeldas;
};
