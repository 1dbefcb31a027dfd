#include "TablaSimbolos.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "Avisos.h"
#include "ListaEtiquetas.h"

namespace {
// Hash-list failures are told in a plain box; some of them end the program.
void FalloCritico(const std::string& texto, bool termina) {
  Avisos().Mensaje(texto);
  if (termina) std::exit(1);
}

constexpr size_t kLargoComparado = 100;

// The index key of a key in its bucket: the bucket number, then the first
// 100 bytes with a-z upper-cased.
struct TClaveIndice {
  char FBytes[4 + kLargoComparado];
  size_t FLargo;
  TClaveIndice(int32_t cubeta, const std::string& clave) {
    std::memcpy(FBytes, &cubeta, 4);
    FLargo = 4 + std::min(clave.size(), kLargoComparado);
    for (size_t i = 4; i < FLargo; ++i) {
      char c = clave[i - 4];
      FBytes[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
  }
  std::string_view Texto() const { return {FBytes, FLargo}; }
};
}  // namespace

THashList::THashList(int32_t tamano) : FTamano(tamano) {
  try {
    Inicializar();
  } catch (const std::exception&) {
    FalloCritico("Error critico en THashList.Inicializar.Create", false);
  }
}

THashList::~THashList() { FCubetas.clear(); }

void THashList::Inicializar() {
  Limpiar();
  FCubetas.resize(static_cast<size_t>(FTamano) + 1);
  FNumElementos = 0;
}

void THashList::Limpiar() {
  FCubetas.clear();
  FIndice.clear();
}

namespace {
// The key's first 100 Latin-1 characters, a-z upper-cased, 4 bits at a time.
template <typename Texto>
uint32_t HashLatin1(const Texto& latin1, size_t n, bool& ascii) {
  uint32_t h = 0;
  for (size_t i = 0; i < n; ++i) {
    auto c = static_cast<unsigned char>(latin1[i]);
    if (c >= 0x80) ascii = false;
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
    h = h * 16 + c;
    if (h & 0xF0000000u) h &= 0x0FFFFFFFu;
  }
  return h;
}
}  // namespace

int32_t THashList::Hash(const std::string& clave) const {
  // Where the first 100 bytes are ASCII they are the first 100 Latin-1 characters.
  bool ascii = true;
  uint32_t h = HashLatin1(clave, std::min<size_t>(clave.size(), 100), ascii);
  if (!ascii) {
    std::string latin1 = Utf8ALatin1(clave);
    h = HashLatin1(latin1, std::min<size_t>(latin1.size(), 100), ascii);
  }
  return static_cast<int32_t>(h);
}

void THashList::Inserta(THashElement* elemento) {
  std::string clave = elemento->GetClave();
  int32_t cubeta = Cubeta(clave);
  try {
    FCubetas.at(static_cast<size_t>(cubeta)).push_back(elemento);
    ++FNumElementos;
    FIndice.emplace(TClaveIndice(cubeta, clave).Texto(), elemento);
  } catch (const std::exception&) {
    FalloCritico("Error Critico al insertar simbolo: Clave =" + clave + " pos=" + std::to_string(cubeta), true);
  }
}

THashElement* THashList::Busca(const std::string& clave) const {
  auto i = FIndice.find(TClaveIndice(Cubeta(clave), clave).Texto());
  return i == FIndice.end() ? nullptr : i->second;
}

std::vector<THashElement*> THashList::Quita(const std::string& clave) {
  int32_t cubeta = Cubeta(clave);
  TClaveIndice buscada(cubeta, clave);
  if (auto i = FIndice.find(buscada.Texto()); i != FIndice.end()) FIndice.erase(i);
  auto& lista = FCubetas[static_cast<size_t>(cubeta)];
  std::vector<THashElement*> quitados;
  for (THashElement* e : lista)
    if (TClaveIndice(cubeta, e->GetClave()).Texto() == buscada.Texto()) quitados.push_back(e);
  if (quitados.empty()) return quitados;
  std::erase_if(lista, [&](THashElement* e) { return std::find(quitados.begin(), quitados.end(), e) != quitados.end(); });
  FNumElementos -= static_cast<int32_t>(quitados.size());
  return quitados;
}

TSimbolo::TSimbolo(const std::string& clave, uint16_t flags, int32_t fichero)
    : FNombre(CortaCaracteres(clave, 30)), FNombreSalida(FNombre), FFlags(flags), FFichero(fichero) {}

void TRegistroSimbolo::Lee(const uint8_t* r, TSimbolo& s) {
  s.FNombre = LeeCadenaCortaEn(r, kCapacidadNombre);
  s.FNombreSalida = LeeCadenaCortaEn(r + 31, kCapacidadNombre);
  s.FValor = static_cast<int32_t>(LeeU32En(r + 64));
  s.FFlags = LeeU16En(r + 68);
  s.FFichero = static_cast<int32_t>(LeeU32En(r + 72));
  s.FAux1 = static_cast<int32_t>(LeeU32En(r + 76));
  s.FAux2 = static_cast<int32_t>(LeeU32En(r + 80));
}

void TRegistroSimbolo::Escribe(const TSimbolo& s, uint8_t* r) {
  EscribeCadenaCortaEn(r, kCapacidadNombre, s.FNombre);
  EscribeCadenaCortaEn(r + 31, kCapacidadNombre, s.FNombreSalida);
  EscribeU32En(r + 64, static_cast<uint32_t>(s.FValor));
  EscribeU16En(r + 68, s.FFlags);
  EscribeU32En(r + 72, static_cast<uint32_t>(s.FFichero));
  EscribeU32En(r + 76, static_cast<uint32_t>(s.FAux1));
  EscribeU32En(r + 80, static_cast<uint32_t>(s.FAux2));
}

TTablaSimbolos::TTablaSimbolos() : THashList(kCubetas) {}

TSimbolo* TTablaSimbolos::InsertaSimbolo(const std::string& nombre, uint16_t flags, int32_t fichero,
                                         const std::string& nombreSalida, int32_t valor, int32_t aux1,
                                         int32_t aux2) {
  auto s = std::make_unique<TSimbolo>(CortaCaracteres(nombre, 100), flags, fichero);
  s->FNombreSalida = CortaCaracteres(nombreSalida, 30);
  s->FValor = valor;
  s->FAux1 = aux1;
  s->FAux2 = aux2;
  TSimbolo* r = s.get();
  FSimbolos.push_back(std::move(s));
  Inserta(r);
  return r;
}

void TTablaSimbolos::LeeDeFichero(TLectorBinario& flujo) {
  uint8_t cabecera[8];
  flujo.LeeBytes(cabecera, sizeof cabecera);
  if (!EsMagiaKES(cabecera)) throw EEtiFichNoValido("Fichero No valido");
  uint32_t numero = LeeU32En(cabecera + 4);
  if (!flujo.Quedan(uint64_t{numero} * TRegistroSimbolo::kTamano)) throw EEtiFichNoValido("Fichero No valido");
  uint8_t registro[TRegistroSimbolo::kTamano];
  for (uint32_t k = 0; k < numero; ++k) {
    flujo.LeeBytes(registro, sizeof registro);
    TSimbolo r("", 0, 0);
    TRegistroSimbolo::Lee(registro, r);
    InsertaSimbolo(r.FNombre, r.FFlags, r.FFichero, r.FNombreSalida, r.FValor, r.FAux1, r.FAux2);
  }
}

void TTablaSimbolos::AEtiquetas(TListaEtiquetas& etiquetas) const {
  for (const auto& cubeta : FCubetas) {
    for (const THashElement* e : cubeta) {
      const auto* s = dynamic_cast<const TSimbolo*>(e);
      if (!s) continue;
      uint8_t tipo = (s->FFlags & FlagSimbolo::TEXT)    ? 2
                     : (s->FFlags & FlagSimbolo::DATA)  ? 1
                     : (s->FFlags & FlagSimbolo::STACK) ? 0
                                                        : 3;
      etiquetas.Anade(s->FNombreSalida, static_cast<uint32_t>(s->FValor), tipo);
    }
  }
  etiquetas.Ordena();
}
