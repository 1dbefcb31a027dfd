/*
 * Reads and writes the sectors of a hard disk kept as an image in an ordinary file, and creates
 * that image when it is missing. The constructor checks the geometry, formats if need be and opens
 * the file, whose descriptor then serves the sector transfers. LeeSector brings a sector into the
 * memory buffer, LeeByte and EscribeByte work on that buffer, and EscribeSector puts its contents
 * into the file at the position it is given. EscribeFormato lays the records out in the order
 * DesplazamientoSector assumes, so the two must change together.
 */
#include "DiscoDuro.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Avisos.h"
#include "Excepciones.h"
#include "FlujoBinario.h"
#include "VentanasSistema.h"

namespace {
// Bytes read at the offset until n or the end of the file; -1 on an error.
ssize_t LeeEn(int fd, uint8_t* destino, size_t n, uint64_t desplazamiento) {
  // pread may deliver less than asked, so the loop goes on from what it already has; a signal that
  // interrupts it costs only a retry.
  size_t hecho = 0;
  while (hecho < n) {
    ssize_t r = pread(fd, destino + hecho, n - hecho, static_cast<off_t>(desplazamiento + hecho));
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return -1;
    // The short count returned at the end of the file lets callers tell a truncated image from a
    // read error.
    if (r == 0) break;
    hecho += size_t(r);
  }
  return static_cast<ssize_t>(hecho);
}

bool EscribeEn(int fd, const uint8_t* origen, size_t n, uint64_t desplazamiento) {
  size_t hecho = 0;
  while (hecho < n) {
    ssize_t r = pwrite(fd, origen + hecho, n - hecho, static_cast<off_t>(desplazamiento + hecho));
    if (r < 0 && errno == EINTR) continue;
    // A write that takes no bytes counts as a failure, since repeating it might never end.
    if (r <= 0) return false;
    hecho += size_t(r);
  }
  return true;
}

// The reason comes from errno, so this must be called straight after the operation that failed.
[[noreturn]] void ErrorFichero(const std::string& operacion, const std::string& nombre) {
  throw EInOutError("Error de " + operacion + " en " + nombre + ": " + std::strerror(errno));
}

// Records gathered before one write while formatting.
constexpr size_t kTamBloqueFormato = 1 << 20;
}  // namespace

// The sector size must be even because the controller moves the buffer in pairs of bytes.
bool GeometriaDiscoValida(int32_t cilindros, int32_t caras, int32_t sectores, int32_t bytesPorSector) {
  auto dentro = [](int32_t v) { return v >= 1 && v <= kMaxGeometriaDisco; };
  return dentro(cilindros) && dentro(caras) && dentro(sectores) && bytesPorSector >= 2 &&
         bytesPorSector <= kMaxBytesPorSector && bytesPorSector % 2 == 0;
}

TDiscoDuro::TDiscoDuro(TSuperficie* propietario, const std::string& nombre, int32_t cilindros, int32_t caras,
                       int32_t sectores, int32_t bytesPorSector)
    : FNombre(nombre),
      FPropietario(propietario),
      FCilindros(cilindros),
      FCaras(caras),
      FSectores(sectores),
      FBytesPorSector(bytesPorSector) {
  // Within these bounds each value fits its 16-bit header field below.
  if (!GeometriaDiscoValida(cilindros, caras, sectores, bytesPorSector))
    throw EFalloInterno("TDiscoDuro.Create: geometría no válida");
  FCabecera[0] = 'H';
  FCabecera[1] = 'D';
  EscribeU16En(FCabecera + 2, static_cast<uint16_t>(caras));
  EscribeU16En(FCabecera + 4, static_cast<uint16_t>(cilindros));
  EscribeU16En(FCabecera + 6, static_cast<uint16_t>(sectores));
  EscribeU16En(FCabecera + 8, static_cast<uint16_t>(bytesPorSector));
  FBuffer.assign(size_t(bytesPorSector), 0);
  FLectura.assign(size_t(bytesPorSector), 0);
  // Formatea leaves the file closed and shows a box when writing fails, so Abre must follow, and
  // it is Abre that throws if there is still no file.
  if (access(FNombre.c_str(), F_OK) != 0) Formatea();
  Abre();
}

TDiscoDuro::~TDiscoDuro() { Cierra(); }

void TDiscoDuro::Abre() {
  FFichero = open(FNombre.c_str(), O_RDWR | O_CLOEXEC);
  if (FFichero < 0) throw EFalloUsuario("No se ha encontrado el disco duro");
  struct stat st;
  if (fstat(FFichero, &st) != 0 || !S_ISREG(st.st_mode)) {
    // The destructor does not run when the constructor throws, so the descriptor is closed here
    // first.
    Cierra();
    throw EFalloUsuario("No se ha encontrado el disco duro");
  }
}

void TDiscoDuro::Cierra() {
  if (FFichero >= 0) close(FFichero);
  FFichero = -1;
}

uint64_t TDiscoDuro::TamImagen() const {
  // With 2 cylinders, 4 sectors, 2 faces and 512 bytes: 10 + 16 * (512 + 16) = 8458 bytes.
  return kTamCabecera +
         uint64_t(FCilindros) * uint64_t(FSectores) * uint64_t(FCaras) * uint64_t(FBytesPorSector + kTamCabeceraSector);
}

