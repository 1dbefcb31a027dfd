/*
 * Builds the datapath from the configuration's files and runs it cycle by cycle. The constructor
 * makes elements, then wires, then their segments, and keeps plain pointers to the elements and
 * wires that the cycle visits. A cycle latches at the clock edge, empties the driven wires and
 * then runs the elements over and over until none is left waiting. Elements and simulator talk
 * through the shared Entorno: FNoListo says that something waited, FMotivoParada that the run must
 * stop. The views are refreshed separately, from the state the cycle leaves behind.
 */
#include "SimuSubDLX.h"

#include <filesystem>

#include "Avisos.h"
#include "BombaMensajes.h"
#include "DialogosOrg.h"
#include "EOALU.h"
#include "EOAdapALU.h"
#include "EOBR.h"
#include "EOES.h"
#include "EOESMPR.h"
#include "EOEVAL.h"
#include "EOMD.h"
#include "EOMI.h"
#include "EOMemMicro.h"
#include "EOMux.h"
#include "EOReg.h"
#include "EORegIR.h"
#include "EOSUmador.h"
#include "EOUC.h"
#include "Excepciones.h"
#include "FicheroMicrocodigo.h"
#include "Memoria.h"
#include "ReglasFijas.h"
#include "RutaConfiguracion.h"
#include "TablaConf.h"
#include "Wire.h"

namespace {
constexpr const char* FaltanElementos = "Faltan Elementos en los ficheros de configuracion";

// The caller gets the ownership; referencia only receives a plain pointer to the same object. With
// two records of one kind the pointer ends on the later one.
template <class E>
std::unique_ptr<TElemOrg> Nuevo(TSuperficie* s, const TConfEO& c, E** referencia = nullptr) {
  auto e = std::make_unique<E>(s, c);
  if (referencia) *referencia = e.get();
  return e;
}
}  // namespace

// Values other than 0 and 1 add nothing. FCableada 0 with FCicloLargo 1 gives "Organizacion SUBDLX
// --> U.C. Microprogramada con R.D. de ciclo largo".
std::string TSimuSubDLX::Caption() {
  std::string c = "Organizacion SUBDLX ";
  if (Entorno.FCableada == 0) c += " --> U.C. Microprogramada";
  if (Entorno.FCableada == 1) c += " --> U.C. Cableada";
  if (Entorno.FCicloLargo == 0) c += " con R.D. de ciclo corto";
  if (Entorno.FCicloLargo == 1) c += " con R.D. de ciclo largo";
  return c;
}

TSimuSubDLX::TSimuSubDLX(IPropietarioSimulador& propietario, const std::vector<std::string>* fuentes,
                         const TCreaFicheros& creaFicheros, std::unique_ptr<IVentanaOrganizacion> ventana)
    : TSimulador(propietario, fuentes), FVentanaOrganizacion(std::move(ventana)) {
  if (!FVentanaOrganizacion) FVentanaOrganizacion = std::make_unique<TOrganizacionSinPantalla>();
  FVentanaOrganizacion->SetCaption(Caption());
  FVentanaOrganizacion->SetColor(Entorno.FColorVentana);
  // Building pumps messages (BombaMensajes), so the window stays disabled until the elements and
  // wires behind it are complete.
  FVentanaOrganizacion->SetEnabled(false);
  const std::string ruta = RutaConfiguracion();
  for (const char* extension : {".rd", ".uc", ".ani"})
    if (!std::filesystem::exists(ruta + extension)) {
      // One missing file is enough to have the whole set written, and the break keeps that to a
      // single call.
      if (creaFicheros) creaFicheros();
      break;
    }
  // The order matters: wires are tied to elements that must already exist, and segments are added
  // to existing wires.
  CreaElementos();
  // The other methods use these pointers without testing them; this check is what lets them.
  if (!FPC || !FIR || !FALU || !FMI || !FMD || !FBR || !FUC) throw EFalloEO(FaltanElementos);
  CreaCables();
  CreaSegmentos();
  FVentanaRegistros = VentanasRutaDatos().RegistrosRutaDatos();
  std::vector<TElemento*> elementos;
  elementos.reserve(FElementos.size());
  for (auto& e : FElementos) elementos.push_back(e.get());
  FVentanaRegistros->SetElementos(elementos);
  FVentanaRegistros->Minimiza();
  FVentanaRegistros->SetHabilitada(false);
  FAnimacion = std::make_unique<TAnimacion>();
  // Carga takes no arguments, so the file, the organisation and the limits must be in place before
  // it, and the wires already counted.
  FAnimacion->FFichero = ruta + ".ani";
  FAnimacion->FOrganizacion = TOrganizacionAni::RutaDatos;
  FAnimacion->FPasos = 17;
  FAnimacion->FCables = int32_t(FCables.size());
  FAnimacion->Carga();
  FVentanaRegistros->SetHabilitada(true);
  FVentanaOrganizacion->SetEnabled(true);
  FVentanaOrganizacion->MuestraDelante();
}

