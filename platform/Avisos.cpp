#include "Avisos.h"

#include <cstdio>

namespace {
std::unique_ptr<IAvisos>& Actual() {
  static std::unique_ptr<IAvisos> actual = std::make_unique<AvisosConsola>();
  return actual;
}

RespuestaAviso PorDefecto(BotonesAviso botones) {
  switch (botones) {
    case BotonesAviso::SiNo:
    case BotonesAviso::SiNoCancelar: return RespuestaAviso::Si;
    default: return RespuestaAviso::Ok;
  }
}
}  // namespace

IAvisos& Avisos() { return *Actual(); }

std::unique_ptr<IAvisos> InstalaAvisos(std::unique_ptr<IAvisos> nuevo) {
  if (!nuevo) nuevo = std::make_unique<AvisosConsola>();
  Actual().swap(nuevo);
  return nuevo;
}

RespuestaAviso AvisosConsola::Caja(TipoAviso, const std::string& texto, BotonesAviso botones,
                                   const std::string&) {
  std::fprintf(stderr, "%s\n", texto.c_str());
  std::fflush(stderr);
  return PorDefecto(botones);
}

RespuestaAviso AvisosGuion::Caja(TipoAviso tipo, const std::string& texto, BotonesAviso botones,
                                 const std::string&) {
  FCajas.push_back({tipo, texto, botones});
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

GuionAvisos::GuionAvisos() {
  auto guion = std::make_unique<AvisosGuion>();
  FGuion = guion.get();
  FAnterior = InstalaAvisos(std::move(guion));
}

GuionAvisos::~GuionAvisos() { InstalaAvisos(std::move(FAnterior)); }
