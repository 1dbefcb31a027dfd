/*
 * Turns bounded vectors of bytes and of words into hexadecimal text and binary stream blocks, and
 * back. Both forms start with the bounds, so a reader first calls SetLimites, which discards the
 * old slots, and then fills the new ones. Byte vectors store one value per address; word vectors
 * keep one slot for four addresses, yet their stream block still carries one value per address.
 * Stream readers check tag, count and remaining data before touching the vector, while text
 * readers find a bad field only on reaching it.
 */
#include "Vector.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "Utilidades.h"

// Layout of the 16 bytes: tag at 0 and 1, two bytes ignored here, then low bound at 4, high bound
// at 8 and count at 12.
TCabeceraVector TCabeceraVector::Lee(TLectorBinario& flujo) {
  uint8_t b[kTamano];
  flujo.LeeBytes(b, kTamano);
  TCabeceraVector c;
  c.FEtiqueta[0] = static_cast<char>(b[0]);
  c.FEtiqueta[1] = static_cast<char>(b[1]);
  c.FInferior = static_cast<int32_t>(LeeU32En(b + 4));
  c.FSuperior = static_cast<int32_t>(LeeU32En(b + 8));
  c.FNumero = static_cast<int32_t>(LeeU32En(b + 12));
  return c;
}

void TCabeceraVector::Escribe(TEscritorBinario& flujo) const {
  // Zeroed first because bytes 2 and 3 are never assigned and still go out to the stream.
  uint8_t b[kTamano] = {};
  b[0] = static_cast<uint8_t>(FEtiqueta[0]);
  b[1] = static_cast<uint8_t>(FEtiqueta[1]);
  EscribeU32En(b + 4, static_cast<uint32_t>(FInferior));
  EscribeU32En(b + 8, static_cast<uint32_t>(FSuperior));
  EscribeU32En(b + 12, static_cast<uint32_t>(FNumero));
  flujo.EscribeBytes(b, kTamano);
}

bool TCabeceraVector::Coherente(const TLectorBinario& flujo, uint64_t bytesPorValor) const {
  // Computed in 64 bits, since the bounds come from the stream and their difference may not fit in
  // 32. Bounds 0..7 need a count of 8; with 4 bytes per value the stream must still hold 32.
  int64_t esperado = int64_t{FSuperior} - FInferior + 1;
  if (FNumero <= 0 || FNumero != esperado) return false;
  return flujo.Quedan(static_cast<uint64_t>(FNumero) * bytesPorValor);
}

// These five defaults throw, so a derived vector offers a text or stream form only by overriding
// it.
void TVector::LeeBufferHexa(const std::string&) { throw EFalloInterno("LeeBufferHexa No implementado"); }
void TVector::LeePBufferHexa(const char*) { throw EFalloInterno("LeePBufferHexa No implementado"); }
void TVector::EscribeBufferHexa(std::string&) const { throw EFalloInterno("EscribeBufferHexa No implementada"); }
bool TVector::EscribeEnFichero(TEscritorBinario&) const { throw EFalloInterno("EscribeEnFichero No implementada"); }
bool TVector::LeeDeFichero(TLectorBinario&) { throw EFalloInterno("LeeDeFichero No implementada"); }

void TVector::SetLimites(int32_t inferior, int32_t superior) {
  // Checked before anything changes, which is what leaves the vector intact on bad bounds. Equal
  // bounds are accepted and give one element.
  if (superior < inferior || inferior < 0 || superior < 0)
    throw EVLimites(Formato("Limites de vector incorrectos [%d..%d]", inferior, superior));
  // The count is in addresses for word vectors too: 0..7 passes 8, although only slots 0 and 1
  // will be used.
  CreaCeldas(static_cast<uint64_t>(int64_t{superior} - inferior + 1));
  FInferior = inferior;
  FSuperior = superior;
}

uint64_t TVector::EscribeCabecera(TEscritorBinario& flujo, const char* etiqueta) const {
  TCabeceraVector c;
  c.FEtiqueta[0] = etiqueta[0];
  c.FEtiqueta[1] = etiqueta[1];
  c.FInferior = FInferior;
  c.FSuperior = FSuperior;
  c.FNumero = GetNumElementos();
  c.Escribe(flujo);
  return static_cast<uint64_t>(c.FNumero);
}

