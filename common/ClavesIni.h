#pragma once
// What the settings classes share: a table of keys, each bound to a field of
// the settings object and read and written by the same rules; the recent-files
// keys; the questions for a missing file and for changes left unsaved; and the
// write that keeps whatever else the file holds.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Entorno.h"
#include "FicheroIni.h"

// One key of the file and the field of T it fills.
template <typename T>
struct TClaveIni {
  enum Tipo { Directorio, Texto, Decimal, Hexa, Opcion };
  const char* seccion;
  const char* clave;
  Tipo tipo;
  const char* defecto;
  std::string T::*texto = nullptr;
  int32_t T::*entero = nullptr;
  Flag T::*opcion = nullptr;
  // Opcion: the texts written for 1 and 0, and which of them decides when read.
  const char* si = nullptr;
  const char* no = nullptr;
  bool decideSi = true;
  // False for a key that is read and never written back.
  bool escrita = true;
  // Decimal: whether a value found in the file is allowed (the fields read
  // before this key already hold theirs); null: any number.
  bool (*permitido)(int32_t valor, const T& leido) = nullptr;
};

// The kinds of key, bound to their fields.
template <typename T>
TClaveIni<T> ClaveDirectorio(const char* clave, const char* defecto, std::string T::*campo) {
  return {"Directorio", clave, TClaveIni<T>::Directorio, defecto, campo};
}
template <typename T>
TClaveIni<T> ClaveDecimal(const char* seccion, const char* clave, const char* defecto, int32_t T::*campo,
                          bool (*permitido)(int32_t, const T&)) {
  TClaveIni<T> c{seccion, clave, TClaveIni<T>::Decimal, defecto, nullptr, campo};
  c.permitido = permitido;
  return c;
}
template <typename T>
TClaveIni<T> ClaveColor(const char* clave, const char* defecto, int32_t T::*campo) {
  return {"Colores", clave, TClaveIni<T>::Hexa, defecto, nullptr, campo};
}
template <typename T>
TClaveIni<T> ClaveOpcion(const char* clave, const char* defecto, Flag T::*campo, const char* si, const char* no,
                         bool decideSi) {
  return {"Procesador", clave, TClaveIni<T>::Opcion, defecto, nullptr, nullptr, campo, si, no, decideSi};
}

namespace ClavesIni {
// nombreFichero's file-name part in the settings directory.
std::string Ruta(const std::string& nombreFichero);
bool Existe(const std::string& ruta);
// When the file does not exist the user is asked whether to go on with the
// defaults: true then; No ends the program. False when the file exists.
bool PreguntaSiFalta(const std::string& ruta);
// Asks whether to save the changed settings into ruta.
bool PreguntaGuardar(const std::string& ruta);

// A directory setting as held: ending in "/" and absolute (against the
// current directory), "." and ".." resolved.
std::string Directorio(const std::string& texto);
// A number (decimal, or hexadecimal for colours); nullopt when it does not convert.
std::optional<int32_t> Numero(bool hexa, const std::string& texto);
// The default of a key whose value is not valid, after an error box that names the key.
int32_t PorDefecto(const char* seccion, const char* clave, bool hexa, const char* defecto);
std::string TextoEntero(bool hexa, int32_t valor);

// The recent files "Fich1" to "Fich4": "*", missing files and repeats left out.
std::vector<std::string> LeeFicheros(const FicheroIni& ini);
// Keys after the last entry get "*", so removed entries do not come back.
void EscribeFicheros(FicheroIni& ini, const std::vector<std::string>& ficheros);

// Reads the file, lets escribe set its keys and writes it back. A file that
// exists but cannot be read is not replaced (its other keys would be lost).
// A failure is reported and gives false.
bool Guarda(const std::string& ruta, const std::function<void(FicheroIni&)>& escribe);
}  // namespace ClavesIni

template <typename T>
void LeeClaves(const FicheroIni& ini, const std::vector<TClaveIni<T>>& claves, T& objeto) {
  using C = TClaveIni<T>;
  for (const C& c : claves) {
    std::optional<std::string> enFichero = ini.Lee(c.seccion, c.clave);
    std::string v = enFichero.value_or(c.defecto);
    switch (c.tipo) {
      case C::Directorio: objeto.*c.texto = ClavesIni::Directorio(v); break;
      case C::Texto: objeto.*c.texto = v; break;
      case C::Opcion: objeto.*c.opcion = (v == (c.decideSi ? c.si : c.no)) == c.decideSi ? 1 : 0; break;
      case C::Decimal:
      case C::Hexa: {
        const bool hexa = c.tipo == C::Hexa;
        std::optional<int32_t> n = ClavesIni::Numero(hexa, v);
        if (n) objeto.*c.entero = *n;
        // A missing key is not the user's value: its default stands unchecked
        // (the stack's may exceed a small memory).
        if (!n || (enFichero && c.permitido && !c.permitido(*n, objeto)))
          objeto.*c.entero = ClavesIni::PorDefecto(c.seccion, c.clave, hexa, c.defecto);
        break;
      }
    }
  }
}

template <typename T>
void EscribeClaves(FicheroIni& ini, const std::vector<TClaveIni<T>>& claves, const T& objeto) {
  using C = TClaveIni<T>;
  for (const C& c : claves) {
    if (!c.escrita) continue;
    std::string v;
    switch (c.tipo) {
      case C::Directorio:
      case C::Texto: v = objeto.*c.texto; break;
      case C::Decimal:
      case C::Hexa: v = ClavesIni::TextoEntero(c.tipo == C::Hexa, objeto.*c.entero); break;
      case C::Opcion: v = objeto.*c.opcion ? c.si : c.no; break;
    }
    ini.Escribe(c.seccion, c.clave, v);
  }
}

// The whole file into objeto's fields; the recent files it names.
template <typename T>
std::vector<std::string> LeeFicheroIni(const std::string& ruta, const std::vector<TClaveIni<T>>& claves, T& objeto) {
  FicheroIni ini;
  ini.Carga(ruta);
  LeeClaves(ini, claves, objeto);
  return ClavesIni::LeeFicheros(ini);
}

// objeto's fields and the recent files into the file, as ClavesIni::Guarda.
template <typename T>
bool EscribeFicheroIni(const std::string& ruta, const std::vector<TClaveIni<T>>& claves, const T& objeto,
                       const std::vector<std::string>& ficheros) {
  return ClavesIni::Guarda(ruta, [&](FicheroIni& ini) {
    EscribeClaves(ini, claves, objeto);
    ClavesIni::EscribeFicheros(ini, ficheros);
  });
}
