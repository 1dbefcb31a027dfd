/*
 * Holds one value that Execute drives and ClockEdge replaces, so the elements fed by it see the
 * old value for the whole cycle. The same value feeds the hint text and the contents dialog.
 */
#include "EOReg.h"

#include "ContextosAyuda.h"
#include "Word.h"

TEOReg::TEOReg(TSuperficie* propietario, const TConfEO& conf)
    : TElemOrg(propietario, conf),
      FPresentacion(TPresentacionDato(conf.Presentacion)),
      FBits(conf.Bits),
      FOrigen(conf.Origen),
      FDestino(conf.Destino) {}

void TEOReg::Execute() {
  // Waits for no input, because the output depends only on the stored value.
  WriteOutput(1, FValor);
  FEjecutado = true;
}

void TEOReg::ClockEdge() {
  // Without the signal the register keeps its value and input 1 is not read.
  if (!ControlSignal(1)) return;
  UnSetControlSignal(1);
  FijaValor(ReadInput(1));
}

std::string TEOReg::TextoValor() const {
  TWord w;
  w.FValor = FValor;
  w.FNumBits = FBits;
  w.FAgrupaBits = 32;
  w.FPresentacion = FPresentacion;
  return w.GetTexto();
}

std::string TEOReg::Hint() {
  // The flag is set by FijaValor, which Reset also calls, so a reset register shows its 0.
  if (!FHintValor) return TElemOrg::Hint();
  try {
    return TElemOrg::Hint() + " --> " + TextoValor();
  } catch (const Exception&) {
    return TElemOrg::Hint();  // a register without bits has no value text
  }
}

bool TEOReg::ShowPopup(uint32_t, int32_t x, int32_t y) {
  auto m = std::make_unique<TMenu>();
  m->Name = "MiElemPopUp";
  m->Items.push_back(
      {"Contenido", "miContenido_REG_1", false, true, TemaAyuda::MenusContextuales, [this] { MuestraInformacion(); }});
  m->Items.push_back(
      {"¿Qué es esto?", "miNotif", false, true, TemaAyuda::MenusContextuales, [this] { MuestraAyuda(); }});
  MuestraPopup(std::move(m), x, y);
  return true;
}

TDatosRegistroDlg TEOReg::DatosInformacion() const {
  TDatosRegistroDlg d;
  d.Nombre = FNombre;
  d.Descripcion = FDescripcion;
  d.Origen = FOrigen;
  d.Destino = FDestino;
  d.Detalles = false;
  d.Valor.Titulo = FNombre;
  d.Valor.Bits = FBits;
  d.Valor.BitsDatos = FBits;
  // Set for every width except 32 bits.
  d.Valor.PresenBinario = FBits != 32;
  d.Valor.Presentacion = FPresentacion;
  d.Valor.Valor = FValor;
  return d;
}

void TEOReg::MuestraInformacion() { DialogosOrg().Registro(Propietario(), DatosInformacion()); }
