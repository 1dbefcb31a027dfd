/*
 * Keeps the choices of the format dialog consistent. A click enters through Pulsa, EligeGrupo or
 * PulsaAjustar, which go through SetPresentacion and SetAgrupaBits so that the dependent flags and
 * indices follow. Two free functions give a value's text and the name of its button picture.
 */
#include "Formato.h"

void TEstadoFormato::SetPresentacion(TPresentacionDato p) {
  FPresentacion = p;
  switch (p) {
    case tpdHexa:
    case tpdHexaAjustado:
    case tpdBinario:
    case tpdBinarioAjustado:
    case tpdSistema: FAjustarHabilitado = true; break;
    // FAjustar itself is left alone, so the setting survives a visit to octal and counts again on
    // return to hexadecimal.
    default: FAjustarHabilitado = false; break;
  }
}

void TEstadoFormato::SetAgrupaBits(uint8_t g) {
  FAgrupaBits = g;
  if (g == 8)
    FGrupo = 0;
  else if (g == 16)
    FGrupo = 1;
  else if (g == 32)
    FGrupo = 2;
}

void TEstadoFormato::SetBits(uint8_t n) {
  FBits = n;
  // Going back to 32 bits does not enable the grouping here; a click on Natural or Entero does.
  if (n < 32) {
    FGrupoHabilitado = false;
    SetAgrupaBits(32);
  }
}

void TEstadoFormato::Pulsa(TOpcion opcion) {
  // Refused before anything is written, so the previous choice stays checked.
  if (opcion == Binario && !FPresenBinario) return;
  FOpcion = opcion;
  switch (opcion) {
    case Binario:
      SetPresentacion(FAjustar ? tpdBinarioAjustado : tpdBinario);
      SetAgrupaBits(32);
      FGrupoHabilitado = false;
      break;
    case Hexadecimal:
      SetPresentacion(FAjustar ? tpdHexaAjustado : tpdHexa);
      SetAgrupaBits(32);
      FGrupoHabilitado = false;
      break;
    case Octal:
      SetPresentacion(tpdOctal);
      SetAgrupaBits(32);
      FGrupoHabilitado = false;
      break;
    case ASCII:
      SetPresentacion(tpdASCII);
      SetAgrupaBits(8);
      FGrupoHabilitado = false;
      break;
    case Natural:
    case Entero:
      SetPresentacion(opcion == Natural ? tpdNatural : tpdEntero);
      // Each such click starts the grouping again at 32, so an earlier 8 or 16 is lost.
      if (FBits == 32) {
        SetAgrupaBits(32);
        FGrupoHabilitado = true;
      }
      break;
  }
}

void TEstadoFormato::EligeGrupo(int indice) {
  static constexpr uint8_t grupos[3] = {8, 16, 32};
  // Index 1 gives 16, which sets FGrupo back to 1; an index such as -1 changes nothing.
  if (indice >= 0 && indice < 3) SetAgrupaBits(grupos[indice]);
}

void TEstadoFormato::PulsaAjustar(bool marcado) {
  FAjustar = marcado;
  // Under any other choice only the flag is stored, for the next Pulsa to use.
  if (FOpcion == Hexadecimal)
    SetPresentacion(marcado ? tpdHexaAjustado : tpdHexa);
  else if (FOpcion == Binario)
    SetPresentacion(marcado ? tpdBinarioAjustado : tpdBinario);
}

std::string TextoCampoValor(const TWord& palabra, uint8_t bitsDatos) {
  const TPresentacionDato p = palabra.FPresentacion;
  if (bitsDatos != palabra.FNumBits && (p == tpdHexa || p == tpdHexaAjustado)) {
    // A copy, because the bit count changes for this text only.
    TWord w = palabra;
    w.FBitsDatos = bitsDatos;
    return w.GetTextoSistema();
  }
  return palabra.GetTexto();
}

std::string GlifoFormato(TPresentacionDato p, bool habilitado, const std::string& actual) {
  std::string nombre;
  switch (p) {
    case tpdHexa:
    case tpdHexaAjustado: nombre = "FE_HEXADECIMAL"; break;
    case tpdOctal: nombre = "FE_OCTAL"; break;
    case tpdNatural: nombre = "FE_NATURAL"; break;
    case tpdEntero: nombre = "FE_ENTERO"; break;
    case tpdASCII: nombre = "FE_ASCII"; break;
    case tpdBinario:
    case tpdBinarioAjustado: nombre = "FE_BINARIO"; break;
    default: return actual;
  }
  return habilitado ? nombre : nombre + "_DISABLED";
}
