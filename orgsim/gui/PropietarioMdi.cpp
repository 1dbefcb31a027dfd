#include "PropietarioMdi.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

#include "EstadoEjecucionFrm.h"
#include "FuenteFrm.h"

namespace {

// The simulator owns its windows, but Qt may free them first with their
// owner: the adapters hold guarded pointers and free what is still there.
class TEstadoEjecucionQt : public IEstadoEjecucion {
public:
  explicit TEstadoEjecucionQt(TEstadoEjecucionFrm* v) : FVentana(v) {}
  ~TEstadoEjecucionQt() override { delete FVentana.data(); }
  void SetCiclo(int32_t n) override {
    if (FVentana) FVentana->SetCiclo(n);
  }
  void SetInstruccion(int32_t n) override {
    if (FVentana) FVentana->SetInstruccion(n);
  }
  void SetPC(uint32_t v) override {
    if (FVentana) FVentana->SetPC(v);
  }
  bool Visible() const override { return FVentana && FVentana->isVisible(); }
  void SetVisible(bool visible) override {
    if (FVentana) FVentana->setVisible(visible);
  }

private:
  QPointer<TEstadoEjecucionFrm> FVentana;
};

class TVentanaFuenteQt : public IVentanaFuente {
public:
  TVentanaFuenteQt(TFuenteFrm* v, QMdiSubWindow* marco) : FVentana(v), FMarco(marco) {}
  ~TVentanaFuenteQt() override {
    if (FMarco)
      delete FMarco.data();
    else
      delete FVentana.data();
  }
  void AnadeFuente(const std::string& fichero) override {
    if (FVentana) FVentana->AnadeFuente(fichero);
  }
  void Muestra() override {
    QWidget* w = Ventana();
    if (!w) return;
    if (FMarco && FMarco->mdiArea()) {
      // Centred in the main window's working area.
      QSize area = FMarco->mdiArea()->viewport()->size();
      FMarco->move(std::max(0, (area.width() - FMarco->width()) / 2),
                   std::max(0, (area.height() - FMarco->height()) / 2));
    }
    w->show();
  }
  void Minimiza() override {
    if (QWidget* w = Ventana()) w->showMinimized();
  }
  TFuenteFrm* Frm() const { return FVentana; }

private:
  QWidget* Ventana() const { return FMarco ? static_cast<QWidget*>(FMarco.data()) : FVentana.data(); }
  QPointer<TFuenteFrm> FVentana;
  QPointer<QMdiSubWindow> FMarco;
};

}  // namespace

TPropietarioMdi::TPropietarioMdi(QWidget* principal, QMdiArea* area) : FPrincipal(principal), FArea(area) {}

std::unique_ptr<IEstadoEjecucion> TPropietarioMdi::CreaEstadoEjecucion() {
  auto* frm = new TEstadoEjecucionFrm(FPrincipal);
  if (FArea) {
    // At the working area's top right corner, clear of the menus and the
    // tool bar, which a window at the screen's corner would cover.
    const QPoint esquina = FArea->mapToGlobal(QPoint(FArea->width(), 0));
    frm->move(std::max(0, esquina.x() - frm->width() - 16), esquina.y() + 8);
  }
  return std::make_unique<TEstadoEjecucionQt>(frm);
}

std::unique_ptr<IVentanaFuente> TPropietarioMdi::CreaVentanaFuente() {
  auto* frm = new TFuenteFrm();
  QMdiSubWindow* marco = nullptr;
  if (FArea) {
    marco = FArea->addSubWindow(frm);
    marco->resize(frm->size());
  }
  return std::make_unique<TVentanaFuenteQt>(frm, marco);
}
