#pragma once
// The system-level simulator: the DLXint computer built from fixed tables
// (seven elements, three buses, 40 wires) in the diagram window "Sistema
// DLXint". One EjecutarCiclo is one clock cycle, in which the bus processes
// hand the machine to one another until one of them has used the cycle.
#include <memory>
#include <string>
#include <vector>

#include "Bus.h"
#include "DiagramaSistema.h"
#include "ESKHD.h"
#include "ESKPantalla.h"
#include "ESKTeclado.h"
#include "ESMC.h"
#include "ESMP.h"
#include "ESTempSis.h"
#include "ESUCP.h"
#include "MemLogica.h"
#include "Proceso.h"
#include "Simulador.h"

class TSimuDLXint : public TSimulador {
public:
  // ventana: the diagram window; none gives one that shows nothing.
  TSimuDLXint(IPropietarioSimulador& propietario, const std::vector<std::string>* fuentes,
              std::unique_ptr<IDiagramaSistema> ventana = nullptr);
  ~TSimuDLXint() override;

  void ActualizarVentanas() override;
  void ColorearCables() override;
  void ActualizarEstado() override;
  void CargarPrograma(const std::string& fichero) override;
  void ActualizarVista() override;
  void Reiniciar() override;
  // One system cycle. A fault of the user's program shows "NO SE PUEDE
  // CONTINUAR LA EJECUCION :  --> " + its message and sets stop reason 3;
  // the end of the program sets stop reason 1.
  void EjecutarCiclo() override;
  void ToggleMemoriaLogica() override;
  void MostrarEstadisticas(const std::string& programa, int32_t instrucciones, int32_t ciclos,
                           int32_t milisegundos) override;
  void CambiarColorVentana(TColor color) override;
  void ColoreaEtiquetas() override;

  // The trap vector table as a data block at 0x00..0x5F, unless a block of
  // the program lies there.
  void EscribeTablaVectores();

  // Runs process n (1 to 11): true when it used the cycle.
  bool EjecutaProceso(int n);

  IDiagramaSistema& Ventana() const { return *FVentana; }
  TESUCP* UCP() const { return FUCP; }
  TESMC* MC() const { return FMC; }
  TESMP* MP() const { return FMP; }
  TESKHD* Disco() const { return FDisco; }
  TESKTeclado* Teclado() const { return FTeclado; }
  TESKPantalla* Pantalla() const { return FPantalla; }
  TESTempSis* Temporizador() const { return FTemporizador; }
  TMemLogica& MemLogica() const { return *FMemLogica; }
  TBus* BusDatos() const { return FBusDatos.get(); }
  TBus* BusDirecciones() const { return FBusDirecciones.get(); }
  TBus* BusControl() const { return FBusControl.get(); }
  const TEtiquetaTexto& EtiquetaBus(int i) const { return *FEtiquetasBus[size_t(i)]; }
  const TListaProcesos& Procesos() const { return FProcesos; }

  // The view operations of the processes.
  void LimpiaCables();
  void ReiniciaBuses();
  void ColoreaBuses();
  void ColoreaCablesActivos();

  // Every cycle through the general paths: every wire cleared, not only the
  // changed ones, every access checked against the map, every port operation
  // through Write and Read, as the differential tests run them beside the
  // fast paths.
  void SinCaminoRapido() {
    FSoloCambiados = false;
    for (auto& w : FCables) w->SinCaminoDirecto();
    for (TBus* b : {FBusControl.get(), FBusDirecciones.get(), FBusDatos.get()}) b->SinCaminoRapido();
  }

private:
  void Desmonta();
  void LimpiaCablesCambiados();
  // What a fetch, a push or a pop begins with: LimpiaCables, ReiniciaBuses.
  void LimpiaYReiniciaBuses();
  void CreaElementos();
  void CreaBuses();
  void CreaLineasBus();
  void CreaCables();
  void CreaSegmentos();

  bool ProcesoBusqueda();
  bool ProcesoAccesoDatos();
  bool ProcesoLlenado();
  bool ProcesoCopiaAtras();
  bool ProcesoDispositivo(int n, TESPeriferico& d, bool inactivoAlFinal);
  bool ProcesoInvalidacion(int n, bool copia);
  bool ProcesoEntradaExcepcion();
  bool ProcesoRetornoExcepcion();
  // An access of the entry or return sequences: it must reach the stack,
  // except the vector read. false on a miss, which calls the fill.
  bool AccesoSecuencia(int n, bool pila);
  void Inactivos();

  std::unique_ptr<TMemLogica> FMemLogica;
  std::unique_ptr<IDiagramaSistema> FVentana;
  TESMC* FMC = nullptr;
  TESUCP* FUCP = nullptr;
  TESMP* FMP = nullptr;
  TESKPantalla* FPantalla = nullptr;
  TESTempSis* FTemporizador = nullptr;
  TESKHD* FDisco = nullptr;
  TESKTeclado* FTeclado = nullptr;
  std::unique_ptr<TBus> FBusDatos, FBusDirecciones, FBusControl;
  std::vector<std::unique_ptr<TEtiquetaTexto>> FEtiquetasBus;  // address, data, control
  TListaProcesos FProcesos;
  // The wires a new fetch clears (all but the interrupt lines), and the bus
  // lines they stand for with the valid bits the last of them leaves.
  struct TLineaLimpia {
    TBus* Bus;
    uint8_t Linea;
    uint8_t Bits;
  };
  std::vector<TWire*> FLimpios;
  std::vector<TLineaLimpia> FLineasLimpias;
  // The wires of FLimpios changed since they were last cleared.
  TCambiosWire FCambiados;
  bool FSoloCambiados = true;
};
