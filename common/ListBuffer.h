#pragma once
// Lists that turn themselves into one line of text and back. The text always
// begins with the entry count as 6 hexadecimal digits, followed by the
// entries with no separators; each list fixes the layout of one entry.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Excepciones.h"

// Reads the fields of a one-line list text from left to right. A field that
// the text no longer holds, or that is not hexadecimal, raises EConvertError:
// a damaged text never reads past its end.
class TLectorBuffer {
public:
  explicit TLectorBuffer(const std::string& texto) : FTexto(texto) {}
  uint32_t Hexa(int digitos);
  std::string Texto(std::size_t longitud);
  char Caracter();
  // The count that opens every list text.
  uint32_t Cuenta() { return Hexa(6); }

private:
  void Exige(std::size_t n) const;
  const std::string& FTexto;
  std::size_t FPosicion = 0;
};

// The count that opens every list text: 6 upper-case hexadecimal digits.
std::string CuentaBuffer(std::size_t cuenta);

// A list of entries it owns, with the two text-form operations.
template <class T>
class TListBuffer {
public:
  virtual ~TListBuffer() = default;
  // Rebuilds the list from its one-line text form.
  virtual void LeeBuffer(const std::string& texto) = 0;
  // Writes the list as its one-line text form.
  virtual void EscribeBuffer(std::string& texto) const = 0;

  int Count() const { return static_cast<int>(FItems.size()); }
  T* Items(int i) const {
    if (i < 0 || i >= Count()) throw EFalloInterno("Indice de lista fuera de limites (" + std::to_string(i) + ")");
    return FItems[static_cast<std::size_t>(i)].get();
  }
  T* Add(std::unique_ptr<T> elemento) {
    FItems.push_back(std::move(elemento));
    return FItems.back().get();
  }
  void Delete(int i) {
    Items(i);
    FItems.erase(FItems.begin() + i);
  }
  int IndexOf(const T* elemento) const {
    for (std::size_t i = 0; i < FItems.size(); ++i)
      if (FItems[i].get() == elemento) return static_cast<int>(i);
    return -1;
  }
  void Clear() { FItems.clear(); }

  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

protected:
  std::vector<std::unique_ptr<T>> FItems;
};
