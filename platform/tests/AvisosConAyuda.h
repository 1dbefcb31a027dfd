#pragma once
// Scripted boxes on which the user presses F1 before answering: each box asks
// PideAyuda for context 0, then answers as AvisosGuion does.
#include <string>

#include "Avisos.h"

template <void (*PideAyuda)(int contexto)>
struct AvisosConAyuda : AvisosGuion {
  RespuestaAviso Caja(TipoAviso tipo, const std::string& texto, BotonesAviso botones,
                      const std::string& titulo) override {
    PideAyuda(0);
    return AvisosGuion::Caja(tipo, texto, botones, titulo);
  }
};

template <void (*PideAyuda)(int contexto)>
using GuionAvisosConAyuda = Guion<IAvisos, AvisosConAyuda<PideAyuda>, &InstalaAvisos>;