// The base destructor also empties these lists, but it runs only after this class's members are
// gone, the organisation window among them; hence the clearing here.
TSimuSubDLX::~TSimuSubDLX() {
  // The registers window shows the elements: it goes before them.
  FVentanaRegistros.reset();
  // The elements and wires are drawn on the organisation window: they go before it.
  FOrden.clear();
  FFlanco.clear();
  FConducidos.clear();
  FElementos.clear();
  FCables.clear();
}

// The table comes sorted by Numero, and that order becomes both the position in FElementos, by
// which wires find their ends, and the evaluation order of FOrden.
void TSimuSubDLX::CreaElementos() {
  TSuperficie* s = &FVentanaOrganizacion->Superficie();
  TTablaConfEO tabla(RutaConfiguracion() + ".rd");
  for (int i = 1; i <= tabla.Count(); ++i) {
    const TConfEO& c = tabla.Get(i);
    // Stays null for an unknown kind, and for an extender when FCableada is neither 0 nor 1; both
    // cases raise the error below the switch.
    std::unique_ptr<TElemOrg> e;
    switch (c.Tipo) {
      case tteMI: e = Nuevo<TEOMI>(s, c, &FMI); break;
      case tteMD: e = Nuevo<TEOMD>(s, c, &FMD); break;
      case tteBR: e = Nuevo<TEOBR>(s, c, &FBR); break;
      case tteRegistro: e = Nuevo<TEOReg>(s, c); break;
      case tteIR: e = Nuevo<TEORegIR>(s, c, &FIR); break;
      case ttePC: e = Nuevo<TEOReg>(s, c, &FPC); break;
      case tteMux: e = Nuevo<TEOMux>(s, c); break;
      case tteConexion: e = Nuevo<TEOCON>(s, c); break;
      case tteALU: e = Nuevo<TEOALU>(s, c, &FALU); break;
      case tteEvaluador: e = Nuevo<TEOEVAL>(s, c); break;
      case tteSumador: e = Nuevo<TEOSUmador>(s, c); break;
      case tteMult4: e = Nuevo<TEOSex>(s, c); break;
      case tteExtensor:
        if (Entorno.FCableada == 1) e = Nuevo<TEOES>(s, c);
        if (Entorno.FCableada == 0) e = Nuevo<TEOESMPR>(s, c);
        break;
      case tteAdapALU: e = Nuevo<TEOAdapALU>(s, c); break;
      case tteUC: e = Nuevo<TEOUC>(s, c, &FUC); break;
      default: break;
    }
    if (!e) throw EFalloEO("Tipo de Elemento No conocido");
    FOrden.push_back(e.get());
    // Only registers, the register bank, the data memory and the control unit latch.
    if (dynamic_cast<TEOReg*>(e.get()) || dynamic_cast<TEOBR*>(e.get()) || dynamic_cast<TEOMD*>(e.get()) ||
        dynamic_cast<TEOUC*>(e.get()))
      FFlanco.push_back(e.get());
    FElementos.push_back(std::move(e));
    BombaMensajes::Procesa();
  }
}

void TSimuSubDLX::CreaCables() {
  TTablaConfWire tabla(RutaConfiguracion() + ".rd");
  for (int i = 1; i <= tabla.Count(); ++i) {
    auto w = std::make_unique<TWire>(&FVentanaOrganizacion->Superficie(), true, tabla.Get(i));
    w->SetColor(Entorno.FColorDatosInactivo);
    AtaCable(FElementos, w.get());
    // Constant wires are left out, so the emptying at each cycle does not touch them.
    if (w->FTipo == TTipoWire::Conducido) FConducidos.push_back(w.get());
    FCables.push_back(std::move(w));
  }
  // Only now can the ports be checked, as any wire up to the last may be the one that ties a port.
  CompruebaPuertosAtados(FElementos);
}

