/*
 * Implements the system level's window interface with Qt widgets and installs it. Element windows
 * are created here, shown in the MDI area and returned as plain pointers, while the controller
 * dialogs are built on the stack, loaded and run until the user closes them. The main window and
 * the area are held through QPointer, which turns null if Qt destroys them first.
 */
#include "VentanasSistemaQt.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "CacheFrm.h"
#include "EstadisticasSisDlg.h"
#include "MapaHDFrm.h"
#include "MapaMemFrm.h"
#include "PantallaFrm.h"
#include "RegHDDlg.h"
#include "RegMCDlg.h"
#include "RegPantallaDlg.h"
#include "RegTecladoDlg.h"
#include "RegTempSisDlg.h"
#include "TecladoFrm.h"
#include "VentanasSistema.h"
#include "VerificaHDFrm.h"

namespace {
// Shows the window as a child of the area with its frame fitted to what the
// window asks for, within the area; centred when asked.
void MuestraAjustada(TVentanaHija* v, QMdiArea* area, bool centrada) {
  // The window has to be shown first, since the frame is read from it afterwards. A window that is
  // its own frame just takes its preferred size, and the area is not touched, so it may be null.
  MuestraHija(v, area);
  QWidget* marco = v->Marco();
  if (marco == v) {
    v->resize(v->sizeHint());
    return;
  }
  const QSize disponible = area->viewport()->size();
  QSize tam = marco->sizeHint();
  // An area of 100 pixels or less in either direction is not used as a limit. Otherwise a frame of
  // 1000 by 400 in an area of 800 by 600 becomes 800 by 400, and centring puts it at (0, 100).
  if (disponible.width() > 100 && disponible.height() > 100) tam = tam.boundedTo(disponible);
  marco->resize(tam);
  if (centrada)
    marco->move(std::max(0, (disponible.width() - tam.width()) / 2),
                std::max(0, (disponible.height() - tam.height()) / 2));
  else
    // Where the area's placement would cut it, the whole window is moved in.
    marco->move(std::max(0, std::min(marco->x(), disponible.width() - tam.width())),
                std::max(0, std::min(marco->y(), disponible.height() - tam.height())));
}

class TVentanasSistemaQt : public IVentanasSistema {
public:
  TVentanasSistemaQt(QWidget* principal, QMdiArea* area) : FPrincipal(principal), FArea(area) {}
  // The caller owns the progress window and closes it by destroying the pointer. The surface
  // argument is not used.
  std::unique_ptr<IProgresoDisco> ProgresoDisco(TSuperficie*) override {
    return std::make_unique<TVerificaHDFrm>(FPrincipal);
  }
  TVentanaInspeccion* Pantalla(TLectorCelda lector) override {
    auto* v = new TPantallaFrm(std::move(lector));
    MuestraAjustada(v, Area(), true);
    return v;
  }
  TVentanaElemento* Teclado(std::function<void(uint8_t)> alPulsar) override {
    auto* v = new TTecladoFrm(std::move(alPulsar));
    MuestraAjustada(v, Area(), false);
    return v;
  }
  TVentanaElemento* MapaDisco(TDiscoDuro* disco) override {
    auto* v = new TMapaHDFrm;
    // The disk is handed over before the window is shown and measured.
    v->Inicia(disco);
    MuestraAjustada(v, Area(), false);
    return v;
  }
  void DialogoPantalla(const TDatosRegPantallaDlg& datos) override { Modal<TRegPantallaDlg>(datos); }
  void DialogoTeclado(const TDatosRegTecladoDlg& datos) override { Modal<TRegTecladoDlg>(datos); }
  void DialogoHD(const TDatosRegHDDlg& datos) override { Modal<TRegHDDlg>(datos); }
  void DialogoTempSis(const TDatosRegTempSisDlg& datos) override { Modal<TRegTempSisDlg>(datos); }
  // This dialog takes its lines through SetLineas instead of Carga, so it does not go through
  // Modal.
  void Estadisticas(const std::vector<std::string>& lineas) override {
    TEstadisticasSisDlg d(FPrincipal);
    d.SetLineas(lineas);
    d.exec();
  }
  IVentanaCache* VentanaCache() override {
    auto* v = new TCacheFrm;
    MuestraVentanaSistema(v, Area());
    return v;
  }
  IMapaMemoria* MapaMemoria(const TVistaMapaMem& vista) override {
    auto* v = new TMapaMemFrm(vista);
    MuestraVentanaSistema(v, Area());
    // Closing it frees it; its element learns of it through its guard.
    v->Marco()->setAttribute(Qt::WA_DeleteOnClose);
    // With a separate frame, the close event goes to the frame and not to the map, so the map
    // watches it through an event filter.
    if (v->Marco() != v) v->Marco()->installEventFilter(v);
    v->ActualizaTitulo();
    return v;
  }
  void ControladorCache(const TDatosRegMC& datos) override { Modal<TRegMCDlg>(datos); }
  void ControladorMemoria(const TDatosRegMP& datos) override { Modal<TRegMPDlg>(datos); }

private:
  // Gives null once the area is gone, or when none was installed.
  QMdiArea* Area() const { return FArea.data(); }
  template <class D, class Datos>
  void Modal(const Datos& datos) {
    // The parent is the active window, so a dialog opened from another one stays above it; the
    // main window serves when none is active. D needs a constructor taking a parent and a Carga
    // for the data, and exec() returns only when the dialog is closed.
    QWidget* padre = QApplication::activeWindow();
    D d(padre ? padre : FPrincipal.data());
    d.Carga(datos);
    d.exec();
  }
  QPointer<QWidget> FPrincipal;
  QPointer<QMdiArea> FArea;
};
}  // namespace

// The new set replaces the installed one. The area counts only when there is a main window.
void InstalaVentanasSistemaQt(QWidget* principal, QMdiArea* area) {
  if (principal)
    InstalaVentanasSistema(std::make_unique<TVentanasSistemaQt>(principal, area));
  else
    InstalaVentanasSistema(nullptr);
}
