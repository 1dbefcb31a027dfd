/*
 * Keeps the blocks of the three zones from their first reserved byte to the final report. In pass
 * 1 Reserva, NuevoBloque and CierraBloque grow, open and close the current block of a zone, and
 * closed blocks move to FBloques. Then the gaps between fixed blocks are computed and handed out,
 * the vectors are created, and IniciaSegundaPasada rewinds the counters. PonByte, PonPalabra and
 * Avanza then fill the blocks at FContador, which they move on. FCreados remembers creation order,
 * and a block's position in it is the mark that ties symbols to blocks.
 */
#include "ImagenMontador.h"

#include <algorithm>

#include "Excepciones.h"
#include "TablaSimbolosMontador.h"
#include "Utilidades.h"

namespace {

constexpr int32_t ZonaInterrupciones = 96;  // addresses 0x00..0x5F are never given to a block

// Rounds up to a multiple of 4: 5 gives 8, and 8 stays 8. The 64-bit type keeps the addition from
// overflowing near INT32_MAX.
int64_t RedondeaPalabra(int64_t v) { return (v + 3) & ~int64_t{3}; }

const char* NombreTipo(uint8_t tipo) {
  switch (tipo) {
    case TipoBloque::Codigo: return "Codigo";
    case TipoBloque::Datos: return "Datos";
    default: return "Pila";
  }
}

[[noreturn]] void ByteEnCodigo() { throw EFalloInterno("No puedo meter un byte en la memoria de codigo"); }

}  // namespace

TImagenMontador::TImagenMontador() {
  // The blocks already current at construction are registered first, in kind order, so they take
  // the lowest marks.
  for (TMElem* b : FBloqueActual) FCreados.push_back(b);
}

// A zone has no current block after CierraBloque has freed an empty one, so callers that must have
// a block come through here.
TMElem* TImagenMontador::Actual(uint8_t tipo) const {
  TMElem* b = FBloqueActual[tipo];
  if (!b) throw EMAddrViolation("Bloque de memoria no inicializado.");
  return b;
}

int32_t TImagenMontador::MarcaBloqueActual(uint8_t tipo) const { return MarcaBloque(FBloqueActual[tipo]); }

int32_t TImagenMontador::MarcaBloque(const TMElem* b) const {
  if (!b) return 0;
  // The mark is the position plus one, which leaves 0 free to mean none. It stays valid because a
  // freed block's entry is set to null and not erased, so later positions do not shift.
  auto i = std::find(FCreados.begin(), FCreados.end(), b);
  return i == FCreados.end() ? 0 : static_cast<int32_t>(i - FCreados.begin()) + 1;
}

TMElem* TImagenMontador::BloqueMarcado(int32_t marca) const {
  if (marca < 1 || static_cast<size_t>(marca) > FCreados.size()) return nullptr;
  return FCreados[marca - 1];
}

void TImagenMontador::Ordena() {
  // The kind breaks ties between equal addresses. CalculaHuecos depends on this address order.
  std::sort(FBloques.begin(), FBloques.end(), [](const auto& a, const auto& b) {
    return a->FInicio != b->FInicio ? a->FInicio < b->FInicio : a->FTipo < b->FTipo;
  });
}

void TImagenMontador::OrdenaPorTipo() {
  std::sort(FBloques.begin(), FBloques.end(), [](const auto& a, const auto& b) {
    return a->FTipo != b->FTipo ? a->FTipo < b->FTipo : a->FInicio < b->FInicio;
  });
}

std::vector<const TMElem*> TImagenMontador::BloquesFijos() const {
  std::vector<const TMElem*> fijos;
  ParaCadaFijo([&fijos](const TMElem* b) { fijos.push_back(b); });
  return fijos;
}

