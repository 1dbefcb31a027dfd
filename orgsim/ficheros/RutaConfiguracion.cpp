/*
 * Joins the data directory with one of four file names, picked by FCicloLargo and FCableada; a
 * value above 1 leaves the directory alone.
 */
#include "RutaConfiguracion.h"

#include "Entorno.h"

namespace {

std::string BaseSeleccionada() {
  if (Entorno.FCicloLargo > 1 || Entorno.FCableada > 1) return "";
  if (Entorno.FCicloLargo) return Entorno.FCableada ? Entorno.FFicCLCab : Entorno.FFicCLMpr;
  return Entorno.FCableada ? Entorno.FFicCCCab : Entorno.FFicCCMpr;
}

}  // namespace

std::string RutaConfiguracion() { return Entorno.FDirDatos + BaseSeleccionada(); }
