#pragma once
// Run windows that show nothing but keep what they would show: headless runs
// (benchmarks, batch checks) and tests of the logic.
#include <string>
#include <vector>

#include "PaginaFuente.h"
#include "PropietarioSimulador.h"

class TEstadoEjecucionSinPantalla : public IEstadoEjecucion {
public:
  TEstadoEjecucionSinPantalla();
  void SetCiclo(int32_t n) override;
  void SetInstruccion(int32_t n) override;
  void SetPC(uint32_t v) override;
  bool Visible() const override { return FVisible; }
  void SetVisible(bool visible) override { FVisible = visible; }

  // The texts of the three value labels.
  std::string m_lbCiclo, m_lbInstruccion, m_lbPC;
  bool FVisible = false;
};

class TFuenteSinPantalla : public IVentanaFuente {
public:
  void AnadeFuente(const std::string& fichero) override { FPaginas.push_back(LeePaginaFuente(fichero)); }
  void Muestra() override { FMinimizada = false; }
  void Minimiza() override { FMinimizada = true; }

  std::vector<TPaginaFuente> FPaginas;
  bool FMinimizada = false;
};

// Keeps a reference to the last windows it made, for inspection.
class TPropietarioSinPantalla : public IPropietarioSimulador {
public:
  std::unique_ptr<IEstadoEjecucion> CreaEstadoEjecucion() override;
  std::unique_ptr<IVentanaFuente> CreaVentanaFuente() override;

  TEstadoEjecucionSinPantalla* FEstado = nullptr;
  TFuenteSinPantalla* FFuente = nullptr;
};

// The texts the execution-state window shows: the count in decimal, the PC
// as "0x" and 8 hexadecimal digits.
std::string TextoContador(int32_t n);
std::string TextoPC(uint32_t v);
