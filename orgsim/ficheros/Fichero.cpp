/*
 * Moves fixed-size records between a file and one buffer, FRegistro, which the caller fills before
 * a write and uses after a read. A failed open does not throw: the constructor leaves the outcome
 * in FEstado, which reads and writes consult first, returning false if it does not allow them.
 */
#include "Fichero.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

TFICHERO::TFICHERO(const std::string& nombre, uint8_t modo) : FModo(modo), FNombre(nombre) {
  if (nombre.empty()) throw EFNombreNoValido("El nombre de fichero no puede ser vacio");
}

template <size_t N>
TFicheroRegistros<N>::TFicheroRegistros(const std::string& nombre, uint8_t modo) : TFICHERO(nombre, modo) {
  FEstado = Abre() ? Abierto : NoAbierto;
}

template <size_t N>
TFicheroRegistros<N>::~TFicheroRegistros() {
  if (FFichero) std::fclose(FFichero);
}

template <size_t N>
bool TFicheroRegistros<N>::Abre() {
  const char* modo = FModo == Lectura ? "rb" : FModo == Escritura ? "wb" : nullptr;
  if (!modo) return false;
  // A pipe would block the read or the write for ever, and a device could be
  // read without end: records are read from regular files only, and written
  // to anything but a pipe or a socket.
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status estado = fs::status(FNombre, error);
  // A missing file ends a read here, while a write goes on and creates it.
  if (FModo == Lectura ? !fs::is_regular_file(estado) : fs::is_fifo(estado) || fs::is_socket(estado)) return false;
  FFichero = std::fopen(FNombre.c_str(), modo);
  return FFichero != nullptr;
}

template <size_t N>
bool TFicheroRegistros<N>::LeeRegistro() {
  if (!PuedeLeer()) return false;
  size_t leidos = std::fread(FRegistro.data(), 1, N, FFichero);
  if (leidos == N) return true;
  if (std::ferror(FFichero)) throw EInOutError("Error de lectura en " + FNombre + ": " + std::strerror(errno));
  // The file ended on a record boundary: with N = 408, 816 bytes give two records and the third
  // read lands here, while 820 bytes would throw below.
  if (leidos == 0) {
    FEstado = FinFichero;
    return false;
  }
  throw EInOutError("Lectura más allá del final del fichero " + FNombre);
}

template <size_t N>
bool TFicheroRegistros<N>::EscribeRegistro() {
  if (!PuedeEscribir()) return false;
  if (std::fwrite(FRegistro.data(), 1, N, FFichero) != N)
    throw EInOutError("Error de escritura en " + FNombre + ": " + std::strerror(errno));
  return true;
}

template <size_t N>
void TFicheroRegistros<N>::Cierra() {
  if (!FFichero) return;
  std::FILE* f = FFichero;
  // Cleared before fclose, so that the destructor does not close the stream again if this throws.
  FFichero = nullptr;
  FEstado = NoAbierto;
  if (std::fclose(f) != 0) throw EInOutError("Error al cerrar " + FNombre + ": " + std::strerror(errno));
}

// The templates are defined in this file, so each record size used elsewhere needs its line here.
template class TFicheroRegistros<408>;
template class TFicheroRegistros<20>;
