/*
 * Latches an instruction at the clock edge and splits it into its fields on separate outputs.
 * Every Execute decodes FValor again, so the outputs always follow the stored word.
 */
#include "EORegIR.h"

#include "CalculoALU.h"
#include "ContextosAyuda.h"
#include "Instruccion.h"
#include "TablaInstrucciones.h"

void TEORegIR::Execute() {
  const TInstruccion i(FValor);
  WriteOutput(1, i.GetCodigoOp());
  WriteOutput(2, i.GetFuncion());
  WriteOutput(3, i.GetRs1());
  WriteOutput(4, i.GetRs2());
  WriteOutput(5, i.GetRd());
  // Widens the 16-bit immediate with its sign: 0x8000 leaves as 0xFFFF8000 and 0x7FFF as
  // 0x00007FFF.
  WriteOutput(6, ExtiendeSigno16(i.GetInmediato()));
  // Output 7 exists only in some configurations, so the port count is tested before writing.
  if (FNumSalidas >= 7) WriteOutput(7, i.GetBit26());
  FEjecutado = true;
}

void TEORegIR::ClockEdge() {
  if (!ControlSignal(1)) return;
  UnSetControlSignal(1);
  FijaValor(ReadInput(1));
  const TInstruccion i(FValor);
  // Counted on latching, not in Execute, so each load counts once however often the word is
  // decoded.
  CuentaInstruccion(i.GetCodigoOp(), i.GetFuncion());
}

bool TEORegIR::ShowPopup(uint32_t, int32_t x, int32_t y) {
  const std::string t = SufijoMenu();
  auto m = std::make_unique<TMenu>();
  m->Name = "MiElemPopUp" + t;
  m->Items.push_back(
      {"Contenido", "miContenido" + t, false, true, TemaAyuda::MenusContextuales, [this] { MuestraInformacion(); }});
  m->Items.push_back(
      {"¿Qué es esto?", "miNotif" + t, false, true, TemaAyuda::MenusContextuales, [this] { MuestraAyuda(); }});
  MuestraPopup(std::move(m), x, y);
  return true;
}

TDatosIrDlg TEORegIR::DatosDetalles() const { return DatosIr(FValor); }

void TEORegIR::MuestraInformacion() {
  TDatosRegistroDlg datos = DatosInformacion();
  datos.Detalles = true;
  // The field breakdown opens only when the register dialog returns true.
  if (DialogosOrg().Registro(Propietario(), datos)) VentanasRutaDatos().DialogoIr(Propietario(), DatosDetalles());
}
