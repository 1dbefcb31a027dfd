#pragma once
// The records of organisation files (".rd", ".uc": elements, wires, wire
// segments) and animation files (".ani"), and the tables they are read into.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Fichero.h"

// Record kinds of organisation files (byte 0 of a record).
enum : uint8_t { RegistroElemento = 0, RegistroCable = 1, RegistroSegmento = 2 };

// The codes the records hold, by name. The records keep the bytes as read, so
// a damaged file's other values reach the objects and match none of these.
enum TTipoElemento : uint8_t {
  tteMI = 0,
  tteMD = 1,
  tteBR = 2,
  tteRegistro = 3,
  tteIR = 4,
  ttePC = 5,
  tteMux = 6,
  tteConexion = 7,
  tteExtEntrada = 8,
  tteExtSalida = 9,
  tteALU = 10,
  tteEvaluador = 11,
  tteSumador = 12,
  tteMult4 = 13,
  tteExtensor = 14,
  tteAdapALU = 15,
  tteUC = 16,
  tteFT = 17,
  tteFS = 18,
  tteDecodEval = 19,
  tteMemMicro = 20,
};
// A constant wire always holds its value; a driven one is written each cycle.
enum class TTipoWire : uint8_t { Constante = 0, Conducido = 1 };
// The port class of a wire end.
enum class TClasePuerto : uint8_t { Entrada = 0, Salida = 1, Control = 2 };
enum class TClaseSenal : uint8_t { Datos = 0, Control = 1 };
// Where a segment runs from its start end.
enum class TDireccionLinea : uint8_t { Izquierda = 0, Derecha = 1, Arriba = 2, Abajo = 3 };
// The organisation an animation record belongs to.
enum class TOrganizacionAni : uint8_t { RutaDatos = 0, UnidadControl = 1 };
// When an animation record highlights its wire.
enum class TModoAnimacion : uint8_t { Siempre = 0, Nunca = 1, SaltoTomado = 2, SaltoNoTomado = 3 };

// Element record.
struct TConfEO {
  uint8_t Numero = 0;
  uint8_t Tipo = 0;
  uint8_t Interior = 0;
  std::string Nombre;       // 30
  std::string Dibujo;       // 30
  std::string Descripcion;  // 255
  int32_t Left = 0;
  int32_t Top = 0;
  uint16_t Height = 0;
  uint16_t Width = 0;
  uint8_t Entradas = 0;
  uint8_t Salidas = 0;
  uint8_t Controles = 0;
  uint8_t Ayuda = 0;
  std::string Origen;   // 30
  std::string Destino;  // 30
  uint8_t Bits = 0;
  uint8_t Presentacion = 0;

  // Sets the kind byte and every field; the other bytes keep what they held.
  void Escribe(uint8_t* registro) const;
  static TConfEO Lee(const uint8_t* registro);
};

// Wire record. Port classes of an end: TClasePuerto.
struct TConfWire {
  uint8_t Numero = 0;
  std::string Nombre;       // 30
  std::string Descripcion;  // 255
  int32_t Inicial = 0;
  uint8_t Bits = 0;
  uint8_t Grupo = 0;
  uint8_t OrigenElem = 0;
  uint8_t OrigenPuerto = 0;
  uint8_t OrigenClase = 0;
  uint8_t DestinoElem = 0;
  uint8_t DestinoPuerto = 0;
  uint8_t DestinoClase = 0;
  uint8_t Tipo = 0;  // TTipoWire
  int32_t EtiX = -1;
  int32_t EtiY = -1;
  uint8_t EtiOrientacion = 0;
  uint8_t ClaseSenal = 0;  // TClaseSenal
  uint8_t Presentacion = 0;

  void Escribe(uint8_t* registro) const;
  static TConfWire Lee(const uint8_t* registro);
};

// Wire segment record. Direccion: TDireccionLinea.
struct TConfLinWire {
  uint8_t Cable = 0;
  int32_t X1 = 0;
  int32_t Y1 = 0;
  int32_t X2 = 0;
  int32_t Y2 = 0;
  uint8_t Direccion = 0;
  uint8_t Flecha = 0;

  void Escribe(uint8_t* registro) const;
  static TConfLinWire Lee(const uint8_t* registro);
};

// Animation record. Modo: TModoAnimacion.
struct TConfAni {
  uint8_t Organizacion = 0;  // TOrganizacionAni
  int32_t Paso = -1;         // -1 every step
  int32_t CodOp = -1;        // -1 every opcode
  int32_t Cable = 0;
  uint8_t Modo = 0;

  void Escribe(uint8_t* registro) const;
  static TConfAni Lee(const uint8_t* registro);
};

// Fills the buffer from the record and appends it; false when the file is not writable.
template <class Conf>
bool EscribeConf(TFOrg& fichero, const Conf& conf) {
  conf.Escribe(fichero.FRegistro.data());
  return fichero.EscribeRegistro();
}
bool EscribeConf(TFAni& fichero, const TConfAni& conf);

// The records of one kind of an organisation file. Get counts from 1 and, as
// the index is one byte, a table cannot be walked past its 255th record.
template <class Conf, uint8_t Clase>
class TTablaConf {
public:
  // Reads the file; one that cannot be opened gives an empty table.
  explicit TTablaConf(const std::string& fichero) { Carga(fichero); }
  bool Carga(const std::string& fichero);
  const Conf& Get(int n) const;
  int Count() const { return int(FLista.size()); }

private:
  std::vector<Conf> FLista;
};

using TTablaConfEO = TTablaConf<TConfEO, RegistroElemento>;            // sorted by Numero
using TTablaConfWire = TTablaConf<TConfWire, RegistroCable>;           // sorted by Numero
using TTablaConfLinWire = TTablaConf<TConfLinWire, RegistroSegmento>;  // in file order

extern template class TTablaConf<TConfEO, RegistroElemento>;
extern template class TTablaConf<TConfWire, RegistroCable>;
extern template class TTablaConf<TConfLinWire, RegistroSegmento>;

// The animation records of a file in file order; a file that cannot be opened gives none.
std::vector<TConfAni> LeeAnimaciones(const std::string& fichero);

// The 0-based index of the object numbered n (from 1) among cuenta objects, as
// builders look up the element of a wire end or the wire of a segment. Any
// other number raises EFalloEO "Faltan Elementos en los ficheros de configuracion".
size_t IndiceConfiguracion(int n, size_t cuenta);
