/*
 * Shows one instruction word split into its fields, in a form whose rows depend on the instruction
 * type. Carga first puts the raw numbers into the value fields and then lets SetTipo rename or
 * hide the rows. SetTipo reads the operation code back from m_feCO, so SetCO has to run before it.
 * Hiding is one-way in this code, so a dialog object suits a single instruction.
 */
#include "DlgIr.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "FormatEdit.h"
#include "Instruccion.h"
#include "PiezasDialogo.h"

using namespace PiezasDialogo;

namespace {
QLabel* Etiqueta(const char* texto, const char* nombre) {
  auto* l = new QLabel(QString::fromUtf8(texto));
  l->setObjectName(QString::fromUtf8(nombre));
  return l;
}
// The grouping is set to the full width, so a 5-bit register number is not split into groups.
void Pon(TFormatEdit* campo, uint8_t bits, uint32_t valor) {
  campo->SetBits(bits);
  campo->SetAGrupaBits(bits);
  campo->SetRaw(valor);
}
}  // namespace

TDlgIr::TDlgIr(QWidget* padre) : QDialog(padre) {
  setObjectName("DlgIr");
  m_feValor = CampoValor("m_feValor");
  m_feCO = CampoValor("m_feCO");
  m_feRs1 = CampoValor("m_feRs1");
  m_feRs2 = CampoValor("m_feRs2");
  m_feRd = CampoValor("m_feRd");
  m_feInme = CampoValor("m_feInme");
  m_etInst = Etiqueta("", "m_etInst");
  m_edTipo = CampoLectura("m_edTipo");
  m_etRs1 = Etiqueta("RS1", "m_etRs1");
  m_etRs2 = Etiqueta("RS2", "m_etRs2");
  m_etRd = Etiqueta("RD", "m_etRd");
  m_etInme = Etiqueta("Inmed.", "m_etInme");
  m_btSalir = Boton("&Salir", "m_btSalir");
  m_btAyuda = Boton("&Ayuda", "m_btAyuda");
  auto* campos = new QFormLayout;
  campos->addRow("Instrucción", m_feValor);
  campos->addRow("", m_etInst);
  campos->addRow("Tipo", m_edTipo);
  campos->addRow("C.O.", m_feCO);
  campos->addRow(m_etRs1, m_feRs1);
  campos->addRow(m_etRs2, m_feRs2);
  campos->addRow(m_etRd, m_feRd);
  campos->addRow(m_etInme, m_feInme);
  Marco(this, "Detalles del IR (Instruction Register)", campos, {m_btSalir, m_btAyuda});
  BotonAyuda(this, m_btAyuda, ContextoAyuda);
  connect(m_btSalir, &QPushButton::clicked, this, &QDialog::accept);
}

void TDlgIr::SetValor(uint32_t v) { Pon(m_feValor, 32, v); }
void TDlgIr::SetCO(uint32_t v) { Pon(m_feCO, 6, v); }
void TDlgIr::SetRs1(uint32_t v) { Pon(m_feRs1, 5, v); }
void TDlgIr::SetRs2(uint32_t v) { Pon(m_feRs2, 5, v); }
void TDlgIr::SetRd(uint32_t v) { Pon(m_feRd, 5, v); }
// Sign-extends the low half: 0xFFFE is held as 0xFFFFFFFE, that is -2, and 0x0005 stays 5. The
// upper half of v is dropped.
void TDlgIr::SetInmediato(uint32_t v) {
  Pon(m_feInme, 16, static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(v & 0xFFFFu))));
}
// Shares m_feInme with the immediate, so whichever of the two setters runs last decides its width
// and value.
void TDlgIr::SetFuncion(uint32_t v) { Pon(m_feInme, 6, v); }
void TDlgIr::SetInstruccion(const std::string& texto) { m_etInst->setText(Q(texto)); }

void TDlgIr::NoDisponible(QLabel* etiqueta, TFormatEdit* campo, const char* texto) {
  etiqueta->setText(QString::fromUtf8(texto));
  QFont f = etiqueta->font();
  f.setItalic(true);
  etiqueta->setFont(f);
  campo->hide();
}

void TDlgIr::SetTipo(int tipo) {
  switch (tipo) {
    case TInstruccion::TipoI: {
      m_edTipo->setText("Tipo I");
      const uint32_t co = m_feCO->prRaw();
      if (co != 35 && co != 43) NoDisponible(m_etRs2, m_feRs2, "(RS2 no disponible)");
      NoDisponible(m_etRd, m_feRd, "(RD no disponible)");
      m_etInme->setText("Inmed.");
      break;
    }
    case TInstruccion::TipoR:
      m_edTipo->setText("Tipo R ");
      m_etInme->setText("Función");
      break;
    // Type J and an unknown type both lose the four operand rows and differ just in the type text.
    default:
      m_edTipo->setText(tipo == TInstruccion::TipoJ ? "Tipo J " : "Error");
      NoDisponible(m_etRs1, m_feRs1, "(RS1 no disponible)");
      NoDisponible(m_etRs2, m_feRs2, "(RS2 no disponible)");
      NoDisponible(m_etRd, m_feRd, "(RD no disponible)");
      NoDisponible(m_etInme, m_feInme, "(No hay más informacion)");
      break;
  }
}

void TDlgIr::Carga(const TDatosIrDlg& d) {
  setWindowTitle(Q(d.Caption));
  SetValor(d.Valor);
  SetInstruccion(d.Instruccion);
  SetCO(d.CodigoOp);
  SetRs1(d.Rs1);
  SetRs2(d.Rs2);
  SetRd(d.Rd);
  SetTipo(d.Tipo);
  // Setting a value does not show a hidden field, so a type that lost m_feInme in SetTipo keeps it
  // hidden.
  if (d.ConInmediato)
    SetInmediato(d.InmediatoOFuncion);
  else
    SetFuncion(d.InmediatoOFuncion);
}
