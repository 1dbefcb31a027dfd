#include "FichIni.h"

namespace {
template <int32_t Min, int32_t Max>
bool EnRango(int32_t v, const TFichIni&) {
  return v >= Min && v <= Max;
}

template <int32_t Min, int32_t Max>
bool PotenciaDeDos(int32_t v, const TFichIni&) {
  return v >= Min && v <= Max && (v & (v - 1)) == 0;
}

bool CarasPermitidas(int32_t v, const TFichIni&) { return v == 2 || v == 4; }
bool PilaPermitida(int32_t v, const TFichIni& leido) { return v >= 0 && v <= leido.TamMemoria(); }
}  // namespace

const std::vector<TFichIni::Clave>& TFichIni::Claves() {
  using C = Clave;
  constexpr auto dir = &ClaveDirectorio<TFichIni>;
  constexpr auto dec = &ClaveDecimal<TFichIni>;
  constexpr auto col = &ClaveColor<TFichIni>;
  constexpr auto opc = &ClaveOpcion<TFichIni>;
  static const std::vector<Clave> claves = {
      dir("directorio_temporal", "./tmp", &TFichIni::FDirTemporal),
      dir("directorio_datos", "./datos", &TFichIni::FDirDatos),
      dir("directorio_ayuda", "./help", &TFichIni::FDirAyuda),
      dir("directorio_microcodigo", "./microcodigo", &TFichIni::FDirMicrocodigo),
      dir("directorio_ejecutables_auxiliares", "./dlxbin", &TFichIni::FDirEjecutables),
      // The ranges are those of the system configuration dialog; the screen
      // and keyboard latencies are the sums it derives from its fields.
      dec("Memoria Principal", "Tam_memoria", "64", &TFichIni::FTamMemoria, EnRango<1, 4000>),
      dec("Memoria Principal", "Tam_pila", "32", &TFichIni::FTamPila, PilaPermitida),
      dec("Memoria Principal", "Latencia_rafaga", "10", &TFichIni::FLatenciaRafaga, EnRango<2, 20>),
      dec("Memoria Principal", "Latencia_memoria", "15", &TFichIni::FLatenciaMemoria, EnRango<2, 30>),
      dec("Pantalla", "Latencia", "15", &TFichIni::FLatenciaPantalla, EnRango<2, 120>),
      dec("Pantalla", "Retardo_hardware", "0", &TFichIni::FRetardoHardware, EnRango<0, 100>),
      dec("Memoria Cache", "NumBloques", "32", &TFichIni::FNumBloques, PotenciaDeDos<32, 1024>),
      dec("Memoria Cache", "TamBloque", "32", &TFichIni::FTamBloque, PotenciaDeDos<4, 128>),
      dec("Teclado", "Latencia", "10", &TFichIni::FLatenciaTeclado, EnRango<2, 20>),
      dec("Temporizador del sistema", "ciclos_para_irq", "1", &TFichIni::FCiclosIrq, EnRango<0, 20>),
      dec("Disco duro", "cilindros", "8", &TFichIni::FCilindros, EnRango<2, 40>),
      dec("Disco duro", "caras", "2", &TFichIni::FCaras, CarasPermitidas),
      dec("Disco duro", "sectores", "4", &TFichIni::FSectores, EnRango<2, 8>),
      dec("Disco duro", "bytes_por_sector", "256", &TFichIni::FBytesPorSector, PotenciaDeDos<2, 4096>),
      C{"Disco duro", "fichero", C::Texto, "hd.dat", &TFichIni::FFicheroDisco},
      // The dialog has no check of its own for the disk's timings.
      dec("Disco duro", "latencia", "10", &TFichIni::FLatenciaDisco, nullptr),
      dec("Disco duro", "transferencia", "50", &TFichIni::FTransferenciaDisco, nullptr),
      dec("Disco duro", "posicionamiento", "15", &TFichIni::FPosicionamientoDisco, nullptr),
      opc("Tipo_procesador", "SubDLX", &TFichIni::FDLXint, "DLXInt", "SubDLX", true),
      opc("ruta_datos", "ciclo_largo", &TFichIni::FCicloLargo, "ciclo_largo", "ciclo_corto", false),
      opc("unidad_control", "cableada", &TFichIni::FCableada, "cableada", "microprogramada", false),
      col("cable_datos_activo", "0000FF", &TFichIni::FColorDatosActivo),
      col("cable_datos_inactivo", "FF0000", &TFichIni::FColorDatosInactivo),
      col("cable_control_activo", "0000FF", &TFichIni::FColorControlActivo),
      col("cable_control_inactivo", "FF0000", &TFichIni::FColorControlInactivo),
      col("cable_bus_activo", "0000FF", &TFichIni::FColorBusActivo),
      col("cable_bus_inactivo", "FF0000", &TFichIni::FColorBusInactivo),
      col("Cable_cortocircuitado", "00FFFF", &TFichIni::FColorCortocircuito),
      col("Etiqueta_de_cable", "FFFF00", &TFichIni::FColorEtiqueta),
      col("ventana_elementos", "808080", &TFichIni::FColorVentana),
  };
  return claves;
}

TFichIni::TFichIni(const std::string& nombreFichero) : FRuta(ClavesIni::Ruta(nombreFichero)) {
  if (ClavesIni::PreguntaSiFalta(FRuta)) {
    FModificado = 1;
    FNuevo = 1;
  }
}

TFichIni::~TFichIni() {
  try {
    Cierra();
  } catch (...) {
  }
}

void TFichIni::LeeConfiguracion() {
  FFicheros = LeeFicheroIni(FRuta, Claves(), *this);
}

bool TFichIni::EscribeConfiguracion() {
  if (!EscribeFicheroIni(FRuta, Claves(), *this, FFicheros)) return false;
  FModificado = 0;
  return true;
}

void TFichIni::Cierra() {
  if (FCerrado) return;
  FCerrado = true;
  if (FModificado && ClavesIni::PreguntaGuardar(FRuta)) EscribeConfiguracion();
  FFicheros.clear();
}

void TFichIni::LiberaSinGuardar() {
  FCerrado = true;
  FFicheros.clear();
}

void TFichIni::SetFicheros(const std::vector<std::string>& lista) {
  if (lista != FFicheros) FModificado = 1;
  if (FModificado) FFicheros = lista;
}
