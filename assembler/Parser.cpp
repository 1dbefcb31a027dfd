/*
 * Carries out the actions of the grammar over two passes and the work between them. Pass 1 gives
 * labels their addresses and reserves room in the image; pass 2 evaluates the same source again
 * and writes the bytes. PreparaSegundaPasada closes and places the blocks in between and moves
 * their symbols along. Both passes must advance the location counters by the same amounts, or
 * labels would no longer match the code. Names are kept per source file with a suffix, and global
 * ones under their plain name.
 */
#include "Parser.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <filesystem>
#include <fstream>

#include "Avisos.h"
#include "Excepciones.h"
#include "Instruccion.h"
#include "Mnemonicos.h"
#include "TablaInstrucciones.h"
#include "TablaSimbolosMontador.h"
#include "Utilidades.h"

using namespace FlagSimbolo;

namespace {

// ImagenMontador.cpp has the same bound for its first gap; the two must agree, or section
// addresses and automatic placement would follow different limits.
constexpr int32_t ZonaInterrupciones = 96;

// Checks the 1-based index before the table is read, so a failed mnemonic lookup (-1) ends in an
// exception.
const TInfoInstruccion& Entrada(int indice) {
  if (indice < 1 || indice > NumInstrucciones) throw EFalloInterno(Formato("Instruccion %d no valida", indice));
  return TablaInstrucciones[indice - 1];
}

// The zone kind a section writes and the symbol bit it gives.
uint8_t TipoDeSeccion(uint8_t seccion) {
  switch (seccion) {
    case Seccion::Texto: return TipoBloque::Codigo;
    case Seccion::Pila: return TipoBloque::Pila;
    default: return TipoBloque::Datos;
  }
}

uint16_t BitDeTipo(uint8_t tipo) {
  switch (tipo) {
    case TipoBloque::Codigo: return TEXT;
    case TipoBloque::Pila: return STACK;
    default: return DATA;
  }
}

bool MismaClave(const std::string& a, const std::string& b) {
  // Folds ASCII letters and leaves other bytes alone, so accented characters must match exactly.
  auto mayuscula = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return mayuscula(x) == mayuscula(y); });
}

// Source bytes shown in a message: valid UTF-8 stays, any other byte is taken
// as Latin-1.
std::string TextoVisible(const std::string& bytes) {
  std::string r;
  size_t i = 0;
  while (i < bytes.size()) {
    auto c = static_cast<unsigned char>(bytes[i]);
    // The lead byte gives the sequence length: 0xC3 >> 5 is 6, so two bytes. A stray continuation
    // byte gives 0 and counts as Latin-1.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    bool valido = n > 0 && i + n <= bytes.size();
    // Continuation bytes must have the top bits 10; the length test before it keeps the reads
    // inside the string.
    for (size_t k = 1; valido && k < n; ++k) valido = (static_cast<unsigned char>(bytes[i + k]) >> 6) == 2;
    if (valido) {
      r.append(bytes, i, n);
      i += n;
    } else {
      // A Latin-1 byte becomes two UTF-8 bytes: 0xF1 followed by a plain letter is no valid
      // sequence and turns into C3 B1.
      r += static_cast<char>(0xC0 | (c >> 6));
      r += static_cast<char>(0x80 | (c & 0x3F));
      ++i;
    }
  }
  return r;
}

std::string SinDirectorio(const std::string& fichero) {
  size_t p = fichero.find_last_of('/');
  return p == std::string::npos ? fichero : fichero.substr(p + 1);
}

// Keeps the low 32 bits, so 0x100000004 becomes 4.
int32_t Envuelve(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

// Negated as unsigned, because the magnitude of INT32_MIN does not fit an int32_t.
uint32_t Absoluto(int32_t v) { return v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v); }

std::string TextoTruncado(uint32_t v, uint32_t mascara) { return Formato("0x%08X truncado a 0x%08X", v, v & mascara); }

// These entries carry the shift amount beside the function code, while other immediate entries
// have a 16-bit field.
bool EsDesplazamientoInmediato(const TInfoInstruccion& e) {
  return e.Formato == FormatoInstruccion::I && e.CodigoOp == 0 && (e.Funcion == 0 || e.Funcion == 2 || e.Funcion == 3);
}

}  // namespace

// ---------------------------------------------------------------- diagnostics

void TParser::Diagnostico(const char* clase, const std::string& texto) {
  // A diagnostic is two messages, the location with its text and then the source line. The text is
  // appended after formatting, so a percent sign in it is harmless.
  FMensajes.push_back(
      TextoVisible(Formato("%s:%d, %s: ", SinDirectorio(FFichero).c_str(), NumeroLinea(), clase) + texto));
  FMensajes.push_back(TextoVisible("-----> " + LineaActual()));
}

void TParser::ReportaError(const std::string& texto) {
  Diagnostico("Error", texto);
  ++FErrores;
}

void TParser::ReportaAviso(const std::string& texto) {
  Diagnostico("Aviso", texto);
  ++FAvisos;
}

void TParser::ErrorGrave(const std::string& texto) {
  // The error is recorded and counted before the throw, so it remains in the messages when the
  // parse is abandoned.
  ReportaError(texto);
  throw EParserSyntax(TextoVisible(texto));
}

