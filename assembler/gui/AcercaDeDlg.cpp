/*
 * Builds the about box in its constructor, stacking a large title, the credits and an OK button in
 * one vertical layout; the dialog is their Qt parent and deletes them.
 */
#include "AcercaDeDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

TAcercaDeDlg::TAcercaDeDlg(QWidget* propietario) : QDialog(propietario) {
  setWindowTitle("Acerca de...");
  auto* marco = new QVBoxLayout(this);
  auto* nombre = new QLabel("<b>Montador DLX</b>", this);
  nombre->setAlignment(Qt::AlignCenter);
  // font() gives a copy, so the larger size takes effect through setFont.
  QFont f = nombre->font();
  f.setPointSizeF(f.pointSizeF() * 1.5);
  nombre->setFont(f);
  auto* creditos = new QLabel(
      "Ensamblador del entorno docente KESU para el procesador DLX.\n"
      "Monta uno o varios fuentes en un fichero ejecutable \".kes\".\n\n"
      "Proyecto KESU",
      this);
  creditos->setAlignment(Qt::AlignCenter);
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  marco->addWidget(nombre);
  marco->addWidget(creditos);
  marco->addWidget(botones);
}
