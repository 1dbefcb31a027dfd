#pragma once
// The help window: a help file opened at a numbered topic. Windows install the
// Qt viewer; headless programs do nothing; tests record what was asked.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Servicio.h"

class IAyuda {
public:
  virtual ~IAyuda() = default;
  // Shows the topic contexto of the help file; a missing file or topic is
  // said in the window and the program goes on.
  virtual void Abre(const std::string& rutaFichero, int contexto) = 0;
};

// The current implementation (never null).
IAyuda& Ayuda();
// Installs a new implementation (null: the headless one) and returns the previous one.
std::unique_ptr<IAyuda> InstalaAyuda(std::unique_ptr<IAyuda> nueva);

class AyudaAusente : public IAyuda {
public:
  void Abre(const std::string&, int) override {}
};

// Test double: records every file and context asked for.
class AyudaGuion : public IAyuda {
public:
  std::vector<std::pair<std::string, int>> FAbiertas;
  void Abre(const std::string& rutaFichero, int contexto) override { FAbiertas.emplace_back(rutaFichero, contexto); }
};

// Installs an AyudaGuion for the lifetime of the object (tests).
using GuionAyuda = Guion<IAyuda, AyudaGuion, &InstalaAyuda>;
