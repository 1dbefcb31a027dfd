/*
 * Lets the user pick the processor through one check box and two independent pairs of radio
 * buttons. SetSubDLX and SetPila describe the loaded program and pass through Inicializa, which
 * restores the stored settings, to Habilita, which decides what can be edited. The enabled state
 * of the microprogram edit then carries meaning: accept and UsaMicrocodigo both take it as the
 * sign that a file is wanted. SetPila has to come after SetSubDLX, because both write FSubDLX and
 * the title and the last call wins.
 */
#include "SelecProcDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <filesystem>

#include "Avisos.h"
#include "Guardia.h"
#include "Selectores.h"
#include "TeclaAyuda.h"
#include "UtilidadesSistema.h"

TSelecProcDlg::TSelecProcDlg(QWidget* propietario) : QDialog(propietario) {
  setObjectName("SelecProcDlg");
  setWindowTitle("Seleccion procesador [Repertorio DLXint]");
  PonContextoAyuda(this, ContextoAyuda);

  m_cbDLXint = new QCheckBox("DLXint", this);
  m_cbDLXint->setObjectName("m_cbDLXint");

  auto* uc = new QGroupBox("Unidad de Control", this);
  // Radio buttons exclude each other among siblings of one parent, so giving each pair its own
  // group box keeps control unit and cycle independent.
  m_rbCableada = new QRadioButton("Cableada", uc);
  m_rbCableada->setObjectName("m_rbCableada");
  m_rbMicroprogramada = new QRadioButton("Microprogramada", uc);
  m_rbMicroprogramada->setObjectName("m_rbMicroprogramada");
  m_efMicroprograma = new QLineEdit(uc);
  m_efMicroprograma->setObjectName("m_efMicroprograma");
  m_efMicroprograma->setMinimumWidth(220);
  m_pbMicroprograma = new QPushButton("...", uc);
  m_pbMicroprograma->setObjectName("m_pbMicroprograma");
  m_pbMicroprograma->setToolTip("Buscar fichero de microcódigo");
  m_rbCableada->setChecked(true);
  auto* capaUC = new QVBoxLayout(uc);
  capaUC->addWidget(m_rbCableada);
  capaUC->addWidget(m_rbMicroprogramada);
  auto* fila = new QHBoxLayout();
  fila->addWidget(m_efMicroprograma);
  fila->addWidget(m_pbMicroprograma);
  capaUC->addLayout(fila);

  auto* rd = new QGroupBox("Ruta de Datos", this);
  m_rbCicloCorto = new QRadioButton("Ciclo Corto", rd);
  m_rbCicloCorto->setObjectName("m_rbCicloCorto");
  m_rbCicloLargo = new QRadioButton("CicloLargo", rd);
  m_rbCicloLargo->setObjectName("m_rbCicloLargo");
  m_rbCicloCorto->setChecked(true);
  auto* capaRD = new QVBoxLayout(rd);
  capaRD->addWidget(m_rbCicloCorto);
  capaRD->addWidget(m_rbCicloLargo);

  auto* botones = new QDialogButtonBox(this);
  m_pbOk = botones->addButton("&OK", QDialogButtonBox::AcceptRole);
  m_pbOk->setObjectName("m_pbOk");
  m_pbOk->setDefault(true);
  auto* ayuda = botones->addButton("&Ayuda", QDialogButtonBox::HelpRole);
  auto* cancelar = botones->addButton("&Cancelar", QDialogButtonBox::RejectRole);
  cancelar->setObjectName("m_pbCancelar");
  connect(botones, &QDialogButtonBox::accepted, this, Protegido([this] { accept(); }));
  connect(botones, &QDialogButtonBox::rejected, this, Protegido([this] { reject(); }));
  connect(ayuda, &QPushButton::clicked, this, Protegido([] { AyudaEnLinea(ContextoAyuda); }));
  // The clicked signal comes from the user and not from setChecked, so code that changes the box
  // must call Habilita itself, as Inicializa does.
  connect(m_cbDLXint, &QCheckBox::clicked, this, Protegido([this] { Habilita(); }));
  connect(m_pbMicroprograma, &QPushButton::clicked, this, Protegido([this] { Examina(); }));

  auto* capa = new QVBoxLayout(this);
  capa->addWidget(m_cbDLXint);
  auto* grupos = new QHBoxLayout();
  grupos->addWidget(uc);
  grupos->addWidget(rd, 0, Qt::AlignTop);
  capa->addLayout(grupos);
  capa->addWidget(botones);
}

void TSelecProcDlg::SetSubDLX(Flag subdlx) {
  FSubDLX = subdlx;
  setWindowTitle(subdlx ? "Seleccion procesador [Repertorio SubDLX]" : "Seleccion procesador [Repertorio DLXint]");
  Inicializa();
}