void TDiscoDuro::Formatea() {
  Cierra();
  int fd = open(FNombre.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool bien = fd >= 0 && EscribeFormato(fd);
  // close can report a write error that was delayed, so its result counts too.
  if (fd >= 0 && close(fd) != 0) bien = false;
  if (!bien) Avisos().Error("Error al formatear el disco duro.");
}

bool TDiscoDuro::EscribeFormato(int fd) {
  std::unique_ptr<IProgresoDisco> progreso = VentanasSistema().ProgresoDisco(FPropietario);
  if (!EscribeEn(fd, FCabecera, kTamCabecera, 0)) return false;
  progreso->Inicia(0, FCaras * FCilindros * FSectores, "Formateando...");
  const size_t tamRegistro = size_t(FBytesPorSector) + kTamCabeceraSector;
  std::vector<uint8_t> bloque;
  // The block is emptied once it reaches the limit, so it never exceeds the limit by a whole
  // record and never reallocates.
  bloque.reserve(kTamBloqueFormato + tamRegistro);
  uint64_t desplazamiento = kTamCabecera;
  auto vuelca = [&] {
    if (!EscribeEn(fd, bloque.data(), bloque.size(), desplazamiento)) return false;
    desplazamiento += bloque.size();
    bloque.clear();
    return true;
  };
  for (int32_t c = 0; c < FCilindros; ++c)
    for (int32_t s = 0; s < FSectores; ++s)
      for (int32_t h = 0; h < FCaras; ++h) {
        size_t i = bloque.size();
        // The new bytes are zero, which covers the sector's data and the header bytes not set
        // below.
        bloque.resize(i + tamRegistro, 0);
        bloque[i] = kMarcaSector;
        EscribeU32En(&bloque[i + 4], uint32_t(h));
        EscribeU32En(&bloque[i + 8], uint32_t(c));
        EscribeU32En(&bloque[i + 12], uint32_t(s));
        if (bloque.size() >= kTamBloqueFormato && !vuelca()) return false;
        progreso->Avanza();
      }
  // Writes the records left over from the last full block; with none left it writes nothing and
  // succeeds.
  return vuelca();
}

void TDiscoDuro::CompruebaPosicion(int32_t cilindro, int32_t cabeza, int32_t sector, const char* operacion) const {
  if (cilindro < 0 || cilindro >= FCilindros || cabeza < 0 || cabeza >= FCaras || sector < 0 || sector >= FSectores)
    throw EFalloInterno(operacion);
}

uint64_t TDiscoDuro::DesplazamientoSector(int32_t cilindro, int32_t cabeza, int32_t sector) const {
  CompruebaPosicion(cilindro, cabeza, sector, "TDiscoDuro.DesplazamientoSector");
  // The face varies fastest, then the sector, then the cylinder. With 4 sectors, 2 faces and 512
  // bytes, cylinder 1, head 1, sector 2 is record (1 * 4 + 2) * 2 + 1 = 13, at offset 10 + 528 *
  // 13 = 6874.
  const uint64_t registro =
      (uint64_t(cilindro) * uint64_t(FSectores) + uint64_t(sector)) * uint64_t(FCaras) + uint64_t(cabeza);
  return kTamCabecera + uint64_t(FBytesPorSector + kTamCabeceraSector) * registro;
}

bool TDiscoDuro::LeeCabeceraSector(uint64_t desplazamiento, uint8_t* cabecera) {
  if (FFichero < 0) throw EFalloUsuario("No se ha encontrado el disco duro");
  ssize_t r = LeeEn(FFichero, cabecera, kTamCabeceraSector, desplazamiento);
  if (r < 0) ErrorFichero("lectura", FNombre);
  return r == kTamCabeceraSector;
}

void TDiscoDuro::LeeSector(int32_t cilindro, int32_t cabeza, int32_t sector, uint8_t* destino) {
  const uint64_t d = DesplazamientoSector(cilindro, cabeza, sector);
  uint8_t cabecera[kTamCabeceraSector];
  if (!LeeCabeceraSector(d, cabecera) || cabecera[0] != kMarcaSector) throw EFalloUsuario("Disco corrupto.");
  ssize_t r = LeeEn(FFichero, destino, size_t(FBytesPorSector), d + kTamCabeceraSector);
  if (r < 0) ErrorFichero("lectura", FNombre);
  if (r != FBytesPorSector) throw EFalloUsuario("Disco corrupto.");
}

void TDiscoDuro::LeeSector(int32_t cilindro, int32_t cabeza, int32_t sector) {
  // Read aside: a refused record leaves the buffer as it was.
  LeeSector(cilindro, cabeza, sector, FLectura.data());
  // Both vectors hold one sector, so swapping them replaces the buffer without a copy.
  FBuffer.swap(FLectura);
}

void TDiscoDuro::EscribeSector(int32_t cilindro, int32_t cabeza, int32_t sector) {
  const uint64_t d = DesplazamientoSector(cilindro, cabeza, sector);
  uint8_t cabecera[kTamCabeceraSector];
  if (!LeeCabeceraSector(d, cabecera) || cabecera[0] != kMarcaSector) throw EFalloUsuario("Disco corrupto");
  // A record cut by the end of the file is refused rather than grown.
  struct stat st;
  if (fstat(FFichero, &st) != 0) ErrorFichero("lectura", FNombre);
  if (uint64_t(st.st_size) < d + kTamCabeceraSector + uint64_t(FBytesPorSector)) throw EFalloUsuario("Disco corrupto");
  // Only the data is written; the record's header, with its marker, stays as formatted.
  if (!EscribeEn(FFichero, FBuffer.data(), FBuffer.size(), d + kTamCabeceraSector)) ErrorFichero("escritura", FNombre);
}

uint8_t TDiscoDuro::LeeByte(int32_t i) const {
  if (i < 0 || i >= FBytesPorSector) throw EFalloInterno("TDiscoDuro.LeeByte");
  return FBuffer[size_t(i)];
}

void TDiscoDuro::EscribeByte(int32_t i, uint8_t b) {
  if (i < 0 || i >= FBytesPorSector) throw EFalloInterno("TDiscoDuro.EscribeByte");
  FBuffer[size_t(i)] = b;
}