// ---------------------------------------------------------------- one source

void TParser::FijaTamMemoria(int32_t bytes) {
  // The size is held twice: the parser checks section addresses with its copy, and the image
  // computes gaps with the other.
  FTamMemoria = bytes;
  FImagen.FTamMemoria = bytes;
}

int TParser::AnalizaFichero(int32_t tamMemoria, const std::string& fichero) {
  FijaTamMemoria(tamMemoria);
  FFichero = fichero;
  std::error_code ec;
  auto entrada = std::make_unique<std::ifstream>(fichero, std::ios::binary);
  // Opening a directory can succeed on some systems, so it is tested separately; the error code
  // argument keeps that test from throwing.
  if (!*entrada || std::filesystem::is_directory(fichero, ec)) {
    Avisos().Error("Fichero " + fichero + " inexistente");
    return -1;
  }
  IniciaFuente(std::move(entrada));
  int resultado;
  try {
    // Image faults become a counted error and result 1, and an EInOutError gives -1 without adding
    // a message here. Other exceptions pass through once the source is closed.
    resultado = yyparse();
  } catch (const EMBSobreescritura&) {
    ReportaError("Se ha producido un solapamiento de memoria");
    resultado = 1;
  } catch (const EMAddrViolation&) {
    ReportaError("Lectura/Escritura sobre direccion inexistente.");
    resultado = 1;
  } catch (const EInOutError&) {
    resultado = -1;
  } catch (...) {
    CierraFuente();
    throw;
  }
  CierraFuente();
  return resultado;
}

// ---------------------------------------------------------------- symbols

// As "%s_%3.3d" would print it.
std::string TParser::NombreLocal(const std::string& nombre) const {
  // The name is cut at its first NUL. In file 7, "bucle" becomes "bucle_007".
  std::string clave(nombre, 0, nombre.find('\0'));
  clave.append(SufijoLocal());
  return clave;
}

std::string_view TParser::SufijoLocal() const {
  // The suffix is cached and rebuilt when the file index changes, since lookups need it
  // constantly. The returned view refers to this member and lasts until the next rebuild.
  if (FSufijo.empty() || FSufijoDe != FIndiceFichero) {
    FSufijo = Formato("_%3.3d", FIndiceFichero);
    FSufijoDe = FIndiceFichero;
  }
  return FSufijo;
}

THashList::TClave TParser::ClaveLocalDe(const std::string& nombre) const {
  std::string_view n(nombre);
  // The key is made from the two pieces without joining them in a new string first; it must match
  // what NombreLocal would spell.
  return FSimbolos.Clave(n.substr(0, n.find('\0')), SufijoLocal());
}

TSimbolo* TParser::Busca(const std::string& nombre) const { return Busca(nombre, ClaveLocalDe(nombre)); }

TSimbolo* TParser::Busca(const std::string& nombre, const THashList::TClave& local) const {
  // The file's own symbol is tried first, so it hides a global one with the same name.
  if (auto* s = static_cast<TSimbolo*>(FSimbolos.Busca(local))) return s;
  // The plain name's key is the local key's start, unless a NUL cut the name.
  bool prefijo = THashList::EsAscii(local) && nombre.find('\0') == std::string::npos;
  return static_cast<TSimbolo*>(
      FSimbolos.Busca(prefijo ? THashList::Prefijo(local, nombre.size()) : FSimbolos.Clave(nombre)));
}

TSimbolo* TParser::InsertaLocal(const std::string& nombre, const THashList::TClave& local, uint16_t flags,
                                int32_t valor, int32_t aux1) {
  // The table key carries the suffix, while the plain name is kept as the output name for messages
  // and for a later promotion to global.
  return FSimbolos.Anade(std::make_unique<TSimbolo>(NombreLocal(nombre), nombre, flags, FIndiceFichero, valor, aux1, 0),
                         local);
}

void TParser::EtiquetaLeida(const std::string& nombre) {
  if (FPasada == 2) {
    // DefineEtiqueta takes it again at the end of the line, where nothing in
    // between can have changed the table in this pass.
    TSimbolo* s = Busca(nombre);
    FEtiquetaLeida.FNombre.assign(nombre);
    FEtiquetaLeida.FFichero = FIndiceFichero;
    FEtiquetaLeida.FVersion = FSimbolos.Version();
    FEtiquetaLeida.FSimbolo = s;
    Rellena(s);
  }
  for (uint8_t k = 0; k < 3; ++k) {
    // The three zones are noted before the rest of the line is processed, because DefineEtiqueta
    // runs after the line's directive has moved the counter. With data at 0x100, "x: .word 5"
    // moves it to 0x104, yet x must be 0x100.
    FDireccionEtiqueta[k] = FImagen.DireccionActual(k);
    FBloqueEtiqueta[k] = FImagen.MarcaBloqueActual(k);
  }
}

void TParser::Rellena(const TSimbolo* s) {
  // Padding concerns data labels; a symbol without the DATA bit, or one not found, writes nothing.
  if (!s || !(s->FFlags & DATA)) return;
  // Only up to a label of the zone's current block: a label of a fixed block
  // that stayed empty names an address of no block.
  const TMElem* b = FImagen.FBloqueActual[TipoBloque::Datos];
  if (!b || s->FValor < b->FInicio || s->FValor > b->FFin) return;
  while (FImagen.DireccionActual(TipoBloque::Datos) < s->FValor) FImagen.PonByte(TipoBloque::Datos, 0);
}

