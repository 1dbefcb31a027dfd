/*
 * Serves word reads during the cycle and word writes at the clock edge, both in the zone that
 * FPila selects. Execute and ClockEdge check the watches first and then go through LeePalabra and
 * WriteWord, which enforce alignment and join or split the four bytes. The inspection windows
 * receive the same two methods as callbacks, so they obey the same address rules but never trigger
 * a watch.
 */
#include "EOMD.h"

#include "Avisos.h"
#include "ContextosAyuda.h"
#include "ListaBreakPoint.h"
#include "Memoria.h"
#include "Utilidades.h"

// Every memory access here passes this zone, so a stack element cannot reach data addresses, nor a
// data element the stack.
uint8_t TEOMD::Zona() const { return FPila ? TipoZonaMemoria::Pila : TipoZonaMemoria::Datos; }

void TEOMD::Execute() {
  if (!Listo(GetControlWire(1))) return;
  if (!GetControlWire(1)->Activa()) {
    // Counts as executed although output 1 is not written; input 1 is not even waited for.
    FEjecutado = true;  // no read this cycle
    return;
  }
  if (!Listo(GetInputWire(1))) return;
  // The write would only happen later, in ClockEdge, so the conflict has to be caught here, before
  // the read takes place.
  if (ControlSignal(2)) throw EFalloUsuario("No se puede leer y escribir en MD en el mismo ciclo");
  ReadControl(1);
  const uint32_t direccion = ReadInput(1);
  // Comes before the read, so a watch on a bad address still reports its stop before LeePalabra
  // raises the error.
  CompruebaWatch(direccion);
  WriteOutput(1, LeePalabra(direccion));
  FEjecutado = true;
}

void TEOMD::ClockEdge() {
  if (!ControlSignal(2)) return;
  // Cleared before the write, so a write that throws does not leave the signal set.
  UnSetControlSignal(2);
  const uint32_t direccion = ReadInput(1);
  CompruebaWatch(direccion);
  const uint32_t valor = ReadInput(2);
  WriteWord(direccion, valor);
}

namespace {
void CompruebaAlineacion(uint32_t direccion) {
  // The signed cast does not alter the verdict: 6 leaves 2, and 0xFFFFFFFE, taken as -2, leaves
  // -2; both are non-zero and refused.
  if (static_cast<int32_t>(direccion) % 4 != 0)
    throw EFalloUsuario("Direccion " + DireccionHexa(direccion) + " no alineada a frontera de palabra.");
}
}  // namespace

uint32_t TEOMD::LeePalabra(uint32_t direccion) const {
  CompruebaAlineacion(direccion);
  if (!FMemoria) throw EFalloUsuario(" Error de lectura. Direccion " + DireccionHexa(direccion) + " no valida");
  uint8_t b[4];
  // One search when one block holds the word, else byte by byte with each byte's own error.
  if (!FMemoria->LeeBytes(direccion, Zona(), b, 4))
    for (uint32_t i = 0; i < 4; ++i) b[i] = static_cast<uint8_t>(FMemoria->Lee(direccion + i, Zona()));
  // b[0] comes from the lowest address and is the most significant byte: 12 34 56 78 in memory
  // reads as 0x12345678.
  return BytesAEntero(b[0], b[1], b[2], b[3]);
}

void TEOMD::WriteWord(uint32_t direccion, uint32_t valor) {
  CompruebaAlineacion(direccion);
  if (!FMemoria) throw EFalloUsuario(" Direccion de dato " + DireccionHexa(direccion) + ", no valida");
  uint8_t b[4];
  EnteroABytes(valor, b[0], b[1], b[2], b[3]);
  if (FMemoria->EscribeBytes(direccion, Zona(), b, 4)) return;  // one block of the zone holds the word
  // Every byte is checked before any is written, so a word that crosses the
  // end of the zone leaves memory as it was; the memory raises its own error.
  for (uint32_t i = 0; i < 4; ++i)
    if (FMemoria->TipoZona(direccion + i) != Zona()) FMemoria->Escribe(direccion + i, Zona(), 0);
  // Reached only when all four bytes belong to the zone, though no single block holds them.
  for (uint32_t i = 0; i < 4; ++i) FMemoria->Escribe(direccion + i, Zona(), b[i]);
}

