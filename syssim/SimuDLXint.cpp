/*
 * Simulates a processor, cache, main memory and devices cycle by cycle, showing the traffic on
 * drawn wires and buses. Construction follows the dependencies: wires attach to elements and bus
 * lines already made, and segments to wires. EjecutarCiclo then runs the active processes until
 * one reports that it used the cycle or a stop reason appears. Each process is a step machine that
 * keeps its step in the shared process records, so it can return in the middle of its work and
 * resume later. Returning false lets the process it handed over to go on within the same cycle.
 */
#include "SimuDLXint.h"

#include <algorithm>

#include "Avisos.h"
#include "BombaMensajes.h"
#include "EstadisticasSis.h"
#include "Excepciones.h"
#include "MapaSistema.h"
#include "Memoria.h"
#include "TablasSistema.h"
#include "VentanasSistema.h"
#include "Wire.h"

using namespace TablasSistema;

namespace {
// The list owns the element; the returned pointer stays valid when the list grows, because only
// the owning pointers move.
template <class E>
E* Crea(std::vector<std::unique_ptr<TElemento>>& lista, const TConfES& c) {
  auto e = std::make_unique<E>(c);
  E* p = e.get();
  lista.push_back(std::move(e));
  return p;
}

// Sets one bit per class, so a class must be below 16 to fit the mask; the complement of a mask
// admits everything except the listed classes, as AccesoDatos does with code.
constexpr uint16_t Clases(std::initializer_list<uint8_t> clases) {
  uint16_t m = 0;
  for (uint8_t c : clases) m |= uint16_t(1u << c);
  return m;
}
constexpr TClasesAdmitidas AccesoPila{Clases({tcaPila}), "Acceso invalido a la zona de pila"};
constexpr TClasesAdmitidas AccesoDatos{uint16_t(~Clases({tcaCodigo})), "Direccion erronea"};
constexpr TClasesAdmitidas Busqueda{Clases({tcaCodigo}), "Acceso a zona de datos"};
}  // namespace

TSimuDLXint::TSimuDLXint(IPropietarioSimulador& propietario, const std::vector<std::string>* fuentes,
                         std::unique_ptr<IDiagramaSistema> ventana)
    : TSimulador(propietario, fuentes), FVentana(std::move(ventana)) {
  if (!FVentana) FVentana = std::make_unique<TDiagramaSinPantalla>();
  FVentana->SetColor(Entorno.FColorVentana);
  FVentana->Oculta();
  // A destructor does not run for an object whose constructor throws, so the ordered teardown is
  // called here by hand before the exception goes on.
  try {
    CreaElementos();
    CreaBuses();
    CreaLineasBus();
    CreaCables();
    CreaSegmentos();
    // The bus captions stay readable where wires run up through them.
    for (auto& e : FEtiquetasBus) {
      FVentana->Superficie().Quita(e.get());
      FVentana->Superficie().Anade(e.get());
    }
  } catch (...) {
    Desmonta();
    throw;
  }
  FMC->SetMemoria(FMemoria.get());
  FVentana->Muestra();
}

TSimuDLXint::~TSimuDLXint() { Desmonta(); }

void TSimuDLXint::Desmonta() {
  // Wires refer to the buses and the elements' ports, and all are drawn on
  // the window: wires first, then buses and elements, the window last.
  FCambiados.clear();
  // These lists and FCambiados only borrow pointers to wires and buses, so they are emptied before
  // the owners are destroyed.
  FLimpios.clear();
  FLineasLimpias.clear();
  FCables.clear();
  FBusDatos.reset();
  FBusDirecciones.reset();
  FBusControl.reset();
  FMemLogica.reset();
  FEtiquetasBus.clear();
  FElementos.clear();
}

