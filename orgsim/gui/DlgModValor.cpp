/*
 * Asks the user for a replacement value and hands it back only once it converts.
 * TModificaValor::Execute fills a dialog on the stack and runs it; Acepta converts the text,
 * stores the number in FNuevoValor and closes with Accepted, after which Execute reads that
 * member.
 */
#include "DlgModValor.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Avisos.h"
#include "PiezasDialogo.h"
#include "VistaBancoRegistros.h"

using namespace PiezasDialogo;

TDlgModValor::TDlgModValor(QWidget* padre) : QDialog(padre) {
  setObjectName("DlgModValor");
  m_etNombre = new QLabel;
  m_etNombre->setObjectName("m_etNombre");
  m_edNumBits = CampoLectura("m_edNumBits");
  m_edValorAnt = CampoLectura("m_edValorAnt");
  m_edValorNue = new QLineEdit;
  m_edValorNue->setObjectName("m_edValorNue");
  m_btOk = Boton("&Ok", "m_btOk");
  m_btSalir = Boton("&Salir", "m_btSalir");
  m_btAyuda = Boton("&Ayuda", "m_btAyuda");
  auto* campos = new QFormLayout;
  campos->addRow("Nombre Campo", m_etNombre);
  campos->addRow("Numero de bits", m_edNumBits);
  campos->addRow("Valor antiguo ", m_edValorAnt);
  campos->addRow("Nuevo Valor ", m_edValorNue);
  Marco(this, "Modificacion  de Valores", campos, {m_btOk, m_btSalir, m_btAyuda});
  BotonAyuda(this, m_btAyuda, ContextoAyuda);
  // Enter in the new value reaches "&Ok" as the default button, once.
  m_btOk->setDefault(true);
  connect(m_btOk, &QPushButton::clicked, this, &TDlgModValor::Acepta);
  connect(m_btSalir, &QPushButton::clicked, this, &QDialog::reject);
  m_edValorNue->setFocus();
}

void TDlgModValor::Acepta() {
  const std::string texto = m_edValorNue->text().toStdString();
  uint32_t valor = 0;
  if (!ValorDeTexto(texto, m_edValorAnt->text().toStdString(), valor)) {
    Avisos().Error("Nuevo valor incorrecto : " + texto);
    m_edValorNue->setFocus();
    // FNuevoValor keeps its earlier content, and the user can correct the text already typed.
    return;
  }
  // Stored before accept(), because Execute reads it as soon as exec() returns.
  FNuevoValor = valor;
  accept();
}

bool TModificaValor::Execute(uint32_t anterior, uint32_t& nuevo, QWidget* padre) const {
  TDlgModValor d(padre);
  d.m_etNombre->setText(Q(prNombre));
  d.m_edNumBits->setText(QString::number(prNumBits));
  // Shown as signed: 0xFFFFFFFF appears as -1.
  d.m_edValorAnt->setText(QString::number(static_cast<int32_t>(anterior)));
  if (d.exec() == QDialog::Accepted) {
    nuevo = d.FNuevoValor;
    return true;
  }
  // Leaving without a new value still writes nuevo, so the caller has a defined number even if it
  // ignores the result.
  nuevo = anterior;
  return false;
}
