/*
 * Ties each settings key to a member through one table that serves both reading and writing. The
 * constructor fixes the path and asks when the file is absent, but loads nothing: the fields stay
 * zero or empty until LeeConfiguracion runs, so call it before using or saving them. What the read
 * returns is kept in FFicheros and handed to the later write.
 */
#include "FichIniPasrin.h"

namespace pasrin {

// Built on the first call and shared by all objects, since the entries hold pointers to members
// and not addresses inside one object.
const std::vector<TFichIni::Clave>& TFichIni::Claves() {
  constexpr auto dir = &ClaveDirectorio<TFichIni>;
  constexpr auto dec = &ClaveDecimal<TFichIni>;
  constexpr auto col = &ClaveColor<TFichIni>;
  constexpr auto opc = &ClaveOpcion<TFichIni>;
  static const std::vector<Clave> claves = [&] {
    std::vector<Clave> c = {
        dir("directorio_temporal", "./tmp", &TFichIni::FDirTemporal),
        dir("directorio_datos", "./datos", &TFichIni::FDirDatos),
        dir("directorio_ayuda", "./help", &TFichIni::FDirAyuda),
        dir("directorio_microcodigo", "./microcodigo", &TFichIni::FDirMicrocodigo),
        dir("directorio_ejecutables_auxiliares", "./dlxbin", &TFichIni::FDirEjecutables),
        dec("Memoria Principal", "Tam_memoria", "64", &TFichIni::FTamMemoria, nullptr),
        dec("Memoria Principal", "Tam_pila", "32", &TFichIni::FTamPila, nullptr),
        dec("Memoria Principal", "Latencia_rafaga", "10", &TFichIni::FLatenciaRafaga, nullptr),
        dec("Memoria Principal", "TAm_bloque", "64", &TFichIni::FTamBloqueMemoria, nullptr),
        dec("Memoria Principal", "Latencia_memoria", "15", &TFichIni::FLatenciaMemoria, nullptr),
        dec("Pantalla", "Latencia", "15", &TFichIni::FLatenciaPantalla, nullptr),
        dec("Memoria Cache", "NumBloques", "32", &TFichIni::FNumBloques, nullptr),
        dec("Memoria Cache", "TamBloque", "4", &TFichIni::FTamBloque, nullptr),
        opc("Tipo_procesador", "SubDLX", &TFichIni::FDLXint, "DLXInt", "SubDLX", true),
        opc("ruta_datos", "ciclo_largo", &TFichIni::FCicloLargo, "ciclo_largo", "ciclo_corto", false),
        opc("unidad_control", "cableada", &TFichIni::FCableada, "cableada", "microprogramada", false),
        col("cable_datos_activo", "0000FF", &TFichIni::FColorDatosActivo),
        col("cable_control_activo", "0000FF", &TFichIni::FColorControlActivo),
        col("cable_datos_inactivo", "FF0000", &TFichIni::FColorDatosInactivo),
        col("cable_control_inactivo", "FF0000", &TFichIni::FColorControlInactivo),
        col("Cable_cortocircuitado", "00FFFF", &TFichIni::FColorCortocircuito),
        col("Etiqueta_de_cable", "FFFF00", &TFichIni::FColorEtiqueta),
        col("ventana_elementos", "808080", &TFichIni::FColorVentana),
    };
    // The screen latency is read and never written.
    for (Clave& k : c)
      if (k.entero == &TFichIni::FLatenciaPantalla) k.escrita = false;
    return c;
  }();
  return claves;
}

TFichIni::TFichIni(const std::string& nombreFichero) : FRuta(ClavesIni::Ruta(nombreFichero)) {
  if (ClavesIni::PreguntaSiFalta(FRuta)) {
    FModificado = 1;
    FNuevo = 1;
  }
}

TFichIni::~TFichIni() {
  // An exception that left a destructor would end the program, so a failure while asking or saving
  // is dropped here.
  try {
    // The question comes only while FModificado is set; an earlier successful save has cleared it
    // and the object goes silently.
    if (FModificado && ClavesIni::PreguntaGuardar(FRuta)) EscribeConfiguracion();
  } catch (...) {
  }
}

void TFichIni::LeeConfiguracion() { FFicheros = LeeFicheroIni(FRuta, Claves(), *this); }

bool TFichIni::EscribeConfiguracion() {
  // Leaving before the flag is cleared means the destructor will offer to save again.
  if (!EscribeFicheroIni(FRuta, Claves(), *this, FFicheros)) return false;
  FModificado = 0;
  return true;
}

}  // namespace pasrin
