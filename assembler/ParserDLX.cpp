/*
 * Runs a whole assembly, from the entry function down to the output file, and shows the messages
 * it gathered. EjecutaParser builds the parser, settles the working directory and calls Monta,
 * which writes the output only if DosPasadas succeeds. DosPasadas parses the full source list
 * twice in the same order, because pass 2 relies on the symbols and block addresses settled after
 * pass 1. Error and warning counts and the message list build up in the parser, and Incidencias
 * turns them into coloured lines for the viewer.
 */
#include "ParserDLX.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include <unistd.h>

#include "Avisos.h"
#include "Excepciones.h"
#include "FichDLXMontador.h"
#include "Utilidades.h"

namespace {

// The unique-name request of the original system: it proves the directory
// can take files; the file it creates is deleted at once.
void PruebaFicheroTemporal(const std::string& directorio) {
  std::string plantilla = directorio;
  if (plantilla.empty() || plantilla.back() != '/') plantilla += '/';
  plantilla += "dlxXXXXXX";
  // mkstemp overwrites the six X's in place, so it needs a writable, null-terminated copy.
  std::vector<char> nombre(plantilla.begin(), plantilla.end());
  nombre.push_back('\0');
  int fd = ::mkstemp(nombre.data());
  if (fd < 0) {
    // A failure here is only reported; Monta carries on with the assembly.
    Avisos().Error(Formato("Se ha producido un error %d en GetTempFileName (pathname=%s, prefix=%s)", errno,
                           directorio.c_str(), "dlx"));
    return;
  }
  ::close(fd);
  ::unlink(nombre.data());
}

}  // namespace

void IVisorIncidencias::MuestraErrorCritico(const std::string& caja, const std::vector<TLineaIncidencia>& lineas) {
  Avisos().Error(caja);
  if (!lineas.empty()) MuestraIncidencias(lineas);
}

void VisorIncidenciasConsola::MuestraIncidencias(const std::vector<TLineaIncidencia>& lineas) {
  for (const auto& l : lineas) std::fprintf(stderr, "%s\n", l.FTexto.c_str());
  std::fflush(stderr);
}

// Reverses the base class order: the list goes first, so the critical message comes after it.
void VisorIncidenciasConsola::MuestraErrorCritico(const std::string& caja,
                                                  const std::vector<TLineaIncidencia>& lineas) {
  MuestraIncidencias(lineas);
  Avisos().Error(caja);
}

// Any standard exception leaves as EFalloInterno carrying the current source line; the original
// exception's text is not passed on.
int TParserDLX::Analiza(int32_t tamMemoria, const std::string& fuente) {
  try {
    return AnalizaFichero(tamMemoria, fuente);
  } catch (const std::exception&) {
    throw EFalloInterno(FPasada == 1 ? "Error interno en el Parser!\nLinea:" + LineaActual()
                                     : "Error interno en el Parser\nLinea: " + LineaActual());
  }
}

bool TParserDLX::PrimeraPasada(int32_t tamMemoria, const std::string& fuente) {
  IniciaPasada(1);
  int r = Analiza(tamMemoria, fuente);
  if (r == -1) {
    Avisos().Error("No puedo abrir " + fuente);
    return false;
  }
  // Both tests are needed: a source can be accepted by the grammar and still have reported errors.
  if (r != 0 || FErrores != 0) return false;
  ResuelveReferencias();
  return true;
}

// Returns 0 or 1 only, folding an unopened file into 1. Unlike PrimeraPasada it does not call
// IniciaPasada, which DosPasadas does once before the first source.
int TParserDLX::SegundaPasada(int32_t tamMemoria, const std::string& fuente) {
  int r = Analiza(tamMemoria, fuente);
  if (r == -1) {
    Avisos().Error("No puedo abrir " + fuente);
    return 1;
  }
  if (r == 1) {
    AnadeMensaje("Se han encontrado errores graves.");
    return 1;
  }
  return FErrores == 0 ? 0 : 1;
}

