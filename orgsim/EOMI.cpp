/*
 * Fetches instruction words for the datapath and stops the run at breakpoints. Execute waits for
 * its control and address, checks the breakpoints and then reads through LeePalabra, which the
 * inspection windows also use as their callback. Unlike the data memory element it has no clock
 * edge work, since nothing here writes memory.
 */
#include "EOMI.h"

#include "ContextosAyuda.h"
#include "ListaBreakPoint.h"
#include "Memoria.h"
#include "Utilidades.h"

void TEOMI::Execute() {
  if (!Listo(GetControlWire(1))) return;
  if (!GetControlWire(1)->Activa()) {
    // Marked as executed without touching output 1, so an idle cycle does not wait for an address.
    FEjecutado = true;  // no fetch this cycle
    return;
  }
  if (!Listo(GetInputWire(1))) return;
  ReadControl(1);
  const uint32_t direccion = ReadInput(1);
  // Checked before the fetch, so the stop is reported even when the address then proves to be out
  // of range.
  CompruebaBreakPoint(direccion);
  WriteOutput(1, LeePalabra(direccion));
  FEjecutado = true;
}

// A missing memory and any standard exception from LeeInstruccion both fall through to the final
// throw, so callers see a single message, with the address in decimal: 0x1000 is shown as 4096.
uint32_t TEOMI::LeePalabra(uint32_t direccion) const {
  try {
    if (FMemoria) return FMemoria->LeeInstruccion(direccion);
  } catch (const std::exception&) {
  }
  throw EFalloUsuario("La direccion " + std::to_string(direccion) + " esta fuera de rango");
}

void TEOMI::CompruebaBreakPoint(uint32_t direccion) {
  // The list is null until a program is loaded.
  if (!FBreakPoints || FVistaLogica) return;
  for (const auto& b : *FBreakPoints) {
    if (b->FDireccion == direccion && b->FActivo && b->FTipo == TBreakPoint::Instruccion) {
      Detiene(direccion, "BreakPoint en dirección " + DireccionHexa(direccion));
      // Leaving at once gives one stop even with duplicate breakpoints, and keeps the loop from
      // going on over a list the user may have edited while stopped.
      return;
    }
  }
}

void TEOMI::AbreNuevaVentana() {
  const std::string k = std::to_string(FVentanas.Count() + 1);
  TDatosVentanaMI d;
  d.Elemento = this;
  // Reads straight from memory without the breakpoint check, so showing a word never stops the
  // run.
  d.Lee = [this](uint32_t a) { return LeePalabra(a); };
  d.BreakPoints = FBreakPoints;
  d.InicioCodigo = FMemoria ? FMemoria->InicioCodigo() : 0;
  d.Zona = [this](uint32_t a) { return FMemoria && FMemoria->EsCodigo(a); };
  d.Etiquetas = FMemoria ? &FMemoria->Etiquetas() : nullptr;
  d.Ancho = 430;
  d.VistaLogica = FVistaLogica != 0;
  if (FVistaLogica) {
    // Only logical-view windows receive the cache.
    d.Cache = FCache;
    d.TituloCorto = "M.I.Log.#" + k;
    d.Titulo = "Memoria de Instrucciones #" + k + "  - Vista Logica";
  } else {
    d.TituloCorto = "M.I.Fis.#" + k;
    d.Titulo = "Memoria de Instrucciones #" + k + "  - Vista Física";
  }
  if (TVentanaInspeccion* v = VentanasRutaDatos().MemoriaInstrucciones(d)) FVentanas.AnadeVentana(v);
}

void TEOMI::AbreVentana() {
  // No check that a code zone exists: the window opens even without a program, with InicioCodigo
  // 0.
  if (FVentanas.Abiertas() > 0) return;
  AbreNuevaVentana();
  MinimizaPrimera();
}

bool TEOMI::ShowPopup(uint32_t, int32_t x, int32_t y) {
  const std::string t = SufijoMenu();
  auto m = std::make_unique<TMenu>();
  m->Name = "MiElemPopUp" + t;
  m->Items.push_back({"Abrir Nueva ventana", "miAbrir" + t, false, true, TemaAyuda::MenusContextuales,
                      [this] { AbreNuevaVentana(); }});
  m->Items.push_back({"Cerrar ventanas", "miCerrar" + t, false, FVentanas.Count() > 0, TemaAyuda::MenusContextuales,
                      [this] { CierraVentanas(); }});
  m->Items.push_back({"-", "miSep" + t, false, true, TemaAyuda::MenusContextuales, nullptr});
  m->Items.push_back(
      {"¿Qué es esto?", "miNotif" + t, false, true, TemaAyuda::MenusContextuales, [this] { MuestraAyuda(); }});
  MuestraPopup(std::move(m), x, y);
  return true;
}
