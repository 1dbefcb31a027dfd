/*
 * Builds a control unit out of inner elements and wires read from configuration files, then runs
 * it as a single element of the datapath. The constructor's order matters: elements first, then
 * the port check that fills FExte and FExts, then the wires, which bind to elements by number,
 * then the segments, which attach to wires by number. In a cycle, Execute copies the input ports
 * into the FExte elements, runs the inner elements in file order and copies the FExts values to
 * the outer wires, while ClockEdge reaches only the elements in FFlanco. The colouring methods
 * work on the same wires, numbered from 1.
 */
#include "EOUC.h"

#include <algorithm>

#include "EODecodEval.h"
#include "EOMemMicro.h"
#include "EOFSCCorto.h"
#include "EOFSCLargo.h"
#include "EOFTCCorto.h"
#include "EOFTCLargo.h"
#include "EOMux.h"
#include "EOReg.h"
#include "EOSUmador.h"
#include "Excepciones.h"
#include "RutaConfiguracion.h"
#include "TablaConf.h"

namespace {
constexpr const char* FaltanElementos = "Faltan Elementos en los ficheros de configuracion";
}

std::unique_ptr<TElemOrg> CreaElementoUC(TSuperficie* p, const TConfEO& c) {
  // The cycle length changes only the class built for tteFT and tteFS; the other types are built
  // alike for both.
  const bool largo = Entorno.FCicloLargo == 1;
  switch (c.Tipo) {
    case tteRegistro: return std::make_unique<TEOReg>(p, c);
    case tteMux: return std::make_unique<TEOMux>(p, c);
    case tteConexion: return std::make_unique<TEOCON>(p, c);
    case tteExtEntrada: return std::make_unique<TeoExte>(p, c);
    case tteExtSalida: return std::make_unique<TeoExts>(p, c);
    case tteSumador: return std::make_unique<TEOSUmador>(p, c);
    case tteFT:
      if (largo) return std::make_unique<TEOFTCLargo>(p, c);
      return std::make_unique<TEOFTCCorto>(p, c);
    case tteFS:
      if (largo) return std::make_unique<TEOFSCLargo>(p, c);
      return std::make_unique<TeoFsCCorto>(p, c);
    case tteDecodEval: return std::make_unique<TEODecodEval>(p, c);
    case tteMemMicro: return std::make_unique<TEOMemMicro>(p, c);
    default: break;
  }
  throw EFalloEO("Tipo de Elemento No conocido");
}

TEOUC::TEOUC(TSuperficie* propietario, const TConfEO& conf) : TElemOrg(propietario, conf), FPropietario(propietario) {
  const std::string ruta = RutaConfiguracion();
  CreaElementos(ruta + ".uc");
  CompruebaPuertos();
  CreaCables(ruta + ".uc");
  // This has to follow CreaCables, which fills FEntradas. A single port without a wire, or with
  // one on a bus, sends Execute through the general two-pass path.
  FExtsAtados = std::all_of(FExts.begin(), FExts.end(), [](TeoExts* s) {
    return s->FNumEntradas >= 1 && s->FEntradas[1] && !s->FEntradas[1]->FBus;
  });
  CreaSegmentos(ruta + ".uc");
  FAnimacion = std::make_unique<TAnimacion>();
  FAnimacion->FFichero = ruta + ".ani";
  FAnimacion->FOrganizacion = TOrganizacionAni::UnidadControl;
  FAnimacion->FPasos = 17;
  FAnimacion->FCables = int32_t(FCables.size());
  FAnimacion->Carga();
}

TEOUC::~TEOUC() = default;

void TEOUC::CreaElementos(const std::string& fichero) {
  TTablaConfEO tabla(fichero);
  for (int i = 1; i <= tabla.Count(); ++i) {
    FElementos.push_back(CreaElementoUC(FPropietario, tabla.Get(i)));
    // Of the elements of the hardwired units only the registers latch.
    const uint8_t tipo = FElementos.back()->FTipo;
    // FFlanco holds plain pointers into FElementos. They survive the vector's growth because only
    // the unique_ptr moves, not the element it owns.
    if (tipo == tteRegistro || tipo == tteDecodEval || tipo == tteMemMicro) FFlanco.push_back(FElementos.back().get());
  }
}

void TEOUC::CompruebaPuertos() {
  // The unit hands its ports over through these inner elements.
  const size_t n = FElementos.size();
  // With 3 inputs and 9 outputs the file needs at least 12 elements. The test also keeps n -
  // FNumSalidas below from wrapping under zero.
  if (n < size_t(FNumEntradas) + FNumSalidas) throw EFalloEO(FaltanElementos);
  for (size_t i = 0; i < FNumEntradas; ++i) {
    auto* e = dynamic_cast<TeoExte*>(FElementos[i].get());
    if (!e) throw EFalloEO(FaltanElementos);
    FExte.push_back(e);
  }
  for (size_t j = n - FNumSalidas; j < n; ++j) {
    auto* s = dynamic_cast<TeoExts*>(FElementos[j].get());
    if (!s) throw EFalloEO(FaltanElementos);
    FExts.push_back(s);
  }
}

void TEOUC::CreaCables(const std::string& fichero) {
  TTablaConfWire tabla(fichero);
  for (int i = 1; i <= tabla.Count(); ++i) {
    const TConfWire& c = tabla.Get(i);
    auto w = std::make_unique<TWire>(FPropietario, Entorno.FUCAbierta == 1, c);
    w->SetColor(Entorno.FColorControlInactivo);
    AtaCable(FElementos, w.get());
    FCables.push_back(std::move(w));
  }
  CompruebaPuertosAtados(FElementos);
}

