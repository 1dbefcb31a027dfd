/*
 * Turns the text of settings keys into directories and numbers and back, keeps the recent-files
 * keys, and puts the save and missing-file questions to the user. The templates in the header call
 * Directorio, Numero and PorDefecto while reading a table of keys, and TextoEntero while writing
 * one. Guarda loads the file, lets a callback change it and writes the whole of it back.
 */
#include "ClavesIni.h"

#include <filesystem>

#include "Avisos.h"
#include "Terminacion.h"
#include "Utilidades.h"

namespace {
constexpr int kMaxFicheros = 4;
const char* const kSeccionFicheros = "Ficheros";

std::string DirectorioActual() {
  std::error_code ec;
  // On failure current_path gives an empty path; the root then stands in, so that Directorio still
  // gets an absolute prefix.
  std::string d = std::filesystem::current_path(ec).string();
  return d.empty() ? "/" : d;
}
}  // namespace

std::string ClavesIni::Ruta(const std::string& nombreFichero) {
  size_t barra = nombreFichero.find_last_of('/');
  return DirectorioConfiguracion() + (barra == std::string::npos ? nombreFichero : nombreFichero.substr(barra + 1));
}

bool ClavesIni::Existe(const std::string& ruta) {
  std::error_code ec;
  // The overloads with ec do not throw: a path that cannot be examined counts as missing, and so
  // does a directory.
  return std::filesystem::exists(ruta, ec) && !std::filesystem::is_directory(ruta, ec);
}

bool ClavesIni::PreguntaSiFalta(const std::string& ruta) {
  if (Existe(ruta)) return false;
  if (!Avisos().PreguntaSiNo("No existe el fichero de configuracion " + ruta + ". Se tomarán valores por defecto."))
    TerminaPrograma(0);
  return true;
}

bool ClavesIni::PreguntaGuardar(const std::string& ruta) {
  return Avisos().PreguntaSiNo("La configuración actual ha cambiado. ¿Desea guardar los cambios en " + ruta + "?");
}

std::string ClavesIni::Directorio(const std::string& texto) {
  std::string d = texto;
  if (!d.empty() && d.back() != '/') d += '/';
  // "datos" has become "datos/" by now and turns into "/home/u/datos/" when the current directory
  // is /home/u; empty text gives the current directory itself.
  if (d.empty() || d.front() != '/') d = DirectorioActual() + "/" + d;
  std::string n = std::filesystem::path(d).lexically_normal().string();
  if (n.empty() || n.back() != '/') n += '/';
  return n;
}

std::optional<int32_t> ClavesIni::Numero(bool hexa, const std::string& texto) {
  try {
    return hexa ? static_cast<int32_t>(HexaAEntero(texto)) : StrToInt(texto);
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

int32_t ClavesIni::PorDefecto(const char* seccion, const char* clave, bool hexa, const char* defecto) {
  Avisos().Error(std::string("Valor no válido en [") + seccion + "] " + clave + ". Se toma el valor por defecto.");
  // A default that does not convert either ends as 0.
  return Numero(hexa, defecto).value_or(0);
}

std::string ClavesIni::TextoEntero(bool hexa, int32_t valor) {
  // Padding to six digits writes 255 as 0000FF, the form the colour defaults have.
  return hexa ? Formato("%6.6X", static_cast<unsigned>(valor)) : std::to_string(valor);
}

std::vector<std::string> ClavesIni::LeeFicheros(const FicheroIni& ini) {
  std::vector<std::string> ficheros;
  for (int i = 1; i <= kMaxFicheros; ++i) {
    std::string f = ini.LeeTexto(kSeccionFicheros, "Fich" + std::to_string(i), "*");
    if (f == "*" || !Existe(f)) continue;
    bool repetido = false;
    for (const auto& g : ficheros) repetido = repetido || g == f;
    if (!repetido) ficheros.push_back(f);
  }
  return ficheros;
}

void ClavesIni::EscribeFicheros(FicheroIni& ini, const std::vector<std::string>& ficheros) {
  for (int i = 1; i <= kMaxFicheros; ++i) {
    std::string f = i <= static_cast<int>(ficheros.size()) ? ficheros[i - 1] : "*";
    ini.Escribe(kSeccionFicheros, "Fich" + std::to_string(i), f);
  }
}

bool ClavesIni::Guarda(const std::string& ruta, const std::function<void(FicheroIni&)>& escribe) {
  FicheroIni ini;
  // A missing file counts as read, so that a first save can create it.
  bool leido = ini.Carga(ruta) || !Existe(ruta);
  if (leido) escribe(ini);
  if (!leido || !ini.Guarda(ruta)) {
    Avisos().Error("No se ha podido guardar la configuración en " + ruta + ".");
    return false;
  }
  return true;
}
