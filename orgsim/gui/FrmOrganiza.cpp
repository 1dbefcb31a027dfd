#include "FrmOrganiza.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include "Avisos.h"
#include "ControlGrafico.h"
#include "Selectores.h"
#include "ServiciosQt.h"
#include "SuperficieQt.h"
#include "UtilidadesSistema.h"
#include "VentanaHija.h"

TFrmOrganiza::TFrmOrganiza(QWidget* propietario) : QWidget(propietario) {
  setObjectName("FrmOrganiza");
  setWindowTitle("Organización SUBDLX");
  AyudaConF1(this, ContextoAyuda);
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  FDesplazamiento = new QScrollArea(this);
  FSuperficie = new TSuperficieQt();
  FSuperficie->SetColorFondo(Entorno.FColorVentana);
  FSuperficie->FOnMenuVentana = [this](int32_t x, int32_t y) { MuestraMenu(x, y); };
  FDesplazamiento->setWidget(FSuperficie);
  // The surface fills the window when the window is the larger.
  FDesplazamiento->setWidgetResizable(true);
  capa->addWidget(FDesplazamiento);
  resize(660, 460);
}

void TFrmOrganiza::MuestraMenu(int32_t x, int32_t y) {
  const std::string t = SufijoMenu();
  TMenu menu;
  menu.Name = "OrganizaPopUp" + t;
  menu.Items.push_back({"Imprimir", "miImprimir" + t, false, true, ContextoAyuda, [this] { Imprime(); }});
  menu.Items.push_back({"¿Qué es esto?", "miAyuda" + t, false, true, ContextoAyuda, [] { AyudaEnLinea(ContextoAyuda); }});
  FSuperficie->MuestraMenu(menu, x, y);
}

void TFrmOrganiza::Imprime() {
  if (!Selectores().DialogoImprimir()) return;
  QPrinter& impresora = ImpresoraCompartida();
  const int copias = std::max(1, impresora.copyCount());
  impresora.setCopyCount(1);  // each copy is printed here
  impresora.setDocName(windowTitle());
  QPainter pintor;
  if (!pintor.begin(&impresora)) {
    Avisos().Error("No hay ninguna impresora disponible.");
    return;
  }
  const QSize tam = FSuperficie->sizeHint();
  const QRect pagina = impresora.pageLayout().paintRectPixels(impresora.resolution());
  const double escala = std::min(double(pagina.width()) / tam.width(), double(pagina.height()) / tam.height());
  for (int i = 0; i < copias; ++i) {
    if (i > 0) impresora.newPage();
    pintor.save();
    pintor.scale(escala, escala);
    FSuperficie->render(&pintor);
    pintor.restore();
  }
  pintor.end();
}

void TFrmOrganiza::AjustaAlDibujo(QSize limite) {
  const QSize dibujo = FSuperficie->sizeHint();
  FSuperficie->setMinimumSize(dibujo);
  const int marco = 2 * FDesplazamiento->frameWidth();
  QSize tam(dibujo.width() + marco, dibujo.height() + marco);
  if (limite.isValid()) tam = tam.boundedTo(limite);
  resize(tam);
}

void TFrmOrganiza::closeEvent(QCloseEvent* evento) {
  evento->ignore();
  if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget()))
    marco->showMinimized();
  else
    showMinimized();
}

namespace {

class TVentanaOrganizacionQt : public IVentanaOrganizacion {
public:
  TVentanaOrganizacionQt(TFrmOrganiza* v, QMdiSubWindow* marco) : FVentana(v), FMarco(marco) {}
  ~TVentanaOrganizacionQt() override {
    if (FMarco)
      delete FMarco.data();
    else
      delete FVentana.data();
  }
  TSuperficie& Superficie() override {
    if (FVentana) return *FVentana->Superficie();
    return FSinPantalla;
  }
  void SetCaption(const std::string& caption) override {
    if (FVentana) FVentana->setWindowTitle(QString::fromStdString(caption));
  }
  void SetEnabled(bool habilitada) override {
    if (QWidget* w = Ventana()) w->setEnabled(habilitada);
  }
  void SetColor(TColor color) override {
    if (FVentana) FVentana->Superficie()->SetColorFondo(color);
  }
  void MuestraDelante() override {
    QWidget* w = Ventana();
    if (!w) return;
    w->showNormal();
    if (FMarco && FMarco->mdiArea()) {
      // As large as the drawing allows, centred in the main window's working area.
      QMdiArea* mdi = FMarco->mdiArea();
      const QSize area = mdi->isVisible() ? mdi->viewport()->size() : mdi->size();
      if (FVentana) {
        const QMargins m = FMarco->contentsMargins();
        const int titulo = FMarco->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, FMarco);
        const QSize bordes(m.left() + m.right(), m.top() + m.bottom() + titulo);
        FVentana->AjustaAlDibujo(area - bordes);
        FMarco->resize(FVentana->size() + bordes);
      }
      FMarco->move(std::max(0, (area.width() - FMarco->width()) / 2),
                   std::max(0, (area.height() - FMarco->height()) / 2));
      mdi->setActiveSubWindow(FMarco);
    } else if (FVentana) {
      FVentana->AjustaAlDibujo({});
    }
    w->raise();
  }

private:
  QWidget* Ventana() const { return FMarco ? static_cast<QWidget*>(FMarco.data()) : FVentana.data(); }
  QPointer<TFrmOrganiza> FVentana;
  QPointer<QMdiSubWindow> FMarco;
  TSuperficie FSinPantalla;
};

}  // namespace

std::unique_ptr<IVentanaOrganizacion> CreaVentanaOrganizacion(QMdiArea* area, QWidget* propietario) {
  auto* frm = new TFrmOrganiza(area ? nullptr : propietario);
  QMdiSubWindow* marco = nullptr;
  if (area) {
    marco = area->addSubWindow(frm);
    // Minimise and close only: the drawing has its own size.
    BotonesHija(marco);
    marco->resize(frm->size());
  }
  return std::make_unique<TVentanaOrganizacionQt>(frm, marco);
}