void TEOUC::CreaSegmentos(const std::string& fichero) {
  TTablaConfLinWire tabla(fichero);
  for (int i = 1; i <= tabla.Count(); ++i) {
    const TConfLinWire& s = tabla.Get(i);
    FCables[IndiceConfiguracion(s.Cable, FCables.size())]->AnadeSegmento(s);
  }
}

void TEOUC::Execute() {
  // All the inputs are tested before one is read: ReadInput empties a wire, so an early return
  // must leave them full for the next pass.
  for (uint8_t i = 1; i <= FNumEntradas; ++i)
    if (!Listo(GetInputWire(i))) return;
  for (uint8_t i = 1; i <= FNumEntradas; ++i) FExte[i - 1]->FValor = ReadInput(i);
  FEjecutado = true;
  // The output port elements close the list and stop nothing: they take
  // their values after the others, called straight.
  const size_t n = FElementos.size() - FExts.size();
  bool parada = false;
  // The pass is not repeated, so file order is evaluation order: an element sees what the entries
  // before it have written. One that ends the program keeps those after it from running.
  for (size_t i = 0; i < n && !parada; ++i) {
    FElementos[i]->Execute();
    parada = Entorno.FMotivoParada == TMotivoParada::FinPrograma;
  }
  const uint8_t salidas = FNumSalidas;
  if (!parada && Entorno.FMotivoParada != TMotivoParada::FinPrograma && FExtsAtados) {
    // Each port element takes its value and hands it on at once: they read
    // only inner wires, the outputs are datapath wires, and nothing they do
    // can stop the pass, so this leaves what the two passes below leave.
    // Measured against them, the gain is within BM_CicloSubDLX's noise
    // (Release, about 10 % on a loaded machine).
    for (uint8_t j = 1; j <= salidas; ++j) {
      TeoExts* s = FExts[j - 1];
      s->Toma();
      TWire* w = FSalidas[j];
      if (!w) {
        // ErrorPuerto does not return, so the remaining ports take their values first, as they
        // would in the general path. If output 2 of 4 has no wire, FExts[0] and FExts[1] are
        // already taken and this loop takes FExts[2] and FExts[3].
        for (uint8_t k = j; k < salidas; ++k) FExts[k]->Toma();
        ErrorPuerto("Elemento.WriteOutput");
      }
      w->Escribe(s->FValor);
    }
    return;
  }
  if (!parada)
    for (TeoExts* s : FExts) {
      s->Toma();
      if (Entorno.FMotivoParada == TMotivoParada::FinPrograma) break;
    }
  // This loop runs even after a stop; port elements that took nothing then hand over the FValor
  // they already held.
  for (uint8_t j = 1; j <= salidas; ++j) {
    // Written every cycle: straight to the wire, the port checked for one only.
    TWire* w = FSalidas[j];
    if (!w) ErrorPuerto("Elemento.WriteOutput");
    w->Escribe(FExts[j - 1]->FValor);
  }
}

void TEOUC::SinCaminoDirecto() {
  FExtsAtados = false;
  for (auto& w : FCables) w->SinCaminoDirecto();
}

void TEOUC::ClockEdge() {
  for (TElemOrg* e : FFlanco) e->ClockEdge();
}

void TEOUC::Reset() {
  for (auto& e : FElementos) e->Reset();
  for (auto& w : FCables) {
    w->SetColor(Entorno.FColorControlInactivo);
    w->Reset();
    w->ActualizaEtiqueta();
  }
}

void TEOUC::MuestraAbierta() {
  const bool abierta = Entorno.FUCAbierta == 1;
  Visualiza(!abierta);
  for (auto& e : FElementos) e->Visualiza(abierta);
  for (auto& w : FCables) w->Visualiza(abierta);
}

void TEOUC::ColorearCables() {
  for (size_t i = 0; i < FCables.size(); ++i) {
    // The animation table counts wires from 1 and FCables from 0, hence i + 1.
    FCables[i]->SetColor(FAnimacion->DeboAnimar(int32_t(i + 1)) ? Entorno.FColorControlActivo
                                                                : Entorno.FColorControlInactivo);
    FCables[i]->ActualizaEtiqueta();
  }
}

void TEOUC::ColorearFichero() {
  for (auto& w : FCables) {
    w->SetColor(Entorno.FColorControlInactivo);
    w->ActualizaEtiqueta();
  }
  if (Entorno.FCableada == 0) ColoreaFijos();
}

void TEOUC::ColoreaFijos() {
  for (int32_t n : {1, 10, 12, 9, 13}) ActivaCable(n);
  // Wire 13's value is looked at without emptying the wire. With 2, wires 11, 8 and 7 light up
  // besides the five above; with 3 or more only those five are lit.
  switch (ValorCable(13)) {
    case 0: ActivaCable(5); break;
    case 1: ActivaCable(6); break;
    case 2:
      for (int32_t n : {11, 8, 7}) ActivaCable(n);
      break;
    default: break;
  }
}

TWire& TEOUC::Cable(int32_t n) const {
  // The n < 1 test comes first so that a negative number is never cast to size_t. Wire 13 is
  // FCables[12], so ColoreaFijos raises this error when the file has fewer than 13 wires.
  if (n < 1 || size_t(n) > FCables.size()) throw EFalloInterno("TEOUC.Cable");
  return *FCables[size_t(n - 1)];
}

void TEOUC::ActivaCable(int32_t n) { Cable(n).SetColor(Entorno.FColorControlActivo); }

uint32_t TEOUC::ValorCable(int32_t n) const { return Cable(n).FValor; }