// Relocatable blocks have no address of their own before the placement, so
// only fixed blocks can be run into.
void TImagenMontador::CompruebaSolapamiento(int32_t direccion) const {
  ParaCadaFijo([direccion](const TMElem* b) {
    // With a fixed block at 0x100..0x110, address 0x104 is refused while 0x100 and 0x110 pass. A
    // fixed block opened at 0x100 is stopped by the range check in Reserva as soon as it grows.
    if (b->FInicio < direccion && direccion < b->FFin)
      throw EMBSobreescritura("Sobreescritura de memoria en la direccion " + DireccionHexa(direccion));
  });
}

void TImagenMontador::CompruebaRango(const TMElem* propio, int64_t inicio, int64_t fin) const {
  ParaCadaFijo([&](const TMElem* b) {
    // Two half-open ranges meet when the larger start lies below the smaller end. For 0x100..0x108
    // against 0x104..0x110 that is 0x104 < 0x108, and 0x104 is the address reported.
    if (b != propio && std::max<int64_t>(inicio, b->FInicio) < std::min<int64_t>(fin, b->FFin))
      throw EMBSobreescritura("Sobreescritura de memoria en la direccion " +
                              DireccionHexa(static_cast<uint32_t>(std::max<int64_t>(inicio, b->FInicio))));
  });
}

void TImagenMontador::Reserva(uint8_t tipo, int32_t n) {
  TMElem* b = Actual(tipo);
  // Added in 64 bits so that the limit is tested before the sum could wrap.
  int64_t fin = int64_t{b->FFin} + n;
  if (fin > INT32_MAX) throw EFalloInterno("No hay memoria suficiente.");
  // Just the new tail is checked, and before FFin moves, so an exception leaves the block and its
  // counter as they were. Relocatable blocks skip the test because their addresses are
  // provisional.
  if (!b->FReubicable) CompruebaRango(b, b->FFin, fin);
  b->FFin = static_cast<int32_t>(fin);
  FContador[tipo] = b->FFin;
}

void TImagenMontador::SetReubicable(uint8_t tipo, bool reubicable) { Actual(tipo)->FReubicable = reubicable ? 1 : 0; }

void TImagenMontador::CierraBloque(uint8_t tipo) {
  TMElem* b = FBloqueActual[tipo];
  if (!b || !b->FPendiente) return;
  if (b->FInicio == b->FFin) {
    // The entry becomes null before the delete, so that no mark can lead to a freed block.
    std::replace(FCreados.begin(), FCreados.end(), b, static_cast<TMElem*>(nullptr));
    delete b;
    FBloqueActual[tipo] = nullptr;
    return;
  }
  // Cleared before the block enters the list; otherwise ParaCadaFijo would visit it twice, once in
  // FBloques and once as a pending current block.
  b->FPendiente = 0;
  // From here on the list owns the block, while FBloqueActual still points at it.
  FBloques.emplace_back(b);
  Ordena();
}

void TImagenMontador::NuevoBloque(uint8_t tipo, int32_t direccion) {
  // The outgoing block is closed first and the address checked next, so a refused address
  // allocates nothing, though the previous block is closed by then.
  CierraBloque(tipo);
  CompruebaSolapamiento(direccion);
  auto* b = new TMElem(tipo, direccion, direccion);
  FBloqueActual[tipo] = b;
  FCreados.push_back(b);
  FContador[tipo] = direccion;
}

std::vector<std::string> TImagenMontador::CompruebaBloquesFijos() const {
  std::vector<std::string> fallos;
  std::vector<const TMElem*> fijos = BloquesFijos();
  for (size_t i = 0; i < fijos.size(); ++i) {
    for (size_t j = i + 1; j < fijos.size(); ++j)
      if (std::max(fijos[i]->FInicio, fijos[j]->FInicio) < std::min(fijos[i]->FFin, fijos[j]->FFin))
        fallos.push_back("Se ha producido un solapamiento de memoria");
    // An end equal to the memory size is accepted, because FFin is the first address after the
    // block.
    if (fijos[i]->FFin > FTamMemoria) fallos.push_back("Lectura/Escritura sobre direccion no valida.");
  }
  return fallos;
}

