/*
 * Carries out sector reads and writes for the simulated program as a state machine kept in FFase.
 * AccesoRegistro serves the program's register accesses and EjecutaComando starts a command;
 * Avanza then counts down the positioning and transfer times. A read fetches the sector when its
 * transfer time ends and hands it out pair by pair through CargaDato. A write goes the other way
 * round: GuardaDato fills the disk's buffer first, and the sector reaches the file when the
 * transfer time ends or the next command arrives.
 */
#include "ESKHD.h"

#include "Excepciones.h"
#include "VentanasSistema.h"

TESKHD::TESKHD(const TConfES& conf) : TESPeriferico(conf) {
  Reset();
  FDisco = std::make_unique<TDiscoDuro>(conf.Propietario, Entorno.FDirDatos + Entorno.FFicheroDisco, Entorno.FCilindros,
                                        Entorno.FCaras, Entorno.FSectores, Entorno.FBytesPorSector);
}

TESKHD::~TESKHD() { LiberaVigilada(FMapa); }

void TESKHD::Reset() {
  FRegSector = FRegCilindro = FRegCabeza = FRegEstado = 0;
  FRegDatos = 0;
  FFase = Reposo;
  FLatencia = Entorno.FLatenciaDisco;
  FPosicionamiento = Entorno.FPosicionamientoDisco;
  FTransferencia = Entorno.FTransferenciaDisco;
  SetActivo(false);
}

bool TESKHD::AccesoRegistro() {
  // While the busy bit is set, only reading the status register is allowed.
  if ((FRegEstado & kOcupado) && !(FDireccion == kRegEstado && !FEscritura))
    throw EFalloUsuario("Acceso invalido al Controlador de Disco Duro");
  auto registro = [this](uint8_t& r) {
    if (FEscritura)
      r = uint8_t(FDato);
    else
      EntregaDato(r, 8);
  };
  switch (FDireccion) {
    case kRegDatos:
      if (FEscritura) {
        FRegDatos = uint16_t(FDato);
        if (FFase == PidiendoDatos) GuardaDato();
      } else {
        // The pair loaded earlier is delivered before the next one replaces it.
        EntregaDato(FRegDatos, 16);
        if (FFase == DatosListos) CargaDato();
      }
      break;
    case kRegSector: registro(FRegSector); break;
    case kRegCilindro: registro(FRegCilindro); break;
    case kRegCabeza: registro(FRegCabeza); break;
    case kRegEstado:
      // Reading the status or writing a command withdraws the interrupt request.
      PonLineaIRQ(*this, 2, false);
      if (FEscritura)
        EjecutaComando(uint8_t(FDato));
      else
        EntregaDato(FRegEstado, 8);
      break;
    default: throw EFalloInterno("Registro desconocido en KHD");
  }
  return FEscritura;
}

void TESKHD::EjecutaComando(uint8_t comando) {
  // A sector waiting for its write transfer is written now, not abandoned.
  if (FFase == TransfiriendoEscritura) {
    // The busy bit is already clear in this phase, so a new command can get here.
    FFase = Reposo;
    EscribeSectorDisco();
  }
  FRegEstado = comando;
  if (comando == kLeerSector)
    FOperacion = 0;
  else if (comando == kEscribirSector)
    FOperacion = 1;
  else
    throw EFalloUsuario("Comando desconocido en el Controlador de Disco Duro");
  FRegEstado = 0;
  // The registers are unsigned bytes, so only the upper limits need checking.
  if (FRegSector >= FDisco->Sectores() || FRegCilindro >= FDisco->Cilindros() || FRegCabeza >= FDisco->Caras()) {
    FRegEstado = kErrorDireccion;
    throw EFalloUsuario("Error de direccionamiento en el Controlador de Disco Duro");
  }
  // The registers may be written again once the busy bit clears; these copies keep the command on
  // its own sector.
  FSectorComando = FRegSector;
  FCilindroComando = FRegCilindro;
  FCabezaComando = FRegCabeza;
  FRegEstado = kOcupado;
  FFase = Posicionando;
  FPosicionamiento = Entorno.FPosicionamientoDisco;
}

