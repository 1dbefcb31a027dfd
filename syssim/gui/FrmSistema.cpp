#include "FrmSistema.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "SuperficieQt.h"

TFrmSistema::TFrmSistema(QWidget* propietario)
    : TFrmOrganiza(propietario, "Sistema DLXint", ContextoAyuda, QSize(435, 300)) {
  setObjectName("FrmSistema");
}

namespace {

class TDiagramaSistemaQt : public IDiagramaSistema {
public:
  TDiagramaSistemaQt(TFrmSistema* v, QMdiSubWindow* marco) : FVentana(v), FMarco(marco) {}
  ~TDiagramaSistemaQt() override {
    if (FMarco)
      delete FMarco.data();
    else
      delete FVentana.data();
  }
  TSuperficie& Superficie() override {
    if (FVentana) return *FVentana->Superficie();
    return FSinPantalla;
  }
  void SetColor(TColor color) override {
    if (FVentana) FVentana->Superficie()->SetColorFondo(color);
  }
  void Oculta() override {
    if (QWidget* w = Ventana()) w->hide();
  }
  void Muestra() override { MuestraDelanteEnArea(FVentana, FMarco); }

private:
  QWidget* Ventana() const { return FMarco ? static_cast<QWidget*>(FMarco.data()) : FVentana.data(); }
  QPointer<TFrmSistema> FVentana;
  QPointer<QMdiSubWindow> FMarco;
  TSuperficie FSinPantalla;
};

}  // namespace

std::unique_ptr<IDiagramaSistema> CreaDiagramaSistema(QMdiArea* area, QWidget* propietario) {
  auto* frm = new TFrmSistema(area ? nullptr : propietario);
  return std::make_unique<TDiagramaSistemaQt>(frm, MarcoEnArea(area, frm));
}