void TSimuDLXint::CreaElementos() {
  TSuperficie* s = &FVentana->Superficie();
  for (size_t i = 0; i < TablasSistema::Elementos.size(); ++i) {
    const TDefElemento& d = TablasSistema::Elementos[i];
    TConfES c;
    c.Propietario = s;
    c.Numero = d.Numero;
    c.Nombre = d.Nombre;
    c.Dibujo = d.Dibujo;
    c.Descripcion = d.Descripcion;
    c.Left = d.Left;
    c.Top = d.Top;
    c.Height = d.Height;
    c.Width = d.Width;
    c.Ayuda = d.Ayuda;
    c.NumEntradas = d.Entradas;
    c.NumSalidas = d.Salidas;
    // Entry i of the table is element number i + 1. The cache must come before main memory in it,
    // because the MP case hands FMC to the logical view.
    switch (i + 1) {
      case TablasSistema::UCP: FUCP = Crea<TESUCP>(FElementos, c); break;
      case TablasSistema::MC: FMC = Crea<TESMC>(FElementos, c); break;
      case TablasSistema::MP:
        FMP = Crea<TESMP>(FElementos, c);
        FMP->SetBreakPoints(FBreakPoints.get());
        // The logical view comes after main memory, before the devices.
        FMemLogica = std::make_unique<TMemLogica>(s);
        FMemLogica->SetCache(FMC);
        FMemLogica->SetBreakPoints(FBreakPoints.get());
        break;
      case KHD: FDisco = Crea<TESKHD>(FElementos, c); break;
      case KTEC: FTeclado = Crea<TESKTeclado>(FElementos, c); break;
      case KPANT: FPantalla = Crea<TESKPantalla>(FElementos, c); break;
      case TEMSIS: FTemporizador = Crea<TESTempSis>(FElementos, c); break;
    }
    BombaMensajes::Procesa();
  }
  // Linked after the loop, when both elements exist whatever their order in the table.
  FUCP->SetTemporizador(FTemporizador);
}

void TSimuDLXint::CreaBuses() {
  TSuperficie* s = &FVentana->Superficie();
  // Same order as the Buses table: addresses, data, control. CreaLineasBus and CreaCables rely on
  // it too.
  std::unique_ptr<TBus>* buses[] = {&FBusDirecciones, &FBusDatos, &FBusControl};
  for (size_t i = 0; i < Buses.size(); ++i) {
    const TDefBus& d = Buses[i];
    TConfBus c;
    c.Propietario = s;
    c.Tipo = d.Tipo;
    c.Nombre = d.Nombre;
    c.Descripcion = d.Descripcion;
    c.X1 = d.X1;
    c.Y1 = d.Y1;
    c.X2 = d.X2;
    c.Y2 = d.Y2;
    c.Ayuda = d.Ayuda;
    c.Color = Entorno.FColorDatosInactivo;
    c.Visible = true;
    c.NumLineas = d.NumLineas;
    *buses[i] = std::make_unique<TBus>(c);
    const TRectangulo caja{d.EtiX, d.EtiY, s->AnchoTexto(d.Nombre, TFuente::Normal),
                           s->AltoTexto(d.Nombre, TFuente::Normal)};
    FEtiquetasBus.push_back(std::make_unique<TEtiquetaTexto>(s, caja, d.Nombre, Entorno.FColorCortocircuito));
    // The cache's columns cross the captions: these stay readable over them.
    FEtiquetasBus.back()->SetOpaca(true);
    BombaMensajes::Procesa();
  }
}

void TSimuDLXint::CreaLineasBus() {
  TBus* buses[] = {FBusDirecciones.get(), FBusDatos.get(), FBusControl.get()};
  for (size_t i = 0; i < Buses.size(); ++i)
    for (uint8_t l = 0; l < Buses[i].NumLineas; ++l)
      buses[i]->AnadeLinea(Buses[i].Lineas[l].Bits, Buses[i].Lineas[l].Nombre);
}

