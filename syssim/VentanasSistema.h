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
#include "VistaCache.h"
#include "VistaMapaMem.h"

class TDiscoDuro;
class TListBloques;
class TMemoria;
class TSuperficie;

// The progress window of formatting the disk image.
class IProgresoDisco {
public:
  virtual ~IProgresoDisco() = default;
  // Position at minimo, the range and the caption.
  virtual void Inicia(int32_t minimo, int32_t maximo, const std::string& caption) = 0;
  virtual void Avanza() = 0;
};

// "Memoria Cache": the tree of the cache's blocks and the words of the one
// chosen. Closing it only minimises it; its element frees it (Libera).
class IVentanaCache : public TVentanaElemento {
public:
  // The blocks shown (none while the element rebuilds or frees them): the
  // tree is built anew and no block is chosen.
  virtual void SetBloques(const TListBloques* bloques) = 0;
  virtual void SetMemoria(const TMemoria* memoria) = 0;
  // The blocks' pictures and directory lines, and the grid, as they stand.
  virtual void Refresca() = 0;
};

// The main memory map. Closing it frees it; its element frees it otherwise.
class IMapaMemoria : public TVentanaElemento {
public:
  // The zones built anew for the memory.
  virtual void SetMemoria(const TMemoria* memoria) = 0;
};

// What the cache controller dialog shows.
struct TDatosRegMC {
  uint32_t RegIni = 0, RegFin = 0;
  int8_t RegCtrl = 0;
};

// What the main memory controller dialog shows, in its order.
struct TDatosRegMP {
  int32_t Rafagas = 0, LatenciaRafaga = 0, RafagasRestantes = 0, CiclosRafaga = 0, Latencia = 0, CiclosRestantes = 0;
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
  // The cache's contents window; the element gives it its blocks and memory.
  virtual IVentanaCache* VentanaCache() = 0;
  // The memory map over the view's elements, view and memory.
  virtual IMapaMemoria* MapaMemoria(const TVistaMapaMem& vista) = 0;
  virtual void ControladorCache(const TDatosRegMC& datos) = 0;
  virtual void ControladorMemoria(const TDatosRegMP& datos) = 0;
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

// A cache window that shows nothing and keeps its view and what it was asked.
class TCacheSinPantalla : public IVentanaCache {
public:
  void Activa() override { ++FActivaciones; }
  void Libera() override { delete this; }
  void SetBloques(const TListBloques* bloques) override {
    FVista.SetBloques(bloques);
    ++FConstrucciones;
  }
  void SetMemoria(const TMemoria* memoria) override { FVista.FMemoria = memoria; }
  void Refresca() override { ++FRefrescos; }

  TVistaCache FVista;
  int FActivaciones = 0, FConstrucciones = 0, FRefrescos = 0;
};

// A memory map that shows nothing: its view, and the user's close.
class TMapaSinPantalla : public IMapaMemoria {
public:
  explicit TMapaSinPantalla(const TVistaMapaMem& vista) : FVista(vista) {}
  void Activa() override { ++FActivaciones; }
  void Libera() override { delete this; }
  void SetMemoria(const TMemoria* memoria) override { FVista.SetMemoria(memoria); }
  void Cierra() {
    Cerrada();
    delete this;
  }

  TVistaMapaMem FVista;
  int FActivaciones = 0;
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
  IVentanaCache* VentanaCache() override;
  IMapaMemoria* MapaMemoria(const TVistaMapaMem& vista) override;
  void ControladorCache(const TDatosRegMC& datos) override { FDialogosMC.push_back(datos); }
  void ControladorMemoria(const TDatosRegMP& datos) override { FDialogosMP.push_back(datos); }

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
  // The cache window and memory map made last, while they live.
  TCacheSinPantalla* UltimaCache() const;
  TMapaSinPantalla* UltimoMapa() const;
  int FCachesHechas = 0, FMapasHechos = 0;
  std::vector<TDatosRegMC> FDialogosMC;
  std::vector<TDatosRegMP> FDialogosMP;

private:
  std::shared_ptr<TVentanaElemento*> FGuardaCache, FGuardaMapaMemoria;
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
