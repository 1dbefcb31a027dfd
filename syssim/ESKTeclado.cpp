/*
 * Passes keys from the on-screen keyboard to the simulated program through three registers.
 * PulsaTecla stores the code, marks it as waiting and may request an interrupt; AccesoRegistro
 * lets the program fetch it and withdraws the request.
 */
#include "ESKTeclado.h"

#include "Excepciones.h"
#include "VentanasSistema.h"

TESKTeclado::~TESKTeclado() { LiberaVigilada(FVentana); }

void TESKTeclado::Reset() {
  FRegDatos = FRegControl = FRegEstado = 0;
  FLatencia = Entorno.FLatenciaTeclado;
  SetActivo(false);
}

bool TESKTeclado::AccesoRegistro() {
  PonLineaIRQ(*this, 2, false);
  switch (FDireccion) {
    case kRegDatos:
      EntregaDato(FRegDatos, 8);
      // Only the waiting bit goes; the code itself stays in FRegDatos until another key or Reset.
      FRegEstado &= uint8_t(~1u);
      break;
    case kRegControl:
      if (FEscritura)
        FRegControl = uint8_t(FDato);
      else
        EntregaDato(FRegControl, 8);
      break;
    case kRegEstado: EntregaDato(FRegEstado, 8); break;
    default: throw EFalloInterno("Registro desconocido en KTEC");
  }
  return FEscritura;
}

void TESKTeclado::PulsaTecla(uint8_t codigo) {
  FRegDatos = codigo;
  FRegEstado |= 1;
  // The line is raised after the code and status are in place. Without the enable bit the program
  // must poll the status register.
  if (FRegControl & 1) PonLineaIRQ(*this, 2, true);
}

bool TESKTeclado::ShowPopup(uint32_t, int32_t x, int32_t y) {
  return MuestraMenuDispositivo("MiElemPopUp_Teclado",
                                {{"&Ver teclado", "miNotif_KTEC_1", [this] { VerTeclado(); }},
                                 {"&Información controlador", "miNotif_KTEC_2", [this] { MuestraControlador(); }}},
                                "miNotif_KTEC_3", x, y);
}

void TESKTeclado::VerTeclado() {
  auto* v = VentanaVigilada<TVentanaElemento>(FVentana);
  if (!v) {
    v = VentanasSistema().Teclado([this](uint8_t codigo) { PulsaTecla(codigo); });
    FVentana = v->Guarda();
  }
  v->Activa();
}

void TESKTeclado::MuestraControlador() { VentanasSistema().DialogoTeclado(DatosRegTeclado(*this)); }
