#pragma once
// Buses of the system-level diagram: a horizontal bar of named lines, each
// with a value, a width and a number of valid bits. Wires can stand for a
// line (TWire::AsignaBus). Hint and labels are rendered when shown.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ControlGrafico.h"
#include "DialogosOrg.h"
#include "Entorno.h"
#include "Wire.h"

// What a bus carries.
namespace TipoBus {
constexpr uint8_t Datos = 0;
constexpr uint8_t Direcciones = 1;
constexpr uint8_t Control = 2;
}  // namespace TipoBus

struct TConfBus {
  TSuperficie* Propietario = nullptr;
  uint8_t Tipo = TipoBus::Datos;
  std::string Nombre;
  std::string Descripcion;
  int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  uint8_t Ayuda = 0;  // help context in "ES.HLP"
  TColor Color = 0;
  bool Visible = true;
  uint8_t NumLineas = 0;
};

class TLineaBus {
public:
  TLineaBus(uint8_t bits, std::string nombre);
  void Reset();

  std::string FNombre;
  uint32_t FValor = 0;
  uint8_t FBits;
  uint8_t FBitsDatos;
};

class TBus : public TControlGrafico {
public:
  explicit TBus(const TConfBus& conf);
  ~TBus() override;

  void AnadeLinea(uint8_t bits, std::string nombre);
  // Lines written since the last reset get their reset values again. Each
  // DLXint fetch resets the three buses, mostly unwritten since: the common
  // case is inline (its gain is measured with the simulator's wire clear).
  void Reiniciar() {
    if (FLineasEscritas || FReiniciaSiempre) ReiniciaLineas();
    FHintListado = true;
    if (FColor != Entorno.FColorBusInactivo) SetColor(Entorno.FColorBusInactivo);
  }
  // Every reset resets every line, as the differential tests run it beside
  // the one that skips lines left as they were.
  void SinCaminoRapido() { FReiniciaSiempre = true; }
  void SetColor(TColor color);

  // Line i counts from 0; an index outside the lines raises EFalloInterno.
  bool LeeLinea(int32_t i, uint32_t& valor);
  bool LeeLineaTam(int32_t i, uint32_t& valor, uint8_t& bits);
  // Counts 4 bytes of bus traffic and refreshes the labels.
  bool EscribeLinea(int32_t i, uint32_t valor);
  // Neither refreshes the labels nor counts traffic.
  bool EscribeLineaTam(int32_t i, uint32_t valor, uint8_t bits);

  // "name = value" of every line, in the system form, joined by "; ".
  std::string Listado() const;
  void ActualizaEtiquetas();

  std::string Hint() override;
  void Paint(ILienzo& lienzo) override;
  void BotonDerecho(uint32_t teclas, int32_t x, int32_t y) override;
  void DobleClickRaton(uint32_t teclas, int32_t x, int32_t y) override;
  void ShowPopup(uint32_t teclas, int32_t x, int32_t y);
  bool DoubleClick(uint32_t teclas, int32_t x, int32_t y);
  void ConmutaMonitor();
  TDatosBusDlg DatosInformacion() const;
  void MuestraInformacion();
  // Opens "ES.HLP" at the bus's help context.
  void MuestraAyuda();

  std::unique_ptr<TMenu> FPopup;
  std::string FNombre;
  std::string FDescripcion;
  uint8_t FTipo;
  int32_t FX1, FY1, FX2, FY2;
  uint8_t FAyuda;
  uint8_t FNumLineas;
  TColor FColor;
  bool FActivo = false;
  std::vector<TLineaBus> FLineas;
  std::vector<std::unique_ptr<TEtiWire>> FEtiquetas;
  bool FMonitor = false;

private:
  TLineaBus& Linea(int32_t i, const char* operacion);
  void ReiniciaLineas();
  bool FHintListado = false;
  bool FLineasEscritas = true;
  bool FReiniciaSiempre = false;
};

// The texts of a bus type in its dialog.
std::string TextoTipoBus(uint8_t tipo);
