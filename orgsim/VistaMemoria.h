#pragma once
// What the instruction and data memory windows show and do, without their
// widgets: one word per row from the first address of the zone, the marks of
// the PC, the stack pointer, breakpoints and watches, the value texts, the
// breakpoint and watch toggles and the printed listings.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Cache.h"
#include "FormatoElemento.h"
#include "VentanasRutaDatos.h"

class TVistaMemoria {
public:
  // Rows of the zone [inicio, fin), a partial last word counted.
  void SetZona(int32_t inicio, int32_t fin);
  int32_t Filas() const { return FFilas; }
  // The window height for the rows: a short zone gets a shorter window.
  int32_t Alto() const;
  uint32_t Direccion(int32_t fila) const { return static_cast<uint32_t>(FInicio) + 4u * static_cast<uint32_t>(fila); }
  // The row of an address of the zone, or -1.
  int32_t FilaDe(uint32_t direccion) const;
  bool EnZona(int32_t fila) const { return FZona && FZona(Direccion(fila)); }
  // Only rows of the grid are selected.
  void SeleccionaFila(int32_t fila);
  // The word as 8 hexadecimal digits, "00000000" when it cannot be read.
  std::string TextoPalabra(uint32_t direccion) const;
  // In the logical view, whether the cache holds the word, and its cached value.
  bool EnCache(uint32_t direccion, uint32_t& palabra) const {
    return FVistaLogica && FCache && FCache->EstaEnCache(direccion, palabra);
  }
  // Adds an enabled entry of the kind at the selected row, or removes the
  // first entry of that kind there; then the main window redraws its views.
  void ConmutaMarca(uint8_t tipo);

  int32_t FInicio = 0;
  int32_t FFin = 0;
  int32_t FFilaSel = 0;
  bool FVistaLogica = false;
  std::function<uint32_t(uint32_t)> FLee;
  std::function<bool(uint32_t)> FZona;
  const ICache* FCache = nullptr;  // the logical view's cache
  TListaBreakPoint* FLista = nullptr;
  const TListaEtiquetas* FEtiquetas = nullptr;

protected:
  int32_t FFilas = 0;
};

class TVistaMemoriaInstrucciones : public TVistaMemoria {
public:
  enum : int { ColCache, ColPC, ColBreak, ColDireccion, ColPalabra, ColEtiqueta, ColDesensamblado, NumColumnas };
  static constexpr int Anchos[NumColumnas] = {16, 16, 16, 73, 80, 65, 64};

  // The text of a cell; the picture columns give the picture's name or nothing.
  std::string Celda(int32_t fila, int columna) const;
  std::vector<std::string> LineasImpresion() const;
};

class TVistaMemoriaDatos : public TVistaMemoria {
public:
  enum : int { ColCache, ColPila, ColWatch, ColDireccion, ColEtiqueta, ColValor, NumColumnas };
  static constexpr int Anchos[NumColumnas] = {16, 16, 16, 84, 100, 64};

  std::string Celda(int32_t fila, int columna) const;
  // The word in the row's format; in ASCII its four bytes and their characters.
  std::string TextoValor(uint32_t direccion) const;
  std::vector<std::string> LineasImpresion() const;

  bool FPila = false;
  TFormatoElemento FFormato;
};

// The text a row's "Ir a" entry names: "El valor ... fuera de rango" and the
// others; empty when valid, with the address.
std::string ValidaDireccion(const std::string& texto, int32_t inicio, int32_t fin, uint32_t& direccion);

// The main window redraws its views (a breakpoint or watch was set or removed).
void PideRedibujo();
// Installs what PideRedibujo does (empty: nothing).
void InstalaRedibujo(std::function<void()> redibujo);