void TSimuDLXint::CreaCables() {
  TSuperficie* s = &FVentana->Superficie();
  // The bus number in a wire's definition indexes this array directly, so slot 0 is a null
  // placeholder; wires marked SinBus skip the lookup.
  TBus* buses[] = {nullptr, FBusDirecciones.get(), FBusDatos.get(), FBusControl.get()};
  for (size_t i = 0; i < TablasSistema::Cables.size(); ++i) {
    const TDefCable& d = TablasSistema::Cables[i];
    TConfWire c;
    c.Numero = uint8_t(i + 1);
    c.Nombre = d.Nombre;
    c.Descripcion = d.Descripcion;
    c.Bits = d.Bits;
    c.OrigenElem = d.OrigenElem;
    c.OrigenPuerto = d.OrigenPuerto;
    c.OrigenClase = d.OrigenClase;
    c.DestinoElem = d.DestinoElem;
    c.DestinoPuerto = d.DestinoPuerto;
    c.DestinoClase = d.DestinoClase;
    c.Tipo = uint8_t(TTipoWire::Conducido);
    c.ClaseSenal = d.ClaseSenal;
    c.Presentacion = d.Presentacion;
    auto w = std::make_unique<TWire>(s, true, c);
    w->SetColor(Entorno.FColorDatosInactivo);
    // An end with element 0 is attached to no element; the other numbers count from 1, hence the
    // subtraction.
    for (const TExtremoWire& extremo : {w->Origen(), w->Destino()})
      if (extremo.Elemento != 0) FElementos[size_t(extremo.Elemento - 1)]->AddWire(w.get(), extremo);
    if (d.Bus != SinBus) w->AsignaBus(buses[d.Bus], d.Linea);
    // The wires to clear are the first NumCablesLimpios of the table, so reordering the table
    // changes which ones are cleared.
    if (i < size_t(NumCablesLimpios)) {
      FLimpios.push_back(w.get());
      w->AnotaCambiosEn(&FCambiados);
      if (d.Bus != SinBus) {
        TLineaLimpia l{buses[d.Bus], d.Linea, d.Bits};
        // Entries are matched by bus and line, leaving out the width. If two wires of 32 and 8
        // bits shared a line, there would be one entry, with the 8 of the later wire.
        auto igual = [&l](const TLineaLimpia& o) { return o.Bus == l.Bus && o.Linea == l.Linea; };
        auto e = std::find_if(FLineasLimpias.begin(), FLineasLimpias.end(), igual);
        if (e == FLineasLimpias.end())
          FLineasLimpias.push_back(l);
        else
          *e = l;
      }
    }
    // FLimpios and the elements already hold the raw pointer; moving the ownership into the list
    // leaves the wire where it is.
    FCables.push_back(std::move(w));
  }
}

void TSimuDLXint::CreaSegmentos() {
  for (const TDefSegmento& d : Segmentos) {
    TConfLinWire c;
    c.Cable = d.Cable;
    c.X1 = d.X1;
    c.Y1 = d.Y1;
    c.X2 = d.X2;
    c.Y2 = d.Y2;
    c.Direccion = d.Direccion;
    c.Flecha = d.Flecha;
    // Segments name their wire by number from 1, so all wires must exist before this runs.
    FCables[size_t(d.Cable - 1)]->AnadeSegmento(c);
  }
}

void TSimuDLXint::EscribeTablaVectores() {
  // The bounds are inclusive, hence the - 1. Words are stored with the most significant byte
  // first: word 1 puts its bits 31 to 24 in byte 4 (shift 24) and its bits 7 to 0 in byte 7 (shift
  // 0).
  TVectorBytes bytes(0, 4 * PalabrasVectores - 1);
  for (int i = 0; i < PalabrasVectores; ++i)
    for (int k = 0; k < 4; ++k) bytes.EscribeByte(4 * i + k, uint8_t(PalabraVector(i) >> (24 - 8 * k)));
  FMemoria->CreaBloqueDatos(0, 4 * PalabrasVectores, bytes);
  // The new block changes what lies at the lowest addresses, so the classes the cache remembers no
  // longer hold.
  FMC->OlvidaClases();
}

// ---- The eleven operations ----

void TSimuDLXint::ActualizarVentanas() {
  FUCP->ActualizaVentanas();
  FMP->ActualizarVentanas();
  FMC->Actualiza();
  FMemLogica->ActualizarVentanas();
}

void TSimuDLXint::ColorearCables() {
  if (Entorno.FMotivoParada == TMotivoParada::FinPrograma) return;  // the last cycle's colours stay
  ColoreaCablesActivos();
}

void TSimuDLXint::ActualizarEstado() {
  TSimulador::ActualizarEstado();
  FVentanaEstado->SetPC(FUCP->GetPC());
}

void TSimuDLXint::CargarPrograma(const std::string& fichero) {
  // The base load goes first: the memory pointer and the start address used below are read after
  // it.
  TSimulador::CargarPrograma(fichero);
  FMP->SetMemoria(FMemoria.get());
  FMemLogica->SetMemoria(FMemoria.get());
  FMC->OlvidaClases();
  FUCP->SetPC(Entorno.FDireccionInicio);
  // Instructions take 4 bytes, so NPC starts one after PC: a start at 0x100 gives NPC 0x104.
  FUCP->SetNPC(Entorno.FDireccionInicio + 4);
  ActualizarVentanas();
  ActualizarEstado();
}

