#pragma once
// Meaning of the DLX assembly language: the operations the grammar's actions
// call, in two passes. Pass 1 lays the program out (sizes, symbols, checks),
// pass 2 writes the bytes and words where pass 1 put them. The driver's steps
// between and around the passes are here too.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ImagenMontador.h"
#include "ParserLexer.h"
#include "TablaSimbolos.h"

// Sections as the parser numbers them (the image numbers its zones apart).
namespace Seccion {
constexpr uint8_t Datos = 0;
constexpr uint8_t Texto = 1;
constexpr uint8_t Pila = 2;
constexpr uint8_t Ninguna = 10;
}  // namespace Seccion

class TParser : public TParserLexer {
public:
  TParser() = default;

  // Parses one source: sets the memory size, opens the file and runs yyparse.
  // -1 when the file cannot be opened or read, 1 also after an image error
  // (reported), else the parse result. The file is closed in every case.
  int AnalizaFichero(int32_t tamMemoria, const std::string& fichero);
  // The grammar: 0 when the source was accepted, 1 when the parse gave up.
  virtual int yyparse() = 0;

  // Diagnostics: "file:line, Error: text" and "file:line, Aviso: text", each
  // followed by "-----> " and the line as echoed so far.
  void ReportaError(const std::string& texto) override;
  void ReportaAviso(const std::string& texto);
  // Reports an error and raises EParserSyntax.
  void ErrorGrave(const std::string& texto) override;
  void AnadeMensaje(const std::string& texto) { FMensajes.push_back(texto); }

  // --- Grammar actions ---
  // A label was scanned: pass 2 pads the data zone up to it, then the zones'
  // addresses are recorded as its candidate values.
  void EtiquetaLeida(const std::string& nombre);
  void DefineEtiqueta(const std::string& nombre);
  void DefineConstante(const std::string& nombre, int32_t valor);
  int32_t ValorIdentificador(const std::string& nombre);
  void MarcaGlobal(const std::string& nombre);

  void SeccionTexto(int32_t direccion, bool dada);
  void SeccionDatos(int32_t direccion, bool dada);
  void SeccionPila(int32_t direccion, bool dada);

  // The item list of a data directive.
  void InicioLista() {
    FCadenas.clear();
    FValores.clear();
  }
  void AnadeCadena(const std::string& cadena) { FCadenas.push_back(cadena); }
  void AnadeValor(int32_t valor) { FValores.push_back(valor); }
  void DirectivaAscii();
  void DirectivaAsciiz();
  void DirectivaByte();
  void DirectivaHalf();
  void DirectivaWord();
  void DirectivaSpace(int32_t cuenta);
  void DirectivaAlign(uint8_t potencia);

  // Instructions; indice is the mnemonic's 1-based table index from the token.
  void InstruccionR(int indice, int rd, int rs1, int rs2);
  void InstruccionRInmediata(int indice, int rd, int rs1, int32_t valor);  // R mnemonic, immediate operand
  void InstruccionI(int indice, int rd, int rs1, int32_t valor);
  void InstruccionRR(int indice);
  void InstruccionLhi(int indice, int rd, int32_t valor);
  void InstruccionNop();
  void InstruccionTrap(int indice, int32_t valor);
  void InstruccionSistema(int indice);
  void InstruccionCarga(int indice, int rd, int base, int32_t desplazamiento);
  void InstruccionAlmacena(int indice, int base, int32_t desplazamiento, int rs);
  void InstruccionBranch(int indice, int registro, int32_t destino);
  void InstruccionSalto(int indice, int32_t destino);  // j and jal
  void InstruccionJr(int indice, int registro);

  // Expressions in wrapping 32-bit arithmetic. op is the operator's token
  // ('|', '^', '&', DESP_IZQ, DESP_DER, '+', '-', '*', '/', '%'; unary '+',
  // '-', '~', or 0 for none).
  int32_t Operacion(int op, int32_t a, int32_t b);
  static int32_t OperacionUnaria(int op, int32_t v);

  // --- Encoding ---
  uint32_t CodificaInstruccion(int indice, int rs1, int32_t desplazamiento, int32_t inmediato, int rd, int segundo);
  void AvisoTruncado(int32_t valor, uint32_t mascara);
  void CompruebaSubDLX(int indice);