void TImagenMontador::CalculaHuecos() {
  FHuecos.clear();
  // The value -1 means no fixed block yet, and the first gap then starts at 96. A fixed block at
  // 0x100 thus gives a first gap of 0x60..0x100. Taking the maximum keeps the end from moving
  // back.
  int64_t finMayor = -1;  // largest end of the fixed blocks seen so far
  for (const auto& b : FBloques) {
    if (b->FReubicable) continue;
    int32_t desde = finMayor < 0 ? ZonaInterrupciones : static_cast<int32_t>(finMayor);
    // Touching blocks give an empty gap, which BuscaHueco passes over for a non-zero size.
    FHuecos.push_back(std::make_unique<TMElem>(TipoBloque::Hueco, desde, b->FInicio));
    finMayor = std::max<int64_t>(finMayor, b->FFin);
  }
  int32_t desde = finMayor < 0 ? ZonaInterrupciones : static_cast<int32_t>(finMayor + 1);
  FHuecos.push_back(std::make_unique<TMElem>(TipoBloque::Hueco, desde, FTamMemoria));
}

TMElem* TImagenMontador::BuscaHueco(int32_t n) {
  // Start and size are both rounded up before the comparison. A gap of 97..108 takes 5 bytes,
  // since 100 + 8 = 108.
  for (const auto& h : FHuecos)
    if (RedondeaPalabra(h->FInicio) + RedondeaPalabra(n) <= h->FFin) return h.get();
  return nullptr;
}

void TImagenMontador::CreaVectores() {
  for (const auto& b : FBloques) b->CreaVector();
}

void TImagenMontador::IniciaSegundaPasada() {
  for (uint8_t k = 0; k < 3; ++k) {
    FBloqueActual[k] = nullptr;
    FContador[k] = 0;
    // Creation order matters here, since FBloques has been sorted and its first block of a kind
    // need not be the one pass 1 began with. Null entries are blocks freed empty.
    for (TMElem* b : FCreados)
      if (b && b->FTipo == k) {
        FBloqueActual[k] = b;
        FContador[k] = b->FInicio;
        break;
      }
  }
}

bool TImagenMontador::SeleccionaBloque(uint8_t tipo, int32_t direccion) {
  for (const auto& b : FBloques) {
    if (b->FTipo != tipo || b->FInicio != direccion) continue;
    // The pointer is taken before Ordena, because sorting moves the list's elements and b could
    // then name another block.
    FBloqueActual[tipo] = b.get();
    Ordena();
    FContador[tipo] = direccion;
    return true;
  }
  return false;
}

void TImagenMontador::Avanza(uint8_t tipo, int32_t n) {
  if (tipo == TipoBloque::Codigo) ByteEnCodigo();
  FContador[tipo] += n;
}

void TImagenMontador::PonByte(uint8_t tipo, int32_t valor) {
  if (tipo == TipoBloque::Codigo) ByteEnCodigo();
  TVectorBytes* v = Actual(tipo)->Bytes();
  if (!v) throw EMAddrViolation("Bloque de memoria no inicializado.");
  // The cast keeps the low 8 bits, so 0x1FF is stored as 0xFF.
  v->EscribeByte(FContador[tipo], static_cast<uint8_t>(valor));
  ++FContador[tipo];
}

void TImagenMontador::PonPalabra(uint8_t tipo, int32_t valor) {
  if (tipo != TipoBloque::Codigo) {
    // Most significant byte first: 0x11223344 is stored as 11 22 33 44, and four PonByte calls
    // move the counter by 4.
    for (int desp = 24; desp >= 0; desp -= 8) PonByte(tipo, static_cast<int32_t>(static_cast<uint32_t>(valor) >> desp));
    return;
  }
  TVectorMemoriaEnteros* v = Actual(tipo)->Palabras();
  if (!v) throw EMAddrViolation("Bloque de memoria no inicializado.");
  v->EscribePalabra(FContador[tipo], static_cast<uint32_t>(valor));
  FContador[tipo] += 4;
}