void TParser::DefineEtiqueta(const std::string& etiqueta) {
  std::string nombre = etiqueta.substr(0, MaxNombre);
  if (FPasada == 2) {
    if (nombre == "_main") return;
    const TBusquedaEtiqueta& e = FEtiquetaLeida;
    // The lookup made when the label was read is reused while file, table version and name agree.
    // A label longer than MaxNombre fails the name test and is searched again in its cut form.
    bool leida = e.FFichero == FIndiceFichero && e.FVersion == FSimbolos.Version() && e.FNombre == nombre;
    TSimbolo* s = leida ? e.FSimbolo : Busca(nombre);
    if (!s)
      ReportaError("No encuentro etiqueta " + nombre);
    else if (static_cast<uint32_t>(s->FValor) % 4 != 0)
      ReportaAviso(Formato("\"%s\" (0x%08X) no esta alineada a frontera de palabra", s->FNombreSalida.c_str(),
                           static_cast<uint32_t>(s->FValor)));
    return;
  }
  bool principal = nombre == "_main";
  if (principal) {
    if (FSeccion != Seccion::Texto) {
      ReportaError("Etiqueta _main utilizada incorrectamente");
      return;
    }
    FEtiquetaMain = 1;
  }
  if (nombre == "memSize" || nombre == "_edata" || nombre == "_etext") {
    ReportaError("No se puede redefinir " + nombre);
    return;
  }
  if (FSeccion == Seccion::Ninguna) return;  // no zone yet: nothing is defined
  uint8_t tipo = TipoDeSeccion(FSeccion);
  THashList::TClave local = ClaveLocalDe(nombre);
  // A symbol may already be here because an expression used it earlier or because it was declared
  // global; otherwise a new local one is created.
  TSimbolo* s = Busca(nombre, local);
  if (s) {
    if (!DefineSimboloExistente(s, nombre)) return;
  } else {
    s = InsertaLocal(nombre, local, DEF | LABEL | BitDeTipo(tipo), FDireccionEtiqueta[tipo], FBloqueEtiqueta[tipo]);
  }
  if (principal) {
    // Looked up again because the first definition may have replaced the symbol by one under
    // another key.
    s = Busca(nombre);
    // With DEF removed and GLOBAL and UNK set, a second call defines it anew and moves "_main_001"
    // to the plain key "_main", where PreparaSegundaPasada looks for the entry point.
    s->FFlags = static_cast<uint16_t>((s->FFlags | GLOBAL | UNK) & ~DEF);
    DefineSimboloExistente(s, nombre);
  }
}

bool TParser::DefineSimboloExistente(TSimbolo* s, const std::string& nombre) {
  // DEF marks a finished definition, so a second one is refused before value or block mark change.
  if (s->FFlags & DEF) {
    ReportaError("Simbolo " + nombre + " redefinido");
    return false;
  }
  uint8_t tipo = TipoDeSeccion(FSeccion);
  s->FValor = FDireccionEtiqueta[tipo];
  s->FAux1 = FBloqueEtiqueta[tipo];
  if (!(s->FFlags & (GLOBAL | UNK))) {
    ReportaError("Error en Simbolo " + nombre);
    return false;
  }
  // UNK gives way to DEF and the zone bit, which Reubica later receives to select symbols of that
  // kind.
  if (s->FFlags & UNK) s->FFlags = static_cast<uint16_t>((s->FFlags & ~UNK) | DEF | BitDeTipo(tipo));
  // A global still stored under its file key is reinserted under its plain name, for instance
  // "x_002" as "x", so that other files can find it.
  if ((s->FFlags & GLOBAL) && !MismaClave(s->FNombre, s->FNombreSalida)) {
    // A copy, so that the removal does not depend on a string held by the symbol being removed.
    // The callers do not use s after this point without a new lookup.
    std::string clave = s->FNombre;
    InsertaSimboloEntero(FSimbolos, s->FNombreSalida, s->FFlags, s->FFichero, s->FNombreSalida, s->FValor, s->FAux1,
                         s->FAux2);
    BorraSimbolo(FSimbolos, clave);
  }
  return true;
}

void TParser::DefineConstante(const std::string& nombre, int32_t valor) {
  if (FPasada == 2) {
    if (!Busca(nombre)) ReportaError("No encuentro constante " + nombre);
    return;
  }
  THashList::TClave local = ClaveLocalDe(nombre);
  // The local key alone is checked, so a constant may hide a global name. A name that an earlier
  // expression used is in the table too, and is refused like a second definition.
  if (FSimbolos.Busca(local)) {
    ReportaError("Constante " + nombre + " redefinida");
    return;
  }
  InsertaLocal(nombre, local, DEF | CONST, valor);
}

