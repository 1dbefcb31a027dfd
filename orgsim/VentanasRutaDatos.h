#pragma once
// The inspection windows and dialogs that the register bank, the instruction
// register and the memories open, as the logic sees them: what each window is
// given, and the service that makes them. The window system installs its
// windows; headless programs and tests get windows that show nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Cache.h"
#include "ContextosAyuda.h"
#include "ListaVentanas.h"
#include "Servicio.h"
#include "VistaRegistrosRutaDatos.h"

class TElemento;
class TListaBreakPoint;
class TListaEtiquetas;
class TSuperficie;

// A register-bank or memory window.
class TVentanaInspeccion : public TVentanaElemento {
public:
  virtual void Minimiza() = 0;
  // Repaints with the current values.
  virtual void Refresca() = 0;
  // Selects the row of the address (memory windows).
  virtual void MuestraDireccion(uint32_t) {}
};

struct TDatosVentanaBR {
  std::function<uint32_t(int32_t)> Lee;
  std::function<void(int32_t, uint32_t)> Escribe;
  std::string TituloCorto;  // while minimised
  std::string Titulo;
};

struct TDatosVentanaMI {
  TElemento* Elemento = nullptr;
  std::function<uint32_t(uint32_t)> Lee;  // raises for an address it cannot read
  TListaBreakPoint* BreakPoints = nullptr;
  int32_t InicioCodigo = 0;  // sizes the grid
  std::function<bool(uint32_t)> Zona;
  const TListaEtiquetas* Etiquetas = nullptr;
  int32_t Ancho = 430;
  bool VistaLogica = false;
  const ICache* Cache = nullptr;  // the system level's cache, in the logical view
  std::string TituloCorto;
  std::string Titulo;
};

struct TDatosVentanaMD {
  TElemento* Elemento = nullptr;
  std::function<uint32_t(uint32_t)> Lee;
  std::function<void(uint32_t, uint32_t)> Escribe;
  bool Pila = false;
  int32_t Inicio = 0;
  int32_t Fin = 0;
  std::function<bool(uint32_t)> Zona;
  const TListaEtiquetas* Etiquetas = nullptr;
  TListaBreakPoint* Watches = nullptr;
  int32_t Ancho = 390;
  bool Interrupciones = false;  // a data zone starting at address 0
  bool VistaLogica = false;
  const ICache* Cache = nullptr;
  std::string TituloCorto;
  std::string Titulo;
  int32_t ContextoAyuda = TemaAyuda::MemoriaDatos;
};

// What the instruction-register dialog shows.
struct TDatosIrDlg {
  uint32_t Valor = 0;
  std::string Instruccion;  // the disassembly
  uint32_t CodigoOp = 0, Rs1 = 0, Rs2 = 0, Rd = 0;
  int Tipo = 0;               // TInstruccion::TipoI, TipoR or TipoJ
  bool ConInmediato = false;  // the immediate for type I, else the function field
  uint32_t InmediatoOFuncion = 0;
  std::string Caption = "Detalles del IR (Instruction Register)";
};

// The datapath-registers window, owned by the simulator that makes it.
class IVentanaRegistrosRutaDatos {
public:
  virtual ~IVentanaRegistrosRutaDatos() = default;
  // The rows are the register elements of the list (not owned), in list order.
  virtual void SetElementos(const std::vector<TElemento*>& elementos) = 0;
  virtual void Refresca() = 0;
  virtual void Minimiza() = 0;
  virtual void SetHabilitada(bool habilitada) = 0;
  virtual void SetCaption(const std::string& caption) = 0;
};

// The dialog's data for an instruction word.
TDatosIrDlg DatosIr(uint32_t palabra);

