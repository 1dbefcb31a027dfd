#pragma once
// The system elements' settings as a new settings file has them.
#include "Entorno.h"

inline void DefectosSistema(TEntorno& e) {
  e.FLatenciaRafaga = 10;
  e.FTamMemoria = 64;
  e.FTamPila = 32;
  e.FLatenciaMemoria = 15;
  e.FNumBloques = 32;
  e.FTamBloque = 32;
  e.FCiclosIrq = 1;
  e.FLatenciaDisco = 10;
  e.FTransferenciaDisco = 50;
  e.FPosicionamientoDisco = 15;
  e.FCaras = 2;
  e.FCilindros = 8;
  e.FSectores = 4;
  e.FBytesPorSector = 256;
  e.FFicheroDisco = "hd.dat";
  e.FRetardoHardware = 0;
}