int32_t TParser::ValorIdentificador(const std::string& nombre) {
  THashList::TClave local = ClaveLocalDe(nombre);
  TSimbolo* s = Busca(nombre, local);
  if (FPasada == 2) {
    if (s) return s->FValor;
    ReportaError("No encuentro identificador: " + nombre);
    return 0;
  }
  if (!s) {
    // A forward reference yields 0 in pass 1 and leaves an UNK entry for DefineSimboloExistente to
    // complete. Values seen in pass 1 are therefore provisional.
    InsertaLocal(nombre, local, UNK | REF, 0);
    return 0;
  }
  s->FFlags |= REF;
  if (!(s->FFlags & DEF)) s->FFlags |= UNK;
  return s->FValor;
}

void TParser::MarcaGlobal(const std::string& nombre) {
  if (FPasada != 1) return;
  if (TSimbolo* s = Busca(nombre))
    s->FFlags |= GLOBAL;
  else
    InsertaSimboloEntero(FSimbolos, nombre, GLOBAL | UNK, FIndiceFichero, nombre, 0);
}

// ---------------------------------------------------------------- sections

void TParser::SeccionTexto(int32_t direccion, bool dada) {
  CambiaSeccion(Seccion::Texto, TipoBloque::Codigo, direccion, dada);
}

void TParser::SeccionDatos(int32_t direccion, bool dada) {
  CambiaSeccion(Seccion::Datos, TipoBloque::Datos, direccion, dada);
}

void TParser::SeccionPila(int32_t direccion, bool dada) {
  CambiaSeccion(Seccion::Pila, TipoBloque::Pila, direccion, dada);
}

void TParser::CambiaSeccion(uint8_t seccion, uint8_t tipo, int32_t direccion, bool dada) {
  FSeccion = seccion;
  // Without an address the zone continues in its current block; just the active section changes.
  if (!dada) return;
  // Rounded up in 64 bits and wrapped back. In pass 1 an accepted address is already a multiple of
  // 4, so the block starts exactly where the source says.
  int32_t inicio = Envuelve((int64_t{direccion} + 3) & ~int64_t{3});
  if (FPasada == 2) {
    // Only the address that pass 1 honoured, the zone's first one.
    if (FDireccionSeleccionada[tipo]) return;
    FDireccionSeleccionada[tipo] = 1;
    FImagen.SeleccionaBloque(tipo, inicio);
    return;
  }
  if (FDireccionDada[tipo]) {
    // A second stack address stops the parse, whereas a repeated code or data address is ignored
    // with a warning.
    if (tipo == TipoBloque::Pila) ErrorGrave("Se ha definido mas de un espacio de pila");
    ReportaAviso(tipo == TipoBloque::Codigo
                     ? "Ya se ha definido direccion para la zona de Codigo.Nueva direccion ignorada"
                     : "Ya se ha definido direccion para la zona de Datos.Nueva direccion ignorada");
    return;
  }
  if (direccion < 0)
    ErrorGrave("La direccion " + DireccionHexa(static_cast<uint32_t>(direccion)) +
               " no es una direccion de memoria valida.");
  FDireccionDada[tipo] = 1;
  // Checked before NuevoBloque, which would close the zone's current block and open another at a
  // bad address.
  CompruebaDireccion(direccion);
  FImagen.NuevoBloque(tipo, inicio);
  // A fixed block takes part in the overlap checks and is left in place by UbicaBloques.
  FImagen.SetReubicable(tipo, false);
}

void TParser::CompruebaDireccion(int32_t direccion) {
  std::string d = "La direccion " + DireccionHexa(static_cast<uint32_t>(direccion));
  if (direccion > FTamMemoria) ErrorGrave(d + " no es una direccion de memoria valida.");
  // Addresses below 96 are refused; 96 itself is the lowest one accepted.
  if (direccion < ZonaInterrupciones) ErrorGrave(d + " está definida sobre la zona de interrupciones");
  if (direccion % 4 != 0) ErrorGrave(d + " no esta alineada a frontera de palabra");
}

// ---------------------------------------------------------------- data

uint8_t TParser::ZonaDatos() const { return FSeccion == Seccion::Pila ? TipoBloque::Pila : TipoBloque::Datos; }

void TParser::AvisoFueraDeDatos(const char* directiva) {
  // Limited to pass 1 so that the warning is not repeated. The data still goes to the data zone,
  // as ZonaDatos decides.
  if (FPasada == 1 && FSeccion == Seccion::Texto)
    ReportaAviso(Formato("La directiva \"%s\" debe aparecer en la seccion de datos y/o pila", directiva));
}

void TParser::ReservaZona(uint8_t tipo, int32_t cuenta) { FImagen.Reserva(tipo, cuenta); }

void TParser::DirectivaAscii() {
  AvisoFueraDeDatos(".ascii");
  if (FPasada == 1) {
    int64_t n = 0;
    // The size reserved here must equal the bytes written in pass 2: "ab" and "c" take 3.
    for (const auto& s : FCadenas) n += static_cast<int64_t>(s.size());
    ReservaZona(ZonaDatos(), static_cast<int32_t>(n));
    return;
  }
  for (const auto& s : FCadenas)
    for (char c : s) FImagen.PonByte(ZonaDatos(), static_cast<unsigned char>(c));
}

