#pragma once
// Message boxes and the beep. The logic calls Avisos(); windows install the Qt
// version, tests a scripted one, headless programs get the console version.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Servicio.h"

enum class TipoAviso { Error, Informacion, Advertencia, Pregunta, Simple };
enum class BotonesAviso { Ok, SiNo, SiNoCancelar, OkCancelar };
enum class RespuestaAviso { Ok, Si, No, Cancelar };

class IAvisos {
public:
  virtual ~IAvisos() = default;
  virtual RespuestaAviso Caja(TipoAviso tipo, const std::string& texto, BotonesAviso botones = BotonesAviso::Ok,
                              const std::string& titulo = {}) = 0;
  virtual void Beep() = 0;

  void Error(const std::string& texto) { Caja(TipoAviso::Error, texto); }
  void Informacion(const std::string& texto) { Caja(TipoAviso::Informacion, texto); }
  void Mensaje(const std::string& texto) { Caja(TipoAviso::Simple, texto); }
  // Yes/No question with the given icon; true for Yes.
  bool PreguntaSiNo(const std::string& texto, TipoAviso tipo = TipoAviso::Pregunta) {
    return Caja(tipo, texto, BotonesAviso::SiNo) == RespuestaAviso::Si;
  }
};

// The current implementation (never null).
IAvisos& Avisos();
// Installs a new implementation (null: the console one) and returns the previous one.
std::unique_ptr<IAvisos> InstalaAvisos(std::unique_ptr<IAvisos> nuevo);

// Writes every box to standard error and answers with the default button
// (Yes, Ok): nothing waits for a person.
class AvisosConsola : public IAvisos {
public:
  RespuestaAviso Caja(TipoAviso tipo, const std::string& texto, BotonesAviso botones,
                      const std::string& titulo) override;
  void Beep() override {}
};

// Test double: records every box and answers from a queue (default when empty).
class AvisosGuion : public IAvisos {
public:
  struct Registro {
    TipoAviso tipo;
    std::string texto;
    BotonesAviso botones;
  };
  std::vector<Registro> FCajas;
  std::deque<RespuestaAviso> FRespuestas;
  int FBeeps = 0;

  RespuestaAviso Caja(TipoAviso tipo, const std::string& texto, BotonesAviso botones,
                      const std::string& titulo) override;
  void Beep() override { ++FBeeps; }
  std::vector<std::string> Textos() const;
};

// Installs an AvisosGuion for the lifetime of the object (tests).
using GuionAvisos = Guion<IAvisos, AvisosGuion, &InstalaAvisos>;
