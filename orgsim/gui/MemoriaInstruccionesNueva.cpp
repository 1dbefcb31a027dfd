/*
 * Shows instruction memory in a grid fed by FVista, which the constructor fills from the caller's
 * description. The window only reads memory: Edita decodes the selected word into a dialog and
 * writes nothing back. Breakpoints are what the user can change, either by toggling the mark on
 * the selected row or through the list editor, and the menu offers both only if the view was given
 * a breakpoint list.
 */
#include "MemoriaInstruccionesNueva.h"

#include <algorithm>

#include "ContextosAyuda.h"
#include "DlgIr.h"
#include "Entorno.h"
#include "ListaBreakPoint.h"
#include "ListaEtiquetas.h"
#include "Utilidades.h"
#include "UtilidadesSistema.h"

namespace {
using V = TVistaMemoriaInstrucciones;
}

TfrmMemoriaInstruccionesNueva::TfrmMemoriaInstruccionesNueva(const TDatosVentanaMI& d)
    : TVentanaMemoria(FVista, d.TituloCorto, d.Titulo,
                      d.VistaLogica ? TemaAyuda::MemoriaInstruccionesLogica : TemaAyuda::MemoriaInstrucciones) {
  setObjectName("frmMemoriaInstruccionesNueva");
  FVista.FLee = d.Lee;
  FVista.FZona = d.Zona;
  FVista.FLista = d.BreakPoints;
  FVista.FEtiquetas = d.Etiquetas;
  FVista.FVistaLogica = d.VistaLogica;
  FVista.FCache = d.Cache;
  // The zone starts where the caller says but ends at the global end of code, so the environment
  // must be set up before this window is created.
  FVista.SetZona(d.InicioCodigo, Entorno.FFinCodigo);
  CreaRejilla(
      V::NumColumnas, [this](int f, int c) { return FVista.Celda(f, c); }, {V::ColCache, V::ColPC, V::ColBreak},
      V::Anchos);
  if (d.VistaLogica) FModelo->FColorRejilla = QColor(0x98, 0xBC, 0xE9);  // 0x00E9BC98
  // Wide enough for a disassembled instruction in this system's fonts.
  resize(std::max(d.Ancho, 500), FVista.Alto());
}

void TfrmMemoriaInstruccionesNueva::Edita() {
  const uint32_t a = FVista.Direccion(FVista.FFilaSel);
  // The address above is worked out first but used only once the row is known to lie in the zone
  // and a reader exists.
  if (!FVista.EnZona(FVista.FFilaSel) || !FVista.FLee) return;
  TDatosIrDlg datos = DatosIr(FVista.FLee(a));
  datos.Caption = "Decodificacion de instrucción en " + DireccionHexa(a);
  // The dialog is modal and lives on the stack; its result is ignored, as there is nothing to
  // store.
  TDlgIr dialogo(this);
  dialogo.Carga(datos);
  dialogo.exec();
}

TMenu TfrmMemoriaInstruccionesNueva::Menu() {
  TMenu m;
  m.Name = "m_grMemoriaPopUp";
  const int ayuda = ContextoAyuda();
  m.Items.push_back({"Ir a dirección", "miIrA", false, true, ayuda,
                     [this] { IrA(Entorno.FInicioCodigo, Entorno.FFinCodigo, TEtiqueta::Codigo); }});
  if (FVista.FLista) {
    // A row outside the zone takes no breakpoint, in either view.
    const bool enZona = FVista.EnZona(FVista.FFilaSel);
    // The toggle works on the row selected when it is clicked, and the redraw after it makes the
    // new mark show.
    m.Items.push_back({"Activar/Desactivar breakpoint", "miBreakpoint", false, enZona, ayuda, [this] {
                         FVista.ConmutaMarca(TBreakPoint::Instruccion);
                         Refresca();
                       }});
    m.Items.push_back({"Editar breakpoints", "miEditar", false, true, ayuda, [this] {
                         EditaLista(TBreakPoint::Instruccion, Entorno.FInicioCodigo, Entorno.FFinCodigo,
                                    TEtiqueta::Codigo);
                       }});
  }
  m.Items.push_back({"Imprimir", "miImprimir", false, true, ayuda, [this] { Imprime(FVista.LineasImpresion()); }});
  m.Items.push_back({"¿Qué es esto?", "miAyuda", false, true, ayuda, [ayuda] { AyudaEnLinea(ayuda); }});
  return m;
}
