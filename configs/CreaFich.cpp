#include "CreaFich.h"

#include "Entorno.h"

TPunto TCreaFich::PuertoIzquierdo(int32_t Left, int32_t Top, int32_t, int32_t Height, int32_t i, int32_t n) {
  return {Left - 1, Top + (Height / (n + 1)) * i};
}

TPunto TCreaFich::PuertoDerecho(int32_t Left, int32_t Top, int32_t Width, int32_t Height, int32_t i, int32_t n) {
  return {Left + Width, Top + (Height / (n + 1)) * i};
}

TPunto TCreaFich::PuertoVertical(int32_t Left, int32_t Top, int32_t Width, int32_t, int32_t i, int32_t n) {
  return {Left + (Width / (n + 1)) * i, Top};
}

void TCreaFich::CreaFicheroOrg(const std::string& nombre, std::span<const TDatosElemento> elementos,
                               std::span<const TDatosCable> cables, std::span<const TDatosSegmento> segmentos) {
  FFichOrg = std::make_unique<TFRegistros<TamRegistroOrg>>(Entorno.FDirDatos + nombre);
  for (const auto& e : elementos) EscribeElemento(e);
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
  FFichAni = std::make_unique<TFRegistros<TamRegistroAni>>(Entorno.FDirDatos + nombre);
  for (const auto& a : FTablas.Animacion) EscribeAnimacion(a);
  FFichAni->Cierra();
  FFichAni.reset();
}

void TCreaFich::EscribeElemento(const TDatosElemento& e) {
  uint8_t* r = FFichOrg->FRegistro;
  PonU8(r, 0, 0);
  PonU8(r, 4, e.Numero);
  PonU8(r, 5, e.Tipo);
  PonU8(r, 6, e.Interior);
  PonCadena(r, 7, 30, e.Nombre);
  PonCadena(r, 38, 30, e.Dibujo);
  PonCadena(r, 69, 255, e.Descripcion);
  PonI32(r, 328, e.Left);
  PonI32(r, 332, e.Top);
  PonU16(r, 336, e.Height);  // the record keeps height before width
  PonU16(r, 338, e.Width);
  PonU8(r, 340, e.Entradas);
  PonU8(r, 341, e.Salidas);
  PonU8(r, 342, e.Controles);
  PonU8(r, 343, e.Ayuda);
  PonCadena(r, 344, 30, e.Origen);
  PonCadena(r, 375, 30, e.Destino);
  PonU8(r, 406, e.Bits);
  PonU8(r, 407, e.Presentacion);
  FFichOrg->EscribeRegistro();
}

void TCreaFich::EscribeCable(const TDatosCable& c) {
  uint8_t* r = FFichOrg->FRegistro;
  PonU8(r, 0, 1);
  PonU8(r, 4, c.Numero);
  PonCadena(r, 5, 30, c.Nombre);
  PonCadena(r, 36, 255, c.Descripcion);
  PonI32(r, 292, c.Inicial);
  PonU8(r, 296, c.Bits);
  PonU8(r, 297, c.Grupo);
  PonU8(r, 298, c.OrigenElem);
  PonU8(r, 299, c.OrigenPuerto);
  PonU8(r, 300, c.OrigenClase);
  PonU8(r, 301, c.DestinoElem);
  PonU8(r, 302, c.DestinoPuerto);
  PonU8(r, 303, c.DestinoClase);
  PonU8(r, 304, c.Tipo);
  PonI32(r, 308, c.EtiX);
  PonI32(r, 312, c.EtiY);
  PonU8(r, 316, c.EtiOrientacion);
  PonU8(r, 317, c.ClaseSenal);
  PonU8(r, 318, c.Presentacion);
  FFichOrg->EscribeRegistro();
}

void TCreaFich::EscribeSegmento(const TDatosSegmento& s) {
  uint8_t* r = FFichOrg->FRegistro;
  PonU8(r, 0, 2);
  PonU8(r, 4, s.Cable);
  PonI32(r, 8, s.X1);
  PonI32(r, 12, s.Y1);
  PonI32(r, 16, s.X2);
  PonI32(r, 20, s.Y2);
  PonU8(r, 24, s.Direccion);
  PonU8(r, 25, s.Flecha);
  FFichOrg->EscribeRegistro();
}

void TCreaFich::EscribeAnimacion(const TDatosAnimacion& a) {
  uint8_t* r = FFichAni->FRegistro;
  PonU8(r, 0, a.Organizacion);
  PonI32(r, 4, a.Paso);
  PonI32(r, 8, a.CodOp);
  PonI32(r, 12, a.Cable);
  PonU8(r, 16, a.Modo);
  FFichAni->EscribeRegistro();
}
