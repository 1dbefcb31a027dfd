#pragma once
// The program's labels, by which the disassembler and the memory windows show
// addresses symbolically.
#include <cstdint>
#include <string>

#include "ListBuffer.h"

class TEtiqueta {
public:
  // Label kinds.
  enum : uint8_t { Pila = 0, Datos = 1, Codigo = 2, Otro = 3 };

  TEtiqueta() = default;
  TEtiqueta(std::string nombre, uint32_t valor, uint8_t tipo)
      : FNombre(std::move(nombre)), FValor(valor), FTipo(tipo) {}

  std::string FNombre;
  uint32_t FValor = 0;
  uint8_t FTipo = Pila;
};

// Text form of one label: value (8 hexadecimal digits), "D" for a data label
// or "C" for any other, name length (2 hexadecimal digits), name.
class TListaEtiquetas : public TListBuffer<TEtiqueta> {
public:
  void LeeBuffer(const std::string& texto) override;
  void EscribeBuffer(std::string& texto) const override;

  TEtiqueta* Anade(std::string nombre, uint32_t valor, uint8_t tipo);
  // By value as signed 32-bit integers, ascending; ties keep no defined order.
  void Ordena();
};

// The name, upper-cased and followed by ":", of the last label in the list with
// that kind and address that is not "_ETEXT" or "_EDATA"; empty when none.
std::string EtiquetaDeDireccion(const TListaEtiquetas& etiquetas, uint8_t tipo, uint32_t direccion);
