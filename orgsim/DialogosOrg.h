#pragma once
// What the information dialogs of wires, buses and registers show, and the
// service that shows them and the statistics dialog. The window system installs its dialogs; headless
// programs keep the silent default, tests a recording double.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "PresentacionDato.h"

class TSuperficie;

// The content of a read-only value field with its format button.
struct TDatosValor {
  uint32_t Valor = 0;
  uint8_t Bits = 32;
  uint8_t BitsDatos = 32;
  TPresentacionDato Presentacion = tpdHexaAjustado;
  bool PresenBinario = true;
  std::string Titulo = "Cambio de formato";  // caption of its format dialog
};

struct TDatosWireDlg {
  std::string Descripcion;
  std::string Ancho;  // "Nº bits"
  std::string Tipo;   // "  Datos" or "  Control"
  TDatosValor Valor;
};

struct TDatosLineaBus {
  std::string Nombre;
  std::string Bits;       // "Número de bits "
  std::string BitsDatos;  // "Bits significativos"
  TDatosValor Valor;
};

struct TDatosBusDlg {
  std::string Descripcion;
  std::string Tipo;  // "Datos", "Direcciones" or "Control"
  std::vector<TDatosLineaBus> Lineas;
};

struct TDatosRegistroDlg {
  std::string Nombre;
  std::string Descripcion;
  std::string Origen;
  std::string Destino;
  bool Detalles = false;  // "&Detalles" enabled
  TDatosValor Valor;
};

class IDialogosOrg {
public:
  virtual ~IDialogosOrg() = default;
  // Each shows its dialog modally over the window of the surface.
  virtual void Wire(TSuperficie* ventana, const TDatosWireDlg& datos) = 0;
  virtual void Bus(TSuperficie* ventana, const TDatosBusDlg& datos) = 0;
  // True when the dialog was closed with "&Detalles".
  virtual bool Registro(TSuperficie* ventana, const TDatosRegistroDlg& datos) = 0;
  // "Estadísticas" with N, C and T of the last complete run; it makes its
  // report from the instruction table's counters as they are then.
  virtual void Estadisticas(int32_t instrucciones, int32_t ciclos, int32_t milisegundos) = 0;
};

IDialogosOrg& DialogosOrg();
// Installs a new implementation (null: the silent one) and returns the previous one.
std::unique_ptr<IDialogosOrg> InstalaDialogosOrg(std::unique_ptr<IDialogosOrg> nuevo);