void TSimuDLXint::ActualizarVista() {
  for (auto& e : FEtiquetasBus) e->SetColor(Entorno.FColorCortocircuito);
  ColoreaBuses();
  // Called directly and not through ColorearCables, which does nothing once the program has ended;
  // a change of colours must show then too.
  ColoreaCablesActivos();
  ActualizarVentanas();
  ActualizarEstado();
}

void TSimuDLXint::Reiniciar() {
  TSimulador::Reiniciar();
  ReiniciaBuses();
  // Goes back to step 1 of the fetch, dropping any process that was waiting or halfway through an
  // access.
  FProcesos.Reinicia();
  Entorno.FFallosCache = 0;
  Entorno.FAciertosCache = 0;
  Entorno.FTraficoBus = 0;
  Entorno.FBloquesCopiados = 0;
}

void TSimuDLXint::ToggleMemoriaLogica() { FMemLogica->MuestraMapa(); }

void TSimuDLXint::MostrarEstadisticas(const std::string&, int32_t instrucciones, int32_t ciclos, int32_t milisegundos) {
  // The class counts are those since the load; N, C and T the last complete run's.
  TEstadisticasSis e;
  e.FInstrucciones = instrucciones;
  e.FCiclos = ciclos;
  e.FMilisegundos = milisegundos;
  VentanasSistema().Estadisticas(e.Informe());
}

void TSimuDLXint::CambiarColorVentana(TColor color) { FVentana->SetColor(color); }

void TSimuDLXint::ColoreaEtiquetas() {
  TSimulador::ColoreaEtiquetas();
  for (auto& e : FEtiquetasBus) e->SetColor(Entorno.FColorCortocircuito);
}

// ---- The view operations ----

void TSimuDLXint::LimpiaCables() {
  // 37 wires, then each bus line once, as the last of its wires in the list
  // leaves it.
  LimpiaCablesCambiados();
  for (const TLineaLimpia& l : FLineasLimpias) l.Bus->EscribeLineaTam(l.Linea, 0, l.Bits);
}

void TSimuDLXint::LimpiaCablesCambiados() {
  // Only the wires changed since the last clear: an in-cache instruction
  // changes 7 of the 37, a load or store 14. Together with the bus resets
  // that skip unwritten lines, this runs the in-cache loop of BM_CicloDLXint
  // at about 1.6 times the cycles per second of clearing all (Release, one
  // core; a third fewer instructions per cycle).
  if (FSoloCambiados) {
    for (TWireGraph* w : FCambiados) w->Limpia();
  } else {
    for (TWire* w : FLimpios) w->Limpia();
  }
  // Emptied in both modes, since the wires go on noting their changes here even when all of them
  // are cleared.
  FCambiados.clear();
}

void TSimuDLXint::LimpiaYReiniciaBuses() {
  if (!FSoloCambiados) {
    LimpiaCables();
    ReiniciaBuses();
    return;
  }
  // The bus resets overwrite what the clear writes on the bus lines.
  LimpiaCablesCambiados();
  ReiniciaBuses();
}

void TSimuDLXint::ReiniciaBuses() {
  for (TBus* b : {FBusControl.get(), FBusDirecciones.get(), FBusDatos.get()}) {
    b->Reiniciar();
    b->FActivo = false;
  }
}

void TSimuDLXint::ColoreaBuses() {
  for (TBus* b : {FBusControl.get(), FBusDirecciones.get(), FBusDatos.get()}) {
    b->SetColor(b->FActivo ? Entorno.FColorBusActivo : Entorno.FColorBusInactivo);
    b->ActualizaEtiquetas();
  }
}

void TSimuDLXint::ColoreaCablesActivos() {
  for (auto& w : FCables) {
    w->SetColor(w->FActivo ? Entorno.FColorDatosActivo : Entorno.FColorDatosInactivo);
    w->ActualizaEtiqueta();
  }
}

// ---- The cycle ----

