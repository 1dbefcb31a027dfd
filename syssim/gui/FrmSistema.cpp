/*
 * Builds the diagram window and wraps it in the interface the simulator draws through. Calls on
 * that interface pass to a TDibujoEnMarco, which is given the window and its MDI frame.
 */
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
  TDiagramaSistemaQt(TFrmSistema* v, QMdiSubWindow* marco) : FDibujo(v, marco) {}
  TSuperficie& Superficie() override { return FDibujo.Superficie(); }
  void SetColor(TColor color) override { FDibujo.SetColor(color); }
  void Oculta() override {
    // Exterior can return null, and then there is nothing to hide.
    if (QWidget* w = FDibujo.Exterior()) w->hide();
  }
  void Muestra() override { FDibujo.MuestraDelante(); }

private:
  TDibujoEnMarco FDibujo;
};

}  // namespace

std::unique_ptr<IDiagramaSistema> CreaDiagramaSistema(QMdiArea* area, QWidget* propietario) {
  // With an MDI area the form gets no owner here, as MarcoEnArea receives it together with the
  // area.
  auto* frm = new TFrmSistema(area ? nullptr : propietario);
  return std::make_unique<TDiagramaSistemaQt>(frm, MarcoEnArea(area, frm));
}
