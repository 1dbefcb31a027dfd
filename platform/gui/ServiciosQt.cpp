/*
 * Provides printing, a help window and the common dialogs with Qt widgets, behind interfaces that
 * InstalaServiciosQt registers. The print dialogs and Imprime share one QPrinter, so what the user
 * accepts in a dialog decides where the next listing goes. The help window is made at the first
 * request and then reused: Abre stores the path, shows the window, tries to load the file and
 * scrolls to the anchor named after the topic number.
 */
#include "ServiciosQt.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMainWindow>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWindow>

#include "Excepcion.h"

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// Walks the fragments of the text blocks for the name. Muestra asks here first because
// scrollToAnchor gives no sign when the anchor is missing.
bool TieneAncla(const QTextDocument& doc, const QString& ancla) {
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().anchorNames().contains(ancla)) return true;
  }
  return false;
}
}  // namespace

void InstalaServiciosQt() {
  InstalaImpresora(std::make_unique<ImpresoraQt>());
  InstalaAyuda(std::make_unique<AyudaQt>());
  InstalaSelectores(std::make_unique<SelectoresQt>());
}

QPrinter& ImpresoraCompartida() {
  // Never destroyed: a printer must not be torn down after the application.
  static QPrinter* impresora = new QPrinter(QPrinter::HighResolution);
  return *impresora;
}

// ---- printing

void ImpresoraQt::ImprimeEn(QPrinter& impresora, const std::string& titulo, const std::vector<std::string>& lineas) {
  impresora.setDocName(Q(titulo));
  QPainter pintor;
  if (!pintor.begin(&impresora)) {
    QString donde = impresora.outputFileName().isEmpty() ? impresora.printerName() : impresora.outputFileName();
    throw EInOutError("No se puede imprimir en " + S(donde) + ".");
  }
  QFont letra = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  letra.setPointSize(10);
  pintor.setFont(letra);
  // Measured against the printer, whose resolution differs from the screen's; screen metrics would
  // give the wrong line height.
  const int alto = QFontMetrics(letra, &impresora).lineSpacing();
  const int altoPagina = impresora.pageLayout().paintRectPixels(impresora.resolution()).height();
  int y = 0;
  for (const auto& l : lineas) {
    // With alto 40 and altoPagina 100, two lines end at 40 and 80; the third would reach 120, so
    // it starts a new page. The test on y avoids an empty page when one line is taller than the
    // page.
    if (y + alto > altoPagina && y > 0) {
      impresora.newPage();
      y = 0;
    }
    y += alto;
    pintor.drawText(0, y - QFontMetrics(letra, &impresora).descent(), Q(l));
  }
  pintor.end();
}

bool ImpresoraQt::Imprime(const std::string& titulo, const std::vector<std::string>& lineas) {
  QPrinter& compartida = ImpresoraCompartida();
  // A PDF target counts only with a file name, a native one only if valid and named; otherwise the
  // shared printer is passed over for the system default.
  bool aFichero = compartida.outputFormat() == QPrinter::PdfFormat && !compartida.outputFileName().isEmpty();
  bool aImpresora = compartida.outputFormat() == QPrinter::NativeFormat && compartida.isValid() &&
                    !compartida.printerName().isEmpty();
  if (aFichero || aImpresora) {
    ImprimeEn(compartida, titulo, lineas);
    return true;
  }
  QPrinterInfo porDefecto = QPrinterInfo::defaultPrinter();
  if (!porDefecto.isNull()) {
    QPrinter impresora(porDefecto, QPrinter::HighResolution);
    ImprimeEn(impresora, titulo, lineas);
    return true;
  }
  std::string fichero = Selectores().GuardaFichero("Imprimir en un fichero PDF", "", "PDF (*.pdf)");
  if (fichero.empty()) return false;
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(Q(fichero));
  ImprimeEn(pdf, titulo, lineas);
  return true;
}

// ---- help window

// Widgets may not outlive the application: the window goes when it quits, or
// with this object while the application still exists.
AyudaQt::~AyudaQt() {
  // The lambda connected in Crea holds this, so the connection must go before the object does; a
  // later quit would call into freed memory.
  QObject::disconnect(FAlSalir);
  if (QCoreApplication::instance()) delete FVentana;
}