void TSimuDLXint::EjecutarCiclo() {
  TSimulador::EjecutarCiclo();
  try {
    FProcesos.NuevoCiclo();
    FTemporizador->Tick();
    const uint8_t fase = FDisco->FFase;
    // In these three phases the disk does not move by itself; in the others it advances once per
    // cycle, whatever the processes do.
    if (fase != TESKHD::Reposo && fase != TESKHD::DatosListos && fase != TESKHD::PidiendoDatos) FDisco->Avanza();
    Entorno.FMotivoParada = TMotivoParada::Ninguno;
    bool hecho;
    // Each pass goes up through the process numbers, so a hand-over to a lower number needs
    // another pass. When the fill (3) ends and wakes the fetch (1), the search after 3 does not
    // find it; the result is false, and the next pass starts again from 1 in the same cycle.
    do {
      hecho = false;
      bool alguno = false;
      if (FSoloCambiados) {
        // The runnable processes as bits, found anew after each one runs:
        // the in-cache loop of BM_CicloDLXint takes about 8 % fewer
        // instructions per cycle than asking every record.
        for (int n = FProcesos.SiguienteEjecutable(0); n != 0; n = FProcesos.SiguienteEjecutable(n)) {
          alguno = true;
          hecho |= EjecutaProceso(n);
        }
      } else {
        for (int n = 1; n <= NumProcesos; ++n) {
          if (!FProcesos.Ejecutable(n)) continue;
          alguno = true;
          hecho |= EjecutaProceso(n);
        }
      }
      // A chain that nothing can take up would spin for ever.
      if (!alguno) throw EFalloInterno("Ningun proceso puede ejecutarse en el ciclo del sistema");
    } while (!hecho && Entorno.FMotivoParada == TMotivoParada::Ninguno);
    // Reached only if nothing was thrown, so a cycle that ends in an error or at the end of the
    // program adds no instruction here.
    if (Entorno.FInstruccionCompletada) ++FInstrucciones;
    BombaMensajes::Procesa();
  } catch (const EFalloUsuario& e) {
    Avisos().Error("NO SE PUEDE CONTINUAR LA EJECUCION :  --> " + e.Message());
    Entorno.FMotivoParada = TMotivoParada::Error;
  } catch (const EFinalProgramaDLXint&) {
    // The end of the program arrives as an exception from inside a process, and becomes a normal
    // stop reason.
    Entorno.FMotivoParada = TMotivoParada::FinPrograma;
  }
}

// The result tells whether the process used up the cycle. An unknown number uses nothing.
bool TSimuDLXint::EjecutaProceso(int n) {
  switch (n) {
    case tpBusqueda: return ProcesoBusqueda();
    case tpAccesoDatos: return ProcesoAccesoDatos();
    case tpLlenado: return ProcesoLlenado();
    case tpCopiaAtras: return ProcesoCopiaAtras();
    case tpPantalla: return ProcesoDispositivo(n, *FPantalla, false);
    case tpInvalidacion: return ProcesoInvalidacion(n, false);
    case tpCopiaInvalidacion: return ProcesoInvalidacion(n, true);
    case tpEntradaExcepcion: return ProcesoEntradaExcepcion();
    case tpRetornoExcepcion: return ProcesoRetornoExcepcion();
    case tpTeclado: return ProcesoDispositivo(n, *FTeclado, true);
    case tpDisco: return ProcesoDispositivo(n, *FDisco, true);
    default: return false;
  }
}

void TSimuDLXint::Inactivos() {
  FUCP->SetActivo(false);
  FMC->SetActivo(false);
  FMP->SetActivo(false);
}

// Step 1 clears the wires and checks breakpoints and interrupts, 2 diverts to the exception entry,
// 3 fetches and 4 executes. With a hit all of it happens in one cycle; with a miss the process
// waits for the fill and resumes at step 4.
bool TSimuDLXint::ProcesoBusqueda() {
  FUCP->SetActivo(true);
  FMC->SetActivo(true);
  FMP->SetActivo(true);
  BombaMensajes::Procesa();
  TProceso& p = FProcesos[tpBusqueda];
  for (;;) {
    switch (p.FPaso) {
      case 1:
        LimpiaYReiniciaBuses();
        FMP->CompruebaPuntosParada(FUCP->GetPC());
        p.FPaso = FUCP->CompruebaInterrupcion() ? 2 : 3;
        break;
      // The entry has a higher number and may run at once, so it starts in this same pass without
      // costing a cycle.
      case 2: FProcesos.Pasa(tpBusqueda, tpEntradaExcepcion, true); return false;
      case 3: {
        FUCP->IniciaBusqueda();
        // A hit in the code block skips the map, class and size checks:
        // the in-cache loop of BM_CicloDLXint takes 12 % fewer instructions
        // per cycle.
        if (FSoloCambiados && FMC->AciertoBusqueda(FUCP->GetPC())) {
          p.FPaso = 4;
          break;
        }
        // The shared return of the vector table lies in its data block.
        const TResultadoAcceso r = FMC->AccesoBus(FUCP->GetPC() == DireccionRetorno ? TClasesAdmitidas{} : Busqueda);
        // Set before the hand-over, because the process resumes at its stored step: left at 3, it
        // would fetch again after the fill.
        p.FPaso = 4;
        if (!r.Acierto) {
          FProcesos.LlamaYEspera(tpBusqueda, tpLlenado, false);
          return true;
        }
        break;
      }
      default: {
        int siguiente;
        switch (FUCP->Ejecuta()) {
          case treAccesoDatos: siguiente = tpAccesoDatos; break;
          case treRetorno: siguiente = tpRetornoExcepcion; break;
          case treEntrada: siguiente = tpEntradaExcepcion; break;
          default:
            siguiente = tpBusqueda;
            Entorno.FInstruccionCompletada = 1;
            Inactivos();
            break;
        }
        // For an instruction without a data access the fetch hands over to itself: Pasa first
        // makes it idle, then active at step 1, where it waits for the next cycle.
        FProcesos.Pasa(tpBusqueda, siguiente, false);
        return true;
      }
    }
  }
}

