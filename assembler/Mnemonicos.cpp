#include "Mnemonicos.h"

#include "TablaInstrucciones.h"

namespace {

std::string Minusculas(std::string texto) {
  for (char& c : texto)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return texto;
}

}  // namespace

int IndiceMnemonico(const std::string& nombre) {
  std::string buscado = Minusculas(nombre);
  for (int i = 0; i < NumInstrucciones; ++i)
    if (buscado == TablaInstrucciones[i].Mnemonico) return i + 1;
  return -1;
}

int FormatoMnemonico(int indice) {
  return indice >= 1 && indice <= NumInstrucciones ? TablaInstrucciones[indice - 1].Formato : 11;
}

int IndiceFormaInmediata(int indice) {
  if (indice < 1 || indice > NumInstrucciones) return indice;
  const TInfoInstruccion& e = TablaInstrucciones[indice - 1];
  if (e.Formato != 0) return indice;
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
  return i > 0 ? i : indice;
}
