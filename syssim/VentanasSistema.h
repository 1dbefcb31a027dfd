#pragma once
// The windows of the system level's devices, as their logic sees them, and
// the service that makes them. The window system installs its windows;
// headless programs and tests get windows that show nothing and record.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Servicio.h"

class TSuperficie;

// The progress window of formatting the disk image.
class IProgresoDisco {
public:
  virtual ~IProgresoDisco() = default;
  // Position at minimo, the range and the caption.
  virtual void Inicia(int32_t minimo, int32_t maximo, const std::string& caption) = 0;
  virtual void Avanza() = 0;
};

class IVentanasSistema {
public:
  virtual ~IVentanasSistema() = default;
  // Shown at once; freed by its owner when the work ends.
  virtual std::unique_ptr<IProgresoDisco> ProgresoDisco(TSuperficie* propietario) = 0;
  // "Estadísticas" with the report's lines, modal.
  virtual void Estadisticas(const std::vector<std::string>& lineas) = 0;
};

IVentanasSistema& VentanasSistema();
// Installs a new implementation (null: the one that shows nothing) and returns the previous one.
std::unique_ptr<IVentanasSistema> InstalaVentanasSistema(std::unique_ptr<IVentanasSistema> nuevo);

// Records every progress window (its caption, range and final position) and every report.
class TVentanasSistemaSinPantalla : public IVentanasSistema {
public:
  struct TProgreso {
    std::string Caption;
    int32_t Minimo = 0, Maximo = 0, Posicion = 0;
    bool Liberado = false;
  };
  std::unique_ptr<IProgresoDisco> ProgresoDisco(TSuperficie* propietario) override;
  void Estadisticas(const std::vector<std::string>& lineas) override { FInformes.push_back(lineas); }

  std::vector<TProgreso> FProgresos;
  std::vector<std::vector<std::string>> FInformes;  // each report shown
};

// Installs a TVentanasSistemaSinPantalla for the lifetime of the object (tests).
using GuionVentanasSistema = Guion<IVentanasSistema, TVentanasSistemaSinPantalla, &InstalaVentanasSistema>;