// Step 1 starts the access and chooses by address class, 2 completes the instruction, and 3
// carries out a command written to the cache's control register. A hit goes from 1 to 2 within the
// same cycle.
bool TSimuDLXint::ProcesoAccesoDatos() {
  TProceso& p = FProcesos[tpAccesoDatos];
  for (;;) {
    switch (p.FPaso) {
      case 1: {
        FMP->CompruebaPuntosParada(FUCP->GetDMAR());
        FUCP->SetActivo(true);
        FUCP->IniciaAccesoDatos();
        // An access in a remembered block skips the map and class checks:
        // the in-cache loop of BM_CicloDLXint takes 2 % fewer instructions
        // per cycle.
        TResultadoAcceso r;
        // AccesoRecordado fills r only as a shortcut; when it returns false, or when everything is
        // being cleared, the full access overwrites r.
        if (!FSoloCambiados || !FMC->AccesoRecordado(AccesoDatos, r)) r = FMC->AccesoBus(AccesoDatos);
        switch (r.Clase) {
          case tcaDatos:
          case tcaPila:
          case tcaRegistrosRango:
            p.FPaso = 2;
            if (!r.Acierto) {
              FProcesos.LlamaYEspera(tpAccesoDatos, tpLlenado, false);
              return true;
            }
            break;
          case tcaRegistroControl:
            // Reading a control register finishes in this cycle. Writing one ends the cycle here,
            // and the process, still active, issues the command at step 3 in the next.
            if (r.Lectura) {
              p.FPaso = 2;
              break;
            }
            p.FPaso = 3;
            return true;
          case tcaDisco:
          case tcaPantalla:
          case tcaTeclado:
            p.FPaso = 2;
            // The access must be passed on before the device runs, since the device latches its
            // input ports in its first step.
            FMC->PasaAccesoPeriferico();
            FProcesos.LlamaYEspera(tpAccesoDatos,
                                   r.Clase == tcaDisco      ? tpDisco
                                   : r.Clase == tcaPantalla ? tpPantalla
                                                            : tpTeclado,
                                   true);
            return false;
          default: throw EFalloUsuario("Direccion erronea");
        }
        break;
      }
      case 2:
        FUCP->TerminaAccesoDatos();
        Entorno.FInstruccionCompletada = 1;
        FProcesos.Pasa(tpAccesoDatos, tpBusqueda, false);
        return true;
      default:
        // Set first so that, once the range command ends, the process resumes at the completion
        // step and does not issue the command again.
        p.FPaso = 2;
        switch (FMC->ComandoControl()) {
          case TESMC::ccInvalida: FProcesos.LlamaYEspera(tpAccesoDatos, tpInvalidacion, true); break;
          case TESMC::ccCopiaInvalida: FProcesos.LlamaYEspera(tpAccesoDatos, tpCopiaInvalidacion, true); break;
          default: throw EFalloUsuario("Operacion erronea en MC");
        }
        return false;
    }
  }
}

