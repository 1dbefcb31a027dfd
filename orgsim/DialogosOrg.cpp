#include "DialogosOrg.h"

namespace {
class DialogosMudos : public IDialogosOrg {
public:
  void Wire(TSuperficie*, const TDatosWireDlg&) override {}
  void Bus(TSuperficie*, const TDatosBusDlg&) override {}
  bool Registro(TSuperficie*, const TDatosRegistroDlg&) override { return false; }
};

std::unique_ptr<IDialogosOrg>& Actual() {
  static std::unique_ptr<IDialogosOrg> actual = std::make_unique<DialogosMudos>();
  return actual;
}
}  // namespace

IDialogosOrg& DialogosOrg() { return *Actual(); }

std::unique_ptr<IDialogosOrg> InstalaDialogosOrg(std::unique_ptr<IDialogosOrg> nuevo) {
  if (!nuevo) nuevo = std::make_unique<DialogosMudos>();
  Actual().swap(nuevo);
  return nuevo;
}