void TVector::FueraDeRango(int64_t i) const {
  throw EVRango(Formato("El elemento %lld no esta dentro de los limites [%d..%d]", static_cast<long long>(i), FInferior,
                        FSuperior));
}

namespace {
const char kDigitos[] = "0123456789ABCDEF";

// Writes the most significant digit first and drops whatever lies above the requested digits: 0x1F
// with 4 digits gives "001F".
void AnadeHexa(std::string& texto, uint32_t v, int digitos) {
  for (int k = digitos - 1; k >= 0; --k) texto.push_back(kDigitos[(v >> (4 * k)) & 0xF]);
}

// n hexadecimal digits from position p (0-based); past the end of the text the
// field is short or empty and the conversion fails as it would on bad digits.
uint32_t CampoHexa(const std::string& texto, uint64_t p, int n) {
  // substr throws its own exception when the start is beyond the end, so that case becomes an
  // empty field here.
  std::string campo = p < texto.size() ? texto.substr(static_cast<size_t>(p), n) : std::string();
  return HexaAEntero(campo);
}

// Fixes the text layout that the readers count on: type letter at 0, low bound at 1 to 8, high
// bound at 9 to 16, values from 17. Bytes 0..255 start with "B00000000000000FF".
std::string CabeceraHexa(char tipo, int32_t inferior, int32_t superior) {
  std::string t(1, tipo);
  AnadeHexa(t, static_cast<uint32_t>(inferior), 8);
  AnadeHexa(t, static_cast<uint32_t>(superior), 8);
  return t;
}

constexpr size_t kTrozo = 1 << 16;  // bytes read from a stream at a time
}  // namespace

TVectorBytes::TVectorBytes(int32_t inferior, int32_t superior) { SetLimites(inferior, superior); }

void TVectorBytes::LeeBufferHexa(const std::string& texto) {
  // The letter at position 0 is not examined. Once the bounds are set the old contents are gone,
  // so a bad digit further on leaves the new bounds with only the values read so far.
  SetLimites(static_cast<int32_t>(CampoHexa(texto, 1, 8)), static_cast<int32_t>(CampoHexa(texto, 9, 8)));
  for (int64_t k = 0; k <= int64_t{FSuperior} - FInferior; ++k)
    EscribeByte(static_cast<int32_t>(FInferior + k), static_cast<uint8_t>(CampoHexa(texto, 17 + 2 * k, 2)));
}

void TVectorBytes::LeePBufferHexa(const char* texto) { LeeBufferHexa(std::string(texto)); }

void TVectorBytes::EscribeBufferHexa(std::string& texto) const {
  texto = CabeceraHexa('B', FInferior, FSuperior);
  texto.reserve(texto.size() + 2 * static_cast<size_t>(GetNumElementos()));
  // Empty slots are written as "00", so after reading the text back they count as occupied. The
  // 64-bit index lets the loop end even when the high bound is the largest int32_t.
  for (int64_t i = FInferior; i <= FSuperior; ++i) AnadeHexa(texto, LeeByte(static_cast<int32_t>(i)), 2);
}

bool TVectorBytes::EscribeEnFichero(TEscritorBinario& flujo) const {
  try {
    const uint64_t numero = EscribeCabecera(flujo, "VB");
    for (uint64_t k = 0; k < numero;) {
      const size_t n = static_cast<size_t>(std::min<uint64_t>(TEscritorBinario::kTrozo, numero - k));
      // Copies straight into the writer's space, with no buffer in between; Escritos must then be
      // given the same n.
      FCeldas.Copia(k, n, flujo.Reserva(n));
      flujo.Escritos(n);
      k += n;
    }
    return true;
  } catch (...) {
    return false;
  }
}

bool TVectorBytes::LeeDeFichero(TLectorBinario& flujo) {
  TCabeceraVector c = TCabeceraVector::Lee(flujo);
  // On false the vector keeps its contents, but the 16 header bytes have already been consumed
  // from the stream.
  if (!c.EsEtiqueta("VB") || !c.Coherente(flujo, 1)) return false;
  SetLimites(c.FInferior, c.FSuperior);
  std::vector<uint8_t> trozo;
  for (uint64_t k = 0; k < static_cast<uint64_t>(c.FNumero);) {
    // Reads in pieces of at most 65536 bytes: 100000 values take one of 65536 and one of 34464.
    size_t n = static_cast<size_t>(std::min<uint64_t>(kTrozo, static_cast<uint64_t>(c.FNumero) - k));
    trozo.resize(n);
    flujo.LeeBytes(trozo.data(), n);
    for (size_t j = 0; j < n; ++j) FCeldas.Escribe(k + j, trozo[j]);
    k += n;
  }
  return true;
}

