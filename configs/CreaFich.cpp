/*
 * Turns a generator's constant tables into configuration files. The .rd and .uc files share one
 * path: open the output, write the elements, let the subclass compute its points, then write wires
 * and segments. The .ani path only walks the animation table. The record writers use the file
 * member that the running operation has opened, so they must not be called outside one.
 */
#include "CreaFich.h"

#include "Entorno.h"
#include "TablaConf.h"

// The division comes before the product, so ports are evenly spaced in whole units and the
// remainder is left below the last one. For the box 250, 250, 25, 50, port 2 of 2 gives x = 249,
// just outside the left side, and y = 250 + 16 * 2 = 282.
TPunto TCreaFich::PuertoIzquierdo(int32_t Left, int32_t Top, int32_t, int32_t Height, int32_t i, int32_t n) {
  return {Left - 1, Top + (Height / (n + 1)) * i};
}

TPunto TCreaFich::PuertoDerecho(int32_t Left, int32_t Top, int32_t Width, int32_t Height, int32_t i, int32_t n) {
  return {Left + Width, Top + (Height / (n + 1)) * i};
}

// Here the ports are spread over the width: in a box with Left 475 and Width 60, port 2 of 2 has x
// = 475 + 20 * 2 = 515.
TPunto TCreaFich::PuertoVertical(int32_t Left, int32_t Top, int32_t Width, int32_t, int32_t i, int32_t n) {
  return {Left + (Width / (n + 1)) * i, Top};
}

TPunto TCreaFich::PuertoIzquierdo(const TDatosElemento& e, int32_t i, int32_t n) {
  return PuertoIzquierdo(e.Left, e.Top, e.Width, e.Height, i, n);
}

TPunto TCreaFich::PuertoDerecho(const TDatosElemento& e, int32_t i, int32_t n) {
  return PuertoDerecho(e.Left, e.Top, e.Width, e.Height, i, n);
}

void TCreaFich::CreaFicheroOrg(const std::string& nombre, std::span<const TDatosElemento> elementos,
                               std::span<const TDatosCable> cables, std::span<const TDatosSegmento> segmentos) {
  FFichOrg = std::make_unique<TFOrg>(Entorno.FDirDatos + nombre, TFICHERO::Escritura);
  for (const auto& e : elementos) EscribeElemento(e);
  // Runs for both .rd and .uc files, whichever tables are being written; the .ani path does not
  // call it.
  CalculaPuntos();
  for (const auto& c : cables) EscribeCable(c);
  for (const auto& s : segmentos) EscribeSegmento(s);
  FFichOrg->Cierra();
  FFichOrg.reset();
}

void TCreaFich::CreaFicheroRD(const std::string& nombre) {
  CreaFicheroOrg(nombre, FTablas.ElementosRD, FTablas.CablesRD, FTablas.SegmentosRD);
}

void TCreaFich::CreaFicheroUC(const std::string& nombre) {
  CreaFicheroOrg(nombre, FTablas.ElementosUC, FTablas.CablesUC, FTablas.SegmentosUC);
}

void TCreaFich::CreaFicheroAni(const std::string& nombre) {
  FFichAni = std::make_unique<TFAni>(Entorno.FDirDatos + nombre, TFICHERO::Escritura);
  for (const auto& a : FTablas.Animacion) EscribeAnimacion(a);
  FFichAni->Cierra();
  FFichAni.reset();
}

void TCreaFich::EscribeElemento(const TDatosElemento& e) {
  TConfEO c;
  c.Numero = e.Numero;
  c.Tipo = e.Tipo;
  c.Interior = e.Interior;
  c.Nombre = e.Nombre;
  c.Dibujo = e.Dibujo;
  c.Descripcion = e.Descripcion;
  c.Left = e.Left;
  c.Top = e.Top;
  c.Height = e.Height;
  c.Width = e.Width;
  c.Entradas = e.Entradas;
  c.Salidas = e.Salidas;
  c.Controles = e.Controles;
  c.Ayuda = e.Ayuda;
  c.Origen = e.Origen;
  c.Destino = e.Destino;
  c.Bits = e.Bits;
  c.Presentacion = e.Presentacion;
  EscribeConf(*FFichOrg, c);
}

void TCreaFich::EscribeCable(const TDatosCable& d) {
  TConfWire c;
  c.Numero = d.Numero;
  c.Nombre = d.Nombre;
  c.Descripcion = d.Descripcion;
  c.Inicial = d.Inicial;
  c.Bits = d.Bits;
  c.Grupo = d.Grupo;
  c.OrigenElem = d.OrigenElem;
  c.OrigenPuerto = d.OrigenPuerto;
  c.OrigenClase = d.OrigenClase;
  c.DestinoElem = d.DestinoElem;
  c.DestinoPuerto = d.DestinoPuerto;
  c.DestinoClase = d.DestinoClase;
  c.Tipo = d.Tipo;
  c.EtiX = d.EtiX;
  c.EtiY = d.EtiY;
  c.EtiOrientacion = d.EtiOrientacion;
  c.ClaseSenal = d.ClaseSenal;
  c.Presentacion = d.Presentacion;
  EscribeConf(*FFichOrg, c);
}

// The record is filled by position, so these values must stay in the field order of TConfLinWire.
void TCreaFich::EscribeSegmento(const TDatosSegmento& s) {
  EscribeConf(*FFichOrg, TConfLinWire{s.Cable, s.X1, s.Y1, s.X2, s.Y2, s.Direccion, s.Flecha});
}

void TCreaFich::EscribeAnimacion(const TDatosAnimacion& a) {
  EscribeConf(*FFichAni, TConfAni{a.Organizacion, a.Paso, a.CodOp, a.Cable, a.Modo});
}
