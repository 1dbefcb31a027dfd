#pragma once
// The built-in configurations as plain tables: one row per record, in the order
// the records are written. Texts are UTF-8; the writers store them as Latin-1.
#include <cstdint>
#include <span>

struct TDatosElemento {
  uint8_t Numero, Tipo, Interior;
  const char* Nombre;
  const char* Dibujo;
  const char* Descripcion;
  int32_t Left, Top;
  uint16_t Width, Height;
  uint8_t Entradas, Salidas, Controles, Ayuda;
  const char* Origen;
  const char* Destino;
  uint8_t Bits, Presentacion;
};

struct TDatosCable {
  uint8_t Numero;
  const char* Nombre;
  const char* Descripcion;
  int32_t Inicial;
  uint8_t Bits, Grupo;
  uint8_t OrigenElem, OrigenPuerto, OrigenClase;
  uint8_t DestinoElem, DestinoPuerto, DestinoClase;
  uint8_t Tipo, ClaseSenal, Presentacion, EtiOrientacion;
  int32_t EtiX, EtiY;
};

struct TDatosSegmento {
  uint8_t Cable;
  int32_t X1, Y1, X2, Y2;
  uint8_t Direccion, Flecha;
};

struct TDatosAnimacion {
  uint8_t Organizacion;  // 0 datapath wire, 1 control-unit wire
  int32_t Paso, CodOp, Cable;
  uint8_t Modo;
};

// Everything one configuration writes.
struct TTablasConfiguracion {
  std::span<const TDatosElemento> ElementosRD;
  std::span<const TDatosCable> CablesRD;
  std::span<const TDatosSegmento> SegmentosRD;
  std::span<const TDatosElemento> ElementosUC;
  std::span<const TDatosCable> CablesUC;
  std::span<const TDatosSegmento> SegmentosUC;
  std::span<const TDatosAnimacion> Animacion;
};

struct TPunto {
  int32_t x = 0, y = 0;
  bool operator==(const TPunto&) const = default;
};