void TParser::DirectivaAsciiz() {
  AvisoFueraDeDatos(".asciiz");
  if (FPasada == 1) {
    int64_t n = 0;
    // One byte more per string for its terminating zero: "ab" and "c" take 5.
    for (const auto& s : FCadenas) n += static_cast<int64_t>(s.size()) + 1;
    ReservaZona(ZonaDatos(), static_cast<int32_t>(n));
    return;
  }
  for (const auto& s : FCadenas) {
    for (char c : s) FImagen.PonByte(ZonaDatos(), static_cast<unsigned char>(c));
    FImagen.PonByte(ZonaDatos(), 0);
  }
}

void TParser::DirectivaByte() {
  AvisoFueraDeDatos(".byte");
  if (FPasada == 1) return ReservaZona(ZonaDatos(), static_cast<int32_t>(FValores.size()));
  for (int32_t v : FValores) FImagen.PonByte(ZonaDatos(), v);
}

void TParser::DirectivaHalf() {
  AvisoFueraDeDatos(".half");
  if (FPasada == 1) return ReservaZona(ZonaDatos(), static_cast<int32_t>(2 * FValores.size()));
  for (int32_t v : FValores) {
    // High byte first, so 0x1234 is stored as 12 34; PonByte cuts each value to 8 bits.
    FImagen.PonByte(ZonaDatos(), v >> 8);
    FImagen.PonByte(ZonaDatos(), v);
  }
}

void TParser::DirectivaWord() {
  AvisoFueraDeDatos(".word");
  if (FPasada == 1) return ReservaZona(ZonaDatos(), static_cast<int32_t>(4 * FValores.size()));
  // Four bytes per value and no implicit alignment, matching the reservation above.
  for (int32_t v : FValores) FImagen.PonPalabra(ZonaDatos(), v);
}

void TParser::DirectivaSpace(int32_t cuenta) {
  AvisoFueraDeDatos(".space");
  if (cuenta < 0) {
    if (FPasada == 1) ReportaError("Tamaño negativo en .SPACE");
    return;
  }
  if (FPasada == 1)
    ReservaZona(ZonaDatos(), cuenta);
  else
    FImagen.Avanza(ZonaDatos(), cuenta);
}

void TParser::DirectivaAlign(uint8_t potencia) {
  if (FPasada == 1) {
    int64_t alineacion = int64_t{1} << (potencia & 31);
    int64_t desde = FImagen.DireccionActual(TipoBloque::Datos);
    // Rounds up to the next multiple: from 0x61 with power 2, (0x61 + 3) / 4 * 4 is 0x64, so 3
    // bytes of padding. The 64-bit type keeps 1 << 31 positive.
    int64_t hasta = (desde + alineacion - 1) / alineacion * alineacion;
    auto relleno = static_cast<int32_t>(std::min<int64_t>(hasta - desde, INT32_MAX));
    ReservaZona(TipoBloque::Datos, relleno);
    // The padding is recorded because a relocatable block has a different address in pass 2, where
    // computing it again could give another size and shift what follows.
    FRellenosAlign.push_back(relleno);
    return;
  }
  // Directives come in the same order in both passes, so a running index is enough to pair them
  // with their padding.
  int32_t relleno = FSiguienteAlign < FRellenosAlign.size() ? FRellenosAlign[FSiguienteAlign] : 0;
  ++FSiguienteAlign;
  for (int32_t i = 0; i < relleno; ++i) FImagen.PonByte(TipoBloque::Datos, 0);
}

// ---------------------------------------------------------------- expressions

int32_t TParser::Operacion(int op, int32_t a, int32_t b) {
  // Unsigned operands make overflow wrap instead of being undefined.
  auto ua = static_cast<uint32_t>(a);
  auto ub = static_cast<uint32_t>(b);
  switch (op) {
    case '|': return static_cast<int32_t>(ua | ub);
    case '^': return static_cast<int32_t>(ua ^ ub);
    case '&': return static_cast<int32_t>(ua & ub);
    case DESP_IZQ: return static_cast<int32_t>(ua << (ub & 31));
    // A logical shift: -8 >> 1 gives 0x7FFFFFFC. The mask keeps the count in 0..31, so a count of
    // 33 shifts by 1.
    case DESP_DER: return static_cast<int32_t>(ua >> (ub & 31));
    case '+': return static_cast<int32_t>(ua + ub);
    case '-': return static_cast<int32_t>(ua - ub);
    case '*': return static_cast<int32_t>(ua * ub);
    case '/':
    case '%':
      if (b == 0) {
        // Pass 1 may still see 0 for a name defined further on.
        if (FPasada == 2) ReportaError("Division por cero");
        return 0;
      }
      // This quotient does not fit in 32 bits and would be undefined behaviour, so the wrapped
      // result is returned directly.
      if (a == INT32_MIN && b == -1) return op == '/' ? INT32_MIN : 0;
      // Truncates toward zero: -7 / 2 is -3 and -7 % 2 is -1.
      return op == '/' ? a / b : a % b;
    default: throw EFalloInterno(Formato("Operador %d no reconocido", op));
  }
}

int32_t TParser::OperacionUnaria(int op, int32_t v) {
  switch (op) {
    case '-': return static_cast<int32_t>(0u - static_cast<uint32_t>(v));
    case '~': return static_cast<int32_t>(~static_cast<uint32_t>(v));
    // Other operators, such as a unary plus, leave the value as it is.
    default: return v;
  }
}

