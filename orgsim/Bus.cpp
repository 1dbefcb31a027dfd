/*
 * Holds the values of a bus's lines and presents them as hint text, as labels on the diagram and
 * as dialog data. The constructor makes the labels and AnadeLinea adds the lines afterwards; the
 * two are paired by index. EscribeLinea refreshes the labels at once, whereas Listado and
 * DatosInformacion read the lines when asked. FLineasEscritas notes that a line may differ from
 * its reset state, which lets Reiniciar skip the clearing when nothing was written.
 */
#include "Bus.h"

#include "ContextosAyuda.h"
#include "UtilidadesSistema.h"
#include "Excepciones.h"

TLineaBus::TLineaBus(uint8_t bits, std::string nombre) : FNombre(std::move(nombre)), FBits(bits) { Reset(); }

void TLineaBus::Reset() {
  FValor = 0;
  // After a reset the full width counts as valid. The constructor relies on this call to give
  // FBitsDatos its first value.
  FBitsDatos = FBits;
}

TBus::TBus(const TConfBus& conf)
    : TControlGrafico(conf.Propietario),
      FNombre(conf.Nombre),
      FDescripcion(conf.Descripcion),
      FTipo(conf.Tipo),
      FX1(conf.X1),
      FY1(conf.Y1),
      FX2(conf.X2),
      FY2(conf.Y2),
      FAyuda(conf.Ayuda),
      FNumLineas(conf.NumLineas),
      FColor(conf.Color) {
  SetHint(FNombre);
  FShowHint = true;
  SetVisible(conf.Visible);
  // X2 is included, hence the + 1: from 10 to 110 the bar is 101 wide. The box is 8 high and
  // starts 4 above Y1, so the line that Paint draws at half its height falls on Y1.
  FLimites = {FX1, FY1 - 4, FX2 - FX1 + 1, 8};
  const int32_t left = FLimites.Left, top = FLimites.Top;
  for (int32_t i = 0; i < FNumLineas; ++i) {
    auto e = std::make_unique<TEtiWire>(left + 200 + 120 * i + top, top + 5, conf.Propietario, 0);
    // Labels stay hidden until ActualizaEtiquetas finds FMonitor set.
    e->SetVisible(false);
    FEtiquetas.push_back(std::move(e));
  }
}

TBus::~TBus() = default;

void TBus::AnadeLinea(uint8_t bits, std::string nombre) {
  FLineas.emplace_back(bits, std::move(nombre));
  FLineasEscritas = true;
}

void TBus::ReiniciaLineas() {
  for (auto& l : FLineas) l.Reset();
  FLineasEscritas = false;
}

void TBus::SetColor(TColor color) {
  if (color == FColor) return;
  FColor = color;
  Invalida();
}

// The operation name travels in the exception to tell which access failed. The reference is good
// only until AnadeLinea, which may move the lines in memory.
TLineaBus& TBus::Linea(int32_t i, const char* operacion) {
  if (i < 0 || size_t(i) >= FLineas.size()) throw EFalloInterno(operacion);
  return FLineas[size_t(i)];
}

bool TBus::LeeLinea(int32_t i, uint32_t& valor) {
  valor = Linea(i, "TBus.LeeLinea").FValor;
  return true;
}

bool TBus::LeeLineaTam(int32_t i, uint32_t& valor, uint8_t& bits) {
  const TLineaBus& l = Linea(i, "TBus.LeeLineaTam");
  valor = l.FValor;
  bits = l.FBitsDatos;
  return true;
}

bool TBus::EscribeLinea(int32_t i, uint32_t valor) {
  // Only the value changes: the valid bit count stays as the last EscribeLineaTam or reset left
  // it.
  Linea(i, "TBus.EscribeLinea").FValor = valor;
  FLineasEscritas = true;
  // From the first write or reset on, Hint gives the listing instead of the name set by the
  // constructor.
  FHintListado = true;
  ActualizaEtiquetas();
  Entorno.FTraficoBus += 4;
  return true;
}

bool TBus::EscribeLineaTam(int32_t i, uint32_t valor, uint8_t bits) {
  TLineaBus& l = Linea(i, "TBus.EscribeLineaTam");
  l.FValor = valor;
  l.FBitsDatos = bits;
  FLineasEscritas = true;
  FHintListado = true;
  return true;
}

std::string TBus::Listado() const {
  std::string r;
  for (size_t i = 0; i < FLineas.size(); ++i) {
    const TLineaBus& l = FLineas[i];
    // A temporary TWord is filled only to borrow its system text format.
    TWord w;
    w.FValor = l.FValor;
    w.FNumBits = l.FBits;
    w.FBitsDatos = l.FBitsDatos;
    if (i) r += "; ";
    r += l.FNombre + " = " + w.GetTextoSistema();
  }
  return r;
}

