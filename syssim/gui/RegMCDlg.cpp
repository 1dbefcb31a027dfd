/*
 * Builds two modal read-out dialogs, one for the cache controller's registers and one for the main
 * memory controller's burst state. Each constructor makes its labels with Lectura, lets Grupo put
 * the framed box and the two buttons into the dialog, then fills the grid that Grupo hands back.
 * Carga copies a data struct into the labels through the setters, so a dialog shows a snapshot and
 * has to be loaded again to show newer values.
 */
#include "RegMCDlg.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ContextosAyuda.h"
#include "MapaSistema.h"
#include "PiezasDialogo.h"

using namespace PiezasDialogo;

namespace {
// The label has no parent yet; adding it to a grid later gives it one. Its text can be selected
// with the mouse, so a value can be copied though it cannot be edited.
QLabel* Lectura(const char* nombre, bool negrita) {
  auto* l = new QLabel;
  l->setObjectName(QString::fromUtf8(nombre));
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  if (negrita) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  return l;
}

// A group box of captions and read-outs over the "&Salir" and "&Ayuda" buttons.
QGridLayout* Grupo(QDialog* d, const char* titulo, const char* grupo, QPushButton*& salir, QPushButton*& ayuda,
                   int contexto) {
  auto* caja = new QGroupBox(QString::fromUtf8(grupo));
  // The caption stays whole in the title bar, beside its buttons.
  QFont negrita = d->font();
  // The width is measured in bold, the wider case, and 140 pixels are added to it: a caption 200
  // pixels wide makes the box at least 340 wide.
  negrita.setBold(true);
  caja->setMinimumWidth(QFontMetrics(negrita).horizontalAdvance(QString::fromUtf8(titulo)) + 140);
  auto* rejilla = new QGridLayout(caja);
  rejilla->setHorizontalSpacing(14);
  // Both buttons go back through the reference parameters, so the caller's m_btSalir and m_btAyuda
  // are set only once Grupo has returned.
  salir = Boton("&Salir", "m_btSalir");
  ayuda = Boton("&Ayuda", "m_btAyuda");
  auto* campos = new QFormLayout;
  campos->addRow(caja);
  Marco(d, titulo, campos, {salir, ayuda});
  salir->setDefault(true);
  QObject::connect(salir, &QPushButton::clicked, d, &QDialog::accept);
  BotonAyuda(d, ayuda, contexto);
  // The grid is still empty here. It already belongs to the box, so what the constructor adds to
  // it later becomes a child of the box.
  return rejilla;
}
}  // namespace

TRegMCDlg::TRegMCDlg(QWidget* padre) : QDialog(padre) {
  setObjectName("RegMCDlg");
  m_efRegIni = Lectura("m_efRegIni", true);
  m_efRegFin = Lectura("m_efRegFin", true);
  m_efRegCtrl = Lectura("m_efRegCtrl", true);
  m_efDirRegIni = Lectura("m_efDirRegIni", false);
  m_efDirRegFin = Lectura("m_efDirRegFin", false);
  m_efDirRegCtrl = Lectura("m_efDirRegCtrl", false);
  QGridLayout* g = Grupo(this, "Controlador de Memoria Cache", "Registros internos", m_btSalir, m_btAyuda,
                         TemaAyuda::ControladorCache);
  // The four arrays run in parallel: index i picks the caption, value, address and register of row
  // i, so a new register needs an entry in each at the same place and a higher loop limit.
  const char* captions[] = {"Registro de direccion inicial", "Registro de direccion final", "Registro de control"};
  QLabel* valores[] = {m_efRegIni, m_efRegFin, m_efRegCtrl};
  QLabel* direcciones[] = {m_efDirRegIni, m_efDirRegFin, m_efDirRegCtrl};
  const uint32_t dirs[] = {RegistroCache::Inicio, RegistroCache::Fin, RegistroCache::Control};
  for (int i = 0; i < 3; ++i) {
    g->addWidget(new QLabel(QString::fromUtf8(captions[i])), i, 0);
    g->addWidget(valores[i], i, 1);
    g->addWidget(direcciones[i], i, 2);
    // The addresses are constants, so they are written once here and Carga leaves them alone.
    direcciones[i]->setText(Q(TextoDireccionRegistro(dirs[i])));
  }
  // The zeros go through the setters to get the same format as loaded values.
  SetRegIni(0);
  SetRegFin(0);
  SetRegCtrl(0);
}

