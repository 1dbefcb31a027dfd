/*
 * Turns screen attributes into colours and device state into ready-made strings. Each DatosReg
 * function reads a const controller and returns a filled structure by value, so the result is a
 * snapshot that does not follow later cycles. The screen listing gets its cells through a
 * callback, which lets it work on any source of cells.
 */
#include "TextosDispositivos.h"

#include "ESKHD.h"
#include "ESKPantalla.h"
#include "ESKTeclado.h"
#include "ESTempSis.h"
#include "Utilidades.h"

namespace {
// Values 1 to 6, normal and bright, as 0x00BBGGRR: blue, green, cyan, red,
// magenta, brown; light blue, light green, light cyan, light red, light
// magenta, yellow.
constexpr TColor kPaleta[2][6] = {{0xAA0000, 0x00AA00, 0xAAAA00, 0x0000AA, 0xAA00AA, 0x0055AA},
                                  {0xFF5555, 0x55FF55, 0xFFFF55, 0x5555FF, 0xFF55FF, 0x55FFFF}};
// Grey serves twice as a text colour: for bright black and for normal white.
constexpr TColor kNegro = 0x000000, kGris = 0x808080, kBlanco = 0xFFFFFF;

// Only the low byte is shown, so 0x1FF gives "0xFF".
std::string Hex2(uint32_t v) { return Formato("0x%2.2X", unsigned(v & 0xFF)); }
std::string Decimal(int32_t v) { return Formato("%d", int(v)); }
}  // namespace

// 0 and 7 are handled first because kPaleta holds only values 1 to 6. Attribute 0x0C has f = 4
// with the bright bit, so it takes kPaleta[1][3], light red.
TColor ColorTextoPantalla(uint8_t atributo) {
  const int f = atributo & 7;
  const bool brillo = atributo & 8;
  if (f == 0) return brillo ? kGris : kNegro;
  if (f == 7) return brillo ? kBlanco : kGris;
  return kPaleta[brillo][f - 1];
}

// Attribute 0x1F has g = 1 and gives the normal blue, and 0x9F gives the same. Value 7 is full
// white here, unlike the grey of normal text.
TColor ColorFondoPantalla(uint8_t atributo) {
  const int g = (atributo >> 4) & 7;
  if (g == 0) return kNegro;
  if (g == 7) return kBlanco;
  return kPaleta[0][g - 1];
}

// A cell takes two bytes, so with 80 columns row 1 starts at 0x80A0 and row 24 at 0x8F00. filas
// must not be negative: as a size_t it would make reserve throw. Zero rows give an empty list.
std::vector<std::string> LineasMemoriaPantalla(const TLectorCelda& lector, int32_t filas, int32_t columnas) {
  std::vector<std::string> lineas;
  lineas.reserve(size_t(filas));
  for (int32_t r = 0; r < filas; ++r) {
    std::string l = Formato("0x%4.4X   ", unsigned(0x8000 + 2 * columnas * r));
    for (int32_t c = 0; c < columnas; ++c) {
      // Zeroed for each cell, so a reader that sets nothing prints 0000 instead of the previous
      // cell.
      uint8_t a = 0, ch = 0;
      lector(r, c, a, ch);
      l += Formato(" %2.2X%2.2X", unsigned(a), unsigned(ch));
    }
    lineas.push_back(std::move(l));
  }
  return lineas;
}

// Tamano comes from the controller's constants, but the listing uses the default 25 rows and 80
// columns; a change of screen size touches both.
TDatosRegPantallaDlg DatosRegPantalla(const TESKPantalla& p) {
  TDatosRegPantallaDlg d;
  d.Latencia = Decimal(p.FLatencia);
  d.Tamano = Formato("%dx%d", int(TESKPantalla::kColumnas), int(TESKPantalla::kFilas));
  d.Memoria = LineasMemoriaPantalla([&p](int32_t f, int32_t c, uint8_t& a, uint8_t& ch) { p.LeeCelda(f, c, a, ch); });
  d.CiclosRestantes = Decimal(p.FLatencia);
  return d;
}

// CiclosRestantes is not set here and keeps its default "0".
TDatosRegTecladoDlg DatosRegTeclado(const TESKTeclado& t) {
  auto dir = [](uint32_t a) { return Formato("(direc. 0x%8.8X)", unsigned(a)); };
  TDatosRegTecladoDlg d;
  d.Datos = Hex2(t.FRegDatos);
  d.Estado = Hex2(t.FRegEstado);
  d.Control = Hex2(t.FRegControl);
  d.DirDatos = dir(TESKTeclado::kRegDatos);
  d.DirEstado = dir(TESKTeclado::kRegEstado);
  d.DirControl = dir(TESKTeclado::kRegControl);
  d.Latencia = Decimal(t.FLatencia);
  return d;
}

// The data register is shown with four digits, while the others go through Hex2 and show one byte.
TDatosRegHDDlg DatosRegHD(const TESKHD& hd) {
  auto dir = [](uint32_t a) { return Formato("en 0x%8.8X", unsigned(a)); };
  TDatosRegHDDlg d;
  d.Sector = Hex2(hd.FRegSector);
  d.Cilindro = Hex2(hd.FRegCilindro);
  d.Cabeza = Hex2(hd.FRegCabeza);
  d.Estado = Hex2(hd.FRegEstado);
  d.Datos = Formato("0x%4.4X", unsigned(hd.FRegDatos));
  d.DirSector = dir(TESKHD::kRegSector);
  d.DirCilindro = dir(TESKHD::kRegCilindro);
  d.DirCabeza = dir(TESKHD::kRegCabeza);
  d.DirEstado = dir(TESKHD::kRegEstado);
  d.DirDatos = dir(TESKHD::kRegDatos);
  d.Latencia = Decimal(hd.FLatencia);
  d.Posicionamiento = Decimal(hd.FPosicionamiento);
  d.Transferencia = Decimal(hd.FTransferencia);
  return d;
}

// The value is multiplied by 100 in 32 bits, so 50 is shown as "5000".
TDatosRegTempSisDlg DatosRegTempSis(const TESTempSis& t) {
  TDatosRegTempSisDlg d;
  d.Frecuencia = Decimal(int32_t(t.LeeCiclosIrq()) * 100);
  d.CiclosTranscurridos = Decimal(t.FCiclos);
  return d;
}
