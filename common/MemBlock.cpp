#include "MemBlock.h"

#include <algorithm>
#include <new>
#include <typeinfo>

#include "Excepciones.h"
#include "Utilidades.h"

TMElem::TMElem(uint8_t tipo, int32_t inicio, int32_t fin) : FInicio(inicio), FFin(fin), FTipo(tipo) {}

void TMElem::CreaVector() {
  switch (FTipo) {
    case TipoBloque::Codigo: FVector = std::make_unique<TVectorMemoriaEnteros>(FInicio, FFin); break;
    case TipoBloque::Datos:
    case TipoBloque::Pila: FVector = std::make_unique<TVectorBytes>(FInicio, FFin); break;
    default: FVector.reset();
  }
}

namespace {
// Every simulated memory access asks for the vector: the exact type is
// tested first, a full cast only for anything else.
template <class V>
V* Como(TVector* v) {
  if (v && typeid(*v) == typeid(V)) return static_cast<V*>(v);
  return dynamic_cast<V*>(v);
}
}  // namespace

TVectorBytes* TMElem::Bytes() const { return Como<TVectorBytes>(FVector.get()); }
TVectorMemoriaEnteros* TMElem::Palabras() const { return Como<TVectorMemoriaEnteros>(FVector.get()); }

namespace {
// Shift of byte a within the word that holds it, most significant byte first.
int Desplazamiento(int32_t inicio, int32_t a) { return 24 - 8 * static_cast<int>((int64_t{a} - inicio) & 3); }
}  // namespace

uint8_t TMElem::LeeByteEn(int32_t a) const {
  if (FTipo == TipoBloque::Codigo) {
    const TVectorMemoriaEnteros* v = Palabras();
    return v ? static_cast<uint8_t>(v->LeePalabra(a) >> Desplazamiento(FInicio, a)) : 0;
  }
  const TVectorBytes* v = Bytes();
  return v ? v->LeeByte(a) : 0;
}

void TMElem::EscribeByteEn(int32_t a, uint8_t b) {
  if (FTipo == TipoBloque::Codigo) {
    if (TVectorMemoriaEnteros* v = Palabras()) {
      int d = Desplazamiento(FInicio, a);
      uint32_t w = v->LeePalabra(a) & ~(0xFFu << d);
      v->EscribePalabra(a, w | (uint32_t{b} << d));
    }
  } else if (TVectorBytes* v = Bytes()) {
    v->EscribeByte(a, b);
  }
}

TDescriptorBloque TDescriptorBloque::Lee(TLectorBinario& flujo) {
  uint8_t b[kTamano];
  flujo.LeeBytes(b, kTamano);
  TDescriptorBloque d;
  d.FInicio = static_cast<int32_t>(LeeU32En(b));
  d.FFin = static_cast<int32_t>(LeeU32En(b + 4));
  d.FTipo = b[8];
  return d;
}

void TDescriptorBloque::Escribe(TEscritorBinario& flujo) const {
  uint8_t b[kTamano] = {};
  EscribeU32En(b, static_cast<uint32_t>(FInicio));
  EscribeU32En(b + 4, static_cast<uint32_t>(FFin));
  b[8] = FTipo;
  flujo.EscribeBytes(b, kTamano);
}

TMemBlock::TMemBlock() {
  try {
    for (uint8_t k = 0; k < 3; ++k) FBloqueActual[k] = new TMElem(k, 0, 0);
  } catch (const std::exception&) {
    throw EFalloInterno("Error critico en TMemBlock.Create");
  }
}

TMemBlock::~TMemBlock() {
  for (TMElem* b : FBloqueActual)
    if (b && b->FPendiente) delete b;
}

void TMemBlock::OrdenaPorDireccion() {
  std::stable_sort(FBloques.begin(), FBloques.end(),
                   [](const auto& x, const auto& y) { return x->FInicio < y->FInicio; });
}

void TMemBlock::AnadeBloque(std::unique_ptr<TMElem> bloque) {
  FBloques.push_back(std::move(bloque));
  OrdenaPorDireccion();
}

void TMemBlock::LeeDeFichero(TLectorBinario& flujo) {
  uint8_t cabecera[8];
  flujo.LeeBytes(cabecera, sizeof cabecera);
  if (!EsMagiaKES(cabecera)) throw EMBFichNoValido("El fichero no es valido");
  uint32_t numero = LeeU32En(cabecera + 4);
  if (!flujo.Quedan(uint64_t{numero} * (TDescriptorBloque::kTamano + TCabeceraVector::kTamano)))
    throw EMBFichNoValido("El fichero no es valido");
  FBloques.clear();
  // Blocks are sorted once at the end (also when reading fails), which leaves
  // the list as sorting after every insertion would.
  try {
    for (uint32_t k = 0; k < numero; ++k) {
      TDescriptorBloque d = TDescriptorBloque::Lee(flujo);
      if (d.FTipo > TipoBloque::Pila) throw EMBFichNoValido("El fichero no es valido");
      auto bloque = std::make_unique<TMElem>(d.FTipo, d.FInicio, d.FFin);
      if (d.FTipo == TipoBloque::Codigo)
        bloque->FVector = std::make_unique<TVectorMemoriaEnteros>(0, 0);
      else
        bloque->FVector = std::make_unique<TVectorBytes>(0, 0);
      bool leido;
      try {
        leido = bloque->FVector->LeeDeFichero(flujo);
      } catch (const EVLimites&) {
        leido = false;
      }
      if (!leido || bloque->FVector->Inferior() != d.FInicio || bloque->FVector->Superior() != d.FFin)
        throw EMBFichNoValido("El fichero no es valido");
      bloque->FPendiente = 0;
      FBloques.push_back(std::move(bloque));
    }
  } catch (const std::bad_alloc&) {
    OrdenaPorDireccion();
    throw EMAddrViolation("Bloque de memoria no inicializado.");
  } catch (...) {
    OrdenaPorDireccion();
    throw;
  }
  OrdenaPorDireccion();
}

