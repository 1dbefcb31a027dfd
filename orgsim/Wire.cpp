/*
 * Carries values between ports and draws the wires that carry them. A write stores the value in
 * the wire, notes the wire in its change list and, when a bus is assigned, passes the value on to
 * the bus line; a read from a bus line stores the result in the wire too. Hints and the
 * information dialog format that stored value on demand, while the value label holds its own copy,
 * which ActualizaEtiqueta refreshes only while the wire is monitored. Segments call back into
 * their wire for hints and menus, which holds because the wire owns them.
 */
#include "Wire.h"

#include <algorithm>

#include "Bus.h"
#include "CamposRegistro.h"
#include "ContextosAyuda.h"
#include "Excepciones.h"

// ---- TLinea

TLinea::TLinea(TSuperficie* propietario, const TConfLinWire& conf, TEvento botonDerecho, TEvento dobleClick,
               TColor color, TWireGraph* cable)
    : TControlGrafico(propietario),
      FX1(conf.X1),
      FY1(conf.Y1),
      FX2(conf.X2),
      FY2(conf.Y2),
      FFlecha(conf.Flecha),
      FDireccion(TDireccionLinea(conf.Direccion)),
      FOnBotonDerecho(std::move(botonDerecho)),
      FOnDobleClick(std::move(dobleClick)),
      FPen(color),
      FCable(cable) {
  // The band starts at the end with the smaller coordinates, which for left and up lines is the
  // second point. A leftward line from (100,50) to (40,50) gets left 40, top 46, width 61 and
  // height 8; the + 1 counts both end pixels.
  switch (FDireccion) {
    case TDireccionLinea::Izquierda: FLimites = {FX2, FY2 - 4, FX1 - FX2 + 1, 8}; break;
    case TDireccionLinea::Derecha: FLimites = {FX1, FY1 - 4, FX2 - FX1 + 1, 8}; break;
    case TDireccionLinea::Arriba: FLimites = {FX2 - 4, FY2, 8, FY1 - FY2 + 1}; break;
    case TDireccionLinea::Abajo: FLimites = {FX1 - 4, FY1, 8, FY2 - FY1 + 1}; break;
    default: break;  // no bounds
  }
}

void TLinea::SetPen(TColor color) {
  // An unchanged colour returns before Invalida, so colouring a whole wire again costs no repaint.
  if (color == FPen) return;
  FPen = color;
  Invalida();
}

void TLinea::SetFlecha(uint8_t flecha) { FFlecha = flecha; }

std::vector<TLinea::TTrazo> TLinea::Trazos() const {
  const int32_t w = FLimites.Width, h = FLimites.Height;
  int32_t x, y;  // the far end
  std::vector<TTrazo> t;
  // Half the band's thickness, 4, undoes the 4 pixels the constructor took off. In a leftward band
  // 61 wide the stroke runs from (60,4) to (0,4), back on the real line.
  switch (FDireccion) {
    case TDireccionLinea::Izquierda: x = 0, y = h / 2, t.push_back({w - 1, y, x, y}); break;
    case TDireccionLinea::Derecha: x = w - 1, y = h / 2, t.push_back({0, y, x, y}); break;
    case TDireccionLinea::Arriba: x = w / 2, y = 0, t.push_back({x, h - 1, x, y}); break;
    case TDireccionLinea::Abajo: x = w / 2, y = h - 1, t.push_back({x, 0, x, y}); break;
    // Leaving here keeps x and y from being read unset below, and means that the default case of
    // the arrow switch can only be Abajo.
    default: return t;
  }
  if (FFlecha) {
    // Two pixels back along the line and two to either side, then closed.
    int32_t ax, ay, bx, by;
    switch (FDireccion) {
      case TDireccionLinea::Izquierda: ax = x + 2, ay = y - 2, bx = x + 2, by = y + 2; break;
      case TDireccionLinea::Derecha: ax = x - 2, ay = y - 2, bx = x - 2, by = y + 2; break;
      case TDireccionLinea::Arriba: ax = x - 2, ay = y + 2, bx = x + 2, by = y + 2; break;
      default: ax = x - 2, ay = y - 2, bx = x + 2, by = y - 2; break;
    }
    t.push_back({x, y, ax, ay});
    t.push_back({ax, ay, bx, by});
    t.push_back({bx, by, x, y});
  }
  return t;
}