class IVentanasRutaDatos {
public:
  virtual ~IVentanasRutaDatos() = default;
  // Each new window is shown normally; the element minimises it when it wants.
  // The window is freed by its own closing or by Libera.
  virtual TVentanaInspeccion* BancoRegistros(TSuperficie* propietario, const TDatosVentanaBR& datos) = 0;
  virtual TVentanaInspeccion* MemoriaInstrucciones(const TDatosVentanaMI& datos) = 0;
  virtual TVentanaInspeccion* MemoriaDatos(const TDatosVentanaMD& datos) = 0;
  // Modal.
  virtual void DialogoIr(TSuperficie* propietario, const TDatosIrDlg& datos) = 0;
  virtual std::unique_ptr<IVentanaRegistrosRutaDatos> RegistrosRutaDatos() = 0;
};

IVentanasRutaDatos& VentanasRutaDatos();
// Installs a new implementation (null: the one that shows nothing) and returns the previous one.
std::unique_ptr<IVentanasRutaDatos> InstalaVentanasRutaDatos(std::unique_ptr<IVentanasRutaDatos> nuevo);

// A window that shows nothing and keeps what it was given and asked.
class TVentanaSinPantalla : public TVentanaInspeccion {
public:
  enum TClase : uint8_t { BancoRegistros, MemoriaInstrucciones, MemoriaDatos };
  explicit TVentanaSinPantalla(TClase clase) : FClase(clase) {}

  void Activa() override {
    FMinimizada = false;
    ++FActivaciones;
  }
  void Libera() override { delete this; }
  void Minimiza() override { FMinimizada = true; }
  void Refresca() override { ++FRefrescos; }
  void MuestraDireccion(uint32_t direccion) override { FDireccionMostrada = static_cast<int64_t>(direccion); }
  // What closing the window does: the hooks, then freeing it.
  void Cierra() {
    Cerrada();
    delete this;
  }

  TClase FClase;
  TDatosVentanaBR FBR;
  TDatosVentanaMI FMI;
  TDatosVentanaMD FMD;
  TSuperficie* FPropietario = nullptr;
  bool FMinimizada = false;
  int FActivaciones = 0;
  int FRefrescos = 0;
  int64_t FDireccionMostrada = -1;
};

// Makes TVentanaSinPantalla windows; the instruction-register dialog is only recorded.
class TVentanasSinPantalla : public IVentanasRutaDatos {
public:
  TVentanaInspeccion* BancoRegistros(TSuperficie* propietario, const TDatosVentanaBR& datos) override;
  TVentanaInspeccion* MemoriaInstrucciones(const TDatosVentanaMI& datos) override;
  TVentanaInspeccion* MemoriaDatos(const TDatosVentanaMD& datos) override;
  void DialogoIr(TSuperficie*, const TDatosIrDlg& datos) override { FDialogosIr.push_back(datos); }
  std::unique_ptr<IVentanaRegistrosRutaDatos> RegistrosRutaDatos() override;

  std::vector<TDatosIrDlg> FDialogosIr;
};

// A datapath-registers window that shows nothing and keeps its rows.
class TRegistrosSinPantalla : public IVentanaRegistrosRutaDatos {
public:
  void SetElementos(const std::vector<TElemento*>& elementos) override;
  void Refresca() override { ++FRefrescos; }
  void Minimiza() override { FMinimizada = true; }
  void SetHabilitada(bool habilitada) override { FHabilitada = habilitada; }
  void SetCaption(const std::string& caption) override { FCaption = caption; }

  std::unique_ptr<TVistaRegistrosRutaDatos> FVista;
  std::string FCaption;
  int FRefrescos = 0;
  bool FMinimizada = false;
  bool FHabilitada = true;
};

// Refreshes every open inspection window of the list, in list order.
void RefrescaVentanas(TListaVentanas& ventanas);

// What a breakpoint or watch does to stop a run: brings the element's first
// window to the front (opening one with abre when none is open), selects the
// address in it, sets stop reason 2, switches off the delayed-run timer and
// shows the message.
void DetieneEnParada(TListaVentanas& ventanas, const std::function<void()>& abre, uint32_t direccion,
                     const std::string& mensaje);

// Installs a TVentanasSinPantalla for the lifetime of the object (tests).
using GuionVentanasRutaDatos = Guion<IVentanasRutaDatos, TVentanasSinPantalla, &InstalaVentanasRutaDatos>;
