/*
 * Turns a configuration record into a drawn element and gives the simplest datapath elements their
 * evaluation. An Execute that reads wires tests them with Listo first and returns with nothing
 * consumed if one is empty; otherwise it reads, writes and sets FEjecutado last. The checks at the
 * end let the builders refuse bad connections.
 */
#include "ElemOrg.h"

#include "ContextosAyuda.h"
#include "Excepciones.h"
#include "UtilidadesSistema.h"

namespace {
constexpr const char* FaltanElementos = "Faltan Elementos en los ficheros de configuracion";

TConfElemento ConfDe(TSuperficie* propietario, const TConfEO& c) {
  TConfElemento e;
  e.Propietario = propietario;
  e.Nombre = c.Nombre;
  e.Descripcion = c.Descripcion;
  e.Dibujo = c.Dibujo;
  e.Left = c.Left;
  e.Top = c.Top;
  e.Height = c.Height;
  e.Width = c.Width;
  e.Ayuda = c.Ayuda;
  e.NumEntradas = c.Entradas;
  e.NumSalidas = c.Salidas;
  e.NumControles = c.Controles;
  switch (c.Tipo) {
    case tteConexion:
    case tteExtEntrada:
    case tteExtSalida: e.Visible = false; break;
    case tteUC: e.Visible = Entorno.FUCAbierta == 0; break;
    default: e.Visible = c.Interior == 0 || Entorno.FUCAbierta == 1; break;
  }
  return e;
}
}  // namespace

TElemOrg::TElemOrg(TSuperficie* propietario, const TConfEO& conf)
    : TElemento(ConfDe(propietario, conf)), FTipo(conf.Tipo), FInterior(conf.Interior) {}

bool TElemOrg::ShowPopup(uint32_t, int32_t x, int32_t y) {
  const std::string t = SufijoMenu();
  auto m = std::make_unique<TMenu>();
  m->Name = "MiElemPopUp" + t;
  // The captured this stays valid because the element itself owns the menu, through FPopup.
  m->Items.push_back(
      {"¿Qué es esto?", "miNotif" + t, false, true, TemaAyuda::MenusContextuales, [this] { MuestraAyuda(); }});
  MuestraPopup(std::move(m), x, y);
  return true;
}

bool TElemOrg::DoubleClick(uint32_t, int32_t, int32_t) { return true; }

void TElemOrg::MuestraAyuda() {
  // A help byte of 0x85 opens topic 5 of ONLINE.HLP, and 0x05 opens topic 5 of EO.HLP.
  if (FAyuda & 0x80)
    AyudaEnFichero("ONLINE.HLP", FAyuda & 0x7F);
  else
    AyudaEnFichero("EO.HLP", FAyuda);
}

void TEOCON::Execute() {
  if (!Listo(GetInputWire(1))) return;
  // Read once and kept, since ReadInput empties the wire.
  const uint32_t v = ReadInput(1);
  for (uint8_t i = 1; i <= FNumSalidas; ++i) WriteOutput(i, v);
  FEjecutado = true;
}

void TeoExte::Execute() {
  WriteOutput(1, FValor);
  FEjecutado = true;
}

void TEOSex::Execute() {
  if (!Listo(GetInputWire(1))) return;
  // 3 becomes 12; the two top bits are lost, so 0x40000001 becomes 4.
  WriteOutput(1, ReadInput(1) << 2);
  FEjecutado = true;
}

void CompruebaExtremos(const TWire& cable) {
  const TExtremoWire origen = cable.Origen(), destino = cable.Destino();
  // Element 0 marks an end tied to no element; it passes here and AtaCable skips it.
  const bool origenBueno =
      origen.Elemento == 0 || (origen.Clase == TClasePuerto::Salida && cable.FTipo == TTipoWire::Conducido);
  const bool destinoBueno =
      destino.Elemento == 0 || destino.Clase == TClasePuerto::Entrada || destino.Clase == TClasePuerto::Control;
  if (!origenBueno || !destinoBueno) throw EFalloEO(FaltanElementos);
}

void CompruebaPuertosAtados(const TElemento& elemento) {
  if (!elemento.PuertosAtados()) throw EFalloEO(FaltanElementos);
}