// A false flag changes nothing but FPila. A true one forces DLXint whatever SetSubDLX said before.
void TSelecProcDlg::SetPila(Flag pila) {
  FPila = pila;
  if (!pila) return;
  // Must precede Inicializa, which would otherwise clear the check box again on finding FDLXint at
  // 0.
  Entorno.FDLXint = 1;
  FSubDLX = 0;
  setWindowTitle("Seleccion procesador [Repertorio DLXint]");
  m_cbDLXint->setChecked(true);
  m_cbDLXint->setEnabled(false);
  Inicializa();
  Avisos().Informacion(
      "Se ha definido una zona de pila en el programa.\n"
      "Esta opcion solo esta soportada para el modo DLXint");
}

void TSelecProcDlg::Inicializa() {
  // A system-level choice of the settings is not shown: it must be made again.
  if (!Entorno.FDLXint) {
    (Entorno.FCicloLargo ? m_rbCicloLargo : m_rbCicloCorto)->setChecked(true);
    (Entorno.FCableada ? m_rbCableada : m_rbMicroprogramada)->setChecked(true);
    m_cbDLXint->setChecked(false);
  }
  // Runs last because it may overrule the restored radio buttons: with FCableada 1 and FSubDLX 0,
  // the hardwired unit is checked above and the microprogrammed one replaces it here.
  Habilita();
}

// Derives the enabled controls from the check box and FSubDLX: nothing under DLXint, all but the
// hardwired unit for the whole instruction set, all but the file controls for the subset.
void TSelecProcDlg::Habilita() {
  if (m_cbDLXint->isChecked()) {
    // Disabling does not uncheck, so CicloLargo and Cableada go on reporting the last selection
    // while DLXint is checked.
    for (QWidget* w : std::initializer_list<QWidget*>{m_rbCableada, m_rbMicroprogramada, m_rbCicloCorto, m_rbCicloLargo,
                                                      m_efMicroprograma, m_pbMicroprograma})
      w->setEnabled(false);
    return;
  }
  m_rbCicloCorto->setEnabled(true);
  m_rbCicloLargo->setEnabled(true);
  m_rbMicroprogramada->setEnabled(true);
  if (!FSubDLX) {
    // The whole instruction set needs a microprogram that knows it.
    m_rbCableada->setEnabled(false);
    m_rbMicroprogramada->setChecked(true);
    m_efMicroprograma->setEnabled(true);
    m_pbMicroprograma->setEnabled(true);
  } else {
    m_rbCableada->setEnabled(true);
    // The typed path stays in the edit, but once disabled it is neither checked by accept nor
    // counted by UsaMicrocodigo.
    m_efMicroprograma->setEnabled(false);
    m_pbMicroprograma->setEnabled(false);
  }
}

void TSelecProcDlg::Examina() {
  std::string f = Selectores().AbreFichero("", Entorno.FDirMicrocodigo, "Micro-código (*.mcd);;Todos (*)", "mcd");
  // An empty result leaves the path already typed as it was.
  if (!f.empty()) m_efMicroprograma->setText(QString::fromStdString(f));
}

void TSelecProcDlg::accept() {
  if (m_efMicroprograma->isEnabled()) {
    const std::string f = m_efMicroprograma->text().toStdString();
    if (f.empty()) {
      Avisos().Error("Debe Existir nombre de fichero : ");
      m_efMicroprograma->setFocus();
      return;
    }
    // The overload with an error code reports a failed lookup as false instead of throwing, so a
    // path that cannot be examined gets the same message as a directory.
    std::error_code error;
    if (!std::filesystem::is_regular_file(f, error)) {
      Avisos().Error("Nombre de fichero incorrecto : ");
      m_efMicroprograma->setFocus();
      return;
    }
  }
  QDialog::accept();
}

Flag TSelecProcDlg::DLXint() const { return m_cbDLXint->isChecked() ? 1 : 0; }
Flag TSelecProcDlg::CicloLargo() const { return m_rbCicloCorto->isChecked() ? 0 : 1; }
Flag TSelecProcDlg::Cableada() const { return m_rbCableada->isChecked() ? 1 : 0; }
// Text alone is not enough: a path typed before DLXint was checked is still there, yet gives 0.
Flag TSelecProcDlg::UsaMicrocodigo() const {
  return m_efMicroprograma->isEnabled() && !m_efMicroprograma->text().isEmpty() ? 1 : 0;
}
// Returns the text even when the edit is disabled, so UsaMicrocodigo has to be asked first.
std::string TSelecProcDlg::FicheroMicrocodigo() const { return m_efMicroprograma->text().toStdString(); }
