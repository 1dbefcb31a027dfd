/*
 * Binds the keys of the settings file to the fields of TFichIni and tracks whether they need
 * saving. One table from Claves drives both reading and writing. The constructor settles the path
 * and asks about a missing file but reads no values; LeeConfiguracion does that. Cierra, which the
 * destructor also runs, offers at most once to save, and LiberaSinGuardar closes the object so
 * that no offer follows.
 */
#include "FichIni.h"

#include "RangosSistema.h"

namespace {
using namespace RangosSistema;

// The range is a template argument so that each instance is a plain function that fits the
// permitido pointer, which cannot carry captured data.
template <const TRangoSistema& R>
bool EnRango(int32_t v, const TFichIni&) {
  return R.Contiene(v);
}

// Both tests must pass: 48 is refused even when it lies inside the range.
template <const TRangoSistema& R>
bool PotenciaEnRango(int32_t v, const TFichIni&) {
  return R.Contiene(v) && PotenciaDeDos(v);
}

bool CarasPermitidas(int32_t v, const TFichIni&) { return kCaras.Contiene(v) && CarasValidas(v); }
// Compares with the memory size already read, so Tam_pila must stay after Tam_memoria in the
// table. With 64 held, a stack of 64 passes, while 65 is reported and replaced by the default 32.
bool PilaPermitida(int32_t v, const TFichIni& leido) { return v >= 0 && v <= leido.TamMemoria(); }
}  // namespace

const std::vector<TFichIni::Clave>& TFichIni::Claves() {
  using C = Clave;
  constexpr auto dir = &ClaveDirectorio<TFichIni>;
  constexpr auto dec = &ClaveDecimal<TFichIni>;
  // Colour texts are in BBGGRR order: 0000FF is red and FF0000 is blue.
  constexpr auto col = &ClaveColor<TFichIni>;
  // The last argument decides what unknown text becomes. With true, only "DLXInt" gives 1 and
  // anything else 0; with false, only "ciclo_corto" gives 0 and anything else 1.
  constexpr auto opc = &ClaveOpcion<TFichIni>;
  // Built on the first call and shared by later ones. The order of the rows is the order in which
  // fields are filled.
  static const std::vector<Clave> claves = {
      dir("directorio_temporal", "./tmp", &TFichIni::FDirTemporal),
      dir("directorio_datos", "./datos", &TFichIni::FDirDatos),
      dir("directorio_ayuda", "./help", &TFichIni::FDirAyuda),
      dir("directorio_microcodigo", "./microcodigo", &TFichIni::FDirMicrocodigo),
      dir("directorio_ejecutables_auxiliares", "./dlxbin", &TFichIni::FDirEjecutables),
      // The ranges are those of the system configuration dialog; the screen
      // and keyboard latencies are the sums it derives from its fields.
      dec("Memoria Principal", "Tam_memoria", "64", &TFichIni::FTamMemoria, EnRango<kTamMemoria>),
      dec("Memoria Principal", "Tam_pila", "32", &TFichIni::FTamPila, PilaPermitida),
      dec("Memoria Principal", "Latencia_rafaga", "10", &TFichIni::FLatenciaRafaga, EnRango<kLatenciaRafaga>),
      dec("Memoria Principal", "Latencia_memoria", "15", &TFichIni::FLatenciaMemoria, EnRango<kLatenciaMemoria>),
      dec("Pantalla", "Latencia", "15", &TFichIni::FLatenciaPantalla, EnRango<kLatenciaPantalla>),
      dec("Pantalla", "Retardo_hardware", "0", &TFichIni::FRetardoHardware, EnRango<kRetardoHardware>),
      dec("Memoria Cache", "NumBloques", "32", &TFichIni::FNumBloques, PotenciaEnRango<kNumBloques>),
      dec("Memoria Cache", "TamBloque", "32", &TFichIni::FTamBloque, PotenciaEnRango<kTamBloque>),
      dec("Teclado", "Latencia", "10", &TFichIni::FLatenciaTeclado, EnRango<kLatenciaTeclado>),
      dec("Temporizador del sistema", "ciclos_para_irq", "1", &TFichIni::FCiclosIrq, EnRango<kCiclosIrq>),
      dec("Disco duro", "cilindros", "8", &TFichIni::FCilindros, EnRango<kCilindros>),
      dec("Disco duro", "caras", "2", &TFichIni::FCaras, CarasPermitidas),
      dec("Disco duro", "sectores", "4", &TFichIni::FSectores, EnRango<kSectores>),
      dec("Disco duro", "bytes_por_sector", "256", &TFichIni::FBytesPorSector, PotenciaEnRango<kBytesPorSector>),
      C{"Disco duro", "fichero", C::Texto, "hd.dat", &TFichIni::FFicheroDisco},
      // The dialog takes only digits for the disk's timings.
      dec("Disco duro", "latencia", "10", &TFichIni::FLatenciaDisco, EnRango<kTiempoDisco>),
      dec("Disco duro", "transferencia", "50", &TFichIni::FTransferenciaDisco, EnRango<kTiempoDisco>),
      dec("Disco duro", "posicionamiento", "15", &TFichIni::FPosicionamientoDisco, EnRango<kTiempoDisco>),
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
    // With no file yet the defaults count as unsaved, so closing offers to write them.
    FModificado = 1;
    FNuevo = 1;
  }
}

TFichIni::~TFichIni() {
  // Closing may ask a question and write a file; an exception leaving the destructor would end the
  // program, so it is dropped.
  try {
    Cierra();
  } catch (...) {
  }
}

void TFichIni::LeeConfiguracion() { FFicheros = LeeFicheroIni(FRuta, Claves(), *this); }

bool TFichIni::EscribeConfiguracion() {
  // After a failed write FModificado stays set, so the settings still count as unsaved.
  if (!EscribeFicheroIni(FRuta, Claves(), *this, FFicheros)) return false;
  FModificado = 0;
  return true;
}

void TFichIni::Cierra() {
  if (FCerrado) return;
  // Set before the question, so that a second call, such as the destructor's, returns at once even
  // if the question or the write threw.
  FCerrado = true;
  if (FModificado && ClavesIni::PreguntaGuardar(FRuta)) EscribeConfiguracion();
  // Cleared only after the save, which writes this list.
  FFicheros.clear();
}

void TFichIni::LiberaSinGuardar() {
  FCerrado = true;
  FFicheros.clear();
}

std::optional<std::string> TFichIni::DirAyudaSiExiste(const std::string& nombreFichero) {
  const std::string ruta = ClavesIni::Ruta(nombreFichero);
  if (!ClavesIni::Existe(ruta)) return std::nullopt;
  FicheroIni ini;
  ini.Carga(ruta);
  // The row is found by the field it fills, so the key's name and default are kept in the table
  // alone. The file is read into a local object and no question is asked.
  for (const Clave& c : Claves())
    if (c.texto == &TFichIni::FDirAyuda) return ClavesIni::Directorio(ini.Lee(c.seccion, c.clave).value_or(c.defecto));
  return std::nullopt;
}

void TFichIni::SetFicheros(const std::vector<std::string>& lista) {
  // A different order counts as a change too. An equal list leaves the flag as it was, so setting
  // the same files again causes no question on closing.
  if (lista != FFicheros) FModificado = 1;
  if (FModificado) FFicheros = lista;
}
