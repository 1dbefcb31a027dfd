#pragma once
// "Memoria de Datos" (or of the stack): one data word per row of the zone,
// with the stack pointer and watch marks, labels and the value in the row's
// format; values can be edited.
#include "VentanaMemoria.h"

class TfrmMemoriaDatosNueva : public TVentanaMemoria {
  Q_OBJECT
public:
  explicit TfrmMemoriaDatosNueva(const TDatosVentanaMD& datos);

  // A new value for the selected row's word.
  void Edita() override;
  TMenu Menu() override;

  TVistaMemoriaDatos FVista;
  std::function<void(uint32_t, uint32_t)> FEscribe;
  bool FInterrupciones = false;

private:
  void CambiaFormato(bool todos);
};
