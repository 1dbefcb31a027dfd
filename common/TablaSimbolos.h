#pragma once
// The generic hash list, the symbol record and the symbol table as the program
// file carries it. The assembler adds its own operations on the table (search,
// delete, relocation, globals, report) over the public fields below.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Excepcion.h"
#include "FlujoBinario.h"

class TListaEtiquetas;

// A symbol section whose magic is wrong or whose count the file cannot hold.
KESU_EXCEPCION(EEtiFichNoValido, Exception);

class THashElement {
public:
  virtual ~THashElement() = default;
  // The key, at most 100 characters.
  virtual std::string GetClave() const = 0;
};

// Buckets of elements in insertion order; the buckets do not own them.
// Elements enter through Inserta and leave through Quita, which keep an index
// for Busca in step with the buckets.
class THashList {
public:
  explicit THashList(int32_t tamano);
  virtual ~THashList();
  THashList(const THashList&) = delete;
  THashList& operator=(const THashList&) = delete;

  // Empties the table and creates n + 1 empty buckets (bucket n gets no key).
  void Inicializar();
  void Limpiar();
  // Key (first 100 characters, a-z upper-cased) hashed 4 bits at a time; never
  // negative and below 0x10000000.
  virtual int32_t Hash(const std::string& clave) const;
  // Appends to bucket Hash(key) mod n; duplicate keys are kept.
  void Inserta(THashElement* elemento);
  int32_t Cubeta(const std::string& clave) const { return Hash(clave) % FTamano; }
  // First element of the key's bucket whose key is the same one, comparing
  // the first 100 bytes with a-z upper-cased; null when there is none.
  THashElement* Busca(const std::string& clave) const;
  // Takes every element that Busca would find under the key out of its
  // bucket; returns them in bucket order.
  std::vector<THashElement*> Quita(const std::string& clave);

  int32_t FNumElementos = 0;
  std::vector<std::vector<THashElement*>> FCubetas;
  int32_t FTamano;

private:
  struct THashTexto {
    using is_transparent = void;
    size_t operator()(std::string_view t) const { return std::hash<std::string_view>{}(t); }
  };
  // Bucket number (4 bytes) and compared key to the first element of the
  // bucket under that key.
  std::unordered_map<std::string, THashElement*, THashTexto, std::equal_to<>> FIndice;
};

// Flag bits of a symbol.
namespace FlagSimbolo {
constexpr uint16_t DATA = 0x0001;
constexpr uint16_t TEXT = 0x0002;
constexpr uint16_t STACK = 0x0004;
constexpr uint16_t GLOBAL = 0x0008;
constexpr uint16_t LABEL = 0x0010;
constexpr uint16_t FUNC = 0x0020;
constexpr uint16_t WORD = 0x0040;
constexpr uint16_t CONST = 0x0080;
constexpr uint16_t DEF = 0x0100;
constexpr uint16_t REF = 0x0200;
constexpr uint16_t UNK = 0x0400;
constexpr uint16_t DELETED = 0x0800;
}  // namespace FlagSimbolo

class TSimbolo : public THashElement {
public:
  // Name and output name are the key cut to 30 characters.
  TSimbolo(const std::string& clave, uint16_t flags, int32_t fichero);
  std::string GetClave() const override { return FNombre; }

  std::string FNombre;
  std::string FNombreSalida;
  int32_t FValor = 0;
  uint16_t FFlags = 0;
  int32_t FFichero = 0;
  int32_t FAux1 = 0;
  int32_t FAux2 = 0;
};

// The 84-byte symbol record of the program file.
struct TRegistroSimbolo {
  static constexpr size_t kTamano = 84;
  static constexpr uint8_t kCapacidadNombre = 30;
  // The record's fields into the symbol (name, output name, value, flags,
  // file index, aux1, aux2).
  static void Lee(const uint8_t* registro, TSimbolo& simbolo);
  // The symbol's fields into the record buffer; bytes no field covers keep
  // what the buffer held.
  static void Escribe(const TSimbolo& simbolo, uint8_t* registro);
};

class TTablaSimbolos : public THashList {
public:
  static constexpr int32_t kCubetas = 4001;
  TTablaSimbolos();

  TSimbolo* InsertaSimbolo(const std::string& nombre, uint16_t flags, int32_t fichero,
                           const std::string& nombreSalida, int32_t valor, int32_t aux1, int32_t aux2);
  // The symbol section at the stream's position: magic, count, records.
  void LeeDeFichero(TLectorBinario& flujo);
  // Appends every symbol as a label (code, data, stack or other by its flags)
  // and sorts the labels by value; the list is not emptied first.
  void AEtiquetas(TListaEtiquetas& etiquetas) const;

  // Every symbol ever inserted; the buckets refer to them.
  std::vector<std::unique_ptr<TSimbolo>> FSimbolos;
};
