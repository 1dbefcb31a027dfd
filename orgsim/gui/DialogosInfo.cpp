/*
 * Builds the information dialogs for wires, buses and registers and offers them to the rest of the
 * program through IDialogosOrg. Each call follows the same path: the constructor creates the
 * widgets, Carga copies the data into them, and exec blocks until the user closes the dialog. The
 * dialogs live on the stack of that call, so nothing is kept between two uses. The register dialog
 * also reports through its result code whether details were asked for.
 */
#include "DialogosInfo.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ContextosAyuda.h"
#include "EstadisticasDlg.h"
#include "FormatEdit.h"
#include "PiezasDialogo.h"
#include "SuperficieQt.h"
#include "UtilidadesSistema.h"

using namespace PiezasDialogo;

// Salir closes with accept, but DialogosQt::Wire ignores the result, so closing the dialog in
// another way has the same effect.
TWireDlg::TWireDlg(QWidget* padre) : QDialog(padre) {
  m_etNombre = Memo("m_etNombre");
  m_feValor = CampoValor("m_feValor");
  m_edAncho = CampoLectura("m_edAncho");
  m_edContenido = CampoLectura("m_edContenido");
  m_btSalir = Boton("&Salir", "m_btSalir");
  m_btAyuda = Boton("&Ayuda", "m_btAyuda");
  auto* campos = new QFormLayout;
  campos->addRow(m_etNombre);
  campos->addRow(QStringLiteral("Valor"), m_feValor);
  campos->addRow(QStringLiteral("Nº bits"), m_edAncho);
  campos->addRow(QStringLiteral("Tipo"), m_edContenido);
  Marco(this, "Descripción de la señal", campos, {m_btSalir, m_btAyuda});
  m_btSalir->setDefault(true);
  connect(m_btSalir, &QPushButton::clicked, this, &QDialog::accept);
  BotonAyuda(this, m_btAyuda, TemaAyuda::DescripcionSenal);
}

void TWireDlg::Carga(const TDatosWireDlg& d) {
  m_etNombre->setPlainText(Q(d.Descripcion));
  m_edAncho->setText(Q(d.Ancho));
  m_edContenido->setText(Q(d.Tipo));
  m_feValor->Carga(d.Valor);
}

TBusDlg::TBusDlg(QWidget* padre) : QDialog(padre) {
  m_Descripcion = Memo("m_Descripcion");
  m_efTipo = CampoLectura("m_efTipo");
  // Created without a parent: Qt gives a widget to the one its layout is installed on, which then
  // deletes it.
  m_cbLineas = new QComboBox;
  m_cbLineas->setObjectName(QStringLiteral("m_cbLineas"));
  m_feValor = CampoValor("m_feValor");
  m_efBits = new QLabel;
  m_efBits->setObjectName(QStringLiteral("m_efBits"));
  m_efBitsDAtos = new QLabel;
  m_efBitsDAtos->setObjectName(QStringLiteral("m_efBitsDAtos"));
  m_btSalir = Boton("&Salir", "m_btSalir");
  m_btAyuda = Boton("&Ayuda", "m_btAyuda");
  auto* campos = new QFormLayout;
  campos->addRow(QStringLiteral("Descripción :"), m_Descripcion);
  campos->addRow(QStringLiteral("Tipo de bus"), m_efTipo);
  auto* grupo = new QGroupBox(QStringLiteral("Líneas del bus"));
  auto* lineas = new QFormLayout(grupo);
  lineas->addRow(QStringLiteral("Línea"), m_cbLineas);
  lineas->addRow(QStringLiteral("Valor"), m_feValor);
  lineas->addRow(QStringLiteral("Número de bits "), m_efBits);
  lineas->addRow(QStringLiteral("Bits significativos"), m_efBitsDAtos);
  campos->addRow(grupo);
  Marco(this, "Descripción del bus", campos, {m_btSalir, m_btAyuda});
  m_btSalir->setDefault(true);
  connect(m_btSalir, &QPushButton::clicked, this, &QDialog::accept);
  BotonAyuda(this, m_btAyuda, TemaAyuda::DescripcionBus);
  // Changing the line in the combo refreshes the value and both bit counts through MuestraLinea.
  connect(m_cbLineas, &QComboBox::currentIndexChanged, this, [this](int i) { MuestraLinea(i); });
}

void TBusDlg::Carga(const TDatosBusDlg& d) {
  m_Descripcion->setPlainText(Q(d.Descripcion));
  m_efTipo->setText(Q(d.Tipo));
  SetLineas(d.Lineas);
}

