/*
 * Turns clicks and typed characters into Latin-1 codes by looking them up in fixed tables of rows
 * and keys. A click goes from y to a row, from the row and x to a key, and from the key, the
 * previous key's kind and Caps Lock to a code. Codes from 0x20 up enter the history and are marked
 * delivered.
 */
#include "ModeloTeclado.h"

#include "FlujoBinario.h"

const std::array<TFilaTeclado, kNumFilasTeclado> FilasTeclado = {{{1, 22}, {23, 43}, {44, 63}, {64, 85}, {86, 106}}};

// Each first key is the previous one plus its count: 1 + 14 = 15, and 56 + 5 - 1 = 60, the last
// key of TablaTeclas. Adding a key to a row shifts the rows after it.
const std::array<TTeclasFila, kNumFilasTeclado> TeclasFila = {{{1, 14}, {15, 14}, {29, 14}, {43, 13}, {56, 5}}};

namespace {
constexpr uint8_t B = 0x20;  // the blank most keys give with AltGr
}

// Position is the key number, so the order must agree with TeclasFila. Enter takes two entries,
// keys 28 and 42, one per row it covers.
const std::array<TTecla, kNumTeclas> TablaTeclas = {{
    // Row 1
    {1, 21, 0xBA, 0xAA, 0x5C, ctOrdinaria},
    {22, 43, 0x31, 0x21, 0x7C, ctOrdinaria},
    {44, 65, 0x32, 0x22, 0x40, ctOrdinaria},
    {66, 86, 0x33, 0xB7, 0x23, ctOrdinaria},
    {87, 108, 0x34, 0x24, 0x7E, ctOrdinaria},
    {109, 130, 0x35, 0x25, B, ctOrdinaria},
    {131, 151, 0x36, 0x26, 0xAC, ctOrdinaria},
    {152, 173, 0x37, 0x2F, B, ctOrdinaria},
    {174, 195, 0x38, 0x28, B, ctOrdinaria},
    {196, 217, 0x39, 0x29, B, ctOrdinaria},
    {218, 239, 0x30, 0x3D, B, ctOrdinaria},
    {240, 261, 0x27, 0x3F, B, ctOrdinaria},
    {262, 283, 0xA1, 0xBF, B, ctOrdinaria},
    {284, 319, 0, 0, 0, ctRetroceso},
    // Row 2
    {1, 31, 0, 0, 0, ctTabulador},
    {32, 52, 'q', 'Q', B, ctOrdinaria},
    {53, 74, 'w', 'W', B, ctOrdinaria},
    {75, 96, 'e', 'E', B, ctOrdinaria},
    {97, 118, 'r', 'R', B, ctOrdinaria},
    {119, 139, 't', 'T', B, ctOrdinaria},
    {140, 161, 'y', 'Y', B, ctOrdinaria},
    {162, 183, 'u', 'U', B, ctOrdinaria},
    {184, 205, 'i', 'I', B, ctOrdinaria},
    {206, 226, 'o', 'O', B, ctOrdinaria},
    {227, 248, 'p', 'P', B, ctOrdinaria},
    {249, 270, 0x60, 0x5E, 0x5B, ctOrdinaria},
    {271, 291, 0x2B, 0x2A, 0x5D, ctOrdinaria},
    {292, 319, 0x0D, 0x0D, 0x0D, ctIntro},
    // Row 3
    {1, 37, 0, 0, 0, ctBloqMayus},
    {38, 59, 'a', 'A', B, ctOrdinaria},
    {60, 81, 's', 'S', B, ctOrdinaria},
    {82, 103, 'd', 'D', B, ctOrdinaria},
    {104, 124, 'f', 'F', B, ctOrdinaria},
    {125, 146, 'g', 'G', B, ctOrdinaria},
    {147, 167, 'h', 'H', B, ctOrdinaria},
    {168, 189, 'j', 'J', B, ctOrdinaria},
    {190, 211, 'k', 'K', B, ctOrdinaria},
    {212, 232, 'l', 'L', B, ctOrdinaria},
    {233, 253, 0xF1, 0xD1, B, ctOrdinaria},
    {254, 275, 0xA8, 0xA8, 0x7B, ctOrdinaria},
    {276, 295, 0xE7, 0xC7, 0x7D, ctOrdinaria},
    {296, 319, 0x0D, 0x0D, 0x0D, ctIntro},
    // Row 4
    {1, 30, 0, 0, 0, ctShiftIzquierdo},
    {31, 51, 0x3C, 0x3E, B, ctOrdinaria},
    {52, 73, 'z', 'Z', B, ctOrdinaria},
    {74, 95, 'x', 'X', B, ctOrdinaria},
    {96, 116, 'c', 'C', B, ctOrdinaria},
    {117, 138, 'v', 'V', B, ctOrdinaria},
    {139, 159, 'b', 'B', B, ctOrdinaria},
    {160, 181, 'n', 'N', B, ctOrdinaria},
    {182, 203, 'm', 'M', B, ctOrdinaria},
    {204, 224, 0x2C, 0x3B, B, ctOrdinaria},
    {225, 246, 0x2E, 0x3A, B, ctOrdinaria},
    {247, 266, 0x2D, 0x5F, 0x00, ctOrdinaria},
    {267, 319, 0, 0, 0, ctShiftDerecho},
    // Row 5
    {1, 30, 0, 0, 0, ctControlIzquierdo},
    {55, 81, 0, 0, 0, ctAlt},
    {82, 261, B, B, B, ctOrdinaria},
    {262, 287, 0, 0, 0, ctAltGr},
    {293, 319, 0, 0, 0, ctControlDerecho},
}};

