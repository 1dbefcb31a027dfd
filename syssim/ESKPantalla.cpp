/*
 * Holds the text screen's memory and gives two ways into it: by row and column for the window, and
 * by address for the simulated program. Both end in the same byte array, through Celda and
 * Posicion, which check the limits before giving an index. Writes by address call for a repaint,
 * while EscribeCelda leaves that to its caller.
 */
#include "ESKPantalla.h"

#include "Excepciones.h"
#include "MapaSistema.h"
#include "Utilidades.h"
#include "VentanasSistema.h"

TESKPantalla::~TESKPantalla() { LiberaVigilada(FVentana); }

void TESKPantalla::Reset() {
  FLatencia = Entorno.FLatenciaPantalla;
  // EscribeCelda asks for no repaint, so the window is refreshed once afterwards rather than for
  // each of the 4000 bytes.
  for (int32_t f = 0; f < kFilas; ++f)
    for (int32_t c = 0; c < kColumnas; ++c) EscribeCelda(f, c, 7, 0x20);
  Refresca();
  SetActivo(false);
}

size_t TESKPantalla::Celda(int32_t fila, int32_t columna) {
  if (fila < 0 || fila >= kFilas || columna < 0 || columna >= kColumnas)
    throw EFalloUsuario("Acceso a zona ilegal de pantalla.");
  // Row 2, column 5 is at 2 * (80 * 2 + 5) = 330, with its character at 331.
  return size_t(2 * (kColumnas * fila + columna));
}

void TESKPantalla::LeeCelda(int32_t fila, int32_t columna, uint8_t& atributo, uint8_t& caracter) const {
  const size_t i = Celda(fila, columna);
  atributo = FMemoria[i];
  caracter = FMemoria[i + 1];
}

void TESKPantalla::EscribeCelda(int32_t fila, int32_t columna, uint8_t atributo, uint8_t caracter) {
  const size_t i = Celda(fila, columna);
  FMemoria[i] = atributo;
  FMemoria[i + 1] = caracter;
}

size_t TESKPantalla::Posicion(uint32_t direccion) {
  const uint32_t bajo = direccion & 0xFFFF;
  const uint32_t inicio = kInicio & 0xFFFF;
  // The 4000 bytes end at 0x8F9F, so 0x8FA0 is the first address refused above them.
  if (bajo < inicio || bajo >= inicio + kTamMemoria)
    throw EFalloUsuario(Formato("Direccion de pantalla 0xFFFF%4.4Xno valida.", unsigned(bajo)));
  return bajo - inicio;
}

uint8_t TESKPantalla::LeeByte(uint32_t direccion) const { return FMemoria[Posicion(direccion)]; }

void TESKPantalla::EscribeByte(uint32_t direccion, uint8_t b) {
  FMemoria[Posicion(direccion)] = b;
  Refresca();
}

void TESKPantalla::Refresca() {
  if (auto* v = VentanaVigilada<TVentanaInspeccion>(FVentana)) v->Refresca();
}

void TESKPantalla::VerPantalla() {
  auto* v = VentanaVigilada<TVentanaInspeccion>(FVentana);
  if (!v) {
    // The window keeps no pointer to the memory: it asks for cells through this function.
    v = VentanasSistema().Pantalla([this](int32_t f, int32_t c, uint8_t& a, uint8_t& ch) { LeeCelda(f, c, a, ch); });
    FVentana = v->Guarda();
  }
  v->Activa();
}

void TESKPantalla::MuestraControlador() { VentanasSistema().DialogoPantalla(DatosRegPantalla(*this)); }

bool TESKPantalla::AccesoRegistro() {
  const bool byte = FTamano == LineaTamano::Byte;
  if (FEscritura) {
    if (byte) {
      EscribeByte(FDireccion, uint8_t(FDato));
    } else {
      // The high byte goes to the lower address: 0x0741 stores attribute 0x07 and then character
      // 0x41.
      EscribeByte(FDireccion, uint8_t(FDato >> 8));
      EscribeByte(FDireccion + 1, uint8_t(FDato));
    }
  } else if (byte) {
    EntregaDato(LeeByte(FDireccion), 8);
  } else {
    EntregaDato(uint32_t(LeeByte(FDireccion)) << 8 | LeeByte(FDireccion + 1), 16);
  }
  return FEscritura;
}

bool TESKPantalla::ShowPopup(uint32_t, int32_t x, int32_t y) {
  return MuestraMenuDispositivo("MiElemPopUp",
                                {{"Ver Pantalla", "miNotif_KPant_1", [this] { VerPantalla(); }},
                                 {"&Información controlador", "miNotif_KTEC_2", [this] { MuestraControlador(); }}},
                                "miNotif_KPant_3", x, y);
}
