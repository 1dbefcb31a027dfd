/*
 * Fills a data memory view from the caller's description and puts it in a grid whose cells are
 * asked from FVista one by one. The same class serves data, stack and interrupt windows: FPila
 * picks the zone limits and the kind of watch, FInterrupciones only a grid colour. Edits read
 * through FVista.FLee and write through FEscribe, then redraw the grid. Menu entries act on the
 * row in FVista.FFilaSel at the time they are clicked.
 */
#include "MemoriaDatosNueva.h"

#include <QTableView>
#include <algorithm>

#include "Avisos.h"
#include "DlgModValor.h"
#include "Entorno.h"
#include "Excepciones.h"
#include "FormatoDlg.h"
#include "ListaBreakPoint.h"
#include "ListaEtiquetas.h"
#include "Utilidades.h"
#include "UtilidadesSistema.h"

namespace {
using V = TVistaMemoriaDatos;
}

// Bases are constructed before members, so FVista is handed to TVentanaMemoria before its own
// constructor has run; it can be filled only from the body on.
TfrmMemoriaDatosNueva::TfrmMemoriaDatosNueva(const TDatosVentanaMD& d)
    : TVentanaMemoria(FVista, d.TituloCorto, d.Titulo, d.ContextoAyuda),
      FEscribe(d.Escribe),
      FInterrupciones(d.Interrupciones) {
  setObjectName("frmMemoriaDatosNueva");
  FVista.FLee = d.Lee;
  FVista.FZona = d.Zona;
  FVista.FLista = d.Watches;
  FVista.FEtiquetas = d.Etiquetas;
  FVista.FVistaLogica = d.VistaLogica;
  FVista.FCache = d.Cache;
  FVista.FPila = d.Pila;
  FVista.SetZona(d.Inicio, d.Fin);
  CreaRejilla(
      V::NumColumnas, [this](int f, int c) { return FVista.Celda(f, c); }, {V::ColCache, V::ColPila, V::ColWatch},
      V::Anchos);
  if (d.VistaLogica) {
    // The interrupt colour wins over the stack's. Red is the low byte: 0xB88C07 gives red 0x07,
    // green 0x8C and blue 0xB8.
    const uint32_t c = FInterrupciones ? 0xB88C07 : d.Pila ? 0x8CE3E8 : 0xA7E49C;  // 0x00BBGGRR
    FModelo->FColorRejilla = QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  }
  // Wide enough for a value in ASCII in this system's fonts.
  const int valor = m_grMemoria->fontMetrics().horizontalAdvance("00 00 00 00    WWWW") + 12;
  resize(std::max(d.Ancho, V::Anchos[0] + V::Anchos[1] + V::Anchos[2] + V::Anchos[3] + V::Anchos[4] + 30 + valor),
         FVista.Alto());
}

void TfrmMemoriaDatosNueva::Edita() {
  const uint32_t a = FVista.Direccion(FVista.FFilaSel);
  // A value written to memory under a cached copy would not be what the CPU reads.
  uint32_t cacheada;
  // Only the yes or no matters here; the address left in cacheada is not used.
  if (FVista.EnCache(a, cacheada)) {
    Avisos().Informacion("Este dato se encuetra actualmente almacenado en memoria cache y no puede ser modificado");
    return;
  }
  // A row outside the zone, or a view with no reader, has no value to offer, so the request is
  // dropped without a message.
  if (!FVista.FLee || !FVista.EnZona(FVista.FFilaSel)) return;
  // The last word of a zone may run past its end: it cannot be read or
  // written whole. The memory's message is shown and the session goes on.
  try {
    TModificaValor m;
    m.prNombre = "Dirección " + DireccionHexa(a);
    uint32_t nuevo = 0;
    // The current value is read inside the try, so a failed read is reported like a failed write.
    // Cancelling returns before anything is written.
    if (!m.Execute(FVista.FLee(a), nuevo, this)) return;
    if (!FEscribe) {
      Avisos().Mensaje("No hay asignada ninguna rutina de escritura");
      return;
    }
    FEscribe(a, nuevo);
  } catch (const EFalloUsuario& e) {
    Avisos().Error(e.Message());
  }
  // Also reached after a caught failure, so the grid is redrawn then too; the early returns above
  // skip it.
  Refresca();
}

void TfrmMemoriaDatosNueva::CambiaFormato(bool todos) {
  if (EligeFormato(FVista.FFormato, todos, FVista.Direccion(FVista.FFilaSel), this)) Refresca();
}

TMenu TfrmMemoriaDatosNueva::Menu() {
  TMenu m;
  m.Name = "m_MDPopup";
  const int ayuda = ContextoAyuda();
  m.Items.push_back({"&Ir a", "miIrA", false, true, ayuda, [this] {
                       if (FVista.FPila)
                         IrA(Entorno.FInicioPila, Entorno.FFinPila, TEtiqueta::Datos);
                       else
                         IrA(Entorno.FInicioDatos, Entorno.FFinDatos, TEtiqueta::Datos);
                     }});
  m.Items.push_back({"Cambiar Formato &Todos", "miFormatoTodos", false, true, ayuda, [this] { CambiaFormato(true); }});
  m.Items.push_back(
      {"Cambiar formato &Elemento", "miFormatoElemento", false, true, ayuda, [this] { CambiaFormato(false); }});
  if (FVista.FLista) {
    // Worked out once, when the menu is built: it greys the toggle for a row outside the zone,
    // while the list editor below stays enabled because it does not depend on the row.
    const bool enZona = FVista.EnZona(FVista.FFilaSel);
    m.Items.push_back({"Activar/Desactivar watch", "miWatch", false, enZona, ayuda, [this] {
                         FVista.ConmutaMarca(FVista.FPila ? TBreakPoint::WatchPila : TBreakPoint::WatchDatos);
                         Refresca();
                       }});
    m.Items.push_back({"Editar &watch", "miEditar", false, true, ayuda, [this] {
                         if (FVista.FPila)
                           EditaLista(TBreakPoint::WatchPila, Entorno.FInicioPila, Entorno.FFinPila, TEtiqueta::Pila);
                         else
                           EditaLista(TBreakPoint::WatchDatos, Entorno.FInicioDatos, Entorno.FFinDatos,
                                      TEtiqueta::Datos);
                       }});
  }
  m.Items.push_back({"Imprimir", "miImprimir", false, true, ayuda, [this] { Imprime(FVista.LineasImpresion()); }});
  m.Items.push_back({"¿Qué es esto?", "miAyuda", false, true, ayuda, [ayuda] { AyudaEnLinea(ayuda); }});
  return m;
}