void AyudaQt::Crea() {
  if (FVentana) return;
  FVentana = new QWidget(nullptr, Qt::Window);
  // Otherwise an open help window would keep the program running after its main window is closed.
  FVentana->setAttribute(Qt::WA_QuitOnClose, false);
  FAlSalir = QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [this] {
    delete FVentana;
    // The browser is a child of the window and went with it. The null pointers keep the destructor
    // from deleting twice.
    FVentana = nullptr;
    FNavegador = nullptr;
  });
  FVentana->resize(720, 560);
  auto* caja = new QVBoxLayout(FVentana);
  caja->setContentsMargins(0, 0, 0, 0);
  FNavegador = new QTextBrowser(FVentana);
  // Links go to the slot below; the browser would otherwise load the target itself, leaving FRuta
  // behind and skipping the topic check.
  FNavegador->setOpenLinks(false);
  caja->addWidget(FNavegador);
  QObject::connect(FNavegador, &QTextBrowser::anchorClicked, FNavegador, [this](const QUrl& url) {
    if (!url.scheme().isEmpty() && url.scheme() != "file") {
      QDesktopServices::openUrl(url);
      return;
    }
    // Links to topics: "#12" in this file, "EO.HLP#12" in a file beside it.
    std::string ruta = FRuta;
    if (!url.path().isEmpty()) ruta = S(QFileInfo(QFileInfo(Q(FRuta)).dir(), url.path()).absoluteFilePath());
    bool numero = false;
    int contexto = url.fragment().toInt(&numero);
    // "#12" keeps the path but has a number, so Abre reloads the file at topic 12; "#notas" has
    // none and only scrolls; a link to another file without a number opens its topic 0.
    if (ruta != FRuta || numero)
      Abre(ruta, numero ? contexto : 0);
    else
      FNavegador->scrollToAnchor(url.fragment());
  });
}

void AyudaQt::Aviso(const std::string& linea) { FNavegador->setPlainText(Q(linea)); }

void AyudaQt::Abre(const std::string& rutaFichero, int contexto) {
  Crea();
  FRuta = rutaFichero;
  FVentana->setWindowTitle("Ayuda - " + QFileInfo(Q(rutaFichero)).fileName());
  Presenta();
  Muestra(rutaFichero, contexto);
}

void AyudaQt::Presenta() {
  // Asked for from a modal dialog, the help must take input while the dialog
  // waits: a window the dialog owns is outside its modality. A blocked one
  // would hand its activation to the dialog and stay behind it.
  QWindow* modal = QGuiApplication::modalWindow();
  // Over a dialog that stays above every window, the help must too, or it
  // opens behind it.
  FVentana->setWindowFlag(Qt::WindowStaysOnTopHint,
                          modal && modal != FVentana->windowHandle() && (modal->flags() & Qt::WindowStaysOnTopHint));
  // The native window must exist before windowHandle can return it, and the transient parent is
  // set before the window is shown.
  FVentana->createWinId();
  QWindow* ventana = FVentana->windowHandle();
  // With no modal dialog the parent becomes null, which also drops one left by an earlier request.
  ventana->setTransientParent(modal == ventana ? nullptr : modal);
  if (!FColocada) Coloca();
  FVentana->setWindowState(FVentana->windowState() & ~Qt::WindowMinimized);
  // Changing a window flag hides the widget, so show is needed even when the window was already
  // up.
  FVentana->show();
  FVentana->raise();
  FVentana->activateWindow();
}

// Leaves FColocada false when no visible main window is found, so the next Presenta tries again;
// once placed, the window is not moved again from here.
void AyudaQt::Coloca() {
  // The first time the main window is up, at the top right of its working
  // area: its menus and tool bar stay uncovered.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* principal = qobject_cast<QMainWindow*>(w);
    if (!principal || !principal->isVisible() || !principal->centralWidget()) continue;
    const QWidget* area = principal->centralWidget();
    const QPoint esquina = area->mapToGlobal(QPoint(area->width(), 0));
    const QRect pantalla = principal->screen()->availableGeometry();
    // A window not yet shown is placed by its inside: its title bar goes above.
    const int y = esquina.y() + 8 + FVentana->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // With the screen's bottom at 1000 and y at 150, 810 pixels are free and a height of 560
    // stays; with y at 600 it shrinks to 360. The height does not go under 200.
    FVentana->resize(FVentana->width(), std::max(200, std::min(FVentana->height(), pantalla.bottom() - y - 40)));
    FVentana->move(std::max(pantalla.left(), esquina.x() - FVentana->width() - 16), y);
    FColocada = true;
    return;
  }
}

