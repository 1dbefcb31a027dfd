#pragma once
// The hard disk's image file: a 10-byte header ("HD" and the geometry) and
// one record per sector (a 16-byte header, then the sector's bytes), in the
// order cylinder, sector, face. Records are located by the configured
// geometry; the file's own header is written when formatting, never read.
#include <cstdint>
#include <string>
#include <vector>

class TSuperficie;

// Bounds of a geometry the disk accepts.
constexpr int32_t kMaxGeometriaDisco = 256;   // faces, cylinders and sectors: 1..256
constexpr int32_t kMaxBytesPorSector = 4096;  // even, 2..4096

bool GeometriaDiscoValida(int32_t cilindros, int32_t caras, int32_t sectores, int32_t bytesPorSector);

class TDiscoDuro {
public:
  static constexpr uint8_t kMarcaSector = 0xEF;
  static constexpr int32_t kTamCabecera = 10;
  static constexpr int32_t kTamCabeceraSector = 16;

  // Formats the image first when no file of that name exists, then opens it
  // for reading and writing; failing to open raises EFalloUsuario. A
  // geometry outside the bounds is the caller's fault (EFalloInterno).
  TDiscoDuro(TSuperficie* propietario, const std::string& nombre, int32_t cilindros, int32_t caras, int32_t sectores,
             int32_t bytesPorSector);
  ~TDiscoDuro();
  TDiscoDuro(const TDiscoDuro&) = delete;
  TDiscoDuro& operator=(const TDiscoDuro&) = delete;

  // Writes a new image of the geometry, with a progress window; a failure
  // shows its box and goes on. The file is closed afterwards.
  void Formatea();
  uint64_t DesplazamientoSector(int32_t cilindro, int32_t cabeza, int32_t sector) const;
  // A sector into the disk's buffer, or out of it into the file (written
  // through at once, nothing kept back).
  // A record without its marker, or beyond the end of the file, raises
  // EFalloUsuario: "Disco corrupto." reading, "Disco corrupto" writing.
  void LeeSector(int32_t cilindro, int32_t cabeza, int32_t sector);
  void EscribeSector(int32_t cilindro, int32_t cabeza, int32_t sector);
  // The same read into a buffer of BytesPorSector bytes of the caller's.
  void LeeSector(int32_t cilindro, int32_t cabeza, int32_t sector, uint8_t* destino);
  // Byte i of the buffer; i outside the sector raises EFalloInterno.
  uint8_t LeeByte(int32_t i) const;
  void EscribeByte(int32_t i, uint8_t b);

  const std::string& Nombre() const { return FNombre; }
  int32_t Cilindros() const { return FCilindros; }
  int32_t Caras() const { return FCaras; }
  int32_t Sectores() const { return FSectores; }
  int32_t BytesPorSector() const { return FBytesPorSector; }
  // Size of a whole image of this geometry.
  uint64_t TamImagen() const;

private:
  void Abre();
  void Cierra();
  // Writes header and records; false on a failure of the file.
  bool EscribeFormato(int fd);
  // The record's 16-byte header; false when the file ends before it.
  bool LeeCabeceraSector(uint64_t desplazamiento, uint8_t* cabecera);
  void CompruebaPosicion(int32_t cilindro, int32_t cabeza, int32_t sector, const char* operacion) const;

  int FFichero = -1;
  uint8_t FCabecera[kTamCabecera];
  std::string FNombre;
  TSuperficie* FPropietario;
  int32_t FCilindros, FCaras, FSectores, FBytesPorSector;
  std::vector<uint8_t> FBuffer;
  std::vector<uint8_t> FLectura;  // where a sector is read before it becomes the buffer
};
