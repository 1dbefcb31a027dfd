/*
 * Holds the fields of the system settings dialog as texts, checks them and turns them back into
 * settings. Rellena loads them from TEntorno and keeps a copy; Escribe stores what is typed; Sale
 * checks one field by its table row, replaces a wrong value and recomputes the fields derived from
 * it. Acepta repeats the checks on the editable fields, and Entrega writes the numbers to
 * TEntorno. Rellena must run before the checks, since some of them restore a wrong field from its
 * copy.
 */
#include "ConfigSistema.h"

#include <algorithm>

#include "Avisos.h"
#include "ListBloques.h"
#include "RangosSistema.h"
#include "Utilidades.h"

namespace {
using C = TCampoSistema;
using namespace RangosSistema;

enum class TComprobacion : uint8_t {
  Numero,          // decimal digits that fit
  Rango,           // a number within the row's range
  Pila,            // a number from 0 to the memory size
  Caras,           // in range, and 2 or 4
  PotenciaDeDos,   // in range, and a power of two
  ListaTamBloque,  // a number that is one of the combo's items
  ListaNumBloques,
};

// The group of calculated fields to work out again after a check.
enum class TRefresco : uint8_t { Nada, Latencias, Cache, Disco };

struct TFilaComprobacion {
  TCampoSistema campo;
  const char* vacio;  // what an empty field becomes
  TComprobacion tipo;
  TRangoSistema rango;
  const char* correccion;  // null: the value the field had when the dialog opened
  TRefresco refresco;      // made after the check, whether it passed or not
};

// The exit checks, in the order OK runs them.
constexpr TFilaComprobacion kComprobaciones[] = {
    {C::CiclosIrq, "0", TComprobacion::Rango, kCiclosIrq, "1", TRefresco::Nada},
    {C::TamBloque, "0", TComprobacion::ListaTamBloque, kTamBloque, "32", TRefresco::Cache},
    {C::NumBloques, "0", TComprobacion::ListaNumBloques, kNumBloques, "32", TRefresco::Cache},
    {C::TamMemoria, "0", TComprobacion::Rango, kTamMemoria, "64", TRefresco::Nada},
    {C::TamPila, "0", TComprobacion::Pila, kTamMemoria, "32", TRefresco::Nada},
    {C::LatenciaMemoria, "0", TComprobacion::Rango, kLatenciaMemoria, "15", TRefresco::Nada},
    {C::LatenciaRafaga, "0", TComprobacion::Rango, kLatenciaRafaga, "10", TRefresco::Latencias},
    {C::Caras, "0", TComprobacion::Caras, kCaras, "2", TRefresco::Disco},
    {C::Cilindros, "0", TComprobacion::Rango, kCilindros, "8", TRefresco::Disco},
    {C::Sectores, "0", TComprobacion::Rango, kSectores, "4", TRefresco::Disco},
    {C::BytesPorSector, "256", TComprobacion::PotenciaDeDos, kBytesPorSector, "256", TRefresco::Disco},
    {C::RetardoVideo, "0", TComprobacion::Rango, kRetardoHardware, "0", TRefresco::Latencias},
    {C::LatenciaDisco, "0", TComprobacion::Numero, kTiempoDisco, nullptr, TRefresco::Nada},
    {C::Transferencia, "0", TComprobacion::Numero, kTiempoDisco, nullptr, TRefresco::Nada},
    {C::Posicionamiento, "0", TComprobacion::Numero, kTiempoDisco, nullptr, TRefresco::Nada},
};

bool SoloDigitos(const std::string& t) {
  return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Only decimal digits, and few enough to fit in 32 bits.
std::optional<int32_t> Digitos(const std::string& t) {
  if (!SoloDigitos(t)) return std::nullopt;
  int64_t v = 0;
  for (char c : t) {
    v = v * 10 + (c - '0');
    // Tested at each digit, so v cannot overflow however long the text is: "2147483648" gives
    // nullopt, while "007" gives 7.
    if (v > INT32_MAX) return std::nullopt;
  }
  return static_cast<int32_t>(v);
}
}  // namespace

// Rellena relies on these values when the settings hold a size or count that is not on the lists.
TConfigSistema::TConfigSistema(bool editable) : FEditable(editable) {
  Campo(C::TamBloque) = "32";
  Campo(C::NumBloques) = "32";
}

std::optional<int32_t> TConfigSistema::Valor(TCampoSistema c) const { return Digitos(Texto(c)); }

void TConfigSistema::Rellena(const TEntorno& e) {
  Pon(C::LatenciaRafaga, e.FLatenciaRafaga);
  RefrescaLatencias();
  Pon(C::TamMemoria, e.FTamMemoria);
  Pon(C::TamPila, e.FTamPila);
  Pon(C::LatenciaMemoria, e.FLatenciaMemoria);
  // A block count or size off its list leaves the combo at its first "32".
  if (NumBloquesValido(e.FNumBloques)) Pon(C::NumBloques, e.FNumBloques);
  RefrescaCache();
  if (TamBloqueValido(e.FTamBloque)) Pon(C::TamBloque, e.FTamBloque);
  RefrescaCache();
  Pon(C::CiclosIrq, e.FCiclosIrq);
  Pon(C::LatenciaDisco, e.FLatenciaDisco);
  Pon(C::Transferencia, e.FTransferenciaDisco);
  Pon(C::Posicionamiento, e.FPosicionamientoDisco);
  Pon(C::Caras, e.FCaras);
  Pon(C::Cilindros, e.FCilindros);
  Pon(C::Sectores, e.FSectores);
  Pon(C::BytesPorSector, e.FBytesPorSector);
  RefrescaDisco();
  Campo(C::FicheroDisco) = e.FFicheroDisco;
  Pon(C::RetardoVideo, e.FRetardoHardware);
  RefrescaLatencias();
  // Taken last, so that it holds the complete starting texts that Sale goes back to when a row has
  // no correction.
  FIniciales = FTextos;
}

// Calculated fields ignore typed text. Nothing is checked here: a wrong text stays until Sale.
void TConfigSistema::Escribe(TCampoSistema campo, const std::string& texto) {
  if (!EsLectura(campo)) Campo(campo) = texto;
}

// The interrupt cycles can be changed even when the rest of the dialog is locked.
bool TConfigSistema::Editable(TCampoSistema campo) const {
  return !EsLectura(campo) && (FEditable || campo == C::CiclosIrq);
}

bool TConfigSistema::Incorrecto(TCampoSistema c) {
  Avisos().Error(Texto(c) + " no es un valor correcto.");
  return false;
}

bool TConfigSistema::CompruebaNumero(TCampoSistema c) {
  if (Valor(c)) return true;
  Avisos().Beep();
  return Incorrecto(c);
}

// Text that is not a number beeps and is called incorrect; a number outside the limits only gets
// the range message, as 99999999999 does although Valor cannot hold it.
bool TConfigSistema::CompruebaRango(TCampoSistema c, int32_t minimo, int32_t maximo) {
  if (!SoloDigitos(Texto(c))) {
    Avisos().Beep();
    return Incorrecto(c);
  }
  // Too many digits for 32 bits is out of any range.
  const std::optional<int32_t> v = Valor(c);
  if (v && *v >= minimo && *v <= maximo) return true;
  Avisos().Error(Formato("Valor fuera de rango [%d..%d]", minimo, maximo));
  return false;
}

bool TConfigSistema::Sale(TCampoSistema campo) {
  const auto fila = std::find_if(std::begin(kComprobaciones), std::end(kComprobaciones),
                                 [campo](const TFilaComprobacion& f) { return f.campo == campo; });
  // A field without a table row passes, and FError keeps the result of the previous check.
  if (fila == std::end(kComprobaciones)) return true;
  const TFilaComprobacion& f = *fila;
  if (Texto(campo).empty()) Campo(campo) = f.vacio;
  bool ok = false;
  switch (f.tipo) {
    case TComprobacion::Numero: ok = CompruebaNumero(campo); break;
    case TComprobacion::Rango: ok = CompruebaRango(campo, f.rango.Min, f.rango.Max); break;
    // With 64 of memory, a stack of 100 is refused with [0..64] and becomes 32. The memory row
    // comes before this one in the table, so Acepta compares with a memory size already checked.
    // If that size is not a number, the largest memory allowed is the limit.
    case TComprobacion::Pila: ok = CompruebaRango(campo, 0, Valor(C::TamMemoria).value_or(f.rango.Max)); break;
    case TComprobacion::Caras:
      // Valor can be dereferenced only because the check on its left passed; the cases below
      // depend on the same order.
      ok = CompruebaRango(campo, f.rango.Min, f.rango.Max) && (CarasValidas(*Valor(campo)) || Incorrecto(campo));
      break;
    case TComprobacion::PotenciaDeDos:
      ok = CompruebaRango(campo, f.rango.Min, f.rango.Max) && (PotenciaDeDos(*Valor(campo)) || Incorrecto(campo));
      break;
    case TComprobacion::ListaTamBloque:
      ok = CompruebaNumero(campo) && (TamBloqueValido(*Valor(campo)) || Incorrecto(campo));
      break;
    case TComprobacion::ListaNumBloques:
      ok = CompruebaNumero(campo) && (NumBloquesValido(*Valor(campo)) || Incorrecto(campo));
      break;
  }
  // The replacement goes in before the refresh, so the calculated fields show the mended value and
  // not the refused one.
  if (!ok) Campo(campo) = f.correccion ? f.correccion : FIniciales[Indice(campo)];
  switch (f.refresco) {
    case TRefresco::Nada: break;
    case TRefresco::Latencias: RefrescaLatencias(); break;
    case TRefresco::Cache: RefrescaCache(); break;
    case TRefresco::Disco: RefrescaDisco(); break;
  }
  FError = !ok;
  return ok;
}

// Follows the delay as it is typed, without limits or messages; those come with Sale. The result
// is true only when an empty text was replaced by "0", so the caller can tell that the field no
// longer holds what was typed.
bool TConfigSistema::TecleaRetardo(const std::string& texto) {
  Campo(C::RetardoVideo) = texto;
  if (texto.empty()) {
    Campo(C::RetardoVideo) = "0";
    RefrescaLatencias();
    return true;
  }
  // A text that is not a number, such as "1a", leaves the latencies as they were.
  if (Valor(C::RetardoVideo)) RefrescaLatencias();
  return false;
}

bool TConfigSistema::Acepta() {
  // Every check of a field the user can change runs, whatever an earlier exit
  // check found; the others hold what the settings gave and cannot be mended here.
  for (const auto& f : kComprobaciones)
    if (Editable(f.campo)) Sale(f.campo);
  // A failed check alone does not refuse the dialog, since its field has been replaced by then.
  // The stack is compared once more because its correction, 32, is put in without looking at the
  // memory size.
  if (!Editable(C::TamPila) || Valor(C::TamPila).value_or(0) <= Valor(C::TamMemoria).value_or(0)) return true;
  Avisos().Error("La configuracion de memoria no es correcta.");
  return false;
}

void TConfigSistema::Entrega(TEntorno& e) const {
  // A field that does not hold a valid number keeps the setting's current value.
  auto v = [this](TCampoSistema c, int32_t actual) { return Valor(c).value_or(actual); };
  e.FLatenciaRafaga = v(C::LatenciaRafaga, e.FLatenciaRafaga);
  e.FTamMemoria = v(C::TamMemoria, e.FTamMemoria);
  e.FTamPila = v(C::TamPila, e.FTamPila);
  e.FLatenciaMemoria = v(C::LatenciaMemoria, e.FLatenciaMemoria);
  e.FRetardoHardware = v(C::RetardoVideo, e.FRetardoHardware);
  // Worked out from the two settings just written, not read from its field, so it must follow
  // them: a burst latency of 10 and a delay of 5 give 15. The keyboard latency is the burst
  // latency itself.
  e.FLatenciaPantalla = e.FLatenciaRafaga + e.FRetardoHardware;
  e.FNumBloques = v(C::NumBloques, e.FNumBloques);
  e.FTamBloque = v(C::TamBloque, e.FTamBloque);
  e.FLatenciaTeclado = e.FLatenciaRafaga;
  // The setting is one byte, so only the low eight bits are kept.
  e.FCiclosIrq = static_cast<uint8_t>(v(C::CiclosIrq, e.FCiclosIrq) & 0xFF);
  e.FCaras = v(C::Caras, e.FCaras);
  e.FCilindros = v(C::Cilindros, e.FCilindros);
  e.FSectores = v(C::Sectores, e.FSectores);
  e.FBytesPorSector = v(C::BytesPorSector, e.FBytesPorSector);
  e.FFicheroDisco = Texto(C::FicheroDisco);
  e.FLatenciaDisco = v(C::LatenciaDisco, e.FLatenciaDisco);
  e.FTransferenciaDisco = v(C::Transferencia, e.FTransferenciaDisco);
  e.FPosicionamientoDisco = v(C::Posicionamiento, e.FPosicionamientoDisco);
}

// Without a valid burst latency both results keep their last text; a missing delay counts as 0,
// which lets Rellena call this before it has filled the delay.
void TConfigSistema::RefrescaLatencias() {
  const auto rafaga = Valor(C::LatenciaRafaga);
  if (!rafaga) return;
  Pon(C::LatenciaTeclado, *rafaga);
  Pon(C::LatenciaPantalla, *rafaga + Valor(C::RetardoVideo).value_or(0));
}

void TConfigSistema::RefrescaCache() {
  const auto b = Valor(C::TamBloque), n = Valor(C::NumBloques);
  // Half-typed or unlisted values leave the last good geometry on show.
  if (!b || !n || !TamBloqueValido(*b) || !NumBloquesValido(*n)) return;
  TGeometriaCache g;
  CalculaGeometriaCache(*b, *n, g);
  Campo(C::CapacidadCache) = std::to_string(g.TamanoBruto) + " bytes";
  // The data alone, without what each block needs besides: 32 blocks of 32 bytes give 1024 bytes.
  Campo(C::CapacidadNetaCache) = std::to_string(*n * *b) + " bytes";
  Campo(C::MarcaCache) = std::to_string(g.BitsEtiqueta) + " bits";
  Campo(C::RestoCache) = std::to_string(g.BitsDesplazamiento) + " bits";
  Campo(C::ConjuntoCache) = std::to_string(g.BitsIndice) + " bits";
}

// Multiplies the four disk dimensions: 2 faces, 8 cylinders, 4 sectors and 256 bytes give 16384.
void TConfigSistema::RefrescaDisco() {
  int64_t tam = 1;
  for (TCampoSistema c : {C::Caras, C::Cilindros, C::Sectores, C::BytesPorSector}) {
    const auto v = Valor(c);
    // The division tells beforehand whether the product would pass 64 bits, and a zero must skip
    // it. On overflow or a field that is not a number, the size shown stays as it was.
    if (!v || (*v != 0 && tam > INT64_MAX / *v)) return;
    tam *= *v;
  }
  Campo(C::TamDisco) = std::to_string(tam);
}