void TEOMD::CompruebaWatch(uint32_t direccion) {
  if (!FWatches) return;
  // Data and stack watches share one list with the instruction breakpoints, so the type must match
  // as well as the address. The comparison is exact: a watch on 0x1002 is not hit by the word
  // access at 0x1000.
  const uint8_t tipo = FPila ? TBreakPoint::WatchPila : TBreakPoint::WatchDatos;
  // Collected first: the stop's message box lets the user edit the list.
  int coincidencias = 0;
  for (const auto& w : *FWatches)
    if (w->FDireccion == direccion && w->FActivo && w->FTipo == tipo) ++coincidencias;
  for (int i = 0; i < coincidencias; ++i) Detiene(direccion, "Watch en dirección " + DireccionHexa(direccion));
}

void TEOMD::AbreNuevaVentana() {
  // Taken before the new window joins the list, so with two windows listed the next one is titled
  // #3.
  const int32_t numero = FVentanas.Count() + 1;
  const std::string k = std::to_string(numero);
  const bool logica = FVistaLogica != 0;
  const std::string vista = logica ? "  - Vista Logica" : "  - Vista Física";
  const std::string prefijo = logica ? "Log.#" : "Fis.#";
  TDatosVentanaMD d;
  d.Elemento = this;
  // The callbacks capture this element, so its windows must not outlive it; the base class
  // destructor closes them.
  d.Lee = [this](uint32_t a) { return LeePalabra(a); };
  // WriteWord is virtual, so edits made in a window also go through a derived element's override.
  d.Escribe = [this](uint32_t a, uint32_t v) { WriteWord(a, v); };
  d.Pila = FPila != 0;
  d.Inicio = FInicio;
  d.Fin = FFin;
  d.Zona = [this](uint32_t a) { return FMemoria && FMemoria->TipoZona(a) == Zona(); };
  d.Etiquetas = FMemoria ? &FMemoria->Etiquetas() : nullptr;
  d.Watches = FWatches;
  d.Ancho = 390;
  d.VistaLogica = logica;
  if (logica) d.Cache = FCache;
  if (FPila) {
    d.TituloCorto = "M.P." + prefijo + k;
    d.Titulo = "Memoria de Pila #" + k + vista;
    d.ContextoAyuda = logica ? TemaAyuda::MemoriaPilaLogica : TemaAyuda::MemoriaPila;
  } else if (FInicio == 0) {
    // A data zone that starts at address 0 is presented as the interrupt one, with its own title
    // and help topic.
    d.Interrupciones = true;
    d.TituloCorto = "M.D." + prefijo + k + "int";
    d.Titulo = "Memoria de Datos #" + k + " [Interrupciones]" + vista;
    d.ContextoAyuda = logica ? TemaAyuda::MemoriaDatosInterrupcionesLogica : TemaAyuda::MemoriaDatosInterrupciones;
  } else {
    d.TituloCorto = "M.D." + prefijo + k;
    d.Titulo = "Memoria de Datos #" + k + vista;
    d.ContextoAyuda = logica ? TemaAyuda::MemoriaDatosLogica : TemaAyuda::MemoriaDatos;
  }
  // A null result means there is no window to list.
  if (TVentanaInspeccion* v = VentanasRutaDatos().MemoriaDatos(d)) FVentanas.AnadeVentana(v);
}

void TEOMD::AbreVentana() {
  if (FVentanas.Abiertas() > 0) return;
  // The end address in Entorno tells whether the program defined the zone; 0 counts as undefined.
  const bool existe = FPila ? Entorno.FFinPila > 0 : Entorno.FFinDatos > 0;
  if (!existe) {
    Avisos().Informacion(FPila ? "No se ha definido zona de pila en el programa."
                               : "No se ha definido zona de datos en el programa.");
    return;
  }
  AbreNuevaVentana();
  MinimizaPrimera();
}

bool TEOMD::ShowPopup(uint32_t, int32_t x, int32_t y) {
  const std::string t = SufijoMenu();
  const char* zona = FPila ? "Pila" : "Datos";
  auto m = std::make_unique<TMenu>();
  m->Name = "MiElemPopUp" + t;
  // Equal bounds mean an empty zone, which clears the flag of this entry.
  m->Items.push_back({std::string("Abrir Nueva ventana ") + zona, "miAbrir" + t, false, FInicio != FFin,
                      TemaAyuda::MenusContextuales, [this] { AbreNuevaVentana(); }});
  m->Items.push_back({std::string("Cerrar ventanas de ") + zona, "miCerrar" + t, false, FVentanas.Count() > 0,
                      TemaAyuda::MenusContextuales, [this] { CierraVentanas(); }});
  m->Items.push_back({"-", "miSep" + t, false, true, TemaAyuda::MenusContextuales, nullptr});
  m->Items.push_back(
      {"¿Qué es esto?", "miNotif" + t, false, true, TemaAyuda::MenusContextuales, [this] { MuestraAyuda(); }});
  MuestraPopup(std::move(m), x, y);
  return true;
}