// The wire, when there is one, wins over the hint text set on the control, so the hint follows the
// current value.
std::string TLinea::Hint() { return FCable ? FCable->HintSegmento() : TControlGrafico::Hint(); }

void TLinea::Paint(ILienzo& lienzo) {
  for (const TTrazo& t : Trazos()) lienzo.Linea(t.X1, t.Y1, t.X2, t.Y2, FPen);
}

void TLinea::BotonDerecho(uint32_t teclas, int32_t x, int32_t y) {
  if (FOnBotonDerecho) FOnBotonDerecho(teclas, x, y);
}

void TLinea::DobleClickRaton(uint32_t teclas, int32_t x, int32_t y) {
  if (FOnDobleClick) FOnDobleClick(teclas, x, y);
}

// ---- TEtiWire

TEtiWire::TEtiWire(int32_t x, int32_t y, TSuperficie* propietario, uint8_t orientacion)
    : TControlGrafico(propietario), FX(x), FY(y), FOrientacion(orientacion) {
  FPalabra.FNumBits = 32;
  FPalabra.FAgrupaBits = 32;
  FPalabra.FPresentacion = tpdHexaAjustado;
  // The width stays 0 until Prepara has measured the text. With y = 100, orientation 0 covers rows
  // 81 to 100 and so ends on the anchor; the others start at row 101.
  FLimites = {x, orientacion == 0 ? y - 19 : y + 1, 0, 20};
}

void TEtiWire::SetValor(uint32_t valor) {
  FPalabra.FValor = valor;
  Actualiza();
}

void TEtiWire::SetPresentacion(TPresentacionDato p) {
  FPalabra.FPresentacion = p;
  Actualiza();
}

// A hidden label is marked as well, so that changes made meanwhile are rendered once it is shown.
void TEtiWire::Actualiza() {
  FSucio = true;
  if (Visible()) Invalida();
}

void TEtiWire::Prepara() {
  // However many changes came since the last rendering, the text is made and measured once.
  if (!FSucio) return;
  FSucio = false;
  FColorFondo = Entorno.FColorEtiqueta;
  const TPresentacionDato p = FPalabra.FPresentacion;
  std::string texto;
  if (Entorno.FDLXint && (p == tpdHexa || p == tpdHexaAjustado)) {
    // The valid-bit count goes into a copy, so the word that Palabra hands out is not altered by
    // rendering.
    TWord w = FPalabra;
    w.FBitsDatos = FBitsDatos;
    texto = w.GetTextoSistema();
  } else {
    try {
      texto = FPalabra.GetTexto();
    } catch (const Exception&) {
      texto = "?";  // a word without bits: shown, never thrown from a paint
    }
  }
  if (!FTitulo.empty()) texto = FTitulo + ":" + texto;
  FTexto = " " + texto + " ";
  TSuperficie* s = Propietario();
  // Stands in for the owner when there is none, so that the text can still be measured.
  TSuperficie medida;
  const TSuperficie& m = s ? *s : medida;
  FAltoTexto = m.AltoTexto(FTexto, TFuente::Etiqueta) + 1;
  // Orientation 2 adds 5 pixels, of which Paint spends 3 on the lead line: a text 40 wide gives a
  // width of 46 and a box of 43.
  FLimites.Width = m.AnchoTexto(FTexto, TFuente::Etiqueta) + 1 + (FOrientacion == 2 ? 5 : 0);
}

void TEtiWire::Paint(ILienzo& lienzo) {
  // Has to come before the bounds are copied, since it may change the width.
  Prepara();
  const int32_t w = FLimites.Width, h = FLimites.Height;
  int32_t cajaX = 0, cajaY = 0;
  // The rows the text leaves free hold the line to the anchor. With FAltoTexto 15 and a height of
  // 20, orientation 0 draws the line from row 15 to 19 under the box, and orientation 1 from row 0
  // to 5 above it.
  switch (FOrientacion) {
    case 0: lienzo.Linea(0, FAltoTexto, 0, h - 1, 0); break;
    case 1:
      cajaY = h - FAltoTexto;
      lienzo.Linea(0, 0, 0, cajaY, 0);
      break;
    default:
      cajaX = 3;
      lienzo.Linea(0, 0, 3, 0, 0);
      break;
  }
  lienzo.Caja({cajaX, cajaY, w - cajaX, FAltoTexto}, 0, FColorFondo);
  lienzo.Texto(cajaX + 1, cajaY + 1, FTexto, TFuente::Etiqueta, 0);
}

// ---- TWireGraph

