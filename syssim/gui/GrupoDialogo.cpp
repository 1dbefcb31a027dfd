/*
 * Assembles the controllers' dialogs from parts: each GrupoDialogo call yields one titled box, and
 * MarcoDialogo stacks the boxes and puts the buttons below. The boxes and notes start without a
 * parent and gain one when a layout takes them, so one that is never placed stays the caller's to
 * delete.
 */
#include "GrupoDialogo.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "PiezasDialogo.h"

QGroupBox* GrupoDialogo(const char* titulo, std::initializer_list<TFilaGrupo> filas) {
  auto* g = new QGroupBox(QString::fromUtf8(titulo));
  auto* rejilla = new QGridLayout(g);
  int fila = 0;
  for (const TFilaGrupo& f : filas) {
    rejilla->addWidget(new QLabel(QString::fromUtf8(f.Caption)), fila, 0);
    f.Campo->setMinimumWidth(90);
    f.Campo->setAlignment(Qt::AlignRight);
    rejilla->addWidget(f.Campo, fila, 1);
    // Without a note, the third column of this row stays empty.
    if (f.Nota) rejilla->addWidget(f.Nota, fila, 2);
    ++fila;
  }
  return g;
}

QLabel* NotaDialogo(const char* nombre) {
  auto* l = new QLabel;
  l->setObjectName(QString::fromUtf8(nombre));
  return l;
}

void MarcoDialogo(QDialog* d, const char* titulo, std::initializer_list<QWidget*> partes, int contexto) {
  d->setWindowTitle(QString::fromUtf8(titulo));
  d->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* todo = new QVBoxLayout(d);
  for (QWidget* p : partes) todo->addWidget(p);
  auto* ayuda = PiezasDialogo::Boton("&Ayuda", "m_btAyuda");
  auto* salir = PiezasDialogo::Boton("&Salir", "m_btSalir");
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(ayuda);
  botones->addWidget(salir);
  todo->addLayout(botones);
  // The dialog takes its size from the layout's hint, so it follows its contents and the user
  // can't resize it.
  todo->setSizeConstraint(QLayout::SetFixedSize);
  salir->setDefault(true);
  QObject::connect(salir, &QPushButton::clicked, d, &QDialog::accept);
  PiezasDialogo::BotonAyuda(d, ayuda, contexto);
}
