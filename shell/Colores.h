#pragma once
// The colours dialog without its window: its seven rows and what "&Ok" does
// with them.
#include <array>

#include "Entorno.h"

class TSimulador;

enum class TFilaColor : uint8_t {
  UCInactivo,  // the control unit's wires, or the buses on the system level
  UCActivo,
  DatosInactivo,
  DatosActivo,
  Etiqueta,
  Ventana,
  Cortocircuito,
  Cuenta
};

using TColoresSesion = std::array<TColor, static_cast<size_t>(TFilaColor::Cuenta)>;

// The rows from Entorno: the first two are the bus colours when DLXint is
// selected, else the control colours.
TColoresSesion LeeColores(const TEntorno& entorno);
// "&Ok": the colours back into the same fields; a simulator's labels take them
// at once, its wires only when it has run a cycle (else at the next
// recolouring), and its window the new background.
void AplicaColores(const TColoresSesion& colores, TEntorno& entorno, TSimulador* simulador);
