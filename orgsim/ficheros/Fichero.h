#pragma once
// Files of fixed-size records (organisation and animation files): no header,
// no trailer, one record after another.
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "Excepcion.h"

KESU_EXCEPCION(EFNombreNoValido, Exception);

class TFICHERO {
public:
  enum : uint8_t { Abierto = 0, NoAbierto = 1, FinFichero = 2 };
  enum : uint8_t { Lectura = 0, Escritura = 1 };

  // Raises EFNombreNoValido for an empty name.
  TFICHERO(const std::string& nombre, uint8_t modo);
  virtual ~TFICHERO() = default;
  TFICHERO(const TFICHERO&) = delete;
  TFICHERO& operator=(const TFICHERO&) = delete;

  // Reads the next record into the buffer; false at the end or when not readable.
  virtual bool LeeRegistro() = 0;
  // Appends the buffer as a record; false when not writable.
  virtual bool EscribeRegistro() = 0;

  bool PuedeLeer() const { return FEstado == Abierto && FModo == Lectura; }
  bool PuedeEscribir() const { return FEstado == Abierto && FModo == Escritura; }

  uint8_t FEstado = NoAbierto;
  uint8_t FModo;
  std::string FNombre;
};

// A record file over the C library's streams; N is the record size.
// A system error or a partial last record raises EInOutError.
template <size_t N>
class TFicheroRegistros : public TFICHERO {
public:
  static constexpr size_t TamRegistro = N;

  TFicheroRegistros(const std::string& nombre, uint8_t modo);
  ~TFicheroRegistros() override;

  bool Abre();
  bool LeeRegistro() override;
  bool EscribeRegistro() override;
  // Closes the file, reporting a failed close (the destructor closes silently).
  void Cierra();

  std::array<uint8_t, N> FRegistro{};

private:
  std::FILE* FFichero = nullptr;
};

extern template class TFicheroRegistros<408>;
extern template class TFicheroRegistros<20>;

// Organisation files (".rd", ".uc"): 408-byte records.
class TFOrg : public TFicheroRegistros<408> {
public:
  using TFicheroRegistros::TFicheroRegistros;
};

// Animation files (".ani"): 20-byte records.
class TFAni : public TFicheroRegistros<20> {
public:
  using TFicheroRegistros::TFicheroRegistros;
};
