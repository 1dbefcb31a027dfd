#include "ESTempSis.h"

#include <cstdint>

#include "ESPeriferico.h"
#include "VentanasSistema.h"

void TESTempSis::Reset() {
  FCiclos = 0;
  SetActivo(false);
}

void TESTempSis::Tick() {
  // Switched off it counts on, but stops short of overflowing in a long run.
  if (FCiclos < INT32_MAX) ++FCiclos;
  const int32_t periodo = int32_t(LeeCiclosIrq()) * 100;
  if (periodo == 0 || FCiclos < periodo) {
    uint32_t linea = 0;
    GetOutputWire(1)->Read(linea);
    if (linea == 0) SetActivo(false);
  } else if (FCiclos == periodo) {
    PonLineaIRQ(*this, 1, true);
    FCiclos = 0;
    SetActivo(true);
  } else {
    // The period was shortened while the count ran.
    FCiclos %= periodo;
  }
}

bool TESTempSis::ShowPopup(uint32_t, int32_t x, int32_t y) {
  auto m =
      MenuVentanas("MiElemPopUp_TS", {{"&Información controlador", "miNotif_KTS_1", [this] { MuestraControlador(); }}});
  m->Items.push_back(ItemAyuda("¿Qué es esto?", "miNotif_KTS_3"));
  MuestraPopup(std::move(m), x, y);
  return true;
}

void TESTempSis::MuestraControlador() { VentanasSistema().DialogoTempSis(DatosRegTempSis(*this)); }
