/*
 * Answers message boxes without a person: one implementation prints the text to standard error,
 * the other records the box and plays back queued answers. Both fall back on PorDefecto when no
 * answer was supplied. The current implementation sits in a Servicio slot that Avisos() reads and
 * InstalaAvisos() swaps.
 */
#include "Avisos.h"

#include <cstdio>

namespace {
RespuestaAviso PorDefecto(BotonesAviso botones) {
  switch (botones) {
    case BotonesAviso::SiNo:
    case BotonesAviso::SiNoCancelar: return RespuestaAviso::Si;
    default: return RespuestaAviso::Ok;
  }
}
}  // namespace

using ServicioAvisos = Servicio<IAvisos, AvisosConsola>;

IAvisos& Avisos() { return ServicioAvisos::Actual(); }

std::unique_ptr<IAvisos> InstalaAvisos(std::unique_ptr<IAvisos> nuevo) {
  return ServicioAvisos::Instala(std::move(nuevo));
}

RespuestaAviso AvisosConsola::Caja(TipoAviso, const std::string& texto, BotonesAviso botones, const std::string&) {
  std::fprintf(stderr, "%s\n", texto.c_str());
  std::fflush(stderr);
  return PorDefecto(botones);
}

RespuestaAviso AvisosGuion::Caja(TipoAviso tipo, const std::string& texto, BotonesAviso botones, const std::string&) {
  FCajas.push_back({tipo, texto, botones});
  // The box is already recorded here, so Textos() lists it whether its answer was queued or
  // default.
  if (FRespuestas.empty()) return PorDefecto(botones);
  RespuestaAviso r = FRespuestas.front();
  FRespuestas.pop_front();
  return r;
}

std::vector<std::string> AvisosGuion::Textos() const {
  std::vector<std::string> t;
  for (const auto& c : FCajas) t.push_back(c.texto);
  return t;
}