// ---------------------------------------------------------------- instructions

void TParser::AvisoTruncado(int32_t valor, uint32_t mascara) {
  auto v = static_cast<uint32_t>(valor);
  // Warns when the mask drops set bits: 33 with mask 31 is reported as 0x00000021 truncado a
  // 0x00000001.
  if (v != (v & mascara)) ReportaAviso(TextoTruncado(v, mascara));
}

void TParser::CompruebaSubDLX(int indice) {
  // One instruction outside the subset turns the whole program into the larger set, and nothing in
  // these steps turns it back.
  if (FPasada == 1 && FSubDLX == 1 && !Entrada(indice).SubDLX) FSubDLX = 0;
}

uint32_t TParser::CodificaInstruccion(int indice, int rs1, int32_t desplazamiento, int32_t inmediato, int rd,
                                      int segundo) {
  const TInfoInstruccion& e = Entrada(indice);
  TInstruccion w;
  w.SetCodigoOp(e.CodigoOp);
  namespace F = FormatoInstruccion;
  switch (e.Formato) {
    case F::I:
    case F::Lhi:
    case F::Carga:
    case F::Almacena:
    case F::Bifurcacion:
    case F::Jr:  // I
      AvisoTruncado(rs1, 31);
      w.SetRs1(static_cast<uint32_t>(rs1));
      if (EsDesplazamientoInmediato(e)) {
        AvisoTruncado(rd, 31);
        w.SetRd(static_cast<uint32_t>(rd));
        // The amount sits above the 6 low bits: amount 5 with function code 2 gives (5 << 6) | 2 =
        // 0x142.
        w.SetFuncion11(((static_cast<uint32_t>(inmediato) & 31) << 6) | e.Funcion);
        break;
      }
      AvisoTruncado(segundo, 31);
      w.SetRs2(static_cast<uint32_t>(segundo));
      w.SetInmediato(static_cast<uint32_t>(inmediato));
      if (e.Formato == F::Bifurcacion) {
        // Branch offsets are signed 16-bit word counts: one past 32767 fits
        // the field's bits but would be read back as negative.
        if (inmediato < -32768 || inmediato > 32767)
          ReportaAviso(TextoTruncado(static_cast<uint32_t>(inmediato), 0xFFFF));
      } else {
        AvisoTruncado(inmediato, 0xFFFF);
      }
      break;
    case F::R:
    case F::RR:  // R
      AvisoTruncado(rs1, 31);
      AvisoTruncado(segundo, 31);
      AvisoTruncado(rd, 31);
      w.SetRs1(static_cast<uint32_t>(rs1));
      w.SetRs2(static_cast<uint32_t>(segundo));
      w.SetRd(static_cast<uint32_t>(rd));
      w.SetFuncion11(e.Funcion);
      break;
    case F::Trap:
    case F::J:
    case F::Jal:
    case F::Sistema:  // J
      w.SetDesplazamiento(static_cast<uint32_t>(desplazamiento));
      // The magnitude is tested, since a backward jump has its upper bits set and would otherwise
      // bring a warning even for an offset of -2.
      AvisoTruncado(static_cast<int32_t>(Absoluto(desplazamiento)), 0x3FFFFFF);
      break;
    default: ErrorGrave("Instruccion no valida");
  }
  // Writes at the code counter and moves it by 4, the amount the instruction methods reserve in
  // pass 1.
  FImagen.PonPalabra(TipoBloque::Codigo, static_cast<int32_t>(w.GetPalabra()));
  return w.GetPalabra();
}

void TParser::InstruccionR(int indice, int rd, int rs1, int rs2) {
  if (FPasada == 1) {
    CompruebaSubDLX(indice);
    // The instruction is encoded in pass 2, when addresses are final; here its 4 bytes keep the
    // labels after it right.
    ReservaZona(TipoBloque::Codigo, 4);
    return;
  }
  CodificaInstruccion(indice, rs1, 0, 0, rd, rs2);
}

void TParser::InstruccionRInmediata(int indice, int rd, int rs1, int32_t valor) {
  // An "add" given a constant becomes "addi" through function code 32, and is then treated as if
  // it had been written that way.
  int inmediata = IndiceFormaInmediata(indice);
  ReportaAviso(std::string("El formato incorrecto. Cambiando ") + Entrada(indice).Mnemonico + " por " +
               Entrada(inmediata).Mnemonico);
  InstruccionI(inmediata, rd, rs1, valor);
}

void TParser::InstruccionI(int indice, int rd, int rs1, int32_t valor) {
  const TInfoInstruccion& e = Entrada(indice);
  if (FPasada == 2) {
    // The destination is passed twice because shifts by a constant put it in the rd field and
    // other immediate entries in the rs2 field.
    CodificaInstruccion(indice, rs1, 0, valor, rd, rd);
    return;
  }
  if (EsDesplazamientoInmediato(e)) {
    if (valor < 0 || valor > 31) {
      ReportaError("Desplazamiento excede limite de palabra 0..31");
      return;
    }
  } else {
    // The entry decides the range: -32768..32767 when its immediate is signed, 0..65535 when not.
    int32_t minimo = e.InmediatoConSigno ? -32768 : 0;
    int32_t maximo = e.InmediatoConSigno ? 32767 : 65535;
    if (valor < minimo || valor > maximo)
      ReportaError(Formato("Valor %d fuera de rango %d..%d", valor, minimo, maximo));
  }
  CompruebaSubDLX(indice);
  ReservaZona(TipoBloque::Codigo, 4);
}