TWireGraph::TWireGraph(TSuperficie* propietario, bool visible, const TConfWire& conf)
    : FTipo(TTipoWire(conf.Tipo)),
      FTam(conf.Bits),
      FBitsDatos(conf.Bits),
      FPropietario(propietario),
      FClase(TClaseSenal(conf.ClaseSenal)),
      FNombre(PrimerosCaracteres(conf.Nombre, 30)),
      FDescripcion(conf.Descripcion),
      FPresentacion(TPresentacionDato(conf.Presentacion)),
      FEtiX(conf.EtiX),
      FEtiY(conf.EtiY),
      FVisible(visible),
      FEtiOrientacion(conf.EtiOrientacion),
      FGrupo(conf.Grupo),
      FNumero(conf.Numero) {
  // A -1 in either coordinate means a wire without a value label. The label is created hidden and
  // waits for ConmutaMonitor.
  if (FEtiX != -1 && FEtiY != -1) {
    FConEtiqueta = true;
    FEtiqueta = std::make_unique<TEtiWire>(FEtiX, FEtiY, FPropietario, FEtiOrientacion);
    FEtiqueta->SetVisible(false);
    // SetBits and SetAgrupaBits do not mark the text as out of date, so they go before the setters
    // that do.
    FEtiqueta->SetBits(FTam);
    FEtiqueta->SetAgrupaBits(32);
    FEtiqueta->SetPresentacion(FPresentacion);
    FEtiqueta->SetValor(0);
  }
}

TWireGraph::~TWireGraph() = default;

void TWireGraph::SetColor(TColor color) {
  if (color == FColor) return;
  FColor = color;
  for (auto& s : FSegmentos) s->SetPen(color);
}

void TWireGraph::SetNombre(const std::string& nombre) { FNombre = PrimerosCaracteres(nombre, 30); }

// Defined here because the header only declares TBus. FBus must not be null; SetActivo checks it.
void TWireGraph::BusActivo() { FBus->FActivo = true; }

// A wire joins one list, once: any later call throws, even with null. Since a wire notes itself
// once until Limpia rearms it, 64 joined wires fit the 64 slots, provided the list is cleared
// together with its wires.
void TWireGraph::AnotaCambiosEn(TCambiosWire* lista) {
  if (FCambios) throw EFalloInterno("TWireGraph.AnotaCambiosEn");
  if (lista && lista->FUnidos == TCambiosWire::Capacidad) throw EFalloInterno("TWireGraph.AnotaCambiosEn");
  FCambios = lista;
  if (!lista) return;
  ++lista->FUnidos;
  // Armed and noted at once, so the first clearing reaches this wire whatever state it joined
  // with.
  FPorAnotar = lista;
  Anota();
}

void TWireGraph::AnadeSegmento(const TConfLinWire& conf) {
  TLinea::TEvento derecho;
  // The menu is settled when the segment is added. The handlers capture this, which stays valid
  // because the wire cannot be copied and owns its segments.
  if (FConEtiqueta)
    derecho = [this](uint32_t k, int32_t x, int32_t y) { ShowPopup(k, x, y); };
  else
    derecho = [this](uint32_t k, int32_t x, int32_t y) { ShowPopupSinEtiqueta(k, x, y); };
  auto s = std::make_unique<TLinea>(FPropietario, conf, std::move(derecho), nullptr, FColor, this);
  s->SetVisible(FVisible);
  s->FShowHint = true;
  s->SetHint(FNombre);
  FSegmentos.push_back(std::move(s));
  // Each segment of a constant gets its own label, with the text taken from FValor now and not
  // renewed later; TWire's constructor has set the value by then. A horizontal segment starting at
  // (100,50) puts the box at (88,38), a vertical one at (105,46).
  if (FTipo == TTipoWire::Constante) {
    const auto direccion = TDireccionLinea(conf.Direccion);
    const bool horizontal = direccion == TDireccionLinea::Izquierda || direccion == TDireccionLinea::Derecha;
    TRectangulo caja =
        horizontal ? TRectangulo{conf.X1 - 12, conf.Y1 - 12, 12, 12} : TRectangulo{conf.X1 + 5, conf.Y1 - 4, 10, 10};
    auto e = std::make_unique<TEtiquetaTexto>(FPropietario, caja, std::to_string(FValor), Entorno.FColorCortocircuito);
    e->SetVisible(FVisible);
    // The raw pointer survives the move and any growth of the vector, as the label itself stays
    // where it is.
    FEtiConstante = e.get();
    FEtiquetasConstante.push_back(std::move(e));
  }
}

