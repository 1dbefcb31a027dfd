#pragma once
// The settings file shared by the simulator and the assembler: every setting
// with its default, a changed flag, the save question and the recent files.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ClavesIni.h"
#include "Entorno.h"

class TFichIni {
public:
  // The file is nombreFichero's file-name part in the settings directory.
  // When it does not exist the user is asked; No ends the program.
  explicit TFichIni(const std::string& nombreFichero);
  // Asks the save question unless Cierra or LiberaSinGuardar already ran.
  ~TFichIni();
  TFichIni(const TFichIni&) = delete;
  TFichIni& operator=(const TFichIni&) = delete;

  // Every key into its field; a missing key takes its default, a value that is
  // not a number, or one outside what the system configuration dialog allows,
  // takes its default after an error box that names the key.
  void LeeConfiguracion();
  // Every field into its key, keeping whatever else the file holds. A failed
  // write is reported, leaves the old file intact and keeps Modificado set.
  bool EscribeConfiguracion();
  // End of the session: when something changed, asks whether to save it.
  void Cierra();
  // Neither asks nor writes, whatever changed (the assembler's way out).
  void LiberaSinGuardar();
  // The help directory of nombreFichero's settings, read as LeeConfiguracion
  // reads it, with no question and no box; nullopt when the file is missing.
  static std::optional<std::string> DirAyudaSiExiste(const std::string& nombreFichero);

  const std::string& Ruta() const { return FRuta; }
  Flag Nuevo() const { return FNuevo; }
  Flag Modificado() const { return FModificado; }
  const std::vector<std::string>& Ficheros() const { return FFicheros; }

  const std::string& DirTemporal() const { return FDirTemporal; }
  const std::string& DirDatos() const { return FDirDatos; }
  const std::string& DirAyuda() const { return FDirAyuda; }
  const std::string& DirMicrocodigo() const { return FDirMicrocodigo; }
  const std::string& DirEjecutables() const { return FDirEjecutables; }
  int32_t TamMemoria() const { return FTamMemoria; }
  int32_t TamPila() const { return FTamPila; }
  int32_t LatenciaRafaga() const { return FLatenciaRafaga; }
  int32_t LatenciaMemoria() const { return FLatenciaMemoria; }
  int32_t LatenciaPantalla() const { return FLatenciaPantalla; }
  int32_t RetardoHardware() const { return FRetardoHardware; }
  int32_t NumBloques() const { return FNumBloques; }
  int32_t TamBloque() const { return FTamBloque; }
  int32_t LatenciaTeclado() const { return FLatenciaTeclado; }
  int32_t CiclosIrq() const { return FCiclosIrq; }
  int32_t Cilindros() const { return FCilindros; }
  int32_t Caras() const { return FCaras; }
  int32_t Sectores() const { return FSectores; }
  int32_t BytesPorSector() const { return FBytesPorSector; }
  const std::string& FicheroDisco() const { return FFicheroDisco; }
  int32_t LatenciaDisco() const { return FLatenciaDisco; }
  int32_t TransferenciaDisco() const { return FTransferenciaDisco; }
  int32_t PosicionamientoDisco() const { return FPosicionamientoDisco; }
  Flag DLXint() const { return FDLXint; }
  Flag CicloLargo() const { return FCicloLargo; }
  Flag Cableada() const { return FCableada; }
  TColor ColorDatosActivo() const { return FColorDatosActivo; }
  TColor ColorDatosInactivo() const { return FColorDatosInactivo; }
  TColor ColorControlActivo() const { return FColorControlActivo; }
  TColor ColorControlInactivo() const { return FColorControlInactivo; }
  TColor ColorBusActivo() const { return FColorBusActivo; }
  TColor ColorBusInactivo() const { return FColorBusInactivo; }
  TColor ColorCortocircuito() const { return FColorCortocircuito; }
  TColor ColorVentana() const { return FColorVentana; }
  TColor ColorEtiqueta() const { return FColorEtiqueta; }