int32_t TImagenMontador::FinZona(uint8_t tipo) const {
  // Before the first block is closed the list is empty, so the end comes from the block still
  // growing.
  if (FBloques.empty()) return FBloqueActual[tipo] ? FBloqueActual[tipo]->FFin : 0;
  int32_t fin = 0;
  bool hay = false;
  for (const auto& b : FBloques)
    if (b->FTipo == tipo && (!hay || b->FFin > fin)) {
      fin = b->FFin;
      hay = true;
    }
  return fin;
}

int32_t TImagenMontador::InicioZona(uint8_t tipo) const {
  int32_t inicio = 0;
  bool hay = false;
  for (const auto& b : FBloques)
    if (b->FTipo == tipo && (!hay || b->FInicio < inicio)) {
      inicio = b->FInicio;
      hay = true;
    }
  return inicio;
}

void TImagenMontador::EscribeInforme(TEscritorBinario& flujo) const {
  const std::string asteriscos(27, '*');
  const std::string guiones(49, '-');
  EscribeTexto(flujo, asteriscos + "\nInforme de zonas de memoria\n" + asteriscos + "\n\n");
  for (size_t n = 0; n < FBloques.size(); ++n) {
    const TMElem& b = *FBloques[n];
    EscribeTexto(flujo, guiones + "\n" +
                            Formato("Bloque num. %3.3zu (%s): 0x%08X .. 0x%08X\n", n, NombreTipo(b.FTipo),
                                    static_cast<uint32_t>(b.FInicio), static_cast<uint32_t>(b.FFin)) +
                            guiones + "\n");
    const bool codigo = b.FTipo == TipoBloque::Codigo;
    const int64_t paso = codigo ? 4 : 1;
    const int64_t porLinea = codigo ? 7 : 16;
    const TVectorMemoriaEnteros* palabras = codigo ? b.Palabras() : nullptr;
    const TVectorBytes* bytes = codigo ? nullptr : b.Bytes();
    auto direccion = [](char* p, int64_t a) {
      // Eight hex digits and four more characters make the 12 bytes reserved for an address.
      return std::copy_n(":   ", 4, EscribeHexa8(p, static_cast<uint32_t>(a)));
    };
    char* p = flujo.ReservaTexto(12);
    flujo.Escritos(static_cast<size_t>(direccion(p, b.FInicio) - p));
    // One line at a time: a full one ends with the next line's address, so
    // a block that fills its last line ends with a line holding only that.
    for (int64_t a = b.FInicio; a < b.FFin;) {
      // An item needs at most 9 characters, and a full line adds a newline and a 12-character
      // address: 7 * 9 + 13 = 76 for code.
      char* const inicio = flujo.ReservaTexto(static_cast<size_t>(porLinea * 9 + 13));
      p = inicio;
      int64_t k = 0;
      // The 64-bit address lets the loop step past a block ending near INT32_MAX without overflow.
      for (; k < porLinea && a < b.FFin; ++k, a += paso) {
        const int32_t dir = static_cast<int32_t>(a);
        if (codigo)
          p = EscribeHexa8(p, palabras ? palabras->LeePalabra(dir) : 0u);
        else
          p = EscribeHexa2(p, bytes ? bytes->LeeByte(dir) : 0u);
        *p++ = ' ';
      }
      if (k == porLinea) {
        *p++ = '\n';
        p = direccion(p, a);
      }
      flujo.Escritos(static_cast<size_t>(p - inicio));
    }
    EscribeTexto(flujo, "\n\n");
  }
}

std::string TImagenMontador::TextoInforme() const {
  return TextoEscrito([this](TEscritorBinario& flujo) { EscribeInforme(flujo); });
}

void TImagenMontador::Informe(const std::string& fichero) const {
  ::EscribeInforme(fichero, [this](TEscritorBinario& flujo) { EscribeInforme(flujo); });
}
