/*
 * Writes the files of the four built-in configurations through one table, which joins a pair of
 * flags, a base-name field of Entorno and a creation function. One entry point runs the row
 * matching Entorno's flags, the other runs each row that has a file missing. Both read Entorno, so
 * its directory and base names must be set first.
 */
#include "Configuraciones.h"

#include <filesystem>

#include "CreaFichCLCAB.h"
#include "CreaFichCLMPR.h"
#include "CreaFichccmpr.h"
#include "CreaFichcccab.h"
#include "Entorno.h"

namespace {

template <class Generador>
void CreaConfiguracion(const std::string& base) {
  Generador generador;
  generador.CreaFicheroRD(base + ".rd");
  generador.CreaFicheroUC(base + ".uc");
  generador.CreaFicheroAni(base + ".ani");
}

// Base is a pointer to member, so the name is read from Entorno when a row is used, not when the
// table is built.
struct TConfiguracion {
  Flag CicloLargo, Cableada;
  std::string TEntorno::*Base;
  void (*Crea)();
};

// In the order in which missing files are looked for.
const TConfiguracion Configuraciones[] = {
    {0, 1, &TEntorno::FFicCCCab, CreaConfiguracionCCCab},
    {1, 1, &TEntorno::FFicCLCab, CreaConfiguracionCLCab},
    {0, 0, &TEntorno::FFicCCMpr, CreaConfiguracionCCMpr},
    {1, 0, &TEntorno::FFicCLMpr, CreaConfiguracionCLMpr},
};

const TConfiguracion* Seleccionada() {
  for (const auto& c : Configuraciones)
    if (c.CicloLargo == Entorno.FCicloLargo && c.Cableada == Entorno.FCableada) return &c;
  return nullptr;
}

// With the error_code overload a failed query gives false instead of throwing, so that file counts
// as missing and its configuration is written again.
bool Existe(const std::string& fichero) {
  std::error_code error;
  return std::filesystem::exists(fichero, error);
}

}  // namespace

void CreaFicherosConfiguracion() {
  if (const auto* c = Seleccionada()) c->Crea();
}

void CreaConfiguracionesQueFaltan() {
  for (const auto& c : Configuraciones) {
    const std::string base = Entorno.FDirDatos + Entorno.*c.Base;
    if (!Existe(base + ".rd") || !Existe(base + ".uc") || !Existe(base + ".ani")) c.Crea();
  }
}

void CreaConfiguracionCLCab() { CreaConfiguracion<TCreaFichCLCAB>(Entorno.FFicCLCab); }

void CreaConfiguracionCCCab() { CreaConfiguracion<TCreaFichcccab>(Entorno.FFicCCCab); }

void CreaConfiguracionCCMpr() { CreaConfiguracion<TCreaFichccmpr>(Entorno.FFicCCMpr); }

void CreaConfiguracionCLMpr() { CreaConfiguracion<TCreaFichCLMPR>(Entorno.FFicCLMpr); }
