/*
 * Copies organisation and animation records between fixed-offset byte buffers and plain structs,
 * in both directions. On reading, a table goes through the file once, keeps the records whose byte
 * 0 matches its kind and builds them with Lee. On writing, Escribe fills the file object's own
 * buffer, which is then written out as one record. Escribe and Lee of a struct must agree byte for
 * byte, so an offset changed in one has to change in the other.
 */
#include "TablaConf.h"

#include <algorithm>

#include "CamposRegistro.h"
#include "Excepciones.h"

// Each text gets one byte more than its length: Nombre starts at 7 with length 30, so Dibujo
// starts at 38. Descripcion takes 69 to 324; bytes 325 to 327 are left alone, which puts Left on a
// multiple of four.
void TConfEO::Escribe(uint8_t* r) const {
  r[0] = RegistroElemento;
  r[4] = Numero;
  r[5] = Tipo;
  r[6] = Interior;
  EscribeCadena(r + 7, 30, Nombre);
  EscribeCadena(r + 38, 30, Dibujo);
  EscribeCadena(r + 69, 255, Descripcion);
  EscribeI32(r + 328, Left);
  EscribeI32(r + 332, Top);
  EscribeU16(r + 336, Height);
  EscribeU16(r + 338, Width);
  r[340] = Entradas;
  r[341] = Salidas;
  r[342] = Controles;
  r[343] = Ayuda;
  EscribeCadena(r + 344, 30, Origen);
  EscribeCadena(r + 375, 30, Destino);
  r[406] = Bits;
  r[407] = Presentacion;
}

// Byte 0 is not checked here; Carga has compared it before calling.
TConfEO TConfEO::Lee(const uint8_t* r) {
  TConfEO c;
  c.Numero = r[4];
  c.Tipo = r[5];
  c.Interior = r[6];
  c.Nombre = LeeCadena(r + 7, 30);
  c.Dibujo = LeeCadena(r + 38, 30);
  c.Descripcion = LeeCadena(r + 69, 255);
  c.Left = LeeCoordenada(r + 328);
  c.Top = LeeCoordenada(r + 332);
  c.Height = LeeU16(r + 336);
  c.Width = LeeU16(r + 338);
  c.Entradas = r[340];
  c.Salidas = r[341];
  c.Controles = r[342];
  c.Ayuda = r[343];
  c.Origen = LeeCadena(r + 344, 30);
  c.Destino = LeeCadena(r + 375, 30);
  c.Bits = r[406];
  c.Presentacion = r[407];
  return c;
}

void TConfWire::Escribe(uint8_t* r) const {
  r[0] = RegistroCable;
  r[4] = Numero;
  EscribeCadena(r + 5, 30, Nombre);
  EscribeCadena(r + 36, 255, Descripcion);
  EscribeI32(r + 292, Inicial);
  r[296] = Bits;
  r[297] = Grupo;
  r[298] = OrigenElem;
  r[299] = OrigenPuerto;
  r[300] = OrigenClase;
  r[301] = DestinoElem;
  r[302] = DestinoPuerto;
  r[303] = DestinoClase;
  r[304] = Tipo;
  EscribeI32(r + 308, EtiX);
  EscribeI32(r + 312, EtiY);
  r[316] = EtiOrientacion;
  r[317] = ClaseSenal;
  r[318] = Presentacion;
}

TConfWire TConfWire::Lee(const uint8_t* r) {
  TConfWire c;
  c.Numero = r[4];
  c.Nombre = LeeCadena(r + 5, 30);
  c.Descripcion = LeeCadena(r + 36, 255);
  c.Inicial = LeeI32(r + 292);
  c.Bits = r[296];
  c.Grupo = r[297];
  c.OrigenElem = r[298];
  c.OrigenPuerto = r[299];
  c.OrigenClase = r[300];
  c.DestinoElem = r[301];
  c.DestinoPuerto = r[302];
  c.DestinoClase = r[303];
  c.Tipo = r[304];
  c.EtiX = LeeCoordenada(r + 308);
  c.EtiY = LeeCoordenada(r + 312);
  c.EtiOrientacion = r[316];
  c.ClaseSenal = r[317];
  c.Presentacion = r[318];
  return c;
}