int32_t BuscaFila(int32_t y) {
  for (int32_t f = 0; f < kNumFilasTeclado; ++f)
    if (y >= FilasTeclado[size_t(f)].Arriba && y <= FilasTeclado[size_t(f)].Abajo) return f + 1;
  return 0;
}

int32_t BuscaTecla(int32_t fila, int32_t x) {
  if (fila < 1 || fila > kNumFilasTeclado) return 0;
  const TTeclasFila& t = TeclasFila[size_t(fila - 1)];
  for (int32_t n = t.Primera; n < t.Primera + t.Teclas; ++n) {
    const TTecla& k = TablaTeclas[size_t(n - 1)];
    // Both bounds are excluded, which leaves gaps between keys: in row 1, x = 20 is key 1, x = 21
    // and 22 hit nothing, x = 23 is key 2.
    if (x > k.Izquierda && x < k.Derecha) return n;
  }
  return 0;
}

int32_t FilaDeTecla(int32_t tecla) {
  // Searching from the last row, the first one starting at or before the key holds it: for key 30,
  // 56 and 43 are too high, 29 fits, so row 3.
  for (int32_t f = kNumFilasTeclado; f >= 1; --f)
    if (tecla >= TeclasFila[size_t(f - 1)].Primera) return f;
  return 0;
}

int32_t TeclaDeCodigo(uint8_t codigo) {
  // Zero fills the columns of keys without a character; searching for it would find Backspace, key
  // 14.
  if (codigo == 0) return 0;
  // The Normal and Shift columns of all keys come before AltGr: a blank must find the space bar,
  // key 58, and not key 6, whose AltGr code is also a blank.
  for (int32_t n = 1; n <= kNumTeclas; ++n) {
    const TTecla& k = TablaTeclas[size_t(n - 1)];
    if (k.Normal == codigo || k.Shift == codigo) return n;
  }
  for (int32_t n = 1; n <= kNumTeclas; ++n)
    if (TablaTeclas[size_t(n - 1)].AltGr == codigo) return n;
  return 0;
}

// The key must be 1 to 60; 0 would index outside the table, so callers test for it first.
uint8_t CodigoTecla(int32_t tecla, uint8_t previa, bool mayusculas) {
  const TTecla& k = TablaTeclas[size_t(tecla - 1)];
  switch (previa) {
    case ctOrdinaria:
    case ctBloqMayus: return mayusculas ? k.Shift : k.Normal;
    case ctTabulador:
    case ctRetroceso: return 0;
    case ctIntro: return mayusculas ? 0 : k.Normal;
    case ctShiftDerecho:
    // Caps Lock reverses Shift: after Shift, key q gives Q with Caps Lock off and q with it on.
    case ctShiftIzquierdo: return mayusculas ? k.Normal : k.Shift;
    case ctAltGr: return k.AltGr;
    default: return k.Normal;
  }
}

int32_t TModeloTeclado::SueltaModificador() {
  const int32_t t = FTeclaModificador;
  FTeclaModificador = 0;
  return t;
}

TModeloTeclado::TPulsacion TModeloTeclado::Pulsa(int32_t x, int32_t y) {
  TPulsacion p;
  p.Liberada = SueltaModificador();
  p.Tecla = BuscaTecla(BuscaFila(y), x);
  if (p.Tecla == 0) return p;
  const TTecla& k = TablaTeclas[size_t(p.Tecla - 1)];
  if (k.Clase == ctBloqMayus) FMayusculas = !FMayusculas;
  if (EsModificador(k.Clase)) FTeclaModificador = p.Tecla;
  // The code depends on the kind of the key before this one, so it is worked out before
  // FModificador is overwritten. Shift then q gives Q; a second q follows an ordinary key and
  // gives q.
  p.Codigo = CodigoTecla(p.Tecla, FModificador, FMayusculas);
  FModificador = k.Clase;
  if (p.Codigo >= 0x20) {
    AnadeHistorial(p.Codigo);
    p.Entregada = true;
  }
  return p;
}

TModeloTeclado::TPulsacion TModeloTeclado::PulsaCaracter(uint8_t codigo) {
  TPulsacion p;
  p.Liberada = SueltaModificador();
  // The character already carries its modifiers, so a pending one is dropped and does not alter
  // the next click.
  FModificador = ctOrdinaria;
  p.Tecla = TeclaDeCodigo(codigo);
  p.Codigo = codigo;
  if (codigo >= 0x20) {
    AnadeHistorial(codigo);
    p.Entregada = true;
  }
  return p;
}

void TModeloTeclado::AnadeHistorial(uint8_t codigo) {
  // Latin-1 uses one byte per character, so erasing one byte drops exactly one character; UTF-8 is
  // made only in Historial.
  if (FHistorial.size() >= kLongitudHistorial) FHistorial.erase(0, 1);
  FHistorial += char(codigo);
}

std::string TModeloTeclado::Historial() const { return Latin1AUtf8(FHistorial); }
