/*
 * Finds instruction table entries by mnemonic and relates register forms to immediate ones. A hash
 * index is built from the table on first use, and IndiceMnemonico lowers the name's case and
 * probes it. IndiceFormaInmediata picks a name by function code and goes through the same lookup.
 * Indexes are 1-based throughout, which lets 0 mark a free slot.
 */
#include "Mnemonicos.h"

#include <algorithm>

#include <array>
#include <cstdint>
#include <string_view>

#include "TablaInstrucciones.h"

namespace {

// Mnemonic to its first 1-based index in table order: open addressing over
// a table four times the mnemonics' number.
class TIndiceMnemonicos {
public:
  // Linear probing stops at a free slot or at an equal name. A repeated mnemonic therefore finds
  // its slot taken and keeps the first index.
  TIndiceMnemonicos() {
    for (int i = 0; i < NumInstrucciones; ++i) {
      std::string_view m = TablaInstrucciones[i].Mnemonico;
      FMayor = std::max(FMayor, m.size());
      size_t k = Hash(m);
      while (FHuecos[k] != 0 && Nombre(FHuecos[k]) != m) k = (k + 1) % kHuecos;
      if (FHuecos[k] == 0) FHuecos[k] = i + 1;
    }
  }
  int Busca(std::string_view nombre) const {
    // The search ends at a free slot, and one exists because at most a quarter of the slots are
    // used.
    for (size_t k = Hash(nombre); FHuecos[k] != 0; k = (k + 1) % kHuecos)
      if (Nombre(FHuecos[k]) == nombre) return FHuecos[k];
    return -1;
  }
  size_t FMayor = 0;

private:
  static constexpr size_t kHuecos = 1024;
  static_assert(kHuecos >= 4 * NumInstrucciones);
  static size_t Hash(std::string_view t) {
    uint32_t h = 2166136261u;
    // This is the 32-bit FNV-1a hash. The unsigned cast makes the result independent of whether
    // char is signed.
    for (char c : t) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h % kHuecos;
  }
  static std::string_view Nombre(int indice) { return TablaInstrucciones[indice - 1].Mnemonico; }
  std::array<int, kHuecos> FHuecos{};
};

const TIndiceMnemonicos& Indice() {
  static const TIndiceMnemonicos indice;
  return indice;
}

}  // namespace

int IndiceMnemonico(const std::string& nombre) {
  const TIndiceMnemonicos& indice = Indice();
  char buscado[64];
  // A name longer than the longest mnemonic cannot match, and the second test protects the fixed
  // buffer.
  if (nombre.size() > indice.FMayor || nombre.size() > sizeof buscado) return -1;
  for (size_t i = 0; i < nombre.size(); ++i) {
    char c = nombre[i];
    buscado[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return indice.Busca(std::string_view(buscado, nombre.size()));
}

int FormatoMnemonico(int indice) {
  return indice >= 1 && indice <= NumInstrucciones ? TablaInstrucciones[indice - 1].Formato
                                                   : FormatoInstruccion::Ninguno;
}

int IndiceFormaInmediata(int indice) {
  if (indice < 1 || indice > NumInstrucciones) return indice;
  const TInfoInstruccion& e = TablaInstrucciones[indice - 1];
  // Function codes are compared for format R alone, since another format may use the same numbers
  // differently.
  if (e.Formato != FormatoInstruccion::R) return indice;
  const char* inmediata = nullptr;
  switch (e.Funcion) {
    case 4: inmediata = "slli"; break;
    case 6: inmediata = "srli"; break;
    case 7: inmediata = "srai"; break;
    case 16: inmediata = "SEQUI"; break;
    case 17: inmediata = "SNEUI"; break;
    case 18: inmediata = "SLTUI"; break;
    case 19: inmediata = "SGTUI"; break;
    case 20: inmediata = "SLEUI"; break;
    case 21: inmediata = "SGEUI"; break;
    case 32: inmediata = "ADDI"; break;
    case 34: inmediata = "SUBI"; break;
    case 36: inmediata = "ANDI"; break;
    case 37: inmediata = "ORI"; break;
    case 38: inmediata = "XORI"; break;
    case 40: inmediata = "SEQI"; break;
    case 41: inmediata = "SNEI"; break;
    case 42: inmediata = "SLTI"; break;
    case 43: inmediata = "SGTI"; break;
    case 44: inmediata = "SLEI"; break;
    case 45: inmediata = "SGEI"; break;
    default: return indice;
  }
  int i = IndiceMnemonico(inmediata);
  // The case of the names above does not matter, because the lookup lowers it: code 32 searches
  // for "addi". A name absent from the table leaves the index unchanged.
  return i > 0 ? i : indice;
}
