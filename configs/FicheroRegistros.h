#pragma once
// A file of fixed-size records being written: the record buffer is filled field
// by field and appended whole. The buffer is never cleared between records.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

class TFRegistrosBase {
public:
  // Creates the file or empties an existing one; a file that cannot be opened
  // leaves FEstado at 1 and every EscribeRegistro gives false.
  TFRegistrosBase(const std::string& nombre, size_t tamRegistro);
  ~TFRegistrosBase();
  TFRegistrosBase(const TFRegistrosBase&) = delete;
  TFRegistrosBase& operator=(const TFRegistrosBase&) = delete;

  bool PuedeEscribir() const { return FEstado == 0; }
  // Appends the buffer; raises EInOutError when the system fails to write.
  bool EscribeRegistro();
  // Closes the file, raising EInOutError when the close fails. Destruction
  // closes silently.
  void Cierra();

  uint8_t FEstado = 1;  // 0 open, 1 could not be opened
  std::string FNombre;

protected:
  virtual uint8_t* Buffer() = 0;

private:
  FILE* FFichero = nullptr;
  size_t FTam;
};

template <size_t N>
class TFRegistros : public TFRegistrosBase {
public:
  explicit TFRegistros(const std::string& nombre) : TFRegistrosBase(nombre, N) {}
  uint8_t FRegistro[N] = {};

protected:
  uint8_t* Buffer() override { return FRegistro; }
};

// Field setters of a record buffer, least significant byte first.
void PonU8(uint8_t* registro, size_t offset, uint8_t valor);
void PonU16(uint8_t* registro, size_t offset, uint16_t valor);
void PonI32(uint8_t* registro, size_t offset, int32_t valor);
// A length byte and up to capacidad Latin-1 characters of the UTF-8 text; the
// bytes after them keep what they held.
void PonCadena(uint8_t* registro, size_t offset, size_t capacidad, const std::string& texto);
// UTF-8 to Latin-1; characters outside Latin-1 become '?'.
std::string Utf8ALatin1(const std::string& texto);