void AyudaQt::Muestra(const std::string& ruta, int contexto) {
  QFile fichero(Q(ruta));
  if (!fichero.open(QIODevice::ReadOnly)) {
    Aviso("No se encuentra el fichero de ayuda " + ruta + ".");
    return;
  }
  QTextDocument* doc = FNavegador->document();
  doc->setBaseUrl(QUrl::fromLocalFile(Q(ruta)));
  FNavegador->setHtml(QString::fromUtf8(fichero.readAll()));
  // Context 12 needs an anchor named "12" in the file; without it the loaded page gives way to a
  // message.
  QString ancla = QString::number(contexto);
  if (!TieneAncla(*doc, ancla)) {
    Aviso("El fichero de ayuda " + ruta + " no tiene el tema " + std::to_string(contexto) + ".");
    return;
  }
  FNavegador->scrollToAnchor(ancla);
}

// ---- common dialogs

namespace {
QWidget* Dueno() { return QApplication::activeWindow(); }
}  // namespace

std::string SelectoresQt::AbreFichero(const std::string& titulo, const std::string& inicial, const std::string& filtro,
                                      const std::string& extension) {
  QFileDialog dialogo(Dueno(), Q(titulo), Q(inicial), Q(filtro));
  dialogo.setAcceptMode(QFileDialog::AcceptOpen);
  dialogo.setFileMode(QFileDialog::ExistingFile);
  dialogo.setDefaultSuffix(Q(extension));
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  return S(dialogo.selectedFiles().front());
}

std::vector<std::string> SelectoresQt::AbreFicheros(const std::string& titulo, const std::string& inicial,
                                                    const std::string& filtro) {
  std::vector<std::string> r;
  for (const QString& f : QFileDialog::getOpenFileNames(Dueno(), Q(titulo), Q(inicial), Q(filtro))) r.push_back(S(f));
  return r;
}

std::string SelectoresQt::GuardaFichero(const std::string& titulo, const std::string& inicial,
                                        const std::string& filtro, const std::string& extension) {
  QFileDialog dialogo(Dueno(), Q(titulo), Q(inicial), Q(filtro));
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  dialogo.setDefaultSuffix(Q(extension));
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  return S(dialogo.selectedFiles().front());
}

std::string SelectoresQt::EligeDirectorio(const std::string& titulo, const std::string& inicial) {
  std::string d = S(QFileDialog::getExistingDirectory(Dueno(), Q(titulo), Q(inicial)));
  // The final "/" lets callers append a file name directly; an empty result still means that
  // nothing was chosen.
  if (!d.empty() && d.back() != '/') d += '/';
  return d;
}

std::optional<int32_t> SelectoresQt::EligeColor(int32_t inicial) {
  // Colours travel with red in the low byte: 0x0000FF is pure red, and an orange of 255, 128, 0
  // comes back as 0x0080FF.
  QColor c = QColorDialog::getColor(QColor(inicial & 0xFF, (inicial >> 8) & 0xFF, (inicial >> 16) & 0xFF), Dueno());
  if (!c.isValid()) return std::nullopt;
  return static_cast<int32_t>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

bool SelectoresQt::DialogoImprimir() {
  QPrintDialog dialogo(&ImpresoraCompartida(), Dueno());
  dialogo.setWindowTitle("Imprimir");
  return dialogo.exec() == QDialog::Accepted;
}

// Uses the same dialog and shared printer as DialogoImprimir under another title; accepting stores
// the settings and prints nothing here.
bool SelectoresQt::ConfiguraImpresora() {
  QPrintDialog dialogo(&ImpresoraCompartida(), Dueno());
  dialogo.setWindowTitle("Configurar impresora");
  return dialogo.exec() == QDialog::Accepted;
}
