#pragma once
// Printing a listing of text lines. Windows install the Qt printer; headless
// programs have none, tests a recording one.
#include <memory>
#include <string>
#include <vector>

#include "Servicio.h"

class IImpresora {
public:
  virtual ~IImpresora() = default;
  // Prints the lines as one document called titulo. False when there is no
  // printer to print on (nothing was printed); printing faults raise EInOutError.
  virtual bool Imprime(const std::string& titulo, const std::vector<std::string>& lineas) = 0;
};

// The current implementation (never null).
IImpresora& Impresora();
// Installs a new implementation (null: the headless one) and returns the previous one.
std::unique_ptr<IImpresora> InstalaImpresora(std::unique_ptr<IImpresora> nueva);

// No printer at all.
class ImpresoraAusente : public IImpresora {
public:
  bool Imprime(const std::string&, const std::vector<std::string>&) override { return false; }
};

// Test double: keeps every document and answers with FHayImpresora.
class ImpresoraGuion : public IImpresora {
public:
  struct Documento {
    std::string titulo;
    std::vector<std::string> lineas;
  };
  std::vector<Documento> FDocumentos;
  bool FHayImpresora = true;

  bool Imprime(const std::string& titulo, const std::vector<std::string>& lineas) override {
    if (!FHayImpresora) return false;
    FDocumentos.push_back({titulo, lineas});
    return true;
  }
};

// Installs an ImpresoraGuion for the lifetime of the object (tests).
using GuionImpresora = Guion<IImpresora, ImpresoraGuion, &InstalaImpresora>;
