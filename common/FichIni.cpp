#include "FichIni.h"

#include <unistd.h>

#include <filesystem>
#include <optional>

#include "Avisos.h"
#include "FicheroIni.h"
#include "Terminacion.h"
#include "Utilidades.h"

namespace {
constexpr int kMaxFicheros = 4;
const char* const kSeccionFicheros = "Ficheros";

std::string DirectorioActual() {
  std::error_code ec;
  std::string d = std::filesystem::current_path(ec).string();
  return d.empty() ? "/" : d;
}

// A directory setting as held: ending in "/" and absolute (against the
// current directory), "." and ".." resolved.
std::string DirectorioLeido(const std::string& texto) {
  std::string d = texto;
  if (!d.empty() && d.back() != '/') d += '/';
  if (d.empty() || d.front() != '/') d = DirectorioActual() + "/" + d;
  std::string n = std::filesystem::path(d).lexically_normal().string();
  if (n.empty() || n.back() != '/') n += '/';
  return n;
}

bool FicheroExiste(const std::string& ruta) {
  std::error_code ec;
  return std::filesystem::exists(ruta, ec) && !std::filesystem::is_directory(ruta, ec);
}

std::string NombreSinDirectorio(const std::string& nombre) {
  size_t barra = nombre.find_last_of('/');
  return barra == std::string::npos ? nombre : nombre.substr(barra + 1);
}
}  // namespace

// One key of the file and the field it fills.
struct TFichIni::Clave {
  enum Tipo { Directorio, Texto, Decimal, Hexa, Opcion };
  const char* seccion;
  const char* clave;
  Tipo tipo;
  const char* defecto;
  std::string TFichIni::*texto = nullptr;
  int32_t TFichIni::*entero = nullptr;
  Flag TFichIni::*opcion = nullptr;
  // Opcion: the texts written for 1 and 0, and which of them decides when read.
  const char* si = nullptr;
  const char* no = nullptr;
  bool decideSi = true;
  // Decimal: whether the value is one the system configuration dialog lets
  // through (the settings read before this key already held); null: any.
  bool (*permitido)(int32_t valor, const TFichIni& leido) = nullptr;
};

namespace {
using Permitido = bool (*)(int32_t, const TFichIni&);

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
  auto dir = [](const char* k, const char* d, std::string TFichIni::*f) {
    return C{"Directorio", k, C::Directorio, d, f};
  };
  auto dec = [](const char* s, const char* k, const char* d, int32_t TFichIni::*f, Permitido permitido) {
    C c{s, k, C::Decimal, d, nullptr, f};
    c.permitido = permitido;
    return c;
  };
  auto col = [](const char* k, const char* d, int32_t TFichIni::*f) {
    return C{"Colores", k, C::Hexa, d, nullptr, f};
  };
  auto opc = [](const char* k, const char* d, Flag TFichIni::*f, const char* si, const char* no,
                bool decideSi) { return C{"Procesador", k, C::Opcion, d, nullptr, nullptr, f, si, no, decideSi}; };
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

TFichIni::TFichIni(const std::string& nombreFichero)
    : FRuta(DirectorioConfiguracion() + NombreSinDirectorio(nombreFichero)) {
  if (!FicheroExiste(FRuta)) {
    if (!Avisos().PreguntaSiNo("No existe el fichero de configuracion " + FRuta +
                               ". Se tomarán valores por defecto."))
      TerminaPrograma(0);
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
  FicheroIni ini;
  ini.Carga(FRuta);
  for (const Clave& c : Claves()) {
    std::optional<std::string> enFichero = ini.Lee(c.seccion, c.clave);
    std::string v = enFichero.value_or(c.defecto);
    switch (c.tipo) {
      case Clave::Directorio: this->*c.texto = DirectorioLeido(v); break;
      case Clave::Texto: this->*c.texto = v; break;
      case Clave::Opcion:
        this->*c.opcion = (v == (c.decideSi ? c.si : c.no)) == c.decideSi ? 1 : 0;
        break;
      case Clave::Decimal:
      case Clave::Hexa: {
        auto convierte = [&c](const std::string& t) {
          return c.tipo == Clave::Hexa ? static_cast<int32_t>(HexaAEntero(t)) : StrToInt(t);
        };
        bool valido = true;
        try {
          this->*c.entero = convierte(v);
          // A missing key is not the user's value: its default stands unchecked
          // (the stack's may exceed a small memory).
          valido = !enFichero || !c.permitido || c.permitido(this->*c.entero, *this);
        } catch (const EConvertError&) {
          valido = false;
        }
        if (!valido) {
          Avisos().Error(std::string("Valor no válido en [") + c.seccion + "] " + c.clave +
                         ". Se toma el valor por defecto.");
          this->*c.entero = convierte(c.defecto);
        }
        break;
      }
    }
  }
  FFicheros.clear();
  for (int i = 1; i <= kMaxFicheros; ++i) {
    std::string f = ini.LeeTexto(kSeccionFicheros, "Fich" + std::to_string(i), "*");
    if (f == "*" || !FicheroExiste(f)) continue;
    bool repetido = false;
    for (const auto& g : FFicheros) repetido = repetido || g == f;
    if (!repetido) FFicheros.push_back(f);
  }
}

bool TFichIni::EscribeConfiguracion() {
  FicheroIni ini;
  // A file that exists but cannot be read is not replaced: its other keys would be lost.
  bool leido = ini.Carga(FRuta) || !FicheroExiste(FRuta);
  if (leido) {
    for (const Clave& c : Claves()) {
      std::string v;
      switch (c.tipo) {
        case Clave::Directorio:
        case Clave::Texto: v = this->*c.texto; break;
        case Clave::Decimal: v = std::to_string(this->*c.entero); break;
        case Clave::Hexa: v = Formato("%6.6X", static_cast<unsigned>(this->*c.entero)); break;
        case Clave::Opcion: v = this->*c.opcion ? c.si : c.no; break;
      }
      ini.Escribe(c.seccion, c.clave, v);
    }
    for (int i = 1; i <= kMaxFicheros; ++i) {
      // Keys after the last entry get "*", so removed entries do not come back.
      std::string f = i <= static_cast<int>(FFicheros.size()) ? FFicheros[i - 1] : "*";
      ini.Escribe(kSeccionFicheros, "Fich" + std::to_string(i), f);
    }
  }
  if (!leido || !ini.Guarda(FRuta)) {
    Avisos().Error("No se ha podido guardar la configuración en " + FRuta + ".");
    return false;
  }
  FModificado = 0;
  return true;
}

void TFichIni::Cierra() {
  if (FCerrado) return;
  FCerrado = true;
  if (FModificado && Avisos().PreguntaSiNo("La configuración actual ha cambiado. ¿Desea guardar los cambios en " +
                                           FRuta + "?"))
    EscribeConfiguracion();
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
