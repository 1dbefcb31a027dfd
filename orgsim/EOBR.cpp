/*
 * Models a register bank that reads and writes at separate moments: Execute puts two registers on
 * the outputs, and ClockEdge stores one value when control 1 is set. The datapath and the
 * inspection windows share FRegistros through GetRegistro and SetRegistro, which check the number.
 */
#include "EOBR.h"

#include <string>

#include "ContextosAyuda.h"

TEOBR::TEOBR(TSuperficie* propietario, const TConfEO& conf)
    : TElemOrg(propietario, conf), FPropietarioVentanas(propietario) {
  // FRegistros already starts at zero; through SetRegistro this also puts Entorno.FValorR14 at 0.
  Reset();
  if (TVentanaInspeccion* v = AbreVentana()) v->Minimiza();
}

// The windows' read and write functions capture this, so they are closed before the bank goes.
TEOBR::~TEOBR() { FVentanas.CierraVentanas(); }

void TEOBR::CompruebaNumero(int32_t n) {
  if (n < 0 || n >= NumRegistros) throw EFalloInterno("Numero de registro incorrecto (" + std::to_string(n) + ")");
}

uint32_t TEOBR::GetRegistro(int32_t n) const {
  CompruebaNumero(n);
  return static_cast<uint32_t>(FRegistros[static_cast<size_t>(n)]);
}

void TEOBR::SetRegistro(int32_t n, uint32_t valor) {
  CompruebaNumero(n);
  FRegistros[static_cast<size_t>(n)] = static_cast<int32_t>(valor);
  if (n == 14) Entorno.FValorR14 = valor;
}

void TEOBR::Execute() {
  if (!Listo(GetInputWire(1)) || !Listo(GetInputWire(2))) return;
  const auto a = static_cast<int32_t>(ReadInput(1));
  const auto b = static_cast<int32_t>(ReadInput(2));
  // Both numbers are checked before either output is written, and the message names the pair, as
  // in (3/40).
  if (a < 0 || a >= NumRegistros || b < 0 || b >= NumRegistros)
    throw EFalloInterno("Numero de registro incorrecto (" + std::to_string(a) + "/" + std::to_string(b) + ")");
  WriteOutput(1, GetRegistro(a));
  WriteOutput(2, GetRegistro(b));
  FEjecutado = true;
}

void TEOBR::ClockEdge() {
  if (!ControlSignal(1)) return;
  const uint32_t valor = ReadInput(4);
  const auto n = static_cast<int32_t>(ReadInput(3));
  // Cleared even when the target is R0, so the signal does not carry over to the next edge.
  UnSetControlSignal(1);
  // R0 is protected here and not in SetRegistro, so a write from a window can still change it.
  if (n != 0) SetRegistro(n, valor);
}

void TEOBR::Reset() {
  for (int32_t i = 0; i < NumRegistros; ++i) SetRegistro(i, 0);
  ActualizaVentanas();
}

TVentanaInspeccion* TEOBR::AbreVentana() {
  const std::string k = std::to_string(FVentanas.Count() + 1);
  TDatosVentanaBR datos;
  datos.Lee = [this](int32_t n) { return GetRegistro(n); };
  datos.Escribe = [this](int32_t n, uint32_t v) { SetRegistro(n, v); };
  datos.TituloCorto = "BR #" + k;
  datos.Titulo = "Banco de Registros #" + k;
  TVentanaInspeccion* v = VentanasRutaDatos().BancoRegistros(FPropietarioVentanas, datos);
  // The service may give no window; the list takes only real ones.
  if (v) FVentanas.AnadeVentana(v);
  return v;
}

void TEOBR::ActualizaVentanas() { RefrescaVentanas(FVentanas); }

bool TEOBR::ShowPopup(uint32_t, int32_t x, int32_t y) {
  const std::string t = SufijoMenu();
  auto m = std::make_unique<TMenu>();
  m->Name = "MiElemPopUp" + t;
  m->Items.push_back(
      {"Abrir Nueva ventana", "miAbrir" + t, false, true, TemaAyuda::MenusContextuales, [this] { AbreVentana(); }});
  // Enabled is settled as the menu is built: with no window in the list, the item is disabled and
  // TMenu::Elige ignores it.
  m->Items.push_back({"Cerrar todas las ventanas", "miCerrar" + t, false, FVentanas.Count() >= 1,
                      TemaAyuda::MenusContextuales, [this] { CierraVentanas(); }});
  m->Items.push_back({"-", "miSep" + t, false, true, TemaAyuda::MenusContextuales, nullptr});
  m->Items.push_back(
      {"¿Qué es esto?", "miNotif" + t, false, true, TemaAyuda::MenusContextuales, [this] { MuestraAyuda(); }});
  MuestraPopup(std::move(m), x, y);
  return true;
}
