#pragma once
// The windows of the system level's devices, as their logic sees them, and
// the service that makes them. The window system installs its windows;
// headless programs and tests get windows that show nothing and record.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VentanasRutaDatos.h"
#include "Servicio.h"
#include "TextosDispositivos.h"

class TDiscoDuro;
class TSuperficie;

// The progress window of formatting the disk image.
class IProgresoDisco {
public:
  virtual ~IProgresoDisco() = default;
  // Position at minimo, the range and the caption.
  virtual void Inicia(int32_t minimo, int32_t maximo, const std::string& caption) = 0;
  virtual void Avanza() = 0;
};

class IVentanasSistema {
public:
  virtual ~IVentanasSistema() = default;
  // Shown at once; freed by its owner when the work ends.
  virtual std::unique_ptr<IProgresoDisco> ProgresoDisco(TSuperficie* propietario) = 0;
  // "Estadísticas" with the report's lines, modal.
  virtual void Estadisticas(const std::vector<std::string>& lineas) = 0;
  // The windows below are shown at once. The keyboard window and the disk
  // map free themselves when the user closes them; their element watches
  // them through their guard and frees them at its own end.
  // The screen window: closing it only minimises it, so the screen
  // controller keeps it from its first opening to its own end. Refresca
  // asks for a repaint; many asks before the next paint cost one paint.
  virtual TVentanaInspeccion* Pantalla(TLectorCelda lector) = 0;
  // Every character the user types goes to alPulsar.
  virtual TVentanaElemento* Teclado(std::function<void(uint8_t)> alPulsar) = 0;
  virtual TVentanaElemento* MapaDisco(TDiscoDuro* disco) = 0;
  // The controllers' dialogs, modal.
  virtual void DialogoPantalla(const TDatosRegPantallaDlg& datos) = 0;
  virtual void DialogoTeclado(const TDatosRegTecladoDlg& datos) = 0;
  virtual void DialogoHD(const TDatosRegHDDlg& datos) = 0;
  virtual void DialogoTempSis(const TDatosRegTempSisDlg& datos) = 0;
};

IVentanasSistema& VentanasSistema();
// Installs a new implementation (null: the one that shows nothing) and returns the previous one.
std::unique_ptr<IVentanasSistema> InstalaVentanasSistema(std::unique_ptr<IVentanasSistema> nuevo);

// A device window that shows nothing and keeps what it was given.
class TVentanaSistemaSinPantalla : public TVentanaInspeccion {
public:
  void Activa() override { ++FActivaciones; }
  void Minimiza() override {}
  void Libera() override { delete this; }
  void Refresca() override { ++FRefrescos; }
  // What the user's closing does to a window that frees itself.
  void Cierra() {
    Cerrada();
    delete this;
  }

  TLectorCelda FLector;
  std::function<void(uint8_t)> FAlPulsar;
  TDiscoDuro* FDisco = nullptr;
  int FActivaciones = 0;
  int FRefrescos = 0;
};

// Records every progress window (its caption, range and final position),
// every report, every device window and every dialog's fields.
class TVentanasSistemaSinPantalla : public IVentanasSistema {
public:
  struct TProgreso {
    std::string Caption;
    int32_t Minimo = 0, Maximo = 0, Posicion = 0;
    bool Liberado = false;
  };
  std::unique_ptr<IProgresoDisco> ProgresoDisco(TSuperficie* propietario) override;
  TVentanaInspeccion* Pantalla(TLectorCelda lector) override;
  TVentanaElemento* Teclado(std::function<void(uint8_t)> alPulsar) override;
  TVentanaElemento* MapaDisco(TDiscoDuro* disco) override;
  void DialogoPantalla(const TDatosRegPantallaDlg& datos) override { FDialogosPantalla.push_back(datos); }
  void DialogoTeclado(const TDatosRegTecladoDlg& datos) override { FDialogosTeclado.push_back(datos); }
  void DialogoHD(const TDatosRegHDDlg& datos) override { FDialogosHD.push_back(datos); }
  void DialogoTempSis(const TDatosRegTempSisDlg& datos) override { FDialogosTempSis.push_back(datos); }
  void Estadisticas(const std::vector<std::string>& lineas) override { FInformes.push_back(lineas); }

  std::vector<TProgreso> FProgresos;
  std::vector<std::vector<std::string>> FInformes;  // each report shown
  // The last window of each kind made.
  TVentanaSistemaSinPantalla* FPantalla = nullptr;
  TVentanaSistemaSinPantalla* FTeclado = nullptr;
  TVentanaSistemaSinPantalla* FMapa = nullptr;
  int FVentanasCreadas = 0;
  std::vector<TDatosRegPantallaDlg> FDialogosPantalla;
  std::vector<TDatosRegTecladoDlg> FDialogosTeclado;
  std::vector<TDatosRegHDDlg> FDialogosHD;
  std::vector<TDatosRegTempSisDlg> FDialogosTempSis;
};

// The window a guard watches, or null once it is gone.
template <class V>
V* VentanaVigilada(const std::shared_ptr<TVentanaElemento*>& guarda) {
  return guarda ? static_cast<V*>(*guarda) : nullptr;
}
// Frees the window a guard watches, if it is still there.
void LiberaVigilada(std::shared_ptr<TVentanaElemento*>& guarda);

// Installs a TVentanasSistemaSinPantalla for the lifetime of the object (tests).
using GuionVentanasSistema = Guion<IVentanasSistema, TVentanasSistemaSinPantalla, &InstalaVentanasSistema>;
