/*
 * Gives access to one replaceable dialog service, whose default implementation shows nothing.
 */
#include "DialogosOrg.h"

#include "Servicio.h"

namespace {
class DialogosMudos : public IDialogosOrg {
public:
  void Wire(TSuperficie*, const TDatosWireDlg&) override {}
  void Bus(TSuperficie*, const TDatosBusDlg&) override {}
  // False is the answer for a dialog not closed with "&Detalles", so callers see no request for
  // details.
  bool Registro(TSuperficie*, const TDatosRegistroDlg&) override { return false; }
  void Estadisticas(int32_t, int32_t, int32_t) override {}
};
using Dialogos = Servicio<IDialogosOrg, DialogosMudos>;
}  // namespace

IDialogosOrg& DialogosOrg() { return Dialogos::Actual(); }

std::unique_ptr<IDialogosOrg> InstalaDialogosOrg(std::unique_ptr<IDialogosOrg> nuevo) {
  return Dialogos::Instala(std::move(nuevo));
}