void TWireGraph::Visualiza(bool mostrar) {
  FVisible = mostrar;
  for (auto& s : FSegmentos) s->SetVisible(mostrar);
  // The value label follows only while monitored; otherwise showing the wire would bring up a
  // label nobody had turned on.
  if (FEtiqueta && FMonitor) FEtiqueta->SetVisible(mostrar);
  for (auto& e : FEtiquetasConstante) e->SetVisible(mostrar);
}

void TWireGraph::ActualizaEtiqueta() {
  if (FMonitor && FEtiqueta) FEtiqueta->SetValor(FValor);
  if (FEtiConstante) {
    FEtiConstante->SetColor(Entorno.FColorCortocircuito);
    FEtiConstante->Invalida();
  }
}

void TWireGraph::ColoreaEtiquetas() {
  if (FEtiqueta) FEtiqueta->Actualiza();
  for (auto& e : FEtiquetasConstante) e->SetColor(Entorno.FColorCortocircuito);
}

// Exceptions from the conversion pass through to the caller; HintSegmento turns them into the
// plain name.
std::string TWireGraph::TextoValor() const {
  TWord w;
  w.FValor = FValor;
  w.FNumBits = FTam;
  w.FAgrupaBits = 32;
  if (FBitsDatos == FTam) {
    w.FPresentacion = FPresentacion;
    std::string texto = w.GetTexto();
    return Entorno.FDLXint ? FNombre + " = " + texto : texto;
  }
  // With part of the width valid, the wire's presentation is set aside: a 32-bit wire with 8 valid
  // bits is shown as hexadecimal.
  w.FPresentacion = tpdHexa;
  w.FBitsDatos = FBitsDatos;
  return FNombre + " = " + w.GetTextoSistema();
}

std::string TWireGraph::HintSegmento() const {
  if (!FHintValor) return FNombre;
  try {
    return TextoValor();
  } catch (const Exception&) {
    return FNombre;  // a wire without bits has no value text
  }
}

void TWireGraph::ConmutaMonitor() {
  if (!FEtiqueta) return;
  if (FMonitor) {
    FMonitor = false;
    FMarcas.fill(false);
    FEtiqueta->SetVisible(false);
  } else {
    FEtiqueta->SetVisible(true);
    // Set before the call below, which passes no value to the label while FMonitor is false.
    FMonitor = true;
    ActualizaEtiqueta();
  }
}

// The table follows the order of the Marca constants and of the options in ShowPopup, so the three
// change together: index 3 is binary in each. Only the label's format changes; hints and the
// dialog go on using FPresentacion.
void TWireGraph::EligePresentacionEtiqueta(uint8_t marca) {
  static constexpr TPresentacionDato presentaciones[5] = {tpdHexaAjustado, tpdEntero, tpdNatural, tpdBinarioAjustado,
                                                          tpdASCII};
  if (!FEtiqueta || marca >= 5) return;
  FMarcas.fill(false);
  FMarcas[marca] = true;
  FEtiqueta->SetPresentacion(presentaciones[marca]);
}

void TWireGraph::ShowPopup(uint32_t, int32_t x, int32_t y) {
  const std::string t = SufijoMenu();
  auto m = std::make_unique<TMenu>();
  m->Name = "WirePopUp" + t;
  m->Items.push_back(
      {"Monitorizar", "miNotif" + t, FMonitor, true, TemaAyuda::Monitorizar, [this] { ConmutaMonitor(); }});
  m->Items.push_back({"-", "", false, true, 0, nullptr});
  struct Opcion {
    const char* caption;
    const char* nombre;
    int ayuda;
  };
  static constexpr Opcion opciones[5] = {{"Hexadecimal", "miHexa", TemaAyuda::Hexadecimal},
                                         {"Entero", "miEnt", TemaAyuda::Entero},
                                         {"Natural", "miNat", TemaAyuda::Natural},
                                         {"Binario", "miBin", TemaAyuda::Binario},
                                         {"ASCII", "miASCII", TemaAyuda::ASCII}};
  // The checks and the enabled state are copied into the items, so the menu is built anew each
  // time. The formats can be chosen only while monitoring is on.
  for (uint8_t i = 0; i < 5; ++i)
    m->Items.push_back({opciones[i].caption, opciones[i].nombre + t, FMarcas[i], FMonitor, opciones[i].ayuda,
                        [this, i] { EligePresentacionEtiqueta(i); }});
  m->Items.push_back({"-", "", false, true, 0, nullptr});
  m->Items.push_back(
      {"Contenido", "miContenido_w" + t, false, true, TemaAyuda::MenusContextuales, [this] { MuestraInformacion(); }});
  // Kept in the wire so that the menu and its actions outlive this call; the next popup replaces
  // it.
  FPopup = std::move(m);
  if (FPropietario) FPropietario->MuestraMenu(*FPopup, x, y);
}