void TSimuSubDLX::CreaSegmentos() {
  TTablaConfLinWire tabla(RutaConfiguracion() + ".rd");
  for (int i = 1; i <= tabla.Count(); ++i) {
    const TConfLinWire& s = tabla.Get(i);
    // Segments name their wire from 1: number 3 means index 2, while 0 or a number above the count
    // raises EFalloEO.
    FCables[IndiceConfiguracion(s.Cable, FCables.size())]->AnadeSegmento(s);
    BombaMensajes::Procesa();
  }
}

void TSimuSubDLX::CargarPrograma(const std::string& fichero) {
  TSimulador::CargarPrograma(fichero);
  try {
    // The bounds in Entorno are those the base class has just loaded, so its call must come first.
    // The PC is set before the windows are updated because ActualizarVentanas copies it to
    // Entorno.FValorPC.
    FMI->AsignaPrograma(FMemoria.get(), Entorno.FInicioCodigo, Entorno.FFinCodigo, FBreakPoints.get());
    FMD->AsignaPrograma(FMemoria.get(), Entorno.FInicioDatos, Entorno.FFinDatos, FBreakPoints.get());
    FPC->SetValor(Entorno.FDireccionInicio);
    ActualizarVentanas();
    ActualizarEstado();
    FMI->AbreVentana();
    FMD->AbreVentana();
  } catch (...) {
    throw EFalloInterno(" al cargar Datos de Fichero");
  }
}

void TSimuSubDLX::Reiniciar() {
  if (Entorno.FCableada == 0 && Entorno.FUsaMicrocodigo) {
    const bool largo = Entorno.FCicloLargo == 1;
    CompruebaMicrocodigo(Entorno.FFicheroMicrocodigo, TEOMemMicro::BitsControl(largo), TEOMemMicro::NumFijas(largo));
  }
  TSimulador::Reiniciar();
}

void TSimuSubDLX::EjecutarCiclo() {
  // Counts the cycle and clears the completion flag and the stop reason, which are read again
  // further down.
  TSimulador::EjecutarCiclo();
  try {
    // Cleared in each cycle, so that ColorearCables uses the fixed rules only if the flag is set
    // again during this one.
    Entorno.FInstruccionFichero = 0;
    // No clock edge reads the run marks: the first pass clears each one as it
    // reaches its element (Estabiliza), and a cycle cut short clears the rest.
    try {
      // The edge comes before the driven wires are emptied, while they still hold what the
      // previous cycle left on them.
      for (TElemOrg* e : FFlanco) e->ClockEdge();
    } catch (...) {
      LimpiaEjecutados(0);
      throw;
    }
    // Every wire of the list is driven: emptying it is clearing its mark.
    // Unrolled, as it runs over every wire in every cycle; the gain is within
    // BM_CicloSubDLX's noise (Release, about 10 % on a loaded machine).
#pragma GCC unroll 8
    for (TWire* w : FConducidos) w->FVacio = true;
    Estabiliza();
    // Tested after settling and at most once, so a cycle adds no more than one instruction.
    if (Entorno.FInstruccionCompletada) ++FInstrucciones;
    BombaMensajes::Procesa();
  } catch (const EFalloUsuario& e) {
    // Only faults of the user's program end here. The EFalloEO of an organisation that does not
    // settle goes on to the caller.
    Avisos().Error("NO SE PUEDE CONTINUAR LA EJECUCION : " + e.Message());
    Entorno.FMotivoParada = TMotivoParada::Error;
  }
}

// Clears the marks from position desde to the end; desde equal to the size is valid and clears
// nothing.
void TSimuSubDLX::LimpiaEjecutados(size_t desde) {
  for (size_t i = desde; i < FOrden.size(); ++i) FOrden[i]->ClearEjecutado();
}