bool TSimuDLXint::ProcesoLlenado() {
  TProceso& p = FProcesos[tpLlenado];
  bool primero = true;  // step 5 begins this call
  for (;;) {
    switch (p.FPaso) {
      case 1:
        p.FPaso = 2;
        // A modified block would be lost if the new one were read over it, so it is copied back
        // first; the fill then resumes at step 2.
        if (FMC->BloqueSucio()) {
          FProcesos.LlamaYEspera(tpLlenado, tpCopiaAtras, true);
          return false;
        }
        break;
      case 2:
        FMC->IniciaLecturaBloque();
        FMP->IniciaLecturaBloque(FMC->TamBloque());
        p.FPaso = 3;
        break;
      case 3:
        // The read starts and the first decrement happens in the same cycle: a latency of 3 goes
        // to 2, 1 and 0, and the first word is sent in the third cycle.
        if (FMP->DecrementaLatencia() <= 0) {
          FMP->EnviaPalabra();
          FMP->IniciaRafaga();
          FMC->RecibePalabraBloque();
          p.FPaso = 4;
        }
        return true;
      case 4:
        FMC->GuardaPalabraBloque();
        if (FMP->SiguienteRafaga() == 0) {
          p.FPaso = 6;
          return true;
        }
        p.FPaso = 5;
        // Coming from step 4, the word just stored stays shown on the data bus for this cycle; a
        // later call that begins at step 5 turns it off.
        primero = false;
        break;
      case 5:
        if (primero) {
          FMC->GetInputWire(TESMC::eBusDatos)->SetActivo(false);
          FMP->GetOutputWire(TESMP::sDatos)->SetActivo(false);
          FBusDatos->FActivo = false;
        }
        if (FMP->DecrementaRafaga() <= 0) {
          FMP->EnviaPalabra();
          FMC->RecibePalabraBloque();
          p.FPaso = 4;
        }
        return true;
      default:
        FMC->LiberaBus();
        FMP->LiberaBus();
        ReiniciaBuses();
        // Repeats the access that missed, now that the block is in the cache and the bus reset has
        // wiped what the fill left. The caller then goes on in this same cycle.
        FMC->AccesoBus();
        FProcesos.Termina(tpLlenado, p.FLlamante, true);
        return false;
    }
  }
}

bool TSimuDLXint::ProcesoCopiaAtras() {
  FMC->SetCopiaAtras(true);
  TProceso& p = FProcesos[tpCopiaAtras];
  for (;;) {
    switch (p.FPaso) {
      case 1:
        FMC->IniciaCopiaAtras();
        // The cache drives the word before the memory takes it, and the first one needs no burst
        // wait.
        FMC->EnviaPalabraBloque();
        FMP->IniciaEscrituraBloque(FMC->TamBloque());
        FMP->RecibePalabra();
        FMP->IniciaRafaga();
        p.FPaso = 2;
        break;
      case 2:
        if (FMP->SiguienteRafaga() == 0) {
          // With no words left to send, the memory still needs its latency; the whole block is
          // written at once when that expires.
          FMP->IniciaLatencia();
          p.FPaso = 5;
        } else {
          p.FPaso = 3;
        }
        break;
      case 3:
        // Step 4 waits for the next cycle even when the countdown has expired.
        if (FMP->DecrementaRafaga() <= 0) p.FPaso = 4;
        return true;
      case 4:
        FMC->EnviaPalabraBloque();
        FMP->RecibePalabra();
        p.FPaso = 2;
        return true;
      case 5:
        if (FMP->DecrementaLatencia() <= 0) {
          FMP->EscribeBloque();
          p.FPaso = 6;
        }
        return true;
      default:
        FProcesos.Termina(tpCopiaAtras, p.FLlamante, true);
        FMC->LiberaBus();
        FMP->LiberaBus();
        ReiniciaBuses();
        FMC->SetCopiaAtras(false);
        // Counts finished copies, whether a fill or a range command asked for them.
        ++Entorno.FBloquesCopiados;
        return false;
    }
  }
}

bool TSimuDLXint::ProcesoDispositivo(int n, TESPeriferico& d, bool inactivoAlFinal) {
  d.SetActivo(true);
  TProceso& p = FProcesos[n];
  bool usado = false;
  for (bool sigue = true; sigue;) {
    switch (p.FPaso) {
      case 1:
        d.IniciaAcceso();
        p.FPaso = 2;
        break;
      case 2:
        // While the countdown is above zero, each call uses one cycle and comes back to this step.
        if (d.DecrementaLatencia() > 0) {
          usado = true;
          sigue = false;
          break;
        }
        // A write goes straight to the end and lets the caller finish in this cycle. A read takes
        // one more: the cache receives the datum now and delivers it in step 3 of the next cycle.
        if (!d.AccesoRegistro()) {
          FMC->RecibeDatoPeriferico();
          p.FPaso = 3;
          usado = true;
          sigue = false;
          break;
        }
        p.FPaso = 4;
        break;
      case 3:
        FMC->EntregaDatoPeriferico();
        p.FPaso = 4;
        break;
      default:
        FMC->SenalaFin();
        FProcesos.Termina(n, p.FLlamante, true);
        if (!inactivoAlFinal) d.SetActivo(false);
        return false;
    }
  }
  // The keyboard and disk controllers stay shown working until their next access waits.
  if (inactivoAlFinal) d.SetActivo(false);
  return usado;
}

