#pragma once
// The common dialogs: open and save file, choose a directory, a colour and the
// printer. Windows install the Qt dialogs, tests a scripted double. Every
// dialog answers "empty" (no file, no colour, false) when cancelled.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Servicio.h"

class ISelectores {
public:
  virtual ~ISelectores() = default;
  // filtro: "Descripción (*.ext *.ext2);;Otra (*)"; inicial: a directory or a file;
  // extension (without the dot): added to a typed name that has none.
  virtual std::string AbreFichero(const std::string& titulo, const std::string& inicial, const std::string& filtro,
                                  const std::string& extension = {}) = 0;
  virtual std::vector<std::string> AbreFicheros(const std::string& titulo, const std::string& inicial,
                                                const std::string& filtro) = 0;
  virtual std::string GuardaFichero(const std::string& titulo, const std::string& inicial, const std::string& filtro,
                                    const std::string& extension = {}) = 0;
  // The chosen directory, ending in "/".
  virtual std::string EligeDirectorio(const std::string& titulo, const std::string& inicial) = 0;
  // Colours as 0x00BBGGRR.
  virtual std::optional<int32_t> EligeColor(int32_t inicial) = 0;
  // The print dialog before a listing is printed; false when cancelled.
  virtual bool DialogoImprimir() = 0;
  // The printer set-up dialog; false when cancelled.
  virtual bool ConfiguraImpresora() = 0;
};

// The current implementation (never null).
ISelectores& Selectores();
// Installs a new implementation (null: the headless one) and returns the previous one.
std::unique_ptr<ISelectores> InstalaSelectores(std::unique_ptr<ISelectores> nuevos);

// Nobody to answer: every dialog is cancelled.
class SelectoresAusentes : public ISelectores {
public:
  std::string AbreFichero(const std::string&, const std::string&, const std::string&, const std::string&) override {
    return {};
  }
  std::vector<std::string> AbreFicheros(const std::string&, const std::string&, const std::string&) override {
    return {};
  }
  std::string GuardaFichero(const std::string&, const std::string&, const std::string&, const std::string&) override {
    return {};
  }
  std::string EligeDirectorio(const std::string&, const std::string&) override { return {}; }
  std::optional<int32_t> EligeColor(int32_t) override { return std::nullopt; }
  bool DialogoImprimir() override { return false; }
  bool ConfiguraImpresora() override { return false; }
};

// Test double: answers each kind of dialog from its own queue (cancel when
// empty) and records the titles asked, in order.
class SelectoresGuion : public ISelectores {
public:
  std::deque<std::string> FFicheros;             // AbreFichero, GuardaFichero
  std::deque<std::vector<std::string>> FListas;  // AbreFicheros
  std::deque<std::string> FDirectorios;
  std::deque<std::optional<int32_t>> FColores;
  std::deque<bool> FImpresora;  // DialogoImprimir, ConfiguraImpresora
  std::vector<std::string> FLlamadas;
  std::vector<std::string> FExtensiones;  // of each AbreFichero and GuardaFichero, in order
  std::vector<std::string> FIniciales;    // the same, where each started

  std::string AbreFichero(const std::string& titulo, const std::string& inicial, const std::string& filtro,
                          const std::string& extension) override;
  std::vector<std::string> AbreFicheros(const std::string& titulo, const std::string& inicial,
                                        const std::string& filtro) override;
  std::string GuardaFichero(const std::string& titulo, const std::string& inicial, const std::string& filtro,
                            const std::string& extension) override;
  std::string EligeDirectorio(const std::string& titulo, const std::string& inicial) override;
  std::optional<int32_t> EligeColor(int32_t inicial) override;
  bool DialogoImprimir() override;
  bool ConfiguraImpresora() override;
};

// Installs a SelectoresGuion for the lifetime of the object (tests).
using GuionSelectores = Guion<ISelectores, SelectoresGuion, &InstalaSelectores>;
