#pragma once
// "Memoria de Instrucciones": one instruction word per row of the code zone,
// with the PC and breakpoint marks, labels and disassembly.
#include "VentanaMemoria.h"

class TfrmMemoriaInstruccionesNueva : public TVentanaMemoria {
  Q_OBJECT
public:
  explicit TfrmMemoriaInstruccionesNueva(const TDatosVentanaMI& datos);

  // The instruction dialog for the selected row's word.
  void Edita() override;
  TMenu Menu() override;

  TVistaMemoriaInstrucciones FVista;
};
