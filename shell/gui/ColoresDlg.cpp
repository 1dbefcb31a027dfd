/*
 * Builds a dialog of colour rows, each a swatch with a button that opens a colour chooser. One
 * running row number ties together the swatch, the button, the stored colour and the entry read
 * from the configuration. Rellena loads the colours, and both it and the buttons go through
 * PonColor. Accepting or rejecting only closes the dialog here; the chosen colours stay in
 * FColores.
 */
#include "ColoresDlg.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Guardia.h"
#include "ImagenesQt.h"
#include "NombresImagenes.h"
#include "PiezasDialogo.h"
#include "Selectores.h"
#include "SuperficieQt.h"

using namespace PiezasDialogo;

namespace {
const char* const kControl = "Señales de la Unidad de control";
}

TColoresDlg::TColoresDlg(QWidget* propietario) : QDialog(propietario) {
  setObjectName("ColoresDlg");
  // The groups and their captions, read from top to bottom, fix the row numbers: 0 and 1, 2 and 3,
  // then 4 to 6. Reordering them would pair captions with other colours, since LeeColores fills by
  // the same index.
  struct {
    QGroupBox** grupo;
    const char* titulo;
    std::initializer_list<const char*> filas;
  } grupos[] = {
      {&m_gbControl, kControl, {"Cable sin actividad", "Cable con actividad"}},
      {&m_gbDatos, "Señales de la Ruta de Datos", {"Cable sin actividad", "Cable con actividad"}},
      {&m_gbOtros, "Otros", {"Fondo Etiqueta señal", "Ventana Elementos", "Etiqueta Cable fijo"}},
  };
  auto* campos = new QFormLayout;
  // Runs on across the groups instead of restarting in each.
  size_t fila = 0;
  for (auto& g : grupos) {
    auto* grupo = new QGroupBox(QString::fromUtf8(g.titulo));
    *g.grupo = grupo;
    auto* filas = new QFormLayout(grupo);
    for (const char* texto : g.filas) {
      auto* muestra = new QLineEdit;
      muestra->setObjectName("m_efColor" + QString::number(fila));
      muestra->setReadOnly(true);
      muestra->setFocusPolicy(Qt::NoFocus);
      muestra->setFixedWidth(90);
      auto* buscar = new QPushButton("Buscar");
      buscar->setObjectName("m_pbBuscar" + QString::number(fila));
      buscar->setIcon(IconoBoton(Entorno.FModuloRecursos, kesudib::Nombre("BUSCAR_COLOR")));
      // Enter stays with "&Ok" after a colour has been chosen.
      buscar->setAutoDefault(false);
      FMuestras[fila] = muestra;
      FBuscar[fila] = buscar;
      // fila is captured by value because the loop goes on incrementing it. When the chooser
      // returns no colour, the row keeps the one it had.
      connect(buscar, &QPushButton::clicked, this, Protegido([this, fila] {
                if (auto c = Selectores().EligeColor(FColores[fila])) PonColor(fila, *c);
              }));
      auto* linea = new QHBoxLayout;
      linea->addWidget(muestra);
      linea->addWidget(buscar);
      // One width for every caption, so the swatches of the three groups line up.
      auto* etiqueta = new QLabel(QString::fromUtf8(texto));
      etiqueta->setMinimumWidth(etiqueta->fontMetrics().horizontalAdvance(QString::fromUtf8("Fondo Etiqueta señal")) +
                                8);
      filas->addRow(etiqueta, linea);
      ++fila;
    }
    campos->addRow(grupo);
  }
  m_pbOk = Boton("&Ok", "m_pbOk");
  m_pbSalir = Boton("&Salir", "m_pbSalir");
  m_pbAyuda = Boton("&Ayuda", "m_pbAyuda");
  m_pbOk->setDefault(true);
  Marco(this, "Selección de colores", campos, {m_pbOk, m_pbSalir, m_pbAyuda});
  BotonAyuda(this, m_pbAyuda, ContextoAyuda);
  connect(m_pbOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(m_pbSalir, &QPushButton::clicked, this, &QDialog::reject);
}

void TColoresDlg::Rellena(const TEntorno& entorno) {
  // Set in both cases, so refilling after a change of simulator also brings the original title
  // back.
  m_gbControl->setTitle(entorno.FDLXint ? QString("Buses") : QString::fromUtf8(kControl));
  const TColoresSesion c = LeeColores(entorno);
  for (size_t i = 0; i < c.size(); ++i) PonColor(i, c[i]);
}

// Stored value and swatch change together here, so what is shown matches what ColorMuestra
// returns.
void TColoresDlg::PonColor(size_t fila, TColor color) {
  FColores[fila] = color;
  FMuestras[fila]->setStyleSheet(QString("QLineEdit { background-color: %1; }").arg(ColorQt(color).name()));
}

QColor TColoresDlg::ColorMuestra(TFilaColor fila) const { return ColorQt(FColores[static_cast<size_t>(fila)]); }
