/*
 * Maps the addresses of a memory zone to rows of one word each and produces the text of every cell
 * and of the printed listings. SetZona fixes the row count, on which selection, address lookup and
 * printing depend, so it comes before them. Cells take their contents from the cache in the
 * logical view where a word is held there, and otherwise from FLee; a failed read becomes zeros
 * instead of an exception. Toggling a mark changes the shared breakpoint list and then asks for a
 * redraw through one installed routine.
 */
#include "VistaMemoria.h"

#include "Entorno.h"
#include "Instruccion.h"
#include "ListaBreakPoint.h"
#include "ListaEtiquetas.h"
#include "Utilidades.h"
#include "VistaBancoRegistros.h"
#include "Word.h"

namespace {
// A local static is built on first use, so the routine can be installed or called during the
// start-up of other static objects.
std::function<void()>& Redibujo() {
  static std::function<void()> r;
  return r;
}
}  // namespace

void PideRedibujo() {
  if (Redibujo()) Redibujo()();
}

void InstalaRedibujo(std::function<void()> redibujo) { Redibujo() = std::move(redibujo); }

void TVistaMemoria::SetZona(int32_t inicio, int32_t fin) {
  FInicio = inicio;
  FFin = fin;
  // The subtraction is done in 64 bits because two int32_t limits can lie further apart than
  // int32_t holds. A zone from 0 to 10 gives (10 + 3) / 4 = 3 rows, the last one partial.
  const int64_t diferencia = int64_t(fin) - int64_t(inicio);
  // A partial last word is a row of its own, so no byte of the zone is left out.
  FFilas = diferencia <= 0 ? 0 : int32_t((diferencia + 3) / 4);
  if (FFilaSel >= FFilas) FFilaSel = 0;
}

// One extra row is counted besides the data rows, and multiplying before dividing keeps the half
// pixel of 385 / 22 = 17.5 until the end: 10 rows give 11 * 385 / 22 + 20 = 212.
int32_t TVistaMemoria::Alto() const { return FFilas < 22 ? (FFilas + 1) * 385 / 22 + 20 : 385; }

int32_t TVistaMemoria::FilaDe(uint32_t direccion) const {
  // FInicio is taken as unsigned, as in Direccion, so a start with the top bit set is a high
  // address. Any byte of a word finds its row: from 0x1000, address 0x1006 is 6 bytes in, row 1.
  const int64_t d = int64_t(direccion) - int64_t(uint32_t(FInicio));
  if (d < 0 || d / 4 >= FFilas) return -1;
  return int32_t(d / 4);
}

void TVistaMemoria::SeleccionaFila(int32_t fila) {
  if (fila >= 0 && fila < FFilas) FFilaSel = fila;
}

std::string TVistaMemoria::TextoPalabra(uint32_t direccion) const {
  try {
    if (FLee) return HexaDerecha(FLee(direccion), 8);
  } catch (const std::exception&) {
  }
  return "00000000";
}

void TVistaMemoria::ConmutaMarca(uint8_t tipo) {
  if (!FLista) return;
  const uint32_t a = Direccion(FFilaSel);
  for (int i = 0; i < FLista->Count(); ++i)
    if (FLista->Items(i)->FDireccion == a && FLista->Items(i)->FTipo == tipo) {
      // Indices shift after the deletion, so the loop is left at once. An entry of another kind at
      // the same address does not match and stays.
      FLista->Delete(i);
      PideRedibujo();
      return;
    }
  FLista->Anade(a, true, tipo, FVistaLogica);
  PideRedibujo();
}

std::string TVistaMemoriaInstrucciones::Celda(int32_t fila, int columna) const {
  const uint32_t a = Direccion(fila);
  // The address is answered before the zone test, so rows outside the zone still show where they
  // are.
  if (columna == ColDireccion) return TextoHexaAjustado(a);
  if (!EnZona(fila)) return columna == ColDesensamblado ? "????????" : "";
  uint32_t cacheada = 0;
  switch (columna) {
    case ColCache: return EnCache(a, cacheada) ? "EN_CACHE" : "";
    case ColPC: return a == Entorno.FValorPC ? "FLECHA" : "";
    case ColBreak: return FLista && FLista->Primera(a) ? "STOP" : "";
    case ColPalabra: return TextoPalabra(a);
    case ColEtiqueta: return FEtiquetas ? EtiquetaDeDireccion(*FEtiquetas, 2, a) : "";
    case ColDesensamblado: {
      uint32_t palabra = 0;
      try {
        // The CPU runs what the cache holds.
        if (!EnCache(a, palabra) && FLee) palabra = FLee(a);
      } catch (const std::exception&) {
        return "00000000";
      }
      return TInstruccion(palabra, FEtiquetas).DesensamblaEtiquetado(a);
    }
    default: return "";
  }
}

