/*
 * Lets the user pick how a value is presented and how its bits are grouped. FEstado holds the
 * choice and what is currently enabled; the controls mirror it. A click goes to FEstado, and then
 * Refleja copies the whole state back to the controls, which also undoes a change the state did
 * not take. TCambioFormato::Execute runs the dialog modally and reads the result from the state.
 */
#include "FormatoDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ContextosAyuda.h"
#include "Guardia.h"
#include "SuperficieQt.h"
#include "UtilidadesSistema.h"

TFormatoDlg::TFormatoDlg(QWidget* padre) : QDialog(padre) {
  setWindowTitle(QStringLiteral("Formato de presentación"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  auto* superior = new QGridLayout;
  superior->addWidget(new QLabel(QStringLiteral("Interpretación")), 0, 0);
  superior->addWidget(new QLabel(QStringLiteral("Agrupamiento")), 0, 1);
  auto* interpretacion = new QVBoxLayout;
  auto radio = [&](const char* texto, const char* nombre) {
    auto* r = new QRadioButton(QString::fromUtf8(texto));
    r->setObjectName(QString::fromUtf8(nombre));
    interpretacion->addWidget(r);
    return r;
  };
  m_rbBinario = radio("Binario", "m_rbBinario");
  m_rbHexa = radio("Hexadecimal", "m_rbHexa");
  m_rbNatural = radio("Natural", "m_rbNatural");
  m_rbEntero = radio("Entero", "m_rbEntero");
  m_rbASCII = radio("ASCII", "m_rbASCII");
  m_rbOctal = radio("Octal", "m_rbOctal");
  superior->addLayout(interpretacion, 1, 0, 3, 1);

  // Radio buttons exclude one another among those with the same parent. The box is the parent of
  // the grouping buttons, so picking a group does not clear the interpretation.
  m_rbgAgrupabits = new QGroupBox;
  m_rbgAgrupabits->setObjectName(QStringLiteral("m_rbgAgrupabits"));
  auto* grupo = new QVBoxLayout(m_rbgAgrupabits);
  const char* grupos[3] = {"8 bits", "16 bits", "32 bits"};
  for (int i = 0; i < 3; ++i) {
    m_rbGrupo[i] = new QRadioButton(QString::fromUtf8(grupos[i]));
    grupo->addWidget(m_rbGrupo[i]);
    // clicked is not emitted by setChecked, so the calls in Refleja do not come back here as user
    // choices.
    connect(m_rbGrupo[i], &QRadioButton::clicked, this, [this, i] {
      if (FReflejando) return;
      FEstado.EligeGrupo(i);
      Refleja();
    });
  }
  superior->addWidget(m_rbgAgrupabits, 1, 1);
  superior->addWidget(new QLabel(QStringLiteral("Numero de bits")), 2, 1);
  m_edLong = new QLineEdit;
  m_edLong->setObjectName(QStringLiteral("m_edLong"));
  m_edLong->setReadOnly(true);
  m_edLong->setEnabled(false);
  superior->addWidget(m_edLong, 3, 1);
  m_chAjustar = new QCheckBox(QStringLiteral("Quitar ceros a la izquierda"));
  m_chAjustar->setObjectName(QStringLiteral("m_chAjustar"));
  superior->addWidget(m_chAjustar, 4, 0, 1, 2);

  auto* botones = new QHBoxLayout;
  m_btOk = new QPushButton(QStringLiteral("&OK"));
  m_btCancel = new QPushButton(QStringLiteral("&Salir"));
  m_btAyuda = new QPushButton(QStringLiteral("&Ayuda"));
  m_btOk->setDefault(true);
  botones->addStretch();
  botones->addWidget(m_btOk);
  botones->addWidget(m_btCancel);
  botones->addWidget(m_btAyuda);
  auto* todo = new QVBoxLayout(this);
  todo->addLayout(superior);
  todo->addLayout(botones);
  // The dialog follows its layout's size and cannot be resized by hand.
  todo->setSizeConstraint(QLayout::SetFixedSize);

  const std::pair<QRadioButton*, TEstadoFormato::TOpcion> opciones[] = {
      {m_rbBinario, TEstadoFormato::Binario}, {m_rbHexa, TEstadoFormato::Hexadecimal},
      {m_rbNatural, TEstadoFormato::Natural}, {m_rbEntero, TEstadoFormato::Entero},
      {m_rbASCII, TEstadoFormato::ASCII},     {m_rbOctal, TEstadoFormato::Octal}};
  // Each slot takes its own copy of the option, since the array is gone when the constructor ends.
  for (auto [r, o] : opciones) connect(r, &QRadioButton::clicked, this, [this, o = o] { Pulsa(o); });
  connect(m_chAjustar, &QCheckBox::clicked, this, [this](bool marcado) {
    if (FReflejando) return;
    FEstado.PulsaAjustar(marcado);
    // The box has already toggled itself; this sets it to what FEstado decided.
    Refleja();
  });
  connect(m_btOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(m_btCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(m_btAyuda, &QPushButton::clicked, this, [] { Guardia::Ejecuta([] { AyudaEnLinea(TemaAyuda::Formato); }); });
  AyudaConF1(this, TemaAyuda::Formato);

  // The state is set before the first Refleja, which uses it to index the buttons.
  FEstado.SetAgrupaBits(32);
  FEstado.SetPresentacion(tpdEntero);
  Refleja();
}

void TFormatoDlg::SetPresentacion(TPresentacionDato p) {
  FEstado.SetPresentacion(p);
  Refleja();
}

void TFormatoDlg::SetAgrupaBits(uint8_t g) {
  FEstado.SetAgrupaBits(g);
  Refleja();
}

void TFormatoDlg::SetBits(uint8_t n) {
  FEstado.SetBits(n);
  Refleja();
}

void TFormatoDlg::SetPresenBinario(bool permitido) {
  FEstado.SetPresenBinario(permitido);
  Refleja();
}

void TFormatoDlg::Pulsa(TEstadoFormato::TOpcion opcion) {
  if (FReflejando) return;
  FEstado.Pulsa(opcion);
  Refleja();
}

void TFormatoDlg::Refleja() {
  FReflejando = true;
  // FOpcion is the index, so this order has to match the values of TOpcion; a new option needs its
  // button at the same position.
  QRadioButton* opciones[] = {m_rbBinario, m_rbHexa, m_rbNatural, m_rbEntero, m_rbASCII, m_rbOctal};
  opciones[FEstado.FOpcion]->setChecked(true);
  m_rbBinario->setEnabled(FEstado.FPresenBinario);
  // FGrupo counts from 0: 0 is 8 bits, 1 is 16 and 2 is 32. Another value would fall outside the
  // array.
  m_rbGrupo[FEstado.FGrupo]->setChecked(true);
  m_rbgAgrupabits->setEnabled(FEstado.FGrupoHabilitado);
  m_edLong->setText(QString::fromStdString(FEstado.TextoBits()));
  m_chAjustar->setChecked(FEstado.FAjustar);
  m_chAjustar->setEnabled(FEstado.FAjustarHabilitado);
  FReflejando = false;
}

bool TCambioFormato::Execute(TPresentacionDato& presentacion, uint8_t& agrupaBits, QWidget* padre) const {
  TFormatoDlg d(padre);
  d.setWindowTitle(QString::fromStdString(prCaption));
  d.SetBits(prBits);
  d.SetPresenBinario(prPresenBinario);
  if (d.exec() != QDialog::Accepted) return false;
  // exec() hides the dialog without destroying it, so its state can still be read. On cancel the
  // return above leaves both outputs as the caller had them.
  presentacion = d.prPresentacion();
  agrupaBits = d.prAgrupaBits();
  return true;
}