  // --- Driver steps ---
  // The parser's and the image's memory size (bytes); set before PredefineSimbolos.
  void FijaTamMemoria(int32_t bytes);
  void PredefineSimbolos();
  // Makes the source at that position of the list the current one.
  void SeleccionaFuente(int32_t indice, const std::string& nombre);
  // Pass 2 starts with no section and each zone in its first block.
  void IniciaPasada(int32_t pasada);
  void ResuelveReferencias();
  // Lists every undefined name as an error; true when there was one.
  bool CompruebaNoDefinidos();
  // Closes, checks and places the blocks, creates their vectors, fixes the
  // zone ends and the entry address. False when the fixed blocks are faulty
  // (the faults are listed as errors).
  bool PreparaSegundaPasada();
  void UbicaBloques();
  void FijaFinZonas();
  // The warnings for a program without _main or without trap 0.
  void AvisosFinales();
  // "simbolos.txt" and "memoria.txt" in the directory.
  void EscribeInformes(const std::string& directorio) const;

  std::string NombreLocal(const std::string& nombre) const;
  // The symbol of a name: under its file-local key, else under the plain name.
  TSimbolo* Busca(const std::string& nombre) const;

  // --- State ---
  int32_t FPasada = 1;
  uint8_t FSeccion = Seccion::Ninguna;
  std::array<Flag, 3> FDireccionDada{};  // by zone kind; the stack's is the file header's stack flag
  Flag FEtiquetaMain = 0;
  Flag FFinPrograma = 0;
  Flag FSubDLX = 1;
  int32_t FIndiceFichero = 0;
  std::string FFichero;  // current source, as named in messages
  int32_t FTamMemoria = 0;
  int32_t FTamPila = 0;
  int32_t FDireccionEntrada = -1;
  std::vector<std::string> FMensajes;
  int32_t FErrores = 0;
  int32_t FAvisos = 0;
  // The item list: strings of ".ascii" and ".asciiz", values of the others.
  std::vector<std::string> FCadenas;
  std::vector<int32_t> FValores;
  TTablaSimbolos FSimbolos;
  TImagenMontador FImagen;

private:
  void Diagnostico(const char* clase, const std::string& texto);
  void CambiaSeccion(uint8_t seccion, uint8_t tipo, int32_t direccion, bool dada);
  void CompruebaDireccion(int32_t direccion);
  bool DefineSimboloExistente(TSimbolo* simbolo, const std::string& nombre);
  uint8_t ZonaDatos() const;
  void AvisoFueraDeDatos(const char* directiva);
  void ReservaZona(uint8_t tipo, int32_t cuenta);
  THashList::TClave ClaveLocalDe(const std::string& nombre) const;
  // Busca with the name's local key made by ClaveLocalDe.
  TSimbolo* Busca(const std::string& nombre, const THashList::TClave& local) const;
  // A new symbol under the name's local key, made by ClaveLocalDe.
  TSimbolo* InsertaLocal(const std::string& nombre, const THashList::TClave& local, uint16_t flags, int32_t valor,
                         int32_t aux1 = 0);
  std::string_view SufijoLocal() const;
  // Pass 2: zero bytes in the data zone up to a data label's address.
  void Rellena(const TSimbolo* simbolo);

  // Candidate values of the label being parsed, by zone kind, with the
  // pass-1 identity of the block each lies in.
  std::array<int32_t, 3> FDireccionEtiqueta{};
  std::array<int32_t, 3> FBloqueEtiqueta{};
  // Pass 2: the zone's address directive was honoured.
  std::array<Flag, 3> FDireccionSeleccionada{};
  // Bytes each ".ALIGN" skipped in pass 1, written again in pass 2.
  std::vector<int32_t> FRellenosAlign;
  size_t FSiguienteAlign = 0;

  mutable std::string FSufijo;  // "_NNN" of the file index FSufijoDe
  mutable int32_t FSufijoDe = 0;
  // What pass 2's EtiquetaLeida found for the line's label, for DefineEtiqueta.
  struct TBusquedaEtiqueta {
    std::string FNombre;
    int32_t FFichero = 0;
    uint64_t FVersion = UINT64_MAX;
    TSimbolo* FSimbolo = nullptr;
  };
  TBusquedaEtiqueta FEtiquetaLeida;
};
