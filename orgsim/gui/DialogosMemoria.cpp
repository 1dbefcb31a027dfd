/*
 * Lets the user pick a label, enter an address and edit a breakpoint list, in dialogs that open
 * one another. The breakpoint editor opens the address dialog for a new entry, and that one can
 * open the label search. An address travels back in the FDireccion of the inner dialog, which is
 * read only after exec gives Accepted. Breakpoint changes are made in FEdicion; nothing here
 * writes them back, so whoever opens the editor has to take them from there once it is accepted.
 */
#include "DialogosMemoria.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "Avisos.h"
#include "Entorno.h"
#include "ImagenesQt.h"
#include "PiezasDialogo.h"
#include "Utilidades.h"
#include "VistaMemoria.h"

using namespace PiezasDialogo;

TBuscarEtiquetaDlg::TBuscarEtiquetaDlg(const TListaEtiquetas* etiquetas, uint8_t tipo, QWidget* padre)
    : QDialog(padre) {
  setObjectName("BuscarEtiquetaDlg");
  m_lbListaEtiquetas = new QListWidget;
  m_lbListaEtiquetas->setObjectName("m_lbListaEtiquetas");
  for (const auto& l : LineasEtiquetas(etiquetas, tipo)) m_lbListaEtiquetas->addItem(Q(l));
  // Selecting the first line lets Ok work without a click. In an empty list there is no current
  // item, and Acepta rejects.
  m_lbListaEtiquetas->setCurrentRow(0);
  auto* ok = Boton("&Ok", "m_btOk");
  auto* salir = Boton("&Salir", "m_btSalir");
  auto* ayuda = Boton("&Ayuda", "m_btAyuda");
  auto* campos = new QFormLayout;
  campos->addRow(m_lbListaEtiquetas);
  Marco(this, "Buscar etiqueta", campos, {ok, salir, ayuda});
  BotonAyuda(this, ayuda, ContextoAyuda);
  connect(ok, &QPushButton::clicked, this, &TBuscarEtiquetaDlg::Acepta);
  connect(m_lbListaEtiquetas, &QListWidget::itemDoubleClicked, this, &TBuscarEtiquetaDlg::Acepta);
  connect(salir, &QPushButton::clicked, this, &QDialog::reject);
}

// Reached from Ok and from a double click. The address is worked out from the text of the line, so
// the format made by LineasEtiquetas must stay readable for DireccionDeLinea.
void TBuscarEtiquetaDlg::Acepta() {
  const QListWidgetItem* i = m_lbListaEtiquetas->currentItem();
  if (i && DireccionDeLinea(i->text().toStdString(), FDireccion))
    accept();
  else
    reject();
}

// The label list is kept as a pointer, not copied, so it must outlive the dialog. FInicio and FFin
// are the limits handed to ValidaDireccion.
TDireccionDlg::TDireccionDlg(int32_t inicio, int32_t fin, const TListaEtiquetas* etiquetas, uint8_t tipoEtiqueta,
                             QWidget* padre)
    : QDialog(padre), FInicio(inicio), FFin(fin), FEtiquetas(etiquetas), FTipoEtiqueta(tipoEtiqueta) {
  setObjectName("DireccionDlg");
  m_efDireccion = new QLineEdit;
  m_efDireccion->setObjectName("m_efDireccion");
  m_btBuscar = new QToolButton;
  m_btBuscar->setObjectName("m_btBuscar");
  m_btBuscar->setText("&Buscar");
  m_btBuscar->setIcon(IconoBoton(Entorno.FModuloRecursos, "BUSCAR"));
  m_btBuscar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  auto* fila = new QHBoxLayout;
  fila->addWidget(m_efDireccion);
  fila->addWidget(m_btBuscar);
  auto* ok = Boton("&OK", "m_btOK");
  auto* salir = Boton("&Salir", "m_btSalir");
  auto* ayuda = Boton("&Ayuda", "m_btAyuda");
  auto* campos = new QFormLayout;
  campos->addRow("Dirección", fila);
  Marco(this, "Ir a Dirección", campos, {ok, salir, ayuda});
  BotonAyuda(this, ayuda, ContextoAyuda);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &TDireccionDlg::Acepta);
  connect(salir, &QPushButton::clicked, this, &QDialog::reject);
  connect(m_btBuscar, &QToolButton::clicked, this, &TDireccionDlg::Busca);
  m_efDireccion->setFocus();
}

// ValidaDireccion returns an empty text for a valid address and leaves the number in FDireccion.
// On an error the typed text stays in the field and gets the focus back for correction.
void TDireccionDlg::Acepta() {
  const std::string error = ValidaDireccion(m_efDireccion->text().toStdString(), FInicio, FFin, FDireccion);
  if (!error.empty()) {
    Avisos().Error(error);
    m_efDireccion->setFocus();
    return;
  }
  accept();
}

