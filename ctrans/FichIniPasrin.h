#pragma once
// Pasrin's own, older settings class over the same file as the simulator's:
// a smaller key set ("TAm_bloque" read and written, the screen latency only
// read, "TamBloque" 4 by default) and no setters, so it counts as changed only
// when the file was new, and then it asks on its destruction whether to save.
#include <cstdint>
#include <string>
#include <vector>

#include "ClavesIni.h"
#include "Entorno.h"

namespace pasrin {

class TFichIni {
public:
  // The file is nombreFichero's file-name part in the settings directory.
  // When it does not exist the user is asked; No ends the program.
  explicit TFichIni(const std::string& nombreFichero);
  // Asks whether to save when the file was new.
  ~TFichIni();
  TFichIni(const TFichIni&) = delete;
  TFichIni& operator=(const TFichIni&) = delete;

  // Every key into its field, as the simulator's settings read them.
  void LeeConfiguracion();
  // Every written key into the file, keeping whatever else it holds; a failed
  // write is reported and keeps Modificado set.
  bool EscribeConfiguracion();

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
  int32_t TamBloqueMemoria() const { return FTamBloqueMemoria; }
  int32_t LatenciaMemoria() const { return FLatenciaMemoria; }
  int32_t LatenciaPantalla() const { return FLatenciaPantalla; }
  int32_t NumBloques() const { return FNumBloques; }
  int32_t TamBloque() const { return FTamBloque; }
  Flag DLXint() const { return FDLXint; }
  Flag CicloLargo() const { return FCicloLargo; }
  Flag Cableada() const { return FCableada; }
  TColor ColorDatosActivo() const { return FColorDatosActivo; }
  TColor ColorDatosInactivo() const { return FColorDatosInactivo; }
  TColor ColorControlActivo() const { return FColorControlActivo; }
  TColor ColorControlInactivo() const { return FColorControlInactivo; }
  TColor ColorCortocircuito() const { return FColorCortocircuito; }
  TColor ColorEtiqueta() const { return FColorEtiqueta; }
  TColor ColorVentana() const { return FColorVentana; }

private:
  using Clave = TClaveIni<TFichIni>;
  static const std::vector<Clave>& Claves();

  std::string FRuta;
  std::string FDirTemporal, FDirDatos, FDirAyuda, FDirMicrocodigo, FDirEjecutables;
  int32_t FTamMemoria = 0, FTamPila = 0, FLatenciaRafaga = 0, FTamBloqueMemoria = 0, FLatenciaMemoria = 0,
          FLatenciaPantalla = 0, FNumBloques = 0, FTamBloque = 0;
  Flag FDLXint = 0, FCicloLargo = 0, FCableada = 0;
  TColor FColorDatosActivo = 0, FColorDatosInactivo = 0, FColorControlActivo = 0, FColorControlInactivo = 0,
         FColorCortocircuito = 0, FColorEtiqueta = 0, FColorVentana = 0;
  std::vector<std::string> FFicheros;
  Flag FModificado = 0;
  Flag FNuevo = 0;
};

}  // namespace pasrin
