#pragma once
// Which wires a control-unit step highlights, by step, opcode class and wire,
// loaded from an animation file. One table serves the datapath wires
// (selector 0), another the control unit's inner wires (selector 1).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "TablaConf.h"

// A cell's marker, as the record gave it.
struct TElemVector {
  uint8_t FModo = 0;  // TModoAnimacion
};

class TAnimacion {
public:
  static constexpr int32_t NumClases = 6;

  // Empty; the owner sets the four fields and calls Carga.
  TAnimacion() = default;

  // Allocates the cells, empties them and fills them from the file. A missing
  // file leaves every cell empty; a record whose opcode, step or wire lies
  // outside the table raises EFalloInterno.
  void Carga();
  void LeeFichero();
  void AnadeRegistro(const TConfAni& registro);

  // Whether wire w (from 1) is highlighted for the step and opcode in
  // Entorno. A step, opcode or wire outside the table highlights nothing.
  bool DeboAnimar(int32_t w) const;

  // The class (1..6) of an opcode of SubDLX; any other raises EFalloInterno "Animacion.TransCO".
  static int32_t TransCO(int32_t codop);
  // The same, 0 for an opcode of no class.
  static int32_t ClaseCO(int32_t codop);

  void Limpia();
  void Libera() { Limpia(); }

  std::string FFichero;
  TOrganizacionAni FOrganizacion = TOrganizacionAni::RutaDatos;
  int32_t FPasos = 0;
  int32_t FCables = 0;
  int32_t FTamano = 0;
  std::vector<std::optional<TElemVector>> FTabla;

private:
  size_t Indice(int32_t paso, int32_t clase, int32_t cable) const {
    return size_t(paso - 1) * NumClases * FCables + size_t(clase - 1) * FCables + size_t(cable - 1);
  }
};
