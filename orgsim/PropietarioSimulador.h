#pragma once
// The run windows of a simulator as the logic sees them, and the owner (the
// main window) that makes them. The Qt windows implement these; headless runs
// and tests use the versions of VentanasSinPantalla.h.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The execution-state window: cycles, instructions and PC.
class IEstadoEjecucion {
public:
  virtual ~IEstadoEjecucion() = default;
  virtual void SetCiclo(int32_t n) = 0;
  virtual void SetInstruccion(int32_t n) = 0;
  virtual void SetPC(uint32_t v) = 0;
  virtual bool Visible() const = 0;
  virtual void SetVisible(bool visible) = 0;
};

// The source window: one page per source file of the program.
class IVentanaFuente {
public:
  virtual ~IVentanaFuente() = default;
  // A file that cannot be read gets a page saying so (see PaginaFuente.h).
  virtual void AnadeFuente(const std::string& fichero) = 0;
  virtual void Muestra() = 0;
  virtual void Minimiza() = 0;

  void AnadeFuentes(const std::vector<std::string>& ficheros) {
    for (const auto& f : ficheros) AnadeFuente(f);
  }
};

// The main window as the owner of a simulator's windows.
class IPropietarioSimulador {
public:
  virtual ~IPropietarioSimulador() = default;
  // Created hidden.
  virtual std::unique_ptr<IEstadoEjecucion> CreaEstadoEjecucion() = 0;
  virtual std::unique_ptr<IVentanaFuente> CreaVentanaFuente() = 0;
};
