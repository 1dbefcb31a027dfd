#pragma once
// The assembly driver: both passes over a list of sources, the program file,
// the two reports, and the incidence list shown to the user.
#include <cstdint>
#include <string>
#include <vector>

#include "Gramatica.h"
#include "Parser.h"

// One line of the incidence list, with the colour it is shown in.
struct TLineaIncidencia {
  enum class Color { Negro, Azul, Rojo };
  std::string FTexto;
  Color FColor = Color::Negro;
  bool operator==(const TLineaIncidencia&) const = default;
};

// Where the incidence list is shown: a window, or standard error.
class IVisorIncidencias {
public:
  virtual ~IVisorIncidencias() = default;
  virtual void MuestraIncidencias(const std::vector<TLineaIncidencia>& lineas) = 0;
  // An assembly ended by a fatal error: its box, then the list gathered until
  // then (empty when nothing was listed), which says why.
  virtual void MuestraErrorCritico(const std::string& caja, const std::vector<TLineaIncidencia>& lineas);
};

// Writes the list to standard error, one line each: nothing waits.
class VisorIncidenciasConsola : public IVisorIncidencias {
public:
  void MuestraIncidencias(const std::vector<TLineaIncidencia>& lineas) override;
  // The list first, so that the text of the box ends the output.
  void MuestraErrorCritico(const std::string& caja, const std::vector<TLineaIncidencia>& lineas) override;
};

class TParserDLX : public TParser {
public:
  explicit TParserDLX(IVisorIncidencias& propietario) : FPropietario(propietario) {}

  int yyparse() override { return ParseaFuente(*this); }

  // Both passes, then the program file; the incidence list is shown after
  // errors, and after warnings when the file was written. True when written.
  bool Monta(int32_t tamMemoria, int32_t tamPila, const std::string& salida, const std::vector<std::string>& fuentes);
  // True when both passes passed (the reports are written then).
  bool DosPasadas(int32_t tamMemoria, const std::vector<std::string>& fuentes);
  bool PrimeraPasada(int32_t tamMemoria, const std::string& fuente);
  // 0 passed, 1 failed.
  int SegundaPasada(int32_t tamMemoria, const std::string& fuente);

  // The lines of the incidence window.
  std::vector<TLineaIncidencia> Incidencias() const;
  // Whether the list holds errors or warnings to show.
  bool HayIncidencias() const { return FErrores > 0 || FAvisos > 0; }
  void MuestraIncidencias() { FPropietario.MuestraIncidencias(Incidencias()); }

  // Where the reports go (a full path).
  std::string FDirTemporal;

private:
  // Runs one pass over one source; exceptions other than the image's end the
  // pass as an internal error naming the line.
  int Analiza(int32_t tamMemoria, const std::string& fuente);

  IVisorIncidencias& FPropietario;
};

// Assembles the sources into the output file with its reports in the
// temporary directory (the current directory when that one does not exist).
// Any failure on the way is shown in an error box; true when the file was
// written. The directory actually used is left in dirUsado.
bool EjecutaParser(IVisorIncidencias& propietario, const std::string& dirTemporal,
                   const std::vector<std::string>& fuentes, const std::string& salida, int32_t tamMemoria,
                   int32_t tamPila, std::string* dirUsado = nullptr);