void TRegMCDlg::SetRegIni(uint32_t v) { m_efRegIni->setText(Q(TextoRegistroCache(v))); }
void TRegMCDlg::SetRegFin(uint32_t v) { m_efRegFin->setText(Q(TextoRegistroCache(v))); }
// The control register is a signed byte with a formatter of its own, unlike the two 32-bit address
// registers.
void TRegMCDlg::SetRegCtrl(int8_t v) { m_efRegCtrl->setText(Q(TextoRegistroControl(v))); }

void TRegMCDlg::Carga(const TDatosRegMC& d) {
  SetRegIni(d.RegIni);
  SetRegFin(d.RegFin);
  SetRegCtrl(d.RegCtrl);
}

TRegMPDlg::TRegMPDlg(QWidget* padre) : QDialog(padre) {
  setObjectName("RegMPDlg");
  m_efRafagas = Lectura("m_efRafagas", true);
  m_efLatenciaRafaga = Lectura("m_efLatenciaRafaga", true);
  m_efRafagaACtual = Lectura("m_efRafagaACtual", true);
  m_efciclosRestRafaga = Lectura("m_efciclosRestRafaga", true);
  m_efLatencia = Lectura("m_efLatencia", true);
  m_efCiclosRestantes = Lectura("m_efCiclosRestantes", true);
  QGridLayout* g = Grupo(this, "Controlador de Memoria Principal", "Estado interno del controlador", m_btSalir,
                         m_btAyuda, TemaAyuda::ControladorMemoria);
  // Two captions differ only in their first letter: row 3 counts the cycles left of the burst, row
  // 5 those left of the memory latency. The order has to match valores below.
  const char* captions[] = {"Ráfagas por bloque", "Latencia de ráfaga",  "Ráfagas restantes",
                            "Ciclos restantes",   "Latencia de memoria", "ciclos restantes"};
  QLabel* valores[] = {m_efRafagas,          m_efLatenciaRafaga, m_efRafagaACtual,
                       m_efciclosRestRafaga, m_efLatencia,       m_efCiclosRestantes};
  for (int i = 0; i < 6; ++i) {
    g->addWidget(new QLabel(QString::fromUtf8(captions[i])), i, 0);
    g->addWidget(valores[i], i, 1, Qt::AlignRight);
    valores[i]->setText("0");
  }
}

void TRegMPDlg::SetRafagas(int32_t v) { m_efRafagas->setText(QString::number(v)); }
void TRegMPDlg::SetLatenciaRafaga(int32_t v) { m_efLatenciaRafaga->setText(QString::number(v)); }
void TRegMPDlg::SetRafagaActual(int32_t v) { m_efRafagaACtual->setText(QString::number(v)); }
void TRegMPDlg::SetCiclosRestRafaga(int32_t v) { m_efciclosRestRafaga->setText(QString::number(v)); }
void TRegMPDlg::SetLatencia(int32_t v) { m_efLatencia->setText(QString::number(v)); }
void TRegMPDlg::SetCiclosRestantes(int32_t v) { m_efCiclosRestantes->setText(QString::number(v)); }

// Some names differ between the struct and the setters: RafagasRestantes goes to SetRafagaActual
// and CiclosRafaga to SetCiclosRestRafaga.
void TRegMPDlg::Carga(const TDatosRegMP& d) {
  SetRafagas(d.Rafagas);
  SetLatenciaRafaga(d.LatenciaRafaga);
  SetRafagaActual(d.RafagasRestantes);
  SetCiclosRestRafaga(d.CiclosRafaga);
  SetLatencia(d.Latencia);
  SetCiclosRestantes(d.CiclosRestantes);
}
