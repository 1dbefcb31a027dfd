#pragma once
// One 32-bit DLX instruction word: its fields, for encoding and decoding, and
// its disassembly, with or without the program's label names.
#include <cstdint>
#include <string>

class TListaEtiquetas;

class TInstruccion {
public:
  TInstruccion() = default;
  explicit TInstruccion(uint32_t palabra, const TListaEtiquetas* etiquetas = nullptr)
      : FPalabra(palabra), FEtiquetas(etiquetas) {}

  uint32_t GetPalabra() const { return FPalabra; }
  void SetPalabra(uint32_t palabra) { FPalabra = palabra; }
  // The list is not owned; null means no symbolic names.
  void SetEtiquetas(const TListaEtiquetas* etiquetas) { FEtiquetas = etiquetas; }

  uint32_t GetCodigoOp() const { return FPalabra >> 26; }
  uint32_t GetBit26() const { return (FPalabra >> 26) & 1u; }
  uint32_t GetRs1() const { return (FPalabra >> 21) & 0x1Fu; }
  uint32_t GetRs2() const { return (FPalabra >> 16) & 0x1Fu; }
  uint32_t GetRd() const { return (FPalabra >> 11) & 0x1Fu; }
  // Bits 15-0 as they stand; callers sign-extend where the instruction is signed.
  uint32_t GetInmediato() const { return FPalabra & 0xFFFFu; }
  uint32_t GetFuncion() const { return FPalabra & 0x3Fu; }
  uint32_t GetFuncion11() const { return FPalabra & 0x7FFu; }
  // Bits 25-0 sign-extended from bit 25.
  int32_t GetDesplazamiento() const { return static_cast<int32_t>(FPalabra << 6) >> 6; }

  // Each setter replaces one field and keeps the others; extra bits of the value are dropped.
  void SetCodigoOp(uint32_t op) { Pon(26, 0x3Fu, op); }
  void SetRs1(uint32_t r) { Pon(21, 0x1Fu, r); }
  void SetRs2(uint32_t r) { Pon(16, 0x1Fu, r); }
  void SetRd(uint32_t r) { Pon(11, 0x1Fu, r); }
  void SetInmediato(uint32_t v) { Pon(0, 0xFFFFu, v); }
  // Clears only the function bits, so a shift amount set before in bits 10-6 survives.
  void SetFuncion11(uint32_t v) { FPalabra = (FPalabra & ~0x3Fu) | (v & 0x7FFu); }
  void SetDesplazamiento(uint32_t v) { Pon(0, 0x3FFFFFFu, v); }

  // Encoding types, as GetTipo gives them.
  enum : int { TipoI = 0, TipoR = 1, TipoJ = 2 };
  int GetTipo() const;
  // Format class of the word's table entry; FormatoInstruccion::Desconocido when no entry matches.
  int GetFormato() const;

  // Upper-cased name of the first label with that value and kind, else of the
  // first with that value; empty without a label list or a match.
  std::string BuscaEtiqueta(uint32_t valor, uint8_t tipo) const;
  // Disassembly with label names, for the word lying at that address.
  std::string DesensamblaEtiquetado(uint32_t direccion) const;
  std::string Desensambla() const;

private:
  void Pon(int bit, uint32_t mascara, uint32_t v) {
    FPalabra = (FPalabra & ~(mascara << bit)) | ((v & mascara) << bit);
  }
  std::string Desensamblado(bool etiquetado, uint32_t direccion) const;

  uint32_t FPalabra = 0;
  const TListaEtiquetas* FEtiquetas = nullptr;
};
