/*
 * Makes the widgets that dialogs share and lays out their common frame. The factories return
 * widgets without a parent: the caller owns them until a layout installed on the dialog takes them
 * over. Object names are set from the caller's text, so that widgets can be found by name. Marco
 * puts the fields above the buttons and fixes the dialog's size to its contents.
 */
#include "PiezasDialogo.h"

#include <QDialog>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

#include "FormatEdit.h"
#include "Guardia.h"
#include "SuperficieQt.h"
#include "UtilidadesSistema.h"

namespace PiezasDialogo {
QString Q(const std::string& s) { return QString::fromStdString(s); }

QLineEdit* CampoLectura(const char* nombre) {
  auto* e = new QLineEdit;
  e->setObjectName(QString::fromUtf8(nombre));
  e->setReadOnly(true);
  return e;
}

QPlainTextEdit* Memo(const char* nombre) {
  auto* m = new QPlainTextEdit;
  m->setObjectName(QString::fromUtf8(nombre));
  m->setReadOnly(true);
  m->setFixedHeight(64);
  return m;
}

TFormatEdit* CampoValor(const char* nombre) {
  auto* f = new TFormatEdit;
  f->setObjectName(QString::fromUtf8(nombre));
  f->setReadOnly(true);
  f->setMinimumWidth(200);
  return f;
}

QPushButton* Boton(const char* texto, const char* nombre) {
  auto* b = new QPushButton(QString::fromUtf8(texto));
  b->setObjectName(QString::fromUtf8(nombre));
  return b;
}

QVBoxLayout* Marco(QDialog* d, const char* titulo, QFormLayout* campos, std::initializer_list<QPushButton*> botones) {
  d->setWindowTitle(QString::fromUtf8(titulo));
  d->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* todo = new QVBoxLayout(d);
  todo->addLayout(campos);
  auto* fila = new QHBoxLayout;
  fila->addStretch();
  for (QPushButton* b : botones) fila->addWidget(b);
  todo->addLayout(fila);
  // As wide as the caption with the title bar's icon and buttons: the window
  // manager cuts a caption that does not fit.
  QFont negrita = d->font();
  negrita.setBold(true);
  const int barra = d->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, d);
  // The spacer has no height and only forces a width. A caption of 180 pixels with a title bar of
  // 24 gives 180 + 6 * 24 = 324.
  todo->addSpacerItem(new QSpacerItem(QFontMetrics(negrita).horizontalAdvance(d->windowTitle()) + 6 * barra, 0,
                                      QSizePolicy::Fixed, QSizePolicy::Minimum));
  // The dialog follows the layout's size hint and cannot be resized by the user, so the spacer's
  // width becomes its least width. Rows a caller adds to the returned layout are counted as well.
  todo->setSizeConstraint(QLayout::SetFixedSize);
  return todo;
}

void BotonAyuda(QDialog* d, QPushButton* b, int contexto) {
  QObject::connect(b, &QPushButton::clicked, b,
                   [contexto] { Guardia::Ejecuta([contexto] { AyudaEnLinea(contexto); }); });
  // F1 gets the button's topic here; a dialog that wants another one must call AyudaConF1 after
  // this.
  AyudaConF1(d, contexto);
}
}  // namespace PiezasDialogo
