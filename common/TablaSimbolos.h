#pragma once
// The generic hash list, the symbol record and the symbol table as the program
// file carries it. The assembler adds its own operations on the table (search,
// delete, relocation, globals, report) over the public fields below.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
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

// Where Busca finds an element: the first one under each key of each bucket,
// by open addressing over 8-byte slots. The keys are kept as they are
// compared (first 100 bytes, a-z upper-cased) in one array in insertion
// order, so a lookup touches one slot and, most times, one key.
class TIndiceClaves {
public:
  static constexpr size_t kLargo = 100;
  // A key ready for the index: its compared bytes zero-padded to whole words,
  // its bucket (-1 for an ASCII key, whose bytes decide it) and the hash
  // that places it.
  struct TClave {
    uint64_t FPalabras[(kLargo + 7) / 8];
    uint32_t FLargo;
    int32_t FCubeta;
    uint64_t FHuella;
  };

  THashElement* Busca(const TClave& clave) const;
  // Adds the element under the key, which lies in that bucket, unless one
  // is there already; then that one counts one more element.
  void Anade(const TClave& clave, int32_t cubeta, THashElement* elemento);
  // Takes the key out: the first element under it and how many there were.
  THashElement* Quita(const TClave& clave, uint64_t& cuantos);
  void Vacia();

private:
  struct TRanura {
    uint32_t FMarca;     // high half of the key's hash; its low bits place the slot
    uint32_t FRegistro;  // where its record starts in FRegistros
  };
  static constexpr uint32_t kVacia = UINT32_MAX;
  static constexpr size_t kCabecera = 3;  // words of a record before its key
  // The slot holding the key, or the empty one where a search for it stops.
  size_t Ranura(const TClave& clave) const;
  bool Coincide(uint32_t registro, const TClave& clave) const;
  void Coloca(size_t ranura, const TClave& clave, int32_t cubeta, THashElement* elemento, uint64_t cuantos);
  void Agranda(size_t ranuras);
  // Drops the records of the keys taken out.
  void Compacta();

  std::vector<TRanura> FRanuras;
  size_t FMascara = 0;
  size_t FOcupadas = 0;
  // One record a key: the first element (0 once taken out), length and
  // bucket, how many elements the bucket holds under it, then the compared
  // bytes.
  std::vector<uint64_t> FRegistros;
  size_t FPalabrasVivas = 0;
};

// Buckets of elements in insertion order; the buckets do not own them.
// Elements enter through Inserta and leave through Quita, which keep the
// index for Busca in step with the buckets.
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
  // negative and below 0x10000000. The index relies on it, so it is not
  // meant to be replaced.
  int32_t Hash(std::string_view clave) const;
  // Appends to bucket Hash(key) mod n; duplicate keys are kept.
  void Inserta(THashElement* elemento);
  int32_t Cubeta(std::string_view clave) const { return Hash(clave) % FTamano; }
  // First element of the key's bucket whose key is the same one, comparing
  // the first 100 bytes with a-z upper-cased; null when there is none.
  THashElement* Busca(std::string_view clave) const { return Busca(Clave(clave)); }
  // Takes every element that Busca would find under the key out of its
  // bucket; returns them in bucket order.
  std::vector<THashElement*> Quita(std::string_view clave);
  // Changes whenever an element enters or leaves: what Busca answered
  // stands while it stays the same.
  uint64_t Version() const { return FVersion; }

  // A key made once for several uses: the key inicio + fin.
  using TClave = TIndiceClaves::TClave;
  TClave Clave(std::string_view inicio, std::string_view fin = {}) const;
  // The key of the first n bytes of the text an ASCII key was made from.
  static TClave Prefijo(const TClave& clave, size_t n);
  static bool EsAscii(const TClave& clave) { return clave.FCubeta < 0; }
  THashElement* Busca(const TClave& clave) const { return FIndice.Busca(clave); }

  int32_t FNumElementos = 0;
  std::vector<std::vector<THashElement*>> FCubetas;
  int32_t FTamano;

protected:
  // Inserta with the element's key already made (from what GetClave gives).
  void Inserta(THashElement* elemento, const TClave& clave);

private:
  int32_t CubetaDe(const TClave& clave) const;

  TIndiceClaves FIndice;
  uint64_t FVersion = 0;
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
  // Every field as given, nothing cut.
  TSimbolo(std::string nombre, std::string salida, uint16_t flags, int32_t fichero, int32_t valor, int32_t aux1,
           int32_t aux2)
      : FNombre(std::move(nombre)),
        FNombreSalida(std::move(salida)),
        FValor(valor),
        FFlags(flags),
        FFichero(fichero),
        FAux1(aux1),
        FAux2(aux2) {}
  std::string GetClave() const override { return FNombre; }

  std::string FNombre;
  std::string FNombreSalida;
  int32_t FValor = 0;
  uint16_t FFlags = 0;
  int32_t FFichero = 0;
  int32_t FAux1 = 0;
  int32_t FAux2 = 0;
  // Where the table's list keeps it, so that it leaves the list at once.
  size_t FPosicion = 0;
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

  TSimbolo* InsertaSimbolo(const std::string& nombre, uint16_t flags, int32_t fichero, const std::string& nombreSalida,
                           int32_t valor, int32_t aux1, int32_t aux2);
  // The symbol section at the stream's position: magic, count, records.
  void LeeDeFichero(TLectorBinario& flujo);
  // Appends every symbol as a label (code, data, stack or other by its flags)
  // and sorts the labels by value; the list is not emptied first.
  void AEtiquetas(TListaEtiquetas& etiquetas) const;

  // Keeps the symbol and inserts it under its name; returns it.
  TSimbolo* Anade(std::unique_ptr<TSimbolo> simbolo);
  // The same with the key of its name already made.
  TSimbolo* Anade(std::unique_ptr<TSimbolo> simbolo, const TClave& clave);
  // Frees symbols that Quita took out of the buckets; the list's order is not kept.
  void Libera(const std::vector<THashElement*>& quitados);

  // Every symbol inserted and not deleted; the buckets refer to them.
  std::vector<std::unique_ptr<TSimbolo>> FSimbolos;
};