void TParser::InstruccionRR(int /*indice*/) { ReportaError("Instruccion no implementada"); }

void TParser::InstruccionLhi(int indice, int rd, int32_t valor) {
  if (FPasada == 2) {
    CodificaInstruccion(indice, 0, 0, valor, rd, rd);
    return;
  }
  // Both readings of a 16-bit value are accepted, signed from -32768 and unsigned up to 65535.
  if (valor < -32768 || valor > 65535) {
    ReportaError(Formato("Valor %d fuera de rango", valor));
    return;
  }
  CompruebaSubDLX(indice);
  ReservaZona(TipoBloque::Codigo, 4);
}

void TParser::InstruccionNop() {
  // A nop is encoded as slli with registers and amount 0, so it needs no table entry of its own.
  int slli = IndiceMnemonico("slli");
  if (FPasada == 2) {
    CodificaInstruccion(slli, 0, 0, 0, 0, 0);
    return;
  }
  CompruebaSubDLX(slli);
  ReservaZona(TipoBloque::Codigo, 4);
}

void TParser::InstruccionTrap(int indice, int32_t valor) {
  if (FPasada == 2) {
    CodificaInstruccion(indice, 0, valor, 0, 0, 0);
    return;
  }
  if (valor != 0 && FSubDLX == 1) {
    ReportaAviso("Solo TRAP 0 permitido para SUBLDX. Cambiando repertorio a DLXInt");
    FSubDLX = 0;
  }
  // Remembers that the program has an end, which AvisosFinales checks later.
  if (valor == 0) FFinPrograma = 1;
  ReservaZona(TipoBloque::Codigo, 4);
}

void TParser::InstruccionSistema(int indice) {
  if (FPasada == 2) {
    CodificaInstruccion(indice, 0, 0, 0, 0, 0);
    return;
  }
  CompruebaSubDLX(indice);
  ReservaZona(TipoBloque::Codigo, 4);
}

void TParser::InstruccionCarga(int indice, int rd, int base, int32_t desplazamiento) {
  if (FPasada == 2) {
    // The base goes to rs1 and the data register to the rs2 field; stores share this method
    // because they use the same layout.
    CodificaInstruccion(indice, base, 0, desplazamiento, 0, rd);
    return;
  }
  if (desplazamiento < 0 || desplazamiento > 65535)
    ReportaAviso(Formato("Direccion %d fuera de rango %d..%d", desplazamiento, 0, 65535));
  CompruebaSubDLX(indice);
  ReservaZona(TipoBloque::Codigo, 4);
}

void TParser::InstruccionAlmacena(int indice, int base, int32_t desplazamiento, int rs) {
  InstruccionCarga(indice, rs, base, desplazamiento);
}

void TParser::InstruccionBranch(int indice, int registro, int32_t destino) {
  if (FPasada == 2) {
    // The offset counts words from the instruction's own address, as the counter has not moved
    // yet. A branch at 0x100 gives 4 for target 0x110 and -2 for 0x0F8.
    int64_t palabras = (int64_t{destino} - FImagen.DireccionActual(TipoBloque::Codigo)) / 4;
    CodificaInstruccion(indice, registro, 0, Envuelve(palabras), 0, 0);
    return;
  }
  if (destino < -32768 || destino > 65535) {
    ReportaError(Formato("Desplazamineto de salto %d fuera de rango", destino));
    return;
  }
  CompruebaSubDLX(indice);
  ReservaZona(TipoBloque::Codigo, 4);
}

void TParser::InstruccionSalto(int indice, int32_t destino) {
  if (FPasada == 2) {
    // Same distance as for a branch, but carried in the 26-bit field of the J layout, so pass 1
    // sets no limit on the target.
    int64_t palabras = (int64_t{destino} - FImagen.DireccionActual(TipoBloque::Codigo)) / 4;
    CodificaInstruccion(indice, 0, Envuelve(palabras), 0, 0, 0);
    return;
  }
  CompruebaSubDLX(indice);
  ReservaZona(TipoBloque::Codigo, 4);
}

void TParser::InstruccionJr(int indice, int registro) {
  if (FPasada == 2) {
    CodificaInstruccion(indice, registro, 0, 0, 0, 0);
    return;
  }
  CompruebaSubDLX(indice);
  ReservaZona(TipoBloque::Codigo, 4);
}

// ---------------------------------------------------------------- driver steps

void TParser::PredefineSimbolos() {
  // Defined before the image is placed; the values of _edata and _etext are provisional until
  // FijaFinZonas replaces them.
  InsertaSimboloEntero(FSimbolos, "memSize", DEF | CONST | GLOBAL, 0, "memSize", FTamMemoria);
  InsertaSimboloEntero(FSimbolos, "_edata", DEF | CONST | GLOBAL | DATA, 0, "_edata", FImagen.FinDatos());
  InsertaSimboloEntero(FSimbolos, "_etext", DEF | CONST | GLOBAL | TEXT, 0, "_etext", FImagen.FinCodigo());
}