void TWireGraph::ShowPopupSinEtiqueta(uint32_t, int32_t x, int32_t y) {
  const std::string t = SufijoMenu();
  auto m = std::make_unique<TMenu>();
  m->Name = "BusPopUp" + t;
  m->Items.push_back(
      {"Contenido", "miContenido" + t, false, true, TemaAyuda::MenusContextuales, [this] { MuestraInformacion(); }});
  FPopup = std::move(m);
  if (FPropietario) FPropietario->MuestraMenu(*FPopup, x, y);
}

TDatosWireDlg TWireGraph::DatosInformacion() const {
  TDatosWireDlg d;
  d.Descripcion = FDescripcion;
  d.Ancho = std::to_string(FTam);
  d.Tipo = FClase == TClaseSenal::Datos ? "  Datos" : FClase == TClaseSenal::Control ? "  Control" : "";
  d.Valor.Valor = FValor;
  d.Valor.Bits = FTam;
  // The dialog is given the full width, not the count of valid bits in FBitsDatos.
  d.Valor.BitsDatos = FTam;
  d.Valor.Presentacion = FPresentacion;
  // Binary is flagged up to 15 bits; a 16-bit wire is already outside.
  d.Valor.PresenBinario = FTam < 16;
  return d;
}

void TWireGraph::MuestraInformacion() { DialogosOrg().Wire(FPropietario, DatosInformacion()); }

// ---- TWire

TWire::TWire(TSuperficie* propietario, bool visible, const TConfWire& conf)
    : TWireGraph(propietario, visible, conf),
      FInicial(uint32_t(conf.Inicial)),
      FOrigenElem(conf.OrigenElem),
      FOrigenPuerto(conf.OrigenPuerto),
      FOrigenClase(TClasePuerto(conf.OrigenClase)),
      FDestinoElem(conf.DestinoElem),
      FDestinoPuerto(conf.DestinoPuerto),
      FDestinoClase(TClasePuerto(conf.DestinoClase)) {
  // Write refuses a constant, so its value is placed directly.
  if (FTipo == TTipoWire::Constante) SetValor(FInicial);
  // No bus is assigned yet, so the type alone decides; AsignaBus works it out again.
  FDirecto = FTipo == TTipoWire::Conducido;
}

// On a bus line, Read also leaves the line's value in the wire. Vacia then changes only the mark,
// not the value, and only on a driven wire.
uint32_t TWire::ConsumeLento() {
  uint32_t v;
  Read(v);
  Vacia();
  return v;
}

// Relies on WriteTam having set FBitsDatos first, capped to the width: 32 bits written to an 8-bit
// wire go out as 8.
bool TWire::EscribeBusTam(uint32_t valor) { return FBus->EscribeLineaTam(FLinea, valor, FBitsDatos); }

// The active flag is left as it was. Vacia skips constants, so they still count as holding a
// value.
void TWire::Reset() {
  FBitsDatos = FTam;
  SetValor(FInicial);
  Vacia();
}

// The wire takes the value and is noted as changed even when the bus returns false. FBitsDatos is
// not touched, unlike in LeeBusTam.
bool TWire::LeeBus(uint32_t& valor) {
  bool r = FBus->LeeLinea(FLinea, valor);
  SetValor(valor);
  return r;
}

bool TWire::LeeBusTam(uint32_t& valor) {
  uint8_t bits = 0;
  bool r = FBus->LeeLineaTam(FLinea, valor, bits);
  // A line with 32 valid bits read by a 16-bit wire counts as 16.
  FBitsDatos = std::min(bits, FTam);
  SetValor(valor);
  return r;
}

bool TWire::EscribeBus(uint32_t valor) { return FBus->EscribeLinea(FLinea, valor); }

// Keeps the exception types out of the header, where Write and WriteTam are inline.
void TWire::ErrorEscritura(const char* texto) { throw EFalloInterno(texto); }
