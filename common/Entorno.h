#pragma once
// The simulator's program-wide state: settings, the loaded program and the run
// flags through which elements, simulators and the main window talk.
#include <cstdint>
#include <string>

#include "Excepciones.h"

class ITemporizador;
class Imagenes;

using TColor = int32_t;  // 0x00BBGGRR
using Flag = uint8_t;    // 0 false, 1 true

// Why a run stops, as the elements and simulators report it in a cycle.
enum class TMotivoParada : uint8_t {
  Ninguno = 0,
  FinPrograma = 1,  // the control unit or the system level reached the end
  PuntoParada = 2,  // a memory reached a breakpoint or watch
  Error = 3,        // a fault of the user's program
};

struct TEntorno {
  std::string FFicheroPrograma;
  std::string FNombrePrograma;
  int32_t FMicroDireccion = 0;
  int32_t FCodigoOperacion = 0;
  Flag FSaltoTomado = 0;
  Flag FUCAbierta = 0;
  std::string FFicCCCab;
  std::string FFicCCMpr;
  std::string FFicCLCab;
  std::string FFicCLMpr;
  std::string FFicheroMicrocodigo;
  Flag FUsaMicrocodigo = 0;
  Flag FInstruccionFichero = 0;
  Flag FRepertorioSubDLX = 0;
  int32_t FTamMemoria = 0;  // KB
  int32_t FTamPila = 0;     // KB
  int32_t FFinCodigo = 0;
  int32_t FInicioCodigo = 0;
  int32_t FFinDatos = 0;
  int32_t FInicioDatos = 0;
  int32_t FFinPila = 0;
  int32_t FInicioPila = 0;
  uint32_t FDireccionInicio = 0;
  uint32_t FValorPC = 0;
  Flag FInstruccionCompletada = 0;
  TMotivoParada FMotivoParada = TMotivoParada::Ninguno;
  Flag FDLXint = 0;
  Flag FCicloLargo = 0;
  Flag FCableada = 0;
  Flag FNoListo = 0;
  TColor FColorDatosInactivo = 0;
  TColor FColorDatosActivo = 0;
  TColor FColorControlInactivo = 0;
  TColor FColorControlActivo = 0;
  TColor FColorBusInactivo = 0;
  TColor FColorBusActivo = 0;
  TColor FColorCortocircuito = 0;
  TColor FColorVentana = 0;
  TColor FColorEtiqueta = 0;
  Imagenes* FModuloRecursos = nullptr;
  std::string FDirTemporal;
  std::string FDirDatos;
  std::string FDirAyuda;
  std::string FDirMicrocodigo;
  std::string FDirEjecutables;
  int32_t FLatenciaMemoria = 0;
  int32_t FLatenciaRafaga = 0;
  int32_t FLatenciaPantalla = 0;
  int32_t FLatenciaTeclado = 0;
  int32_t FLatenciaDisco = 0;
  uint8_t FCiclosIrq = 0;
  int32_t FNumBloques = 0;
  int32_t FTamBloque = 0;
  int32_t FCaras = 0;
  int32_t FCilindros = 0;
  int32_t FSectores = 0;
  int32_t FBytesPorSector = 0;
  std::string FFicheroDisco;
  int32_t FRetardoHardware = 0;
  int32_t FPosicionamientoDisco = 0;
  int32_t FTransferenciaDisco = 0;
  uint32_t FValorR14 = 0;
  ITemporizador* FTemporizador = nullptr;
  uint32_t FFallosCache = 0;
  uint32_t FAciertosCache = 0;
  uint32_t FTraficoBus = 0;
  uint32_t FBloquesCopiados = 0;
};

extern TEntorno Entorno;

// Every field back to zero or empty (tests).
void ReiniciaEntorno();