void TConfLinWire::Escribe(uint8_t* r) const {
  r[0] = RegistroSegmento;
  r[4] = Cable;
  EscribeI32(r + 8, X1);
  EscribeI32(r + 12, Y1);
  EscribeI32(r + 16, X2);
  EscribeI32(r + 20, Y2);
  r[24] = Direccion;
  r[25] = Flecha;
}

TConfLinWire TConfLinWire::Lee(const uint8_t* r) {
  TConfLinWire c;
  c.Cable = r[4];
  c.X1 = LeeCoordenada(r + 8);
  c.Y1 = LeeCoordenada(r + 12);
  c.X2 = LeeCoordenada(r + 16);
  c.Y2 = LeeCoordenada(r + 20);
  c.Direccion = r[24];
  c.Flecha = r[25];
  return c;
}

// Byte 0 is the organisation, not a record kind, so LeeAnimaciones takes records without filtering
// them.
void TConfAni::Escribe(uint8_t* r) const {
  r[0] = Organizacion;
  EscribeI32(r + 4, Paso);
  EscribeI32(r + 8, CodOp);
  EscribeI32(r + 12, Cable);
  r[16] = Modo;
}

TConfAni TConfAni::Lee(const uint8_t* r) {
  TConfAni c;
  c.Organizacion = r[0];
  c.Paso = LeeI32(r + 4);
  c.CodOp = LeeI32(r + 8);
  c.Cable = LeeI32(r + 12);
  c.Modo = r[16];
  return c;
}

bool EscribeConf(TFAni& fichero, const TConfAni& conf) {
  conf.Escribe(fichero.FRegistro.data());
  return fichero.EscribeRegistro();
}

namespace {
constexpr const char* TextoError(uint8_t clase) {
  switch (clase) {
    case RegistroElemento: return "ERROR en TCONFEO.MAP";
    case RegistroCable: return "ERROR en TCONFWire.MAP";
    default: return "ERROR en TCONFLinWire.MAP";
  }
}
}  // namespace

template <class Conf, uint8_t Clase>
bool TTablaConf<Conf, Clase>::Carga(const std::string& fichero) {
  {
    TFOrg f(fichero, TFICHERO::Lectura);
    while (f.LeeRegistro())
      if (f.FRegistro[0] == Clase) FLista.push_back(Conf::Lee(f.FRegistro.data()));
  }
  // Segments have no Numero, so the comparison would not compile for them and must be discarded at
  // compile time. The sort is stable: records with the same Numero keep their file order.
  if constexpr (Clase != RegistroSegmento)
    std::stable_sort(FLista.begin(), FLista.end(), [](const Conf& a, const Conf& b) { return a.Numero < b.Numero; });
  return true;
}

// n is a place in the table, not a Numero: with elements numbered 1, 2 and 5, Get(3) gives number
// 5. An empty table throws whatever n is.
template <class Conf, uint8_t Clase>
const Conf& TTablaConf<Conf, Clase>::Get(int n) const {
  if (n < 1 || n > 255 || n > Count()) throw EFalloInterno(TextoError(Clase));
  return FLista[size_t(n - 1)];
}

// Carga and Get are defined in this source, so a table of another record kind needs its own line
// here to link.
template class TTablaConf<TConfEO, RegistroElemento>;
template class TTablaConf<TConfWire, RegistroCable>;
template class TTablaConf<TConfLinWire, RegistroSegmento>;

std::vector<TConfAni> LeeAnimaciones(const std::string& fichero) {
  std::vector<TConfAni> r;
  TFAni f(fichero, TFICHERO::Lectura);
  while (f.LeeRegistro()) r.push_back(TConfAni::Lee(f.FRegistro.data()));
  return r;
}

size_t IndiceConfiguracion(int n, size_t cuenta) {
  // With cuenta 5, the numbers 1 to 5 give 0 to 4, while 0 and 6 throw.
  if (n < 1 || size_t(n) > cuenta) throw EFalloEO("Faltan Elementos en los ficheros de configuracion");
  return size_t(n - 1);
}
