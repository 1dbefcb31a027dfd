/*
 * Lists the datapath registers among a set of elements and formats their names and values for a
 * window or a printout. SetElementos keeps pointers to elements it does not own, and values are
 * read from them at each call, so the elements must outlive their use here.
 */
#include "VistaRegistrosRutaDatos.h"

#include "EOReg.h"
#include "Utilidades.h"
#include "VistaBancoRegistros.h"

void TVistaRegistrosRutaDatos::SetElementos(const std::vector<TElemento*>& elementos) {
  FFilas.clear();
  for (TElemento* e : elementos) {
    auto* org = dynamic_cast<TElemOrg*>(e);
    // Elements that are not TElemOrg or are of another type are skipped, so row numbers can differ
    // from positions in the given list.
    if (!org || (org->FTipo != tteRegistro && org->FTipo != tteIR && org->FTipo != ttePC)) continue;
    if (auto* r = dynamic_cast<TEOReg*>(org)) FFilas.push_back(r);
  }
  if (FFilaSel >= Filas()) FFilaSel = 0;
}

std::string TVistaRegistrosRutaDatos::TextoNombre(int fila) const { return "   " + Registro(fila)->FNombre; }

std::string TVistaRegistrosRutaDatos::TextoValor(int fila) const {
  uint8_t bits, agrupa;
  TPresentacionDato p;
  // The format belongs to the row number, not to the register shown there.
  FFormato.ObtenFormato(static_cast<uint32_t>(fila), 0, bits, agrupa, p);
  return TextoGrupos(Registro(fila)->GetValor(), bits, agrupa, p, "    ");
}

std::vector<std::string> TVistaRegistrosRutaDatos::LineasImpresion() const {
  std::vector<std::string> l = {
      "    ---------------",   "    REGSISTROS RUTA",      "       DE DATOS", "    ---------------", "",
      "Registro    Contenido", "========================="};
  for (int f = 0; f < Filas(); ++f)
    l.push_back(Formato("%-10.10s  %s", Registro(f)->FNombre.c_str(), TextoValor(f).c_str()));
  l.push_back("=========================");
  return l;
}
