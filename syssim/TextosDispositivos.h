#pragma once
// What the device windows and dialogs show, as texts a test can read: the
// screen's colours, the screen memory listing and the controllers' fields.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Entorno.h"

class TESKHD;
class TESKPantalla;
class TESKTeclado;
class TESTempSis;

// Reads the attribute and the character of a screen cell.
using TLectorCelda = std::function<void(int32_t fila, int32_t columna, uint8_t& atributo, uint8_t& caracter)>;

// The text colour of an attribute (bits 0-2, bright bit 3) and its cell
// colour (bits 4-6); bit 7 counts for nothing.
TColor ColorTextoPantalla(uint8_t atributo);
TColor ColorFondoPantalla(uint8_t atributo);

// The screen memory, one line per row: "0x" and the row's first address,
// three blanks, then " " + attribute + character in hexadecimal per cell.
std::vector<std::string> LineasMemoriaPantalla(const TLectorCelda& lector, int32_t filas = 25, int32_t columnas = 80);

struct TDatosRegPantallaDlg {
  std::string Latencia;
  std::string Tamano;  // "80x25"
  std::vector<std::string> Memoria;
  std::string CiclosRestantes;
};

struct TDatosRegTecladoDlg {
  std::string Datos, Estado, Control;
  std::string DirDatos, DirEstado, DirControl;  // "(direc. 0x........)"
  std::string Latencia;
  std::string CiclosRestantes = "0";
};

struct TDatosRegHDDlg {
  std::string Sector, Cilindro, Cabeza, Estado, Datos;
  std::string DirSector, DirCilindro, DirCabeza, DirEstado, DirDatos;  // "en 0x........"
  std::string Latencia, Posicionamiento, Transferencia;
};

struct TDatosRegTempSisDlg {
  std::string Frecuencia;
  std::string CiclosTranscurridos;
};

TDatosRegPantallaDlg DatosRegPantalla(const TESKPantalla& p);
TDatosRegTecladoDlg DatosRegTeclado(const TESKTeclado& t);
TDatosRegHDDlg DatosRegHD(const TESKHD& hd);
TDatosRegTempSisDlg DatosRegTempSis(const TESTempSis& t);
