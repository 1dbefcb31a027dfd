/*
 * Hosts a drawing surface in a scrollable window and ties its life to the simulator that draws on
 * it. TFrmOrganiza handles the menu, printing and size; the free functions put it in an MDI frame
 * and bring it forward. TDibujoEnMarco holds window and frame through QPointer, so it notices when
 * Qt deletes them, and TVentanaOrganizacionQt passes the simulator's calls on to it.
 */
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

TFrmOrganiza::TFrmOrganiza(QWidget* propietario, const char* caption, int contexto, QSize tam)
    : QWidget(propietario), FContexto(contexto) {
  setObjectName("FrmOrganiza");
  setWindowTitle(caption);
  AyudaConF1(this, FContexto);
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
  resize(tam);
}

void TFrmOrganiza::MuestraMenu(int32_t x, int32_t y) {
  const std::string t = SufijoMenu();
  TMenu menu;
  menu.Name = "OrganizaPopUp" + t;
  menu.Items.push_back({"Imprimir", "miImprimir" + t, false, true, FContexto, [this] { Imprime(); }});
  menu.Items.push_back({"¿Qué es esto?", "miAyuda" + t, false, true, FContexto, [this] { AyudaEnLinea(FContexto); }});
  FSuperficie->MuestraMenu(menu, x, y);
}

void TFrmOrganiza::Imprime() {
  if (!Selectores().DialogoImprimir()) return;
  QPrinter& impresora = ImpresoraCompartida();
  // Read before the count is reset: leaving 3 in the printer while looping 3 times could give 9
  // copies.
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
  // The smaller ratio makes the whole drawing fit undistorted: 1200 by 800 on a 4800 by 6600 page
  // gives min(4, 8.25) = 4.
  const double escala = std::min(double(pagina.width()) / tam.width(), double(pagina.height()) / tam.height());
  for (int i = 0; i < copias; ++i) {
    if (i > 0) impresora.newPage();
    // Without save and restore the scale would multiply from copy to copy: 4, then 16.
    pintor.save();
    pintor.scale(escala, escala);
    FSuperficie->render(&pintor);
    pintor.restore();
  }
  pintor.end();
}

void TFrmOrganiza::AjustaAlDibujo(QSize limite) {
  // With this minimum the scroll area shows bars when the window is smaller than the drawing.
  FSuperficie->setMinimumSize(FSuperficie->sizeHint());
  QSize tam = sizeHint();
  // A default QSize is -1 by -1, which isValid() rejects, so it means no limit.
  if (limite.isValid()) tam = tam.boundedTo(limite);
  resize(tam);
}

QSize TFrmOrganiza::sizeHint() const {
  const int marco = 2 * FDesplazamiento->frameWidth();
  return FSuperficie->sizeHint() + QSize(marco, marco);
}

void TFrmOrganiza::closeEvent(QCloseEvent* evento) {
  evento->ignore();
  // Inside an MDI area the frame is what the user sees, so it is minimised instead of the inner
  // widget.
  if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget()))
    marco->showMinimized();
  else
    showMinimized();
}

QMdiSubWindow* MarcoEnArea(QMdiArea* area, TFrmOrganiza* ventana) {
  if (!area) return nullptr;
  QMdiSubWindow* marco = area->addSubWindow(ventana);
  // Minimise and close only: the drawing has its own size.
  BotonesHija(marco);
  marco->resize(ventana->size());
  return marco;
}

void MuestraDelanteEnArea(TFrmOrganiza* ventana, QMdiSubWindow* marco) {
  QWidget* w = marco ? static_cast<QWidget*>(marco) : ventana;
  if (!w) return;
  w->showNormal();
  if (marco && marco->mdiArea()) {
    // As large as the drawing allows, centred in the main window's working area.
    QMdiArea* mdi = marco->mdiArea();
    const QSize area = mdi->isVisible() ? mdi->viewport()->size() : mdi->size();
    if (ventana) {
      const QMargins m = marco->contentsMargins();
      const int titulo = marco->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, marco);
      // With margins of 4 and a title of 24 this is 8 by 32, so a 1000 by 700 area leaves the
      // drawing 992 by 668.
      const QSize bordes(m.left() + m.right(), m.top() + m.bottom() + titulo);
      ventana->AjustaAlDibujo(area - bordes);
      marco->resize(ventana->size() + bordes);
    }
    // The max keeps the top left corner in view when the frame is larger than the area: an offset
    // of -100 becomes 0.
    marco->move(std::max(0, (area.width() - marco->width()) / 2), std::max(0, (area.height() - marco->height()) / 2));
    mdi->setActiveSubWindow(marco);
  } else if (ventana) {
    ventana->AjustaAlDibujo({});
  }
  w->raise();
}

TDibujoEnMarco::TDibujoEnMarco(TFrmOrganiza* ventana, QMdiSubWindow* marco) : FVentana(ventana), FMarco(marco) {}

// The frame is the window's parent and deletes it too, so just one of them is deleted. A pointer
// Qt has cleared is null, and deleting null does nothing.
TDibujoEnMarco::~TDibujoEnMarco() {
  if (FMarco)
    delete FMarco.data();
  else
    delete FVentana.data();
}

QWidget* TDibujoEnMarco::Exterior() const { return FMarco ? static_cast<QWidget*>(FMarco.data()) : FVentana.data(); }

// The result changes from the window's surface to FSinPantalla once the window is gone, so ask
// again for each use rather than keeping the reference.
TSuperficie& TDibujoEnMarco::Superficie() {
  if (FVentana) return *FVentana->Superficie();
  return FSinPantalla;
}

void TDibujoEnMarco::MuestraDelante() { MuestraDelanteEnArea(FVentana, FMarco); }

void TDibujoEnMarco::SetColor(TColor color) {
  if (FVentana) FVentana->Superficie()->SetColorFondo(color);
}

namespace {

class TVentanaOrganizacionQt : public IVentanaOrganizacion {
public:
  TVentanaOrganizacionQt(TFrmOrganiza* v, QMdiSubWindow* marco) : FDibujo(v, marco) {}
  TSuperficie& Superficie() override { return FDibujo.Superficie(); }
  void SetCaption(const std::string& caption) override {
    if (TFrmOrganiza* v = FDibujo.Ventana()) v->setWindowTitle(QString::fromStdString(caption));
  }
  void SetEnabled(bool habilitada) override {
    if (QWidget* w = FDibujo.Exterior()) w->setEnabled(habilitada);
  }
  void SetColor(TColor color) override { FDibujo.SetColor(color); }
  void MuestraDelante() override { FDibujo.MuestraDelante(); }

private:
  TDibujoEnMarco FDibujo;
};

}  // namespace

std::unique_ptr<IVentanaOrganizacion> CreaVentanaOrganizacion(QMdiArea* area, QWidget* propietario) {
  // With an area the window starts without a parent, because addSubWindow puts it inside the
  // frame.
  auto* frm = new TFrmOrganiza(area ? nullptr : propietario);
  return std::make_unique<TVentanaOrganizacionQt>(frm, MarcoEnArea(area, frm));
}
