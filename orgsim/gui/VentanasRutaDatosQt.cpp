/*
 * Builds the Qt windows the data path asks for and returns them behind its own interfaces.
 * InstalaVentanasRutaDatosQt registers the factory; each later request creates a window and puts
 * it in the MDI area, or shows it alone when there is none. The memory and register-bank windows
 * free themselves on closing, while the data-path register window belongs to the TRegistrosQt
 * wrapper handed to the caller.
 */
#include "VentanasRutaDatosQt.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "BancoRegistrosNuevo.h"
#include "DlgIr.h"
#include "MemoriaDatosNueva.h"
#include "MemoriaInstruccionesNueva.h"
#include "RegRutaDatos.h"
#include "VistaMemoria.h"

TVentanaInspeccion* TVentanasRutaDatosQt::BancoRegistros(TSuperficie*, const TDatosVentanaBR& datos) {
  auto* v = new TfmrBancoRegistrosNuevo(datos);
  // FArea becomes null if the area is destroyed, and MuestraHija then opens a window of its own.
  // The pointer returned gives no ownership: closing the window frees it.
  MuestraHija(v, FArea);
  return v;
}

TVentanaInspeccion* TVentanasRutaDatosQt::MemoriaInstrucciones(const TDatosVentanaMI& datos) {
  auto* v = new TfrmMemoriaInstruccionesNueva(datos);
  MuestraHija(v, FArea);
  return v;
}

TVentanaInspeccion* TVentanasRutaDatosQt::MemoriaDatos(const TDatosVentanaMD& datos) {
  auto* v = new TfrmMemoriaDatosNueva(datos);
  MuestraHija(v, FArea);
  return v;
}

void TVentanasRutaDatosQt::DialogoIr(TSuperficie*, const TDatosIrDlg& datos) {
  TDlgIr d(QApplication::activeWindow());
  d.Carga(datos);
  // Modal: the call returns once the dialog is closed, so the dialog can live on the stack.
  d.exec();
}

namespace {
// The simulator owns the window; Qt may free it first with the main window.
class TRegistrosQt : public IVentanaRegistrosRutaDatos {
public:
  TRegistrosQt(TfrmRegRutaDatos* v, QMdiSubWindow* marco) : FVentana(v), FMarco(marco) {}
  ~TRegistrosQt() override {
    // The frame owns the window, so deleting both would free it twice. If Qt has already destroyed
    // them, the pointers are null and the delete does nothing.
    if (FMarco)
      delete FMarco.data();
    else
      delete FVentana.data();
  }
  void SetElementos(const std::vector<TElemento*>& elementos) override {
    if (FVentana) FVentana->SetElementos(elementos);
  }
  void Refresca() override {
    if (FVentana) FVentana->Refresca();
  }
  void Minimiza() override {
    // Acts on the frame when there is one, since minimising the inner widget would leave the frame
    // open. The result is null once both are gone.
    if (QWidget* w = Ventana()) w->showMinimized();
  }
  void SetHabilitada(bool habilitada) override {
    if (QWidget* w = Ventana()) w->setEnabled(habilitada);
  }
  void SetCaption(const std::string& caption) override {
    const QString c = QString::fromStdString(caption);
    // The title goes to both, because the visible caption is the frame's when there is one.
    if (FVentana) FVentana->setWindowTitle(c);
    if (FMarco) FMarco->setWindowTitle(c);
  }

private:
  QWidget* Ventana() const { return FMarco ? static_cast<QWidget*>(FMarco.data()) : FVentana.data(); }
  QPointer<TfrmRegRutaDatos> FVentana;
  QPointer<QMdiSubWindow> FMarco;
};
}  // namespace

std::unique_ptr<IVentanaRegistrosRutaDatos> TVentanasRutaDatosQt::RegistrosRutaDatos() {
  auto* v = new TfrmRegRutaDatos();
  QMdiSubWindow* marco = nullptr;
  if (FArea) {
    marco = FArea->addSubWindow(v);
    // Has to come before show, because changing the window flags hides the frame.
    BotonesHija(marco);
    marco->resize(v->size());
    marco->show();
  } else {
    v->show();
  }
  return std::make_unique<TRegistrosQt>(v, marco);
}

// A null area is accepted and gives free-standing windows.
void InstalaVentanasRutaDatosQt(QMdiArea* area, std::function<void()> redibuja) {
  InstalaVentanasRutaDatos(std::make_unique<TVentanasRutaDatosQt>(area));
  InstalaRedibujo(std::move(redibuja));
}