// The lines are copied because MuestraLinea looks them up later, whenever the user picks another
// one. Combo rows and FLineas share the same order, so a row number is also the index into the
// vector.
void TBusDlg::SetLineas(const std::vector<TDatosLineaBus>& lineas) {
  FLineas = lineas;
  // Clearing and filling the combo would emit currentIndexChanged along the way. The blocker lasts
  // until the method returns, so setCurrentIndex is silent too and MuestraLinea(0) has to be
  // called by hand.
  QSignalBlocker bloqueo(m_cbLineas);
  m_cbLineas->clear();
  for (const auto& l : FLineas) m_cbLineas->addItem(Q(l.Nombre));
  if (!FLineas.empty()) {
    m_cbLineas->setCurrentIndex(0);
    MuestraLinea(0);
  }
}

void TBusDlg::MuestraLinea(int i) {
  // A combo without a selection reports -1, which is tested before the conversion to size_t. With
  // three lines, 0 to 2 pass.
  if (i < 0 || size_t(i) >= FLineas.size()) return;
  const TDatosLineaBus& l = FLineas[size_t(i)];
  m_efBits->setText(Q(l.Bits));
  m_efBitsDAtos->setText(Q(l.BitsDatos));
  m_feValor->Carga(l.Valor);
}

TDlgRegistro::TDlgRegistro(QWidget* padre) : QDialog(padre) {
  m_etNombre = new QLabel;
  m_etNombre->setObjectName(QStringLiteral("m_etNombre"));
  QFont negrita = m_etNombre->font();
  negrita.setBold(true);
  m_etNombre->setFont(negrita);
  m_etDesc = new QLabel;
  m_etDesc->setObjectName(QStringLiteral("m_etDesc"));
  m_etDesc->setWordWrap(true);
  m_edOrigen = CampoLectura("m_edOrigen");
  m_edDestino = CampoLectura("m_edDestino");
  m_feValor = CampoValor("m_feValor");
  m_btOK = Boton("&Salir", "m_btOK");
  m_btDetalles = Boton("&Detalles", "m_btDetalles");
  BitBtn1 = Boton("&Ayuda", "BitBtn1");
  auto* campos = new QFormLayout;
  campos->addRow(m_etNombre);
  campos->addRow(m_etDesc);
  campos->addRow(QStringLiteral("Origen"), m_edOrigen);
  campos->addRow(QStringLiteral("Destino"), m_edDestino);
  campos->addRow(QStringLiteral("Valor"), m_feValor);
  Marco(this, "Infomación del Registro", campos, {m_btOK, m_btDetalles, BitBtn1});
  // Done before the dialog is shown, since changing window flags hides a visible widget.
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  m_btOK->setDefault(true);
  // Salir gives Rejected (0) and the details button gives Detalles (2), a value apart from Qt's
  // Accepted (1). Escape also rejects, so it counts as leaving without details.
  connect(m_btOK, &QPushButton::clicked, this, &QDialog::reject);
  connect(m_btDetalles, &QPushButton::clicked, this, [this] { done(Detalles); });
  BotonAyuda(this, BitBtn1, TemaAyuda::InformacionRegistro);
}

void TDlgRegistro::Carga(const TDatosRegistroDlg& d) {
  // With the button disabled the dialog cannot end with Detalles, so DialogosQt::Registro returns
  // false.
  m_btDetalles->setEnabled(d.Detalles);
  m_etNombre->setText(Q(d.Nombre));
  m_etDesc->setText(Q(d.Descripcion));
  m_edOrigen->setText(Q(d.Origen));
  m_edDestino->setText(Q(d.Destino));
  m_feValor->Carga(d.Valor);
}

namespace {
// TSuperficie is cast across to QWidget to find the parent. If the surface is null or its object
// is not a QWidget, the cast gives null and the dialog opens without a parent.
class DialogosQt : public IDialogosOrg {
public:
  void Wire(TSuperficie* ventana, const TDatosWireDlg& datos) override {
    TWireDlg d(dynamic_cast<QWidget*>(ventana));
    d.Carga(datos);
    d.exec();
  }
  void Bus(TSuperficie* ventana, const TDatosBusDlg& datos) override {
    TBusDlg d(dynamic_cast<QWidget*>(ventana));
    d.Carga(datos);
    d.exec();
  }
  bool Registro(TSuperficie* ventana, const TDatosRegistroDlg& datos) override {
    TDlgRegistro d(dynamic_cast<QWidget*>(ventana));
    d.Carga(datos);
    return d.exec() == TDlgRegistro::Detalles;
  }
  void Estadisticas(int32_t instrucciones, int32_t ciclos, int32_t milisegundos) override {
    // No surface comes with this call, so the active window serves as parent; it may be null when
    // the application has none.
    TEstadisticasDlg d(QApplication::activeWindow());
    d.Informe(instrucciones, ciclos, milisegundos);
    d.exec();
  }
};
}  // namespace

// The installed service is handed over as a unique_ptr, so its ownership passes to
// InstalaDialogosOrg.
void InstalaDialogosOrgQt() { InstalaDialogosOrg(std::make_unique<DialogosQt>()); }