  // Each setter stores a different value and sets Modificado; an equal value
  // (texts compared exactly) changes nothing.
  void SetDirTemporal(const std::string& v) { Cambia(FDirTemporal, v); }
  void SetDirDatos(const std::string& v) { Cambia(FDirDatos, v); }
  void SetDirAyuda(const std::string& v) { Cambia(FDirAyuda, v); }
  void SetDirMicrocodigo(const std::string& v) { Cambia(FDirMicrocodigo, v); }
  void SetDirEjecutables(const std::string& v) { Cambia(FDirEjecutables, v); }
  void SetTamMemoria(int32_t v) { Cambia(FTamMemoria, v); }
  void SetTamPila(int32_t v) { Cambia(FTamPila, v); }
  void SetLatenciaRafaga(int32_t v) { Cambia(FLatenciaRafaga, v); }
  void SetLatenciaMemoria(int32_t v) { Cambia(FLatenciaMemoria, v); }
  void SetLatenciaPantalla(int32_t v) { Cambia(FLatenciaPantalla, v); }
  void SetRetardoHardware(int32_t v) { Cambia(FRetardoHardware, v); }
  void SetNumBloques(int32_t v) { Cambia(FNumBloques, v); }
  void SetTamBloque(int32_t v) { Cambia(FTamBloque, v); }
  void SetLatenciaTeclado(int32_t v) { Cambia(FLatenciaTeclado, v); }
  void SetCiclosIrq(int32_t v) { Cambia(FCiclosIrq, v); }
  void SetCilindros(int32_t v) { Cambia(FCilindros, v); }
  void SetCaras(int32_t v) { Cambia(FCaras, v); }
  void SetSectores(int32_t v) { Cambia(FSectores, v); }
  void SetBytesPorSector(int32_t v) { Cambia(FBytesPorSector, v); }
  void SetFicheroDisco(const std::string& v) { Cambia(FFicheroDisco, v); }
  void SetLatenciaDisco(int32_t v) { Cambia(FLatenciaDisco, v); }
  void SetTransferenciaDisco(int32_t v) { Cambia(FTransferenciaDisco, v); }
  void SetPosicionamientoDisco(int32_t v) { Cambia(FPosicionamientoDisco, v); }
  void SetDLXint(Flag v) { Cambia(FDLXint, v); }
  void SetCicloLargo(Flag v) { Cambia(FCicloLargo, v); }
  void SetCableada(Flag v) { Cambia(FCableada, v); }
  void SetColorDatosActivo(TColor v) { Cambia(FColorDatosActivo, v); }
  void SetColorDatosInactivo(TColor v) { Cambia(FColorDatosInactivo, v); }
  void SetColorControlActivo(TColor v) { Cambia(FColorControlActivo, v); }
  void SetColorControlInactivo(TColor v) { Cambia(FColorControlInactivo, v); }
  void SetColorBusActivo(TColor v) { Cambia(FColorBusActivo, v); }
  void SetColorBusInactivo(TColor v) { Cambia(FColorBusInactivo, v); }
  void SetColorCortocircuito(TColor v) { Cambia(FColorCortocircuito, v); }
  void SetColorVentana(TColor v) { Cambia(FColorVentana, v); }
  void SetColorEtiqueta(TColor v) { Cambia(FColorEtiqueta, v); }
  // Counts as a change when the list differs from the held one in any entry or
  // in their order (names compared exactly); while Modificado is set the held
  // list becomes a copy of the given one.
  void SetFicheros(const std::vector<std::string>& lista);

private:
  using Clave = TClaveIni<TFichIni>;
  static const std::vector<Clave>& Claves();

  template <typename T>
  void Cambia(T& campo, const T& valor) {
    if (campo == valor) return;
    campo = valor;
    FModificado = 1;
  }

  std::string FRuta;
  std::string FDirAyuda, FDirTemporal, FDirDatos, FDirMicrocodigo, FDirEjecutables;
  int32_t FTamMemoria = 0, FTamPila = 0, FLatenciaRafaga = 0, FLatenciaMemoria = 0, FLatenciaPantalla = 0,
          FNumBloques = 0, FTamBloque = 0, FCiclosIrq = 0, FLatenciaTeclado = 0, FRetardoHardware = 0,
          FLatenciaDisco = 0, FTransferenciaDisco = 0, FPosicionamientoDisco = 0, FCaras = 0, FCilindros = 0,
          FSectores = 0, FBytesPorSector = 0;
  Flag FModificado = 0;
  std::vector<std::string> FFicheros;
  Flag FDLXint = 0, FCicloLargo = 0, FCableada = 0;
  TColor FColorDatosActivo = 0, FColorDatosInactivo = 0, FColorControlActivo = 0, FColorControlInactivo = 0,
         FColorBusActivo = 0, FColorBusInactivo = 0, FColorCortocircuito = 0, FColorVentana = 0, FColorEtiqueta = 0;
  Flag FNuevo = 0;
  std::string FFicheroDisco;
  bool FCerrado = false;
};