std::vector<std::string> TVistaMemoriaInstrucciones::LineasImpresion() const {
  std::vector<std::string> l = {"                      ------------------------",
                                "                      MEMORIA DE INSTRUCCIONES",
                                "                      ------------------------",
                                "",
                                "Direccion   Instruccion   Etiqueta               Desensamblado",
                                "========================================================================="};
  for (int32_t f = 0; f < FFilas; ++f) {
    if (!EnZona(f)) continue;
    l.push_back(Formato("%-10.10s  0x%-10.10s  %-20.20s   %s", Celda(f, ColDireccion).c_str(),
                        Celda(f, ColPalabra).c_str(), Celda(f, ColEtiqueta).c_str(),
                        Celda(f, ColDesensamblado).c_str()));
  }
  // Repeats the rule under the column titles; a heading line added or removed above it changes the
  // index 5.
  l.push_back(l[5]);
  return l;
}

std::string TVistaMemoriaDatos::TextoValor(uint32_t direccion) const {
  uint32_t w = 0;
  try {
    // The CPU reads the cached word.
    if (!EnCache(direccion, w)) {
      if (!FLee) return "00000000";
      w = FLee(direccion);
    }
  } catch (const std::exception&) {
    return "00000000";
  }
  uint8_t bits, agrupa;
  TPresentacionDato p;
  // Formats are looked up by address here, not by row number, so a format stays with its word when
  // the zone changes.
  FFormato.ObtenFormato(direccion, 0, bits, agrupa, p);
  if (p == tpdASCII) return TextoASCII(w);
  return TextoGrupos(w, bits, agrupa, p, "  ");
}

std::string TVistaMemoriaDatos::Celda(int32_t fila, int columna) const {
  const uint32_t a = Direccion(fila);
  if (columna == ColDireccion) return TextoHexaAjustado(a);
  if (!EnZona(fila)) return columna == ColValor ? "????????" : "";
  uint32_t cacheada = 0;
  switch (columna) {
    case ColCache: return EnCache(a, cacheada) ? "EN_CACHE" : "";
    // Only an exact match marks a row: with rows at multiples of 4, an R14 of 0x1002 gets no
    // arrow.
    case ColPila: return FPila && a == Entorno.FValorR14 ? "FLECHA_R14" : "";
    case ColWatch: {
      const TBreakPoint* w = FLista ? FLista->Primera(a) : nullptr;
      return w && w->FActivo ? "STOP" : "";
    }
    case ColEtiqueta: return FEtiquetas ? EtiquetaDeDireccion(*FEtiquetas, FPila ? 0 : 1, a) : "";
    case ColValor: return TextoValor(a);
    default: return "";
  }
}

std::vector<std::string> TVistaMemoriaDatos::LineasImpresion() const {
  std::vector<std::string> l = {"                  ----------------",
                                FPila ? "                  MEMORIA DE PILA" : "                  MEMORIA DE DATOS",
                                "                  ----------------",
                                "",
                                "Direccion   Etiqueta               Contenido",
                                "============================================================="};
  for (int32_t f = 0; f < FFilas; ++f) {
    if (!EnZona(f)) continue;
    l.push_back(Formato("%-10.10s  %-20.20s   %s", Celda(f, ColDireccion).c_str(), Celda(f, ColEtiqueta).c_str(),
                        Celda(f, ColValor).c_str()));
  }
  l.push_back(l[5]);
  return l;
}

// direccion is written only when the text is valid, so the caller must see an empty result before
// using it.
std::string ValidaDireccion(const std::string& texto, int32_t inicio, int32_t fin, uint32_t& direccion) {
  switch (ValidaNumero(texto, inicio, fin)) {
    case 0: return "El valor " + texto + " fuera de rango";
    case 1: return "El valor " + texto + " no válido como direccion";
    case 2: return "El valor " + texto + " es demasiado grande";
    default: direccion = static_cast<uint32_t>(TextoAEntero(texto)); return "";
  }
}
