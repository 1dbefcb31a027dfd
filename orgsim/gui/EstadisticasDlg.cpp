#include "EstadisticasDlg.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "ContextosAyuda.h"
#include "Entorno.h"
#include "Guardia.h"
#include "InformeEstadisticas.h"
#include "MemoTexto.h"
#include "PiezasDialogo.h"
#include "TablaInstrucciones.h"
#include "VentanaHija.h"

using namespace PiezasDialogo;

TEstadisticasDlg::TEstadisticasDlg(QWidget* padre) : QDialog(padre) {
  setWindowTitle(QStringLiteral("Estadísticas"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  m_reDatos = CreaMemoTexto(this, 11, QColor(192, 192, 192));
  m_reDatos->setObjectName(QStringLiteral("m_reDatos"));
  m_btOK = Boton("OK", "m_btOK");
  BitBtn2 = Boton("Imprimir", "BitBtn2");
  BitBtn1 = Boton("&Ayuda", "BitBtn1");
  auto* panel = new QVBoxLayout;
  for (QPushButton* b : {m_btOK, BitBtn2, BitBtn1}) panel->addWidget(b);
  panel->addStretch();
  auto* todo = new QHBoxLayout(this);
  todo->addWidget(m_reDatos, 1);
  todo->addLayout(panel);
  resize(464, 319);
  m_btOK->setDefault(true);
  connect(m_btOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BitBtn2, &QPushButton::clicked, this, Protegido([this] { ImprimeListado(FLineas); }));
  BotonAyuda(this, BitBtn1, TemaAyuda::Estadisticas);
  if (QScreen* pantalla = padre ? padre->screen() : screen())
    move(pantalla->availableGeometry().center() - rect().center());
}

void TEstadisticasDlg::Informe(int32_t instrucciones, int32_t ciclos, int32_t milisegundos) {
  FLineas = InformeEstadisticas(Entorno.FNombrePrograma, instrucciones, ciclos, milisegundos, TablaInstrucciones);
  for (const std::string& l : FLineas) m_reDatos->appendPlainText(Q(l));
  m_reDatos->moveCursor(QTextCursor::Start);
}
