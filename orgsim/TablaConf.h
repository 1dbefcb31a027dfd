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

// Wire record. Port classes of an end: 0 input, 1 output, 2 control.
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
  uint8_t Tipo = 0;  // 0 constant, 1 driven
  int32_t EtiX = -1;
  int32_t EtiY = -1;
  uint8_t EtiOrientacion = 0;
  uint8_t ClaseSenal = 0;  // 0 data, 1 control
  uint8_t Presentacion = 0;

  void Escribe(uint8_t* registro) const;
  static TConfWire Lee(const uint8_t* registro);
};

// Wire segment record. Direccion: 0 leftward, 1 rightward, 2 upward, 3 downward.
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

// Animation record. Modo: 0 highlight, 1 do not, 2 when the branch was taken, 3 when not.
struct TConfAni {
  uint8_t Organizacion = 0;  // 0 datapath wire, 1 control-unit wire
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

using TTablaConfEO = TTablaConf<TConfEO, RegistroElemento>;          // sorted by Numero
using TTablaConfWire = TTablaConf<TConfWire, RegistroCable>;         // sorted by Numero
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