void TESKHD::Avanza() {
  switch (FFase) {
    case Posicionando:
      if (!CuentaVencida(FPosicionamiento)) return;
      FTransferencia = Entorno.FTransferenciaDisco;
      if (FOperacion == 0) {
        FFase = TransfiriendoLectura;
      } else {
        FFase = PidiendoDatos;
        // The mask drops the busy bit: 0x80 becomes 0x08.
        FRegEstado = (FRegEstado & 0x7F) | kPeticionDatos;
        FPosBuffer = 0;
      }
      break;
    case TransfiriendoLectura:
      if (!CuentaVencida(FTransferencia)) return;
      // The phase and the data request bit are set before CargaDato because, with sectors of 2
      // bytes, that first load is also the last and clears both again.
      FFase = DatosListos;
      LeeSectorDisco();
      FRegEstado = (FRegEstado & 0x7F) | kPeticionDatos;
      CargaDato();
      PonLineaIRQ(*this, 2, true);
      break;
    case TransfiriendoEscritura:
      if (!CuentaVencida(FTransferencia)) return;
      FFase = Reposo;
      EscribeSectorDisco();
      FRegEstado &= 0x7F;
      PonLineaIRQ(*this, 2, true);
      break;
    default: break;
  }
}

void TESKHD::LeeSectorDisco() {
  FDisco->LeeSector(FCilindroComando, FCabezaComando, FSectorComando);
  FPosBuffer = 0;
}

void TESKHD::EscribeSectorDisco() { FDisco->EscribeSector(FCilindroComando, FCabezaComando, FSectorComando); }

void TESKHD::CargaDato() {
  const int32_t b = FDisco->BytesPorSector();
  if (FPosBuffer == b) return;
  // The first byte is the high one: 0x12, 0x34 give 0x1234. Sector sizes are even, so the second
  // byte is always inside the buffer.
  FRegDatos = uint16_t(FDisco->LeeByte(FPosBuffer) << 8 | FDisco->LeeByte(FPosBuffer + 1));
  FPosBuffer += 2;
  if (FPosBuffer == b) {
    // The request ends when the last pair is loaded, not when it is read; it stays in FRegDatos
    // for the program's final read.
    FFase = Reposo;
    FRegEstado &= uint8_t(~kPeticionDatos);
  }
}

void TESKHD::GuardaDato() {
  const int32_t b = FDisco->BytesPorSector();
  if (FPosBuffer == b) return;
  FDisco->EscribeByte(FPosBuffer, uint8_t(FRegDatos >> 8));
  FDisco->EscribeByte(FPosBuffer + 1, uint8_t(FRegDatos));
  FPosBuffer += 2;
  if (FPosBuffer == b) {
    // With sectors of 512 bytes the 256th pair gets here, and Avanza starts counting the transfer
    // time set when positioning ended.
    FFase = TransfiriendoEscritura;
    FRegEstado &= uint8_t(~kPeticionDatos);
  } else {
    FRegEstado |= kPeticionDatos;
  }
}

bool TESKHD::ShowPopup(uint32_t, int32_t x, int32_t y) {
  return MuestraMenuDispositivo("MiElemPopUp_HD",
                                {{"&Contenido disco duro", "miNotif_KHD_1", [this] { MuestraContenido(); }},
                                 {"&Información controlador", "miNotif_KHD_2", [this] { MuestraControlador(); }}},
                                "miNotif_KHD", x, y);
}

void TESKHD::MuestraContenido() {
  auto* v = VentanaVigilada<TVentanaElemento>(FMapa);
  if (!v) {
    v = VentanasSistema().MapaDisco(FDisco.get());
    FMapa = v->Guarda();
  }
  v->Activa();
}

void TESKHD::MuestraControlador() { VentanasSistema().DialogoHD(DatosRegHD(*this)); }
