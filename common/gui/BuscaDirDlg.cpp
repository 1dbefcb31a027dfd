/*
 * Shows a tree of directories and returns the one the user settles on. The current row of the tree
 * drives PonDirectorio, which keeps the label and the stored answer equal. The file model loads in
 * the background, so the dialog scrolls back to the starting row after each load until the user
 * touches the tree, which clears FSigue. InstalaBuscaDirDlg plugs the dialog into
 * CompruebaDirectorio.
 */
#include "BuscaDirDlg.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include "ContextosAyuda.h"
#include "Guardia.h"
#include "TeclaAyuda.h"
#include "UtilidadesSistema.h"

namespace {
const int kContextoAyuda = TemaAyuda::SeleccionarDirectorio;

// Climbs from a missing path to the first parent that exists: if only /tmp exists, "/tmp/a/b"
// gives "/tmp". The root ends the climb, and a relative path is made absolute first so that it has
// parents to climb through.
QString ExistenteMasCercano(QString ruta) {
  if (ruta.isEmpty()) return QDir::currentPath();
  QFileInfo info(ruta);
  QDir dir(info.isAbsolute() ? ruta : QDir::current().absoluteFilePath(ruta));
  while (!dir.exists() && !dir.isRoot()) dir.setPath(QFileInfo(dir.absolutePath()).path());
  return QDir::cleanPath(dir.absolutePath());
}
}  // namespace

TBuscaDirDlg::TBuscaDirDlg(QWidget* dueno, const std::string& inicial) : QDialog(dueno) {
  setWindowTitle("Seleccionar Directorio");
  PonContextoAyuda(this, kContextoAyuda);

  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(new QLabel("Directorio:", this));
  m_lbDir = new QLabel(this);
  m_lbDir->setTextInteractionFlags(Qt::TextSelectableByMouse);
  izquierda->addWidget(m_lbDir);
  FModelo = new QFileSystemModel(this);
  // Lists directories alone, hidden ones included, without the "." and ".." entries.
  FModelo->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
  FModelo->setRootPath("/");
  m_dlDirectorio = new QTreeView(this);
  m_dlDirectorio->setModel(FModelo);
  m_dlDirectorio->setHeaderHidden(true);
  // Column 0 is the name; the other details of the model are of no use for choosing a directory.
  for (int c = 1; c < FModelo->columnCount(); ++c) m_dlDirectorio->hideColumn(c);
  m_dlDirectorio->setMinimumSize(320, 300);
  izquierda->addWidget(m_dlDirectorio);

  auto* derecha = new QVBoxLayout;
  m_btOk = new QPushButton("&Ok", this);
  m_btSalir = new QPushButton("&Salir", this);
  m_btAyuda = new QPushButton("&Ayuda", this);
  m_btOk->setDefault(true);
  for (auto* b : {m_btOk, m_btSalir, m_btAyuda}) derecha->addWidget(b);
  derecha->addStretch();

  auto* todo = new QHBoxLayout(this);
  todo->addLayout(izquierda, 1);
  todo->addLayout(derecha);

  connect(m_btOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(m_btSalir, &QPushButton::clicked, this, &QDialog::reject);
  connect(m_btAyuda, &QPushButton::clicked, this, Protegido([] { AyudaEnLinea(kContextoAyuda); }));
  // Connected after setModel, because that call gives the view a new selection model and a
  // connection to the earlier one would stay silent.
  connect(m_dlDirectorio->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& actual) {
            if (actual.isValid()) PonDirectorio(FModelo->filePath(actual));
          });

  QString inicio = ExistenteMasCercano(QString::fromStdString(inicial));
  QModelIndex indice = FModelo->index(inicio);
  m_dlDirectorio->setCurrentIndex(indice);
  // Opens the starting directory and all its ancestors, since a row under a closed parent cannot
  // be scrolled to.
  for (QModelIndex p = indice; p.isValid(); p = p.parent()) m_dlDirectorio->expand(p);
  // The model reads and sorts directories in the background: keep the start in view
  // until the user moves in the list.
  connect(FModelo, &QFileSystemModel::directoryLoaded, this, [this] { MuestraActual(); });
  connect(FModelo, &QAbstractItemModel::layoutChanged, this, [this] { MuestraActual(); });
  connect(FModelo, &QAbstractItemModel::rowsInserted, this, [this] { MuestraActual(); });
  // Connected only after the expand loop above, whose own expanded signals would otherwise count
  // as the user's and stop the following at once.
  auto deja = [this] { FSigue = false; };
  connect(m_dlDirectorio, &QTreeView::expanded, this, deja);
  connect(m_dlDirectorio, &QTreeView::collapsed, this, deja);
  connect(m_dlDirectorio, &QTreeView::pressed, this, deja);
  // actionTriggered comes from the user working the bar, not from the value changes made by
  // scrollTo, so the dialog's own scrolling does not clear FSigue.
  connect(m_dlDirectorio->verticalScrollBar(), &QScrollBar::actionTriggered, this, deja);
  // Sets the answer directly as well, so Ok without touching the tree returns the start even if
  // the model gave no valid index for it.
  PonDirectorio(inicio);
}

void TBuscaDirDlg::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Scrolls again now that the view is being shown, as an earlier attempt may have worked with a
  // provisional size.
  MuestraActual();
}

void TBuscaDirDlg::MuestraActual() {
  // After the pending layout, or the view scrolls to where rows will not be.
  if (!FSigue) return;
  // A zero timer runs once control returns to the event loop. FSigue is tested again inside
  // because the user may act in between, and passing this as context drops the call if the dialog
  // is destroyed first.
  QTimer::singleShot(0, this, [this] {
    if (FSigue) m_dlDirectorio->scrollTo(m_dlDirectorio->currentIndex(), QAbstractItemView::PositionAtCenter);
  });
}

void TBuscaDirDlg::PonDirectorio(const QString& ruta) {
  FDirectorio = ruta;
  m_lbDir->setText(ruta);
}

// Holds the last current directory even after a cancel, so callers must look at the result of exec
// first.
std::string TBuscaDirDlg::GetDirectorio() const { return FDirectorio.toStdString(); }

// Call it before the first CompruebaDirectorio that should use this dialog; the QApplication must
// exist by the time the dialog is shown.
void InstalaBuscaDirDlg() {
  InstalaBuscaDirectorio([](const std::string& inicial) -> std::string {
    TBuscaDirDlg dialogo(QApplication::activeWindow(), inicial);
    // The empty text stands for a cancel, which CompruebaDirectorio answers by ending the program.
    return dialogo.exec() == QDialog::Accepted ? dialogo.GetDirectorio() : std::string();
  });
}
