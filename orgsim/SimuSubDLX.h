#pragma once
// The organisation-level simulator: builds the SubDLX datapath of the selected
// configuration (FCicloLargo and FCableada of Entorno) from its organisation
// files, draws it in the organisation window and runs one clock cycle per
// EjecutarCiclo by a settling evaluation of all its elements.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Animacion.h"
#include "Simulador.h"
#include "VentanaOrganizacion.h"
#include "VentanasRutaDatos.h"

class TElemOrg;
class TEOALU;
class TEOBR;
class TEOMD;
class TEOMI;
class TEOReg;
class TEORegIR;
class TEOUC;

class TSimuSubDLX : public TSimulador {
public:
  // Writes the three organisation files of the selected configuration; the
  // built-in configurations are the caller's.
  using TCreaFicheros = std::function<void()>;

  // ventana: the organisation window; none gives one that shows nothing.
  // When one of the configuration's files is missing, creaFicheros writes
  // them anew. A datapath without one of PC, IR, ALU, memories, register
  // bank and control unit raises EFalloEO "Faltan Elementos en los ficheros
  // de configuracion".
  TSimuSubDLX(IPropietarioSimulador& propietario, const std::vector<std::string>* fuentes,
              const TCreaFicheros& creaFicheros, std::unique_ptr<IVentanaOrganizacion> ventana = nullptr);
  ~TSimuSubDLX() override;

  void ActualizarVentanas() override;
  void ColorearCables() override;
  void ActualizarEstado() override;
  void CargarPrograma(const std::string& fichero) override;
  void ActualizarVista() override;
  // With a microprogrammed unit and a microprogram file in use, the whole
  // file is read and checked first: a faulty one raises its EFalloUsuario
  // before any element is reset, so nothing of the simulator changes.
  void Reiniciar() override;
  // One clock cycle. A fault of the user's program shows "NO SE PUEDE
  // CONTINUAR LA EJECUCION : " + its message and sets stop reason 3; an
  // organisation that cannot settle raises EFalloEO.
  void EjecutarCiclo() override;
  void MostrarEstadisticas(const std::string& programa, int32_t instrucciones, int32_t ciclos,
                           int32_t milisegundos) override;
  void CambiarColorVentana(TColor color) override;
  void ColoreaEtiquetas() override;

  // The control unit drawn opened or closed, as FUCAbierta says.
  void MuestraUC();

  // "Organizacion SUBDLX " + the control unit + the datapath of Entorno's choice.
  static std::string Caption();

  IVentanaOrganizacion& VentanaOrganizacion() const { return *FVentanaOrganizacion; }
  // The datapath's registers (plain registers, IR and PC) by name and value.
  IVentanaRegistrosRutaDatos& VentanaRegistros() const { return *FVentanaRegistros; }
  const TAnimacion& Animacion() const { return *FAnimacion; }
  TEOReg* PC() const { return FPC; }
  TEORegIR* IR() const { return FIR; }
  TEOALU* ALU() const { return FALU; }
  TEOMI* MI() const { return FMI; }
  TEOMD* MD() const { return FMD; }
  TEOBR* BR() const { return FBR; }
  TEOUC* UC() const { return FUC; }

private:
  void CreaElementos();
  void CreaCables();
  void CreaSegmentos();
  void Estabiliza();
  void LimpiaEjecutados(size_t desde);

  std::unique_ptr<IVentanaOrganizacion> FVentanaOrganizacion;
  std::unique_ptr<TAnimacion> FAnimacion;
  // The elements again, as organisation elements, in evaluation order; those
  // that latch at the clock edge; the driven wires.
  std::vector<TElemOrg*> FOrden;
  std::vector<TElemOrg*> FFlanco;
  std::vector<TWire*> FConducidos;
  TEOReg* FPC = nullptr;
  TEORegIR* FIR = nullptr;
  TEOALU* FALU = nullptr;
  TEOMI* FMI = nullptr;
  TEOMD* FMD = nullptr;
  TEOBR* FBR = nullptr;
  TEOUC* FUC = nullptr;
  // Reads the elements: freed before them, by the destructor or, when the
  // constructor fails, with the other members before the base. Last, out of
  // the way of the members each cycle reads.
  std::unique_ptr<IVentanaRegistrosRutaDatos> FVentanaRegistros;
};