TMElem* TMemBlock::GetBloque(int32_t i) const {
  if (i < 0 || i >= GetNumBloques()) return nullptr;
  return FBloques[static_cast<size_t>(i)].get();
}

template <class Contiene>
int32_t TMemBlock::Busca(int32_t a, Contiene contiene) const {
  int32_t hallado = -1;
  for (int32_t i = 0; i < GetNumBloques(); ++i) {
    const TMElem& b = *FBloques[static_cast<size_t>(i)];
    if (hallado >= 0) {
      // a is only the extra position of the block found: a block that
      // begins at a holds it as a byte of its own.
      if (b.FInicio > a) break;
      if (b.FInicio == a && contiene(b)) return i;
    } else if (contiene(b)) {
      if (a < b.FinBytes()) return i;
      hallado = i;
    }
  }
  return hallado;
}

TMElem* TMemBlock::BuscaBloque(int32_t a) const {
  return GetBloque(Busca(a, [a](const TMElem& b) { return b.FInicio <= a && a <= b.FFin; }));
}

TMElem* TMemBlock::BuscaBloqueDeRango(int32_t a, int32_t n) const {
  const int64_t ultimo = int64_t{a} + n - 1;
  if (n <= 0 || ultimo > INT32_MAX) return nullptr;
  const int32_t i = Busca(a, [a](const TMElem& b) { return b.FInicio <= a && a <= b.FFin; });
  if (i < 0) return nullptr;
  const TMElem& b = *FBloques[static_cast<size_t>(i)];
  // Past a, the search stops at the first block holding the address: at this
  // one when it holds the whole range before its end and none before it
  // holds any of the range.
  if (ultimo > b.FFin || ultimo >= b.FinBytes()) return nullptr;
  for (int32_t k = 0; k < i; ++k) {
    const TMElem& e = *FBloques[static_cast<size_t>(k)];
    if (e.FInicio <= ultimo && int64_t{a} + 1 <= e.FFin) return nullptr;
  }
  return FBloques[static_cast<size_t>(i)].get();
}

int32_t TMemBlock::IndiceBloque(int32_t a) const {
  // An unset cache block size rounds nothing.
  int32_t tam = Entorno.FTamBloque > 0 ? Entorno.FTamBloque : 1;
  int64_t mascara = ~int64_t{tam - 1};
  return Busca(a, [a, mascara](const TMElem& b) { return (int64_t{b.FInicio} & mascara) <= a && a <= b.FFin; });
}

namespace {
// Walks the blocks from the one that holds a over n addresses: paso(block,
// address, index) for every address a block's bytes include; the addresses
// before a block and between blocks are passed over.
template <class Paso>
void Recorre(const TMemBlock& imagen, int32_t a, int32_t n, Paso paso) {
  int32_t indice = imagen.IndiceBloque(a);
  if (indice < 0) return;
  int64_t i = 0, p = a;
  while (i < n) {
    TMElem* b = imagen.GetBloque(indice);
    for (int64_t fin = b->FinBytes(); p < fin && i < n; ++p, ++i)
      if (p >= b->FInicio) paso(*b, static_cast<int32_t>(p), static_cast<int32_t>(i));
    if (i >= n) break;
    TMElem* siguiente = imagen.GetBloque(++indice);
    if (!siguiente) break;
    if (siguiente->FInicio > p) {
      i += siguiente->FInicio - p;
      p = siguiente->FInicio;
    }
  }
}
}  // namespace

void TMemBlock::LeeBloque(int32_t a, int32_t n, TVectorBytes& bytes) const {
  for (int32_t i = 0; i < n; ++i) bytes.EscribeByte(i, 0);
  Recorre(*this, a, n, [&bytes](const TMElem& b, int32_t p, int32_t i) { bytes.EscribeByte(i, b.LeeByteEn(p)); });
}

void TMemBlock::EscribeBloque(int32_t a, int32_t n, const TVectorBytes& bytes) {
  Recorre(*this, a, n, [&bytes](TMElem& b, int32_t p, int32_t i) { b.EscribeByteEn(p, bytes.LeeByte(i)); });
}

void TMemBlock::CreaBloqueDatos(int32_t a, int32_t n, const TVectorBytes& bytes) {
  int64_t ultimo = int64_t{a} + n - 1;
  if (n <= 0 || ultimo > INT32_MAX)
    throw EVLimites(Formato("Limites de vector incorrectos [%d..%lld]", a, static_cast<long long>(ultimo)));
  for (const auto& b : FBloques)
    if (b->FInicio <= ultimo && a <= b->FFin) return;
  auto bloque = std::make_unique<TMElem>(TipoBloque::Datos, a, static_cast<int32_t>(ultimo));
  bloque->FPendiente = 0;
  bloque->FFinIncluido = 1;
  auto vector = std::make_unique<TVectorBytes>(a, static_cast<int32_t>(ultimo));
  for (int64_t k = a; k <= ultimo; ++k)
    vector->EscribeByte(static_cast<int32_t>(k), bytes.LeeByte(static_cast<int32_t>(k)));
  bloque->FVector = std::move(vector);
  AnadeBloque(std::move(bloque));
}
