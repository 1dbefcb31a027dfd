/*
 * Turns the text of a microprogram file into decode entries and micro-instructions, or only checks
 * it. One pass of TLector::Lee walks the lines, keeps the section number and hands each data line
 * to the parser of its section, which takes its fields through Campo and appends to a result
 * vector. The three free functions differ in the sections they ask for and in whether they keep
 * the vectors. A reader serves a single Lee call, since the vectors are not cleared between calls.
 */
#include "FicheroMicrocodigo.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Excepciones.h"
#include "Utilidades.h"

namespace {

// Micro-addresses have six bits.
constexpr int MaximoMicroinstrucciones = 64;

// Bit flags, so that the check can ask for both sections at once: 1 | 2 gives 3.
enum TSecciones : uint8_t { Decodificacion = 1, Microprograma = 2 };

class TLector {
public:
  TLector(const std::string& fichero, uint8_t secciones, int bits, int fijas)
      : FFichero(fichero), FSecciones(secciones), FBits(bits), FFijas(fijas) {}

  void Lee() {
    const std::string texto = Contenido();
    int seccion = 0;
    int contadas = 0;
    size_t inicio = 0;
    for (FLinea = 1; inicio < texto.size(); ++FLinea) {
      // A line ends at LF; a CR just before it, or before the end, is dropped.
      size_t fin = texto.find('\n', inicio);
      // The next start is fixed before fin moves back over a CR. In "ab\r\ncd" fin goes from 3 to
      // 2 while siguiente stays 4.
      const size_t siguiente = fin == std::string::npos ? texto.size() : fin + 1;
      if (fin == std::string::npos) fin = texto.size();
      if (fin > inicio && texto[fin - 1] == '\r') --fin;
      const std::string linea = texto.substr(inicio, fin - inicio);
      inicio = siguiente;

      if (linea.starts_with("%%")) {
        // The second marker ends the pass when the microprogram is not wanted, and a third one
        // always does, so the text after it is not checked.
        if (++seccion > 2 || (seccion == 2 && !(FSecciones & Microprograma))) return;
        continue;
      }
      // An empty line is not skipped: in section 2 it counts as a micro-instruction.
      if (seccion == 0 || linea.starts_with("#")) continue;
      if (seccion == 1) {
        if (FSecciones & Decodificacion) LineaDecodificacion(linea);
      } else {
        // The count first: a line beyond the limit is refused whatever it holds.
        if (++contadas > MaximoMicroinstrucciones) Fallo("Se ha sobrepasado el limite de microinstrucciones");
        if (contadas > FFijas) LineaMicroprograma(linea);
      }
    }
  }

  std::vector<TLineaDecodificacion> FDecodificacion;
  std::vector<TLineaMicroprograma> FMicroprograma;

private:
  std::string Contenido() const {
    // Only a regular file: a pipe or a device could be read without end.
    std::error_code error;
    if (!std::filesystem::is_regular_file(FFichero, error))
      throw EFalloUsuario("No encuentro el fichero de microcodigo " + FFichero);
    // Binary mode keeps CR and LF as stored, so Lee sees the same line ends on every platform.
    std::ifstream f(FFichero, std::ios::binary);
    std::string texto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // A failed open sets the fail bit without the end-of-file bit and is refused here; an empty
    // file gives an empty text and no entries.
    if (!f && !f.eof()) throw EFalloUsuario("No encuentro el fichero de microcodigo " + FFichero);
    return texto;
  }

  [[noreturn]] void Fallo(const std::string& texto) const {
    throw EFalloUsuario(texto + " (línea " + std::to_string(FLinea) + ")");
  }

  // The next field: binary digits only, exactly largo of them.
  std::string Campo(const std::string& linea, int& posicion, size_t largo) const {
    std::string campo = SiguienteCampo(linea, posicion, ';');
    // Digits are tested before length, so a field with both faults is reported as not binary.
    if (!EsBinario(campo)) Fallo("Los campos del fichero " + FFichero + " deben ser binarios");
    if (campo.size() != largo) Fallo("Los campos del fichero " + FFichero + " no tienen la longitud adecuada");
    return campo;
  }

  void LineaDecodificacion(const std::string& linea) {
    int posicion = 1;
    TLineaDecodificacion l;
    l.FCodigo = uint8_t(BinarioAEntero(Campo(linea, posicion, 6)));
    l.FFuncion = uint8_t(BinarioAEntero(Campo(linea, posicion, 6)));
    // Six bits reach at most 63, which fits int8_t, so a destination read here is not negative.
    l.FDestino0 = int8_t(BinarioAEntero(Campo(linea, posicion, 6)));
    l.FDestino1 = int8_t(BinarioAEntero(Campo(linea, posicion, 6)));
    FDecodificacion.push_back(l);
  }

  void LineaMicroprograma(const std::string& linea) {
    int posicion = 1;
    TLineaMicroprograma l;
    l.FControles = Campo(linea, posicion, size_t(FBits));
    l.FAlu = uint8_t(BinarioAEntero(Campo(linea, posicion, 4)));
    l.FExtensor = uint8_t(BinarioAEntero(Campo(linea, posicion, 2)));
    l.FMux = uint8_t(BinarioAEntero(Campo(linea, posicion, 2)));
    // The next-address multiplexer has three inputs.
    if (l.FMux == 3) Fallo("El campo µMUX del fichero " + FFichero + " no puede valer 11");
    FMicroprograma.push_back(std::move(l));
  }

  // A reference: the caller's string must outlive the reader.
  const std::string& FFichero;
  uint8_t FSecciones;
  int FBits, FFijas;
  int FLinea = 0;
};

}  // namespace

std::vector<TLineaDecodificacion> LeeDecodificacion(const std::string& fichero) {
  TLector l(fichero, Decodificacion, 0, 0);
  l.Lee();
  // The vector is a member of a local object, so without std::move it would be copied.
  return std::move(l.FDecodificacion);
}

std::vector<TLineaMicroprograma> LeeMicroprograma(const std::string& fichero, int bits, int fijas) {
  TLector l(fichero, Microprograma, bits, fijas);
  l.Lee();
  return std::move(l.FMicroprograma);
}

void CompruebaMicrocodigo(const std::string& fichero, int bits, int fijas) {
  TLector(fichero, Decodificacion | Microprograma, bits, fijas).Lee();
}
