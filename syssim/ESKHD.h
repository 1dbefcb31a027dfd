#pragma once
// The hard disk controller. Programs load a sector address into the sector,
// cylinder and head registers, write a command (0x20 read, 0x30 write) to
// the command register, wait for it (status bits: 0x80 busy, 0x08 data
// request, 0x01 addressing error; or IRQ5 on output 2) and move the sector
// two bytes at a time through the data register. The simulator's cycle
// advances a command in progress.
#include <memory>

#include "DiscoDuro.h"
#include "ESPeriferico.h"

class TESKHD : public TESPeriferico {
public:
  static constexpr uint32_t kRegDatos = 0xFFFF91F0;
  static constexpr uint32_t kRegSector = 0xFFFF91F3;
  static constexpr uint32_t kRegCilindro = 0xFFFF91F4;
  static constexpr uint32_t kRegCabeza = 0xFFFF91F6;
  static constexpr uint32_t kRegEstado = 0xFFFF91F7;  // status when read, command when written

  static constexpr uint8_t kOcupado = 0x80;
  static constexpr uint8_t kPeticionDatos = 0x08;
  static constexpr uint8_t kErrorDireccion = 0x01;
  static constexpr uint8_t kLeerSector = 0x20;
  static constexpr uint8_t kEscribirSector = 0x30;

  // Controller states (FFase).
  enum : uint8_t { Reposo, Posicionando, TransfiriendoLectura, TransfiriendoEscritura, DatosListos, PidiendoDatos };

  // Opens (formatting it first when missing) the image named by the settings
  // in the data directory, with the configured geometry.
  explicit TESKHD(const TConfES& conf);
  ~TESKHD() override;

  void Reset() override;
  bool AccesoRegistro() override;
  // One cycle of the command in progress (states 1 to 3).
  void Avanza();
  bool ShowPopup(uint32_t teclas, int32_t x, int32_t y) override;
  // "Contenido disco duro": the disk map, made anew after each close.
  void MuestraContenido();
  void MuestraControlador();

  TDiscoDuro& Disco() { return *FDisco; }

  uint8_t FRegSector = 0, FRegCilindro = 0, FRegCabeza = 0, FRegEstado = 0;
  uint16_t FRegDatos = 0;
  uint8_t FOperacion = 0;  // 0 read sector, 1 write sector
  int32_t FPosicionamiento = 0;
  int32_t FTransferencia = 0;
  int32_t FPosBuffer = 0;
  uint8_t FFase = Reposo;
  // The sector a command works on, latched when it is accepted.
  uint8_t FSectorComando = 0, FCilindroComando = 0, FCabezaComando = 0;
  std::shared_ptr<TVentanaElemento*> FMapa;  // the disk map while open

protected:
  int32_t LatenciaAcceso() const override { return Entorno.FLatenciaDisco; }

private:
  void EjecutaComando(uint8_t comando);
  void LeeSectorDisco();
  void EscribeSectorDisco();
  void CargaDato();
  void GuardaDato();

  std::unique_ptr<TDiscoDuro> FDisco;
};