TVectorMemoriaEnteros::TVectorMemoriaEnteros(int32_t inferior, int32_t superior) {
  // Only the low bound is tested, because slots are counted in fours from it; 0..1023 is accepted
  // and holds 256 words.
  if (inferior % 4 != 0) throw EVLimites(Formato("Los límites %d..%d no son multiplos de 4", inferior, superior));
  SetLimites(inferior, superior);
}

void TVectorMemoriaEnteros::LeeBufferHexa(const std::string& texto) {
  SetLimites(static_cast<int32_t>(CampoHexa(texto, 1, 8)), static_cast<int32_t>(CampoHexa(texto, 9, 8)));
  // Each word takes 8 digits: for bounds 0..7, address 0 is read at position 17 and address 4 at
  // position 25.
  for (int64_t k = 0; FInferior + 4 * k < FSuperior; ++k)
    EscribePalabra(static_cast<int32_t>(FInferior + 4 * k), CampoHexa(texto, 17 + 8 * k, 8));
}

void TVectorMemoriaEnteros::LeePBufferHexa(const char* texto) { LeeBufferHexa(std::string(texto)); }

void TVectorMemoriaEnteros::EscribeBufferHexa(std::string& texto) const {
  texto = CabeceraHexa('E', FInferior, FSuperior);
  for (int64_t a = FInferior; a < FSuperior; a += 4) AnadeHexa(texto, LeePalabra(static_cast<int32_t>(a)), 8);
}

bool TVectorMemoriaEnteros::EscribeEnFichero(TEscritorBinario& flujo) const {
  try {
    const uint64_t numero = EscribeCabecera(flujo, "ME");
    // One value per byte address: each word appears four times in a row.
    std::array<uint32_t, 1024> trozo;
    // A full round expands 1024 words to 16 bytes each, 16384 in all, which must fit in a single
    // Reserva.
    static_assert(16 * trozo.size() <= TEscritorBinario::kTrozo);
    const uint64_t celdas = (numero + 3) / 4;
    for (uint64_t c = 0; c < celdas; c += trozo.size()) {
      const uint64_t n = std::min<uint64_t>(trozo.size(), celdas - c);
      FCeldas.Copia(c, n, trozo.data());
      uint8_t* const inicio = flujo.Reserva(static_cast<size_t>(16 * n));
      uint8_t* p = inicio;
      for (uint64_t j = 0; j < n; ++j) {
        // The last word may cover fewer than four addresses: with bounds 0..5 the count is 6, so
        // the first word is written 4 times and the second twice, matching the header.
        const uint64_t veces = std::min<uint64_t>(4, numero - 4 * (c + j));
        for (uint64_t r = 0; r < veces; ++r, p += 4) EscribeU32En(p, trozo[j]);
      }
      flujo.Escritos(static_cast<size_t>(p - inicio));
    }
    return true;
  } catch (...) {
    return false;
  }
}

bool TVectorMemoriaEnteros::LeeDeFichero(TLectorBinario& flujo) {
  TCabeceraVector c = TCabeceraVector::Lee(flujo);
  if (!c.EsEtiqueta("ME") || !c.Coherente(flujo, 4)) return false;
  SetLimites(c.FInferior, c.FSuperior);
  const uint64_t numero = static_cast<uint64_t>(c.FNumero);
  std::vector<uint8_t> trozo;
  for (uint64_t k = 0; k < numero;) {
    uint64_t n = std::min<uint64_t>(kTrozo / 4, numero - k);
    trozo.resize(static_cast<size_t>(4 * n));
    flujo.LeeBytes(trozo.data(), trozo.size());
    // Value k belongs to address low + k; the last of the four copies of a
    // word is the one kept, so only it is stored.
    for (uint64_t j = 0; j < n; ++j) {
      uint64_t v = k + j;
      // The second test catches a last word with fewer than four copies: of 6 values, number 3
      // fills slot 0 and number 5 fills slot 1. Since v counts from the start of the block, a word
      // split between two reads still lands correctly.
      if ((v & 3) == 3 || v == numero - 1) FCeldas.Escribe(v / 4, LeeU32En(trozo.data() + 4 * j));
    }
    k += n;
  }
  return true;
}