bool TParserDLX::DosPasadas(int32_t tamMemoria, const std::vector<std::string>& fuentes) {
  FijaTamMemoria(tamMemoria);
  PredefineSimbolos();
  for (size_t i = 0; i < fuentes.size(); ++i) {
    SeleccionaFuente(static_cast<int32_t>(i), fuentes[i]);
    if (!PrimeraPasada(tamMemoria, fuentes[i])) return false;
  }
  bool bien = false;
  // The short circuit matters: blocks are closed and placed only when no name is left undefined.
  // Either failure still reaches AvisosFinales, whereas a pass 1 failure returns before it.
  if (!CompruebaNoDefinidos() && PreparaSegundaPasada()) {
    IniciaPasada(2);
    bien = true;
    for (size_t i = 0; i < fuentes.size() && bien; ++i) {
      // The index must match the one used in pass 1, since file-local symbol keys depend on it.
      SeleccionaFuente(static_cast<int32_t>(i), fuentes[i]);
      bien = SegundaPasada(tamMemoria, fuentes[i]) == 0;
    }
  }
  AvisosFinales();
  if (bien) EscribeInformes(FDirTemporal);
  return bien;
}

bool TParserDLX::Monta(int32_t tamMemoria, int32_t tamPila, const std::string& salida,
                       const std::vector<std::string>& fuentes) {
  PruebaFicheroTemporal(FDirTemporal);
  FTamPila = tamPila;
  if (DosPasadas(tamMemoria, fuentes)) {
    TFichDLXMontador::Escribe(salida, FDireccionEntrada, FSubDLX, FDireccionDada[TipoBloque::Pila], fuentes, FSimbolos,
                              FImagen);
    if (FAvisos > 0) MuestraIncidencias();
    return true;
  }
  AnadeMensaje("Se han producido errores de compilacion");
  MuestraIncidencias();
  return false;
}

std::vector<TLineaIncidencia> TParserDLX::Incidencias() const {
  using C = TLineaIncidencia::Color;
  std::vector<TLineaIncidencia> r;
  r.push_back({"Listado de incidencias de  " + FFichero, C::Negro});
  r.push_back({" ", C::Negro});
  // With both counts at zero the messages are left out, including any added through AnadeMensaje
  // alone.
  if (FErrores > 0 || FAvisos > 0)
    for (const auto& m : FMensajes) {
      // "Aviso:" is tested first, so a text holding both marks is blue. "Se han encontrado errores
      // graves." holds neither and stays black.
      C color = m.find("Aviso:") != std::string::npos   ? C::Azul
                : m.find("Error:") != std::string::npos ? C::Rojo
                                                        : C::Negro;
      r.push_back({m, color});
    }
  const std::string guiones(48, '-');
  r.push_back({guiones, C::Negro});
  r.push_back({Formato("avisos : %d     errores :%d", FAvisos, FErrores), C::Negro});
  r.push_back({guiones, C::Negro});
  return r;
}

bool EjecutaParser(IVisorIncidencias& propietario, const std::string& dirTemporal,
                   const std::vector<std::string>& fuentes, const std::string& salida, int32_t tamMemoria,
                   int32_t tamPila, std::string* dirUsado) {
  // Outside the guard: its list tells why a fatal error ended the assembly.
  std::optional<TParserDLX> parser;
  try {
    parser.emplace(propietario);
    std::error_code e;
    std::filesystem::path dir = std::filesystem::absolute(dirTemporal.empty() ? "." : dirTemporal, e);
    // An unusable directory is replaced by the current one instead of ending the run.
    if (e || !std::filesystem::is_directory(dir, e)) dir = std::filesystem::current_path();
    parser->FDirTemporal = dir.lexically_normal().string();
    if (dirUsado) *dirUsado = parser->FDirTemporal;
    return parser->Monta(tamMemoria, tamPila, salida, fuentes);
  } catch (const std::exception& e) {
    std::vector<TLineaIncidencia> lineas;
    // The parser is still empty if its constructor threw, so it is checked before being asked for
    // messages.
    if (parser && parser->HayIncidencias()) lineas = parser->Incidencias();
    propietario.MuestraErrorCritico(std::string("Se ha producido un error critico en EjecutaParser: ") + e.what(),
                                    lineas);
    return false;
  }
}
