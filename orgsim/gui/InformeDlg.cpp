/*
 * Builds a dialog that shows a list of text lines and can print them. SetLineas keeps the lines
 * twice: as given in FLineas, which Imprime prints, and joined in the memo for display. Printing
 * therefore does not depend on what the memo holds, and before SetLineas is called the list is
 * empty.
 */
#include "InformeDlg.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "Guardia.h"
#include "MemoTexto.h"
#include "PiezasDialogo.h"
#include "SuperficieQt.h"
#include "VentanaHija.h"

using namespace PiezasDialogo;

TInformeDlg::TInformeDlg(const char* titulo, int contexto, int contextoBoton, QWidget* padre) : QDialog(padre) {
  setObjectName("InformeDlg");
  setWindowTitle(QString::fromUtf8(titulo));
  m_reDatos = CreaMemoTexto(this, 11, QColor(0xC0, 0xC0, 0xC0));
  m_reDatos->setObjectName("m_reDatos");
  m_btOK = Boton("OK", "m_btOK");
  BitBtn2 = Boton("Imprimir", "BitBtn2");
  BitBtn1 = Boton("&Ayuda", "BitBtn1");
  auto* panel = new QVBoxLayout;
  for (QPushButton* b : {m_btOK, BitBtn2, BitBtn1}) panel->addWidget(b);
  panel->addStretch();
  auto* todo = new QHBoxLayout(this);
  todo->addWidget(m_reDatos, 1);
  todo->addLayout(panel);
  m_btOK->setDefault(true);
  connect(m_btOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BitBtn2, &QPushButton::clicked, this, [this] { Guardia::Ejecuta([this] { Imprime(); }); });
  // BotonAyuda also binds F1, to contextoBoton, so the window's own topic has to be set after it.
  BotonAyuda(this, BitBtn1, contextoBoton);
  // F1 anywhere in the dialog is the window's own topic, the button's may differ.
  AyudaConF1(this, contexto);
  resize(464, 319);
}

void TInformeDlg::SetLineas(const std::vector<std::string>& lineas) {
  FLineas = lineas;
  QStringList texto;
  int ancho = 0;
  const QFontMetrics m(m_reDatos->font());
  for (const std::string& l : lineas) {
    texto << Q(l);
    ancho = std::max(ancho, m.horizontalAdvance(texto.back()));
  }
  m_reDatos->setPlainText(texto.join('\n'));
  m_reDatos->moveCursor(QTextCursor::Start);
  // The widest line shows whole beside the buttons.
  const int margen = 2 * m_reDatos->frameWidth() + m_reDatos->verticalScrollBar()->sizeHint().width() + 16;
  // With a widest line of 400 pixels, a frame of 1 and a scroll bar of 14, the margin is 2 + 14 +
  // 16 = 32 and the memo gets at least 432.
  m_reDatos->setMinimumWidth(ancho + margen);
  // The window only grows here: one that is already wider keeps its width, and the height is left
  // alone.
  resize(std::max(width(), sizeHint().width()), height());
}

void TInformeDlg::Imprime() { ImprimeListado(FLineas); }