void TBus::ActualizaEtiquetas() {
  const bool varias = FLineas.size() > 1;
  // Labels follow conf.NumLineas and lines follow the calls to AnadeLinea, so the counts can
  // differ. With 3 lines and 2 labels only the first two lines are shown.
  const size_t n = std::min(FLineas.size(), FEtiquetas.size());
  for (size_t i = 0; i < n; ++i) {
    const TLineaBus& l = FLineas[i];
    TEtiWire& e = *FEtiquetas[i];
    e.SetAgrupaBits(32);
    e.SetBits(l.FBits);
    e.SetBitsDatos(l.FBitsDatos);
    e.SetValor(l.FValor);
    // A lone line needs no title and is shown in hexadecimal; several lines carry their names and
    // appear in binary.
    e.SetTitulo(varias ? l.FNombre : std::string());
    e.SetPresentacion(varias ? tpdBinario : tpdHexaAjustado);
    // Values are refreshed even while hidden, and this alone decides whether they are seen.
    e.SetVisible(FMonitor);
  }
}

std::string TBus::Hint() { return FHintListado ? Listado() : TControlGrafico::Hint(); }

void TBus::Paint(ILienzo& lienzo) {
  const int32_t y = FLimites.Height / 2;
  lienzo.Linea(0, y, FLimites.Width - 1, y, FColor);
}

void TBus::BotonDerecho(uint32_t teclas, int32_t x, int32_t y) { ShowPopup(teclas, x, y); }

void TBus::DobleClickRaton(uint32_t teclas, int32_t x, int32_t y) { DoubleClick(teclas, x, y); }

bool TBus::DoubleClick(uint32_t, int32_t, int32_t) { return false; }

void TBus::ConmutaMonitor() {
  FMonitor = !FMonitor;
  // Shows or hides the labels at once instead of waiting for the next write.
  ActualizaEtiquetas();
}

void TBus::ShowPopup(uint32_t, int32_t x, int32_t y) {
  const std::string t = SufijoMenu();
  // Built anew at each opening, so the check mark of the first item reflects the current FMonitor.
  // The actions capture this, and the menu belongs to the bus through FPopup.
  auto m = std::make_unique<TMenu>();
  m->Name = "BusPopUp" + t;
  m->Items.push_back(
      {"Monitorizar", "miNotif" + t, FMonitor, true, TemaAyuda::Monitorizar, [this] { ConmutaMonitor(); }});
  m->Items.push_back({"-", "", false, true, 0, nullptr});
  m->Items.push_back({"Contenido", "miContenido_bus" + t, false, true, TemaAyuda::MenusContextuales,
                      [this] { MuestraInformacion(); }});
  m->Items.push_back({"-", "", false, true, 0, nullptr});
  m->Items.push_back(
      {"Informacion", "miInformacion_bus" + t, false, true, TemaAyuda::MenusContextuales, [this] { MuestraAyuda(); }});
  // Stored before it is shown, so the menu outlives this call; the previous one is freed here.
  FPopup = std::move(m);
  if (Propietario()) Propietario()->MuestraMenu(*FPopup, x, y);
}

std::string TextoTipoBus(uint8_t tipo) {
  switch (tipo) {
    case TipoBus::Datos: return "Datos";
    case TipoBus::Direcciones: return "Direcciones";
    case TipoBus::Control: return "Control";
    default: return "";
  }
}

// Copies the lines' state into the dialog data, so later writes to the bus do not alter what was
// gathered.
TDatosBusDlg TBus::DatosInformacion() const {
  TDatosBusDlg d;
  d.Descripcion = FDescripcion;
  d.Tipo = TextoTipoBus(FTipo);
  for (const TLineaBus& l : FLineas) {
    TDatosLineaBus dl;
    dl.Nombre = l.FNombre;
    dl.Bits = std::to_string(l.FBits);
    dl.BitsDatos = std::to_string(l.FBitsDatos);
    dl.Valor.Valor = l.FValor;
    dl.Valor.Bits = l.FBits;
    dl.Valor.BitsDatos = l.FBitsDatos;
    dl.Valor.Presentacion = tpdHexa;
    dl.Valor.PresenBinario = true;
    d.Lineas.push_back(std::move(dl));
  }
  return d;
}

void TBus::MuestraInformacion() { DialogosOrg().Bus(Propietario(), DatosInformacion()); }

void TBus::MuestraAyuda() { AyudaEnFichero("ES.HLP", FAyuda); }
