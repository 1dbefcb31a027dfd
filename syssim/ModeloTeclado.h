#pragma once
// What the on-screen keyboard does with a click, without its window: the
// geometry of its picture (five rows of keys), each key's three Latin-1
// codes and kind, the previous key as a one-shot modifier, Caps Lock and the
// history of what was typed.
#include <array>
#include <cstdint>
#include <string>

// Kinds of key.
enum TClaseTecla : uint8_t {
  ctOrdinaria,
  ctTabulador,
  ctBloqMayus,
  ctIntro,
  ctRetroceso,
  ctShiftDerecho,
  ctShiftIzquierdo,
  ctAltGr,
  ctControlIzquierdo,
  ctControlDerecho,
  ctAlt
};

inline bool EsModificador(uint8_t clase) { return clase >= ctShiftDerecho && clase <= ctAlt; }

struct TFilaTeclado {
  int32_t Arriba, Abajo;  // bounds included
};

struct TTeclasFila {
  int32_t Primera;  // number of the row's first key, from 1
  int32_t Teclas;
};

struct TTecla {
  int32_t Izquierda, Derecha;  // bounds excluded
  uint8_t Normal, Shift, AltGr;
  TClaseTecla Clase;
};

constexpr int32_t kAnchoTeclado = 319;
constexpr int32_t kAltoTeclado = 111;
constexpr int32_t kNumFilasTeclado = 5;
constexpr int32_t kNumTeclas = 60;
// History kept above the picture, in characters.
constexpr size_t kLongitudHistorial = 45;

extern const std::array<TFilaTeclado, kNumFilasTeclado> FilasTeclado;
extern const std::array<TTeclasFila, kNumFilasTeclado> TeclasFila;
// Key n (from 1) at TablaTeclas[n - 1].
extern const std::array<TTecla, kNumTeclas> TablaTeclas;

// The row (1..5) whose range holds y, or 0.
int32_t BuscaFila(int32_t y);
// The key (1..60) of the row that holds x, or 0.
int32_t BuscaTecla(int32_t fila, int32_t x);
// The row of a key.
int32_t FilaDeTecla(int32_t tecla);
// The first key that gives this code with some modifier, or 0.
int32_t TeclaDeCodigo(uint8_t codigo);

// The code of a key after a key of kind previa, with Caps Lock on or off;
// 0 for none.
uint8_t CodigoTecla(int32_t tecla, uint8_t previa, bool mayusculas);

class TModeloTeclado {
public:
  // What a click did.
  struct TPulsacion {
    int32_t Tecla = 0;     // 0: no key under the point
    int32_t Liberada = 0;  // a latched modifier drawn back normal, or 0
    uint8_t Codigo = 0;
    bool Entregada = false;  // handed to the controller
  };

  // A click on the picture.
  TPulsacion Pulsa(int32_t x, int32_t y);
  // A character typed on the real keyboard, already made by the desktop's
  // layout with its own modifiers: it releases a latched modifier and goes
  // the way of a clicked key. The key drawn pressed is the one that gives it.
  TPulsacion PulsaCaracter(uint8_t codigo);

  // Appends a Latin-1 character, dropping the first one at 45.
  void AnadeHistorial(uint8_t codigo);
  // The history as UTF-8.
  std::string Historial() const;

  bool FMayusculas = false;
  uint8_t FModificador = ctOrdinaria;
  int32_t FTeclaModificador = 0;  // the latched modifier key shown, or 0
  std::string FHistorial;         // Latin-1

private:
  int32_t SueltaModificador();
};
