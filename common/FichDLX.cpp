/*
 * Reads a program file front to back and converts its header to and from bytes. Apertura opens the
 * file and consumes the header, which leaves its reader at the source list. LeeCabecera stops
 * after that list, while Lee goes on through the symbols, the memory image and a closing magic.
 * Nothing here seeks, so the sections have to be read in exactly this order.
 */
#include "FichDLX.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include "MemBlock.h"
#include "TablaSimbolos.h"

TCabeceraDLX TCabeceraDLX::DeBytes(const uint8_t* b) {
  TCabeceraDLX c;
  // A wrong magic is only recorded here; the caller decides what to throw. The array must hold at
  // least 14 bytes.
  c.FMagiaValida = EsMagiaKES(b);
  c.FVersion = b[4];
  c.FEntrada = LeeU32En(b + 8);
  c.FSubDLX = b[12];
  c.FPila = b[13];
  return c;
}

void TCabeceraDLX::Escribe(TEscritorBinario& flujo) const {
  uint8_t b[kTamano] = {};
  for (int k = 0; k < 4; ++k) b[k] = static_cast<uint8_t>(MagiaKES[k]);
  b[4] = FVersion;
  EscribeU32En(b + 8, FEntrada);
  b[12] = FSubDLX;
  b[13] = FPila;
  flujo.EscribeBytes(b, kTamano);
}

void TFichDLX::LeeFuentes(TLectorBinario& flujo, std::vector<std::string>& fuentes) {
  uint32_t numero = flujo.LeeU32();
  // Each name takes at least the four bytes of its length, so a count of 1000 needs 4000 bytes
  // left. The product is made in 64 bits because 0x40000000 * 4 would wrap to 0 in 32.
  if (!flujo.Quedan(uint64_t{numero} * 4)) throw EReadError("Error de lectura del fichero");
  for (uint32_t k = 0; k < numero; ++k) fuentes.push_back(flujo.LeeCadenaLarga());
}

namespace {
// Opens the file and reads and checks its header.
class Apertura {
public:
  explicit Apertura(const std::string& nombre) : FNombre(nombre) {
    // Only a regular file: opening a pipe would wait for a writer that never comes.
    std::error_code e;
    if (std::filesystem::is_regular_file(nombre, e)) FFichero.open(nombre, std::ios::binary);
    if (!FFichero.is_open()) throw EDLXNotFound("No puedo abrir " + nombre);
    FLector.emplace(FFichero);
    uint8_t b[TCabeceraDLX::kTamano];
    // Checked before reading because the constructor runs outside the callers' try blocks, where
    // an EReadError would not be turned into one of the EDLX exceptions.
    if (!FLector->Quedan(sizeof b)) throw EDLXNotValid("El fichero " + nombre + " no es de DLX");
    FLector->LeeBytes(b, sizeof b);
    FCabecera = TCabeceraDLX::DeBytes(b);
    if (!FCabecera.FMagiaValida) throw EDLXNotValid("El fichero " + nombre + " no es de DLX");
    // The version byte means something only once the magic has matched.
    if (FCabecera.FVersion != TCabeceraDLX::kVersionActual)
      throw EDLXNotCompatible("El fichero DLX " + nombre + " no es compatible con esta aplicacion");
  }
  TLectorBinario& Lector() { return *FLector; }
  const TCabeceraDLX& Cabecera() const { return FCabecera; }
  EDLXCorrupt Corrupto() const { return EDLXCorrupt("El fichero " + FNombre + " corrupto"); }
  EDLXNotValid NoValido() const { return EDLXNotValid("El fichero " + FNombre + " no es de DLX"); }

private:
  std::string FNombre;
  std::ifstream FFichero;
  // Works on FFichero, so it is declared after it and destroyed before it; optional because it is
  // built only when the file is open.
  std::optional<TLectorBinario> FLector;
  TCabeceraDLX FCabecera;
};
}  // namespace

void TFichDLX::LeeCabecera(const std::string& nombre, uint8_t& version, uint32_t& entrada, uint8_t& subdlx,
                           uint8_t& pila, std::vector<std::string>& fuentes) {
  Apertura f(nombre);
  version = f.Cabecera().FVersion;
  entrada = f.Cabecera().FEntrada;
  subdlx = f.Cabecera().FSubDLX;
  pila = f.Cabecera().FPila;
  try {
    LeeFuentes(f.Lector(), fuentes);
  } catch (const EReadError&) {
    throw f.Corrupto();
  }
}

void TFichDLX::Lee(const std::string& nombre, uint32_t& entrada, uint8_t& subdlx, uint8_t& pila,
                   std::vector<std::string>& fuentes, TTablaSimbolos& simbolos, TMemBlock& imagen) {
  Apertura f(nombre);
  // The output arguments are filled as reading advances, so after an exception they may hold part
  // of the file.
  entrada = f.Cabecera().FEntrada;
  subdlx = f.Cabecera().FSubDLX;
  pila = f.Cabecera().FPila;
  // A file that ends early is corrupt; a section that disagrees with itself
  // makes it no program file.
  try {
    LeeFuentes(f.Lector(), fuentes);
    try {
      simbolos.LeeDeFichero(f.Lector());
    } catch (const EEtiFichNoValido&) {
      throw f.NoValido();
    }
    try {
      imagen.LeeDeFichero(f.Lector());
    } catch (const EMBFichNoValido&) {
      throw f.NoValido();
    }
    uint8_t cola[4];
    f.Lector().LeeBytes(cola, sizeof cola);
    // The repeated magic shows that the image ended where the trailer starts. Bytes after it are
    // not looked at.
    if (!EsMagiaKES(cola)) throw f.Corrupto();
  } catch (const EReadError&) {
    throw f.Corrupto();
  }
}