// The label's address is put in the field as hexadecimal text instead of closing the dialog. The
// user can still change it, and it goes through the same validation as a typed one when OK is
// pressed. Cancelling the search leaves the field as it was.
void TDireccionDlg::Busca() {
  TBuscarEtiquetaDlg d(FEtiquetas, FTipoEtiqueta, this);
  if (d.exec() == QDialog::Accepted) m_efDireccion->setText(Q(DireccionHexa(d.FDireccion)));
}

TEditBreakpointsDlg::TEditBreakpointsDlg(const TListaBreakPoint& lista, uint8_t tipoNuevos, bool vistaLogica,
                                         std::function<bool(uint32_t)> zona, int32_t inicio, int32_t fin,
                                         const TListaEtiquetas* etiquetas, uint8_t tipoEtiqueta, QWidget* padre)
    : QDialog(padre),
      FEdicion(tipoNuevos, vistaLogica, std::move(zona)),
      FInicio(inicio),
      FFin(fin),
      FEtiquetas(etiquetas),
      FTipoEtiqueta(tipoEtiqueta) {
  setObjectName("EditBreakpointsDlg");
  m_lboxListaBP = new QListWidget;
  m_lboxListaBP->setObjectName("m_lboxListaBP");
  auto* ok = Boton("&OK", "m_btOK");
  auto* salir = Boton("&Salir", "m_btSalir");
  m_btNuevo = Boton("Nuevo", "m_btNuevo");
  m_btQuitar = Boton("Quitar", "m_btQuitar");
  m_btTodos = Boton("&Todos", "m_btTodos");
  auto* ayuda = Boton("&Ayuda", "m_btAyuda");
  ok->setToolTip("Aceptar los breakpoints actuales");
  salir->setToolTip("Salir de la ventana de edición");
  m_btNuevo->setToolTip("Añadir un nuevo breakpoint");
  m_btQuitar->setToolTip("Borrar el breakpoint actual");
  m_btTodos->setToolTip("Borrar todos los breakpoints");
  m_btNuevo->setIcon(IconoBoton(Entorno.FModuloRecursos, "MAS"));
  m_btQuitar->setIcon(IconoBoton(Entorno.FModuloRecursos, "MENOS"));
  m_btTodos->setIcon(IconoBoton(Entorno.FModuloRecursos, "DELETEALL"));
  auto* campos = new QFormLayout;
  auto* botones = new QHBoxLayout;
  botones->addWidget(m_btNuevo);
  botones->addWidget(m_btQuitar);
  botones->addWidget(m_btTodos);
  campos->addRow(m_lboxListaBP);
  campos->addRow(botones);
  Marco(this, "Edición de breakpoints", campos, {ok, salir, ayuda});
  BotonAyuda(this, ayuda, ContextoAyuda);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(salir, &QPushButton::clicked, this, &QDialog::reject);
  // The address dialog gets the same limits and label list as this one. If it is cancelled, Nuevo
  // is not called.
  connect(m_btNuevo, &QPushButton::clicked, this, [this] {
    TDireccionDlg d(FInicio, FFin, FEtiquetas, FTipoEtiqueta, this);
    if (d.exec() == QDialog::Accepted) Nuevo(d.FDireccion);
  });
  connect(m_btQuitar, &QPushButton::clicked, this, &TEditBreakpointsDlg::Quitar);
  connect(m_btTodos, &QPushButton::clicked, this, &TEditBreakpointsDlg::Todos);
  // Loaded last because Muestra fills the list and enables the buttons, which must exist by then.
  // The first entry is selected, or none (-1) if the list is empty.
  FEdicion.SetLista(lista);
  Muestra(FEdicion.Count() > 0 ? 0 : -1);
}

// Rebuilds the whole list from FEdicion after each change, so a row number is also the position of
// its entry, which Quitar relies on. Both delete buttons are disabled when no entries are left.
void TEditBreakpointsDlg::Muestra(int seleccion) {
  m_lboxListaBP->clear();
  for (const auto& l : FEdicion.Lineas()) m_lboxListaBP->addItem(Q(l));
  m_lboxListaBP->setCurrentRow(seleccion);
  m_btQuitar->setEnabled(FEdicion.Count() > 0);
  m_btTodos->setEnabled(FEdicion.Count() > 0);
}

// A refused address gives a message and leaves the displayed list and its selection alone. After a
// successful addition the last row is selected: with three entries, row 2.
void TEditBreakpointsDlg::Nuevo(uint32_t direccion) {
  const std::string error = FEdicion.Nuevo(direccion);
  if (!error.empty()) {
    Avisos().Mensaje(error);
    return;
  }
  Muestra(FEdicion.Count() - 1);
}

// FEdicion.Quitar returns the row to select next, which goes straight to Muestra.
void TEditBreakpointsDlg::Quitar() { Muestra(FEdicion.Quitar(m_lboxListaBP->currentRow())); }

// With the list emptied there is no row to select, hence -1.
void TEditBreakpointsDlg::Todos() {
  FEdicion.Todos();
  Muestra(-1);
}