// Repeats passes over the elements until one leaves nobody waiting. With A, B and C in order and A
// needing C's output, the first pass runs B and C, and the second runs only A and ends the cycle.
void TSimuSubDLX::Estabiliza() {
  // The first pass: every element waits.
  Entorno.FNoListo = 0;
  size_t i = 0;
  try {
    TElemOrg* const* orden = FOrden.data();
    for (const size_t n = FOrden.size(); i < n; ++i) {
      TElemOrg* e = orden[i];
      e->ClearEjecutado();
      e->Execute();
      // The elements after this one still carry the marks of the previous cycle, as the pass has
      // not reached them.
      if (Entorno.FMotivoParada == TMotivoParada::FinPrograma) return LimpiaEjecutados(i + 1);
    }
  } catch (...) {
    LimpiaEjecutados(i + 1);
    throw;
  }
  // Only its own Execute marks an element run: a pass ran something exactly
  // when it left fewer waiting.
  size_t esperando = FOrden.size();
  for (;;) {
    if (Entorno.FNoListo == 0) return;
    size_t quedan = 0;
    // In the example of A, B and C, quedan is 1 against 3 after the first pass, which is progress.
    // Were A still waiting after the second, 1 would equal 1 and the error would name A.
    for (TElemOrg* e : FOrden) quedan += !e->FEjecutado;
    // A whole pass in which nothing ran would repeat for ever.
    if (quedan == esperando)
      for (TElemOrg* e : FOrden)
        if (!e->FEjecutado)
          throw EFalloEO("La organizacion no se estabiliza: el elemento " + e->FNombre +
                         " no recibe todas sus entradas");
    esperando = quedan;
    Entorno.FNoListo = 0;
    for (TElemOrg* e : FOrden) {
      if (e->FEjecutado) continue;
      e->Execute();
      // No marks to clear here: the first pass went through the whole list.
      if (Entorno.FMotivoParada == TMotivoParada::FinPrograma) return;
    }
  }
}

void TSimuSubDLX::ActualizarVista() {
  ColorearCables();
  ActualizarVentanas();
  ActualizarEstado();
}

void TSimuSubDLX::ColorearCables() {
  // Set for a step that came from a loaded microprogram, where the animation table does not apply.
  if (Entorno.FInstruccionFichero) {
    for (auto& w : FCables) {
      // The fixed rules only light wires, so all of them must be put out beforehand.
      w->SetColor(Entorno.FColorDatosInactivo);
      w->ActualizaEtiqueta();
    }
    // The selector is the unit's inner wire 13, which a unit of other files may lack.
    if (Entorno.FCableada == 0 && FUC->Cables().size() >= 13)
      AplicaReglasFijas(Entorno.FCicloLargo == 1, FUC->ValorMuxMicro(), FCables, Entorno.FColorControlActivo);
    FUC->ColorearFichero();
    return;
  }
  // The end of the program keeps the last step's colours.
  if (Entorno.FMotivoParada == TMotivoParada::FinPrograma) return;
  // The animation numbers wires from 1, hence i + 1.
  for (size_t i = 0; i < FCables.size(); ++i) {
    FCables[i]->SetColor(FAnimacion->DeboAnimar(int32_t(i + 1)) ? Entorno.FColorDatosActivo
                                                                : Entorno.FColorDatosInactivo);
    FCables[i]->ActualizaEtiqueta();
  }
  FUC->ColorearCables();
}

// The base CargarPrograma reaches this override too, before the PC has its start address; the
// second call in CargarPrograma shows the right one.
void TSimuSubDLX::ActualizarEstado() {
  TSimulador::ActualizarEstado();
  FVentanaEstado->SetPC(FPC->GetValor());
}

void TSimuSubDLX::ActualizarVentanas() {
  FMD->ActualizaVentanas();
  FBR->ActualizaVentanas();
  Entorno.FValorPC = FPC->GetValor();
  FMI->ActualizaVentanas();
  FVentanaRegistros->Refresca();
}

// The report takes the program's name from Entorno.
void TSimuSubDLX::MostrarEstadisticas(const std::string&, int32_t instrucciones, int32_t ciclos, int32_t milisegundos) {
  DialogosOrg().Estadisticas(instrucciones, ciclos, milisegundos);
}

void TSimuSubDLX::CambiarColorVentana(TColor color) {
  FVentanaOrganizacion->SetColor(color);
  FALU->ClearBitmap();
}

void TSimuSubDLX::ColoreaEtiquetas() {
  TSimulador::ColoreaEtiquetas();
  // The control unit keeps its inner wires apart from FCables, so the base class does not reach
  // them.
  for (auto& w : FUC->Cables()) w->ColoreaEtiquetas();
}

void TSimuSubDLX::MuestraUC() { FUC->MuestraAbierta(); }