void TParser::SeleccionaFuente(int32_t indice, const std::string& nombre) {
  // The index selects the suffix of local names, so a source needs the same index in both passes
  // for its symbols to be found again.
  FIndiceFichero = indice;
  FFichero = nombre;
}

void TParser::IniciaPasada(int32_t pasada) {
  FPasada = pasada;
  if (pasada != 2) return;
  // Pass 2 must start from the state pass 1 began with. FRellenosAlign is kept, as just its
  // reading position goes back to the start.
  FSeccion = Seccion::Ninguna;
  FDireccionSeleccionada = {};
  FSiguienteAlign = 0;
  FImagen.IniciaSegundaPasada();
}

void TParser::ResuelveReferencias() { ResuelveGlobales(FSimbolos); }

bool TParser::CompruebaNoDefinidos() {
  std::vector<std::string> nombres;
  // Returns true when something is missing, unlike PreparaSegundaPasada, where true means success.
  if (NoDefinidos(FSimbolos, nombres) == 0) return false;
  for (const auto& n : nombres) {
    AnadeMensaje("Error: Simbolo " + n + " no definido");
    ++FErrores;
  }
  AnadeMensaje("Hay simbolos no definidos");
  return true;
}

bool TParser::PreparaSegundaPasada() {
  // The last block of each zone is still pending, and the checks and the placement below work on
  // closed blocks.
  for (uint8_t k = 0; k < 3; ++k) FImagen.CierraBloque(k);
  std::vector<std::string> fallos = FImagen.CompruebaBloquesFijos();
  for (const auto& f : fallos) {
    AnadeMensaje("Error: " + f);
    ++FErrores;
  }
  // Stops before placement, since gaps around overlapping fixed blocks would have no use.
  if (!fallos.empty()) return false;
  // Needs the address order left by closing the blocks, so it must precede UbicaBloques, which
  // sorts by kind.
  FImagen.CalculaHuecos();
  UbicaBloques();
  // Created after placement so that the vectors cover the blocks' final ranges.
  FImagen.CreaVectores();
  FijaFinZonas();
  TSimbolo* principal = BuscaSimbolo(FSimbolos, "_main");
  // Read after the symbols have moved. Without _main, execution starts at the lowest code address.
  FDireccionEntrada = principal ? principal->FValor : FImagen.InicioCodigo();
  return true;
}

void TParser::UbicaBloques() {
  FImagen.OrdenaPorTipo();
  for (const auto& b : FImagen.FBloques) {
    if (b->FReubicable) {
      int32_t tamano = b->FFin - b->FInicio;
      TMElem* hueco = FImagen.BuscaHueco(tamano);
      if (!hueco) throw EFalloInterno("No hay memoria suficiente.");
      // The same rounding BuscaHueco used, so the rounded block is known to fit.
      int32_t inicio = (hueco->FInicio + 3) & ~3;
      // Computed while FInicio still holds the pass 1 address; the mark limits the shift to
      // symbols defined in this block.
      int32_t desplazamiento = inicio - b->FInicio;
      Reubica(FSimbolos, BitDeTipo(b->FTipo), FImagen.MarcaBloque(b.get()), desplazamiento);
      b->FInicio = inicio;
      b->FFin = inicio + ((tamano + 3) & ~3);
      // The gap shrinks with a spare word after the block. From 0x60, a block of 10 bytes ends at
      // 0x6C and the gap continues at 0x70.
      hueco->FInicio = b->FFin + 4;
    }
    FImagen.FContador[b->FTipo] = b->FInicio;
  }
  // The block identities were only needed to move the symbols.
  for (const auto& s : FSimbolos.FSimbolos) s->FAux1 = 0;
}

void TParser::FijaFinZonas() {
  int32_t finDatos = FImagen.FinDatos();
  // Without data there is no end to give, so the symbol is removed instead of keeping its
  // provisional value.
  if (finDatos <= 0)
    BorraSimbolo(FSimbolos, "_edata");
  else if (TSimbolo* s = BuscaSimbolo(FSimbolos, "_edata"))
    s->FValor = finDatos;
  if (TSimbolo* s = BuscaSimbolo(FSimbolos, "_etext")) s->FValor = FImagen.FinCodigo();
}

void TParser::AvisosFinales() {
  // These flags gather over the sources parsed, so the check makes sense once pass 1 has read the
  // last of them.
  if (!FEtiquetaMain) ReportaAviso("No se ha definido el inicio de programa (_main).");
  if (!FFinPrograma) ReportaAviso("No se ha definido el fin de programa (trap 0).");
}

void TParser::EscribeInformes(const std::string& directorio) const {
  std::string base = directorio;
  // An empty directory stays empty, which leaves the reports in the current directory and not at
  // the root.
  if (!base.empty() && base.back() != '/') base += '/';
  InformeSimbolos(FSimbolos, base + "simbolos.txt");
  FImagen.Informe(base + "memoria.txt");
}
