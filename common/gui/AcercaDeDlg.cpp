/*
 * Builds the whole box in the constructor: a centred column with the product name, the caller's
 * description, the credits and an Ok button that closes it. The widgets are children of the
 * dialog, so Qt deletes them with it.
 */
#include "AcercaDeDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "ContextosAyuda.h"
#include "TeclaAyuda.h"

TAcercaDeDlg::TAcercaDeDlg(QWidget* propietario, const QString& producto, const QString& descripcion)
    : QDialog(propietario) {
  setWindowTitle("Acerca de...");
  auto* marco = new QVBoxLayout(this);
  marco->setContentsMargins(24, 18, 24, 12);
  marco->setSpacing(10);
  auto* nombre = new QLabel(producto, this);
  nombre->setObjectName("m_lbProducto");
  nombre->setAlignment(Qt::AlignCenter);
  // font() gives a copy, so the larger bold face takes effect only through setFont below.
  QFont f = nombre->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.5);
  nombre->setFont(f);
  auto* texto = new QLabel(descripcion, this);
  texto->setObjectName("m_lbDescripcion");
  texto->setAlignment(Qt::AlignCenter);
  auto* creditos = new QLabel("Entorno docente KESU para el procesador DLX\nProyecto KESU", this);
  creditos->setAlignment(Qt::AlignCenter);
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  botones->setCenterButtons(true);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  marco->addWidget(nombre);
  marco->addWidget(texto);
  marco->addWidget(creditos);
  marco->addWidget(botones);
  // Ties the dialog to the index topic of the help.
  PonContextoAyuda(this, TemaAyuda::Indice);
}
