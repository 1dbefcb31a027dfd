/*
 * Holds two microprograms as arrays of text lines and writes the one asked for to a file. Both
 * entry points hand their array to Escribe, which converts and writes line by line and gives up
 * with EInOutError at the first failure. In each text a decode row maps opcode and function bits
 * to a microinstruction number, one for E=0 and one for E=1, and the row of that number gives the
 * datapath, ALU, SEX and µMUX fields. Adding or moving a microinstruction therefore means
 * renumbering the decode rows as well.
 */
#include "GeneraMicrocodigo.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <span>

#include "Excepcion.h"
#include "FlujoBinario.h"

namespace {

// The lines as they stand; "µ" is written as the Latin-1 byte 0xB5.
constexpr const char* TextoCorto[57] = {
    "**************************************************************",
    "**************************************************************",
    "******* Microprograma para SUBDLX ciclo corto ****************",
    "**************************************************************",
    "**************************************************************",
    "#",
    "%% TABLA DE DECODIFICACION Y EVALUACION",
    "#",
    "# C.O.     FUNC     E=0      E=1",
    "#",
    "000000 ; 100000 ; 000010 ; 000010;  Linea para ADD  (µInst = 2)",
    "000000 ; 100010 ; 000100 ; 000100;  Linea para SUB  (µInst = 4)",
    "000000 ; 101010 ; 000110 ; 000110;  Linea para SLT  (µInst = 6)",
    "000000 ; 010010 ; 001000 ; 001000;  Linea para SLTU (µInst = 8)",
    "100011 ; 000000 ; 001010 ; 001010;  Linea para LW   (µInst = 10)",
    "101011 ; 000000 ; 001101 ; 001101;  Linea para SW   (µInst = 13)",
    "000100 ; 000000 ; 001111 ; 010000;  Linea para BEQZ (µInst = 15/16 -> NO cumplido/cumplido)",
    "000101 ; 000000 ; 010000 ; 001111;  Linea para BNEZ (µInst = 16/15 -> cumplido/ NO cumplido)",
    "#",
    "#",
    "%% MICROPROGRAMA",
    "#",
    "#",
    "# Numeros de salidas de 1 bit hacia la ruta de datos",
    "#",
    "#       0.- MUXALU.sc          9.- MD.wr",
    "#       1.- MUXBRrd.sc         10.- MD.rd",
    "#       2.- MUXBRin.sc         11.- MI.rd",
    "#       3.- MUXPC.sc           12.- RA.wr",
    "#       4.- BR.wr              13.- RB.wr",
    "#       5.- MDRin.wr           14.- RT.wr",
    "#       6.- DMAR.wr            15.- MDRout.wr",
    "#       7.- IR.wr",
    "#       8.- PC.wr",
    "#",
    "#     R.Datos         ALU   SEX  µMUX",
    "#                      |     |    |",
    "# 111111               |     |    |",
    "# 5432109876543210   ----   --   --",
    "#",
    "  0000100010000000 ; 0000 ; 01 ; 10;  Microinstruccion 0  (Fase de busqueda)",
    "  0011000000000000 ; 0000 ; 01 ; 00;  Microinstruccion 1  (Decodificacion)",
    "  0100000000000000 ; 0000 ; 01 ; 10;  Microinstruccion 2  (Q2 de ADD)",
    "  0000000100010000 ; 0000 ; 01 ; 01;  Microinstruccion 3  (Q3 de ADD)",
    "  0100000000000000 ; 0001 ; 01 ; 10;  Microinstruccion 4  (Q2 de SUB)",
    "  0000000100010000 ; 0000 ; 01 ; 01;  Microinstruccion 5  (Q3 de SUB)",
    "  0100000000000000 ; 0010 ; 01 ; 10;  Microinstruccion 6  (Q2 de SLT)",
    "  0000000100010000 ; 0000 ; 01 ; 01;  Microinstruccion 7  (Q3 de SLT)",
    "  0100000000000000 ; 0011 ; 01 ; 10;  Microinstruccion 8  (Q2 de SLTU)",
    "  0000000100010000 ; 0000 ; 01 ; 01;  Microinstruccion 9  (Q3 de SLTU)",
    "  0000000001000001 ; 0000 ; 01 ; 10;  Microinstruccion 10 (Q2 de LW)",
    "  1000010000000000 ; 0000 ; 01 ; 10;  Microinstruccion 11 (Q3 de LW)",
    "  0000000100010110 ; 0000 ; 01 ; 01;  Microinstruccion 12 (Q4 de LW)",
    "  0000000001100001 ; 0000 ; 01 ; 10;  Microinstruccion 13 (Q2 de SW)",
    "  0000001100000000 ; 0000 ; 01 ; 01;  Microinstruccion 14 (Q3 de SW)",
    "  0000000100000000 ; 0000 ; 01 ; 01;  Microinstruccion 15 (salto no cumplido)",
    "  0000000100001000 ; 0000 ; 01 ; 01;  Microinstruccion 16 (salto cumplido)",
};
// Datapath bits read from the right, bit 0 last, and the µMUX field picks the next step: 10 the
// following row, 00 the decode result, 01 row 0. LW shows the path: opcode 100011 decodes to
// 000110, row 6, whose 000001000001 sets bits 6 and 0 (DMARin.wr, MUXALU.sc); 10 leads to row 7,
// whose 010100010110 sets bits 10, 8, 4, 2 and 1, and 01 returns to the fetch. BEQZ and BNEZ share
// rows 10 and 11 with the E columns swapped. The array size must equal the number of lines, as
// spare entries would be null pointers.
constexpr const char* TextoLargo[50] = {
    "**************************************************************",
    "**************************************************************",
    "******* Microprograma para SUBDLX ciclo largo ****************",
    "**************************************************************",
    "**************************************************************",
    "#",
    "%% TABLA DE DECODIFICACION Y EVALUACION",
    "#",
    "# C.O.     FUNC     E=0      E=1",
    "#",
    "000000 ; 100000 ; 000010 ; 000010;  Linea para ADD  (µInst = 2)",
    "000000 ; 100010 ; 000011 ; 000011;  Linea para SUB  (µInst = 3)",
    "000000 ; 101010 ; 000100 ; 000100;  Linea para SLT  (µInst = 4)",
    "000000 ; 010010 ; 000101 ; 000101;  Linea para SLTU (µInst = 5)",
    "100011 ; 000000 ; 000110 ; 000110;  Linea para LW   (µInst = 6)",
    "101011 ; 000000 ; 001000 ; 001000;  Linea para SW   (µInst = 8)",
    "000100 ; 000000 ; 001010 ; 001011;  Linea para BEQZ (µInst = 10/11 -> NO cumplido/cumplido)",
    "000101 ; 000000 ; 001011 ; 001010;  Linea para BNEZ (µInst = 11/10 -> cumplido/ NO cumplido)",
    "#",
    "#",
    "%% MICROPROGRAMA",
    "#",
    "#",
    "# Numeros de salidas de 1 bit hacia la ruta de datos",
    "#",
    "#       0.- MUXALU.sc           7.- IR.wr",
    "#       1.- MUXBRrd.sc          8.- PC.wr",
    "#       2.- MUXBRin.sc          9.- MD.wr",
    "#       3.- MUXPC.sc           10.- MD.rd",
    "#       4.- BR.wr              11.- MI.rd",
    "#       5.- MDR.wr",
    "#       6.- DMARin.wr",
    "#",
    "#  R.Datos        ALU   SEX  µMUX",
    "#                  |     |    |",
    "# 11               |     |    |",
    "# 109876543210   ----   --   --",
    "#",
    "  100010000000 ; 0000 ; 01 ; 10;  Microinstruccion 0  (Fase de busqueda)",
    "  000000000000 ; 0000 ; 01 ; 00;  Microinstruccion 1  (Decodificacion)",
    "  000100010000 ; 0000 ; 01 ; 01;  Microinstruccion 2  (Ejecucion de ADD)",
    "  000100010000 ; 0001 ; 01 ; 01;  Microinstruccion 3  (Ejecucion de SUB)",
    "  000100010000 ; 0010 ; 01 ; 01;  Microinstruccion 4  (Ejecucion de SLT)",
    "  000100010000 ; 0011 ; 01 ; 01;  Microinstruccion 5  (Ejecucion de SLTU)",
    "  000001000001 ; 0000 ; 01 ; 10;  Microinstruccion 6  (Q2 de LW)",
    "  010100010110 ; 0000 ; 01 ; 01;  Microinstruccion 7  (Q3 de LW)",
    "  000001100001 ; 0000 ; 01 ; 10;  Microinstruccion 8  (Q2 de SW)",
    "  001100000000 ; 0000 ; 01 ; 01;  Microinstruccion 9  (Q3 de SW)",
    "  000100000000 ; 0000 ; 01 ; 01;  Microinstruccion 10 (Salto no cumplido)",
    "  000100001000 ; 0000 ; 01 ; 01;  Microinstruccion 11 (Salto cumplido)",
};

// Writes straight into the target, with no temporary file, so the old content is gone once fopen
// succeeds, even if a later line fails.
void Escribe(const std::string& fichero, std::span<const char* const> lineas) {
  // A pipe would block the write for ever.
  namespace fs = std::filesystem;
  // With an error_code, status reports trouble without throwing. A file that doesn't exist yet is
  // neither fifo nor socket, so it goes on to fopen, which creates it or gives the real reason for
  // the failure.
  std::error_code error;
  const fs::file_status estado = fs::status(fichero, error);
  std::FILE* f = nullptr;
  // The reason reported for a pipe or socket, where fopen is never tried and errno would say
  // nothing about the refusal.
  int fallo = EINVAL;
  if (!fs::is_fifo(estado) && !fs::is_socket(estado)) {
    f = std::fopen(fichero.c_str(), "wb");
    // Saved at once, because building the message below may change errno. After a successful fopen
    // the value means nothing, but then f is set and it isn't used.
    fallo = errno;
  }
  if (!f) throw EInOutError("No se puede crear el fichero " + fichero + ": " + std::strerror(fallo));
  for (const char* linea : lineas) {
    // Converting shrinks "µ" from the two bytes C2 B5 to the single byte B5. The line end is added
    // here, so the array texts must not carry one; the "wb" mode keeps the C library from
    // translating it again.
    const std::string bytes = Utf8ALatin1(linea) + "\r\n";
    // Flushing after each line brings a full disk or similar error out here, where the stream can
    // still be closed and the error reported, instead of leaving it in the stdio buffer until
    // fclose.
    if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fflush(f) != 0) {
      // Kept before fclose, which may overwrite errno.
      const int e = errno;
      std::fclose(f);
      throw EInOutError("Error de escritura en " + fichero + ": " + std::strerror(e));
    }
  }
  // The stream is gone after fclose even when it fails, so nothing is left to release before the
  // throw.
  if (std::fclose(f) != 0) throw EInOutError("Error al cerrar " + fichero + ": " + std::strerror(errno));
}

}  // namespace

void GeneraMicrocodigoCicloCorto(const std::string& fichero) { Escribe(fichero, TextoCorto); }

// The array converts to a span that carries its length, 50 here and 57 for the short cycle, so
// Escribe needs no end marker.
void GeneraMicrocodigoCicloLargo(const std::string& fichero) { Escribe(fichero, TextoLargo); }