bool TSimuDLXint::ProcesoInvalidacion(int n, bool copia) {
  FMC->SetInterno(true);
  TProceso& p = FProcesos[n];
  if (p.FPaso == 1) {
    FMC->IniciaRango();
    p.FPaso = 2;
  }
  // Tested before each block, so an empty range ends at once without using a cycle.
  if (FMC->RangoTerminado()) {
    FProcesos.Termina(n, p.FLlamante, true);
    FMC->SetInterno(false);
    return false;
  }
  FMC->InvalidaSiguiente(!copia);
  // The step stays at 2, so after the copy-back the process goes on with the next block of the
  // range. A block that needs no copy uses one cycle.
  if (copia && FMC->BloqueModificado()) {
    FProcesos.LlamaYEspera(n, tpCopiaAtras, true);
    return false;
  }
  return true;
}

// True on a hit. On a miss the calling process is left waiting for a fill that starts in the next
// cycle, so it must have moved to its next step before calling.
bool TSimuDLXint::AccesoSecuencia(int n, bool pila) {
  const TResultadoAcceso r = pila ? FMC->AccesoBus(AccesoPila) : FMC->AccesoBus();
  if (r.Acierto) return true;
  FProcesos.LlamaYEspera(n, tpLlenado, false);
  return false;
}

bool TSimuDLXint::ProcesoEntradaExcepcion() {
  TProceso& p = FProcesos[tpEntradaExcepcion];
  for (;;) {
    switch (p.FPaso) {
      case 1:
      case 2:
      case 3:
        LimpiaYReiniciaBuses();
        if (p.FPaso == 1)
          FUCP->ApilaPC();
        else if (p.FPaso == 2)
          FUCP->ApilaNPC();
        else
          FUCP->ApilaPSW();
        ++p.FPaso;
        // The result does not matter here: the cycle ends either way. After a hit the process
        // stays active for the next push; after a miss the fill wakes it at that step.
        AccesoSecuencia(tpEntradaExcepcion, true);
        return true;
      case 4:
        LimpiaYReiniciaBuses();
        // Must follow the push of PSW in step 3, so that the saved copy keeps the state from
        // before interrupts were inhibited.
        FUCP->InhibeInterrupciones();
        FUCP->IniciaLecturaVector();
        p.FPaso = 5;
        // On a hit the vector is loaded in this same cycle.
        if (!AccesoSecuencia(tpEntradaExcepcion, false)) return true;
        break;
      default:
        FUCP->CargaVector();
        FProcesos.Pasa(tpEntradaExcepcion, tpBusqueda, false);
        Entorno.FInstruccionCompletada = 1;
        return true;
    }
  }
}

// Pops in the reverse order of the entry: PSW, NPC, PC. Odd steps start a stack read and the step
// after each takes the value, in the same cycle on a hit. The wires are cleared only in the odd
// steps, so the value read is still there when it is taken.
bool TSimuDLXint::ProcesoRetornoExcepcion() {
  TProceso& p = FProcesos[tpRetornoExcepcion];
  for (;;) {
    switch (p.FPaso) {
      case 1:
      case 3:
      case 5:
        LimpiaYReiniciaBuses();
        FUCP->IniciaDesapila();
        ++p.FPaso;
        if (!AccesoSecuencia(tpRetornoExcepcion, true)) return true;
        break;
      case 2:
        FUCP->DesapilaPSW();
        p.FPaso = 3;
        return true;
      case 4:
        FUCP->DesapilaNPC();
        p.FPaso = 5;
        return true;
      default:
        FUCP->DesapilaPC();
        Entorno.FInstruccionCompletada = 1;
        FProcesos.Pasa(tpRetornoExcepcion, tpBusqueda, false);
        return true;
    }
  }
}
