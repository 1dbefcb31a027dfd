/*
 * Builds and runs a tabbed dialog whose fields are edited as text while their rules live in
 * FLogica. The constructor lays out the seven pages and registers the widget of each field in
 * FControles, the map that Muestra and Lee walk. Rellena loads the logic and shows it; typing goes
 * into the logic through Escribe, leaving a field runs Sale, and accept() reads the fields again
 * and asks Acepta before closing. FComprobando and FCerrado keep a check from starting inside
 * another one or while the dialog closes.
 */
#include "ConfigSistemaDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "Guardia.h"
#include "TeclaAyuda.h"
#include "UtilidadesSistema.h"

namespace {
using C = TCampoSistema;

// Gives the line edit behind a registered widget, so that text is read and written the same way
// for both kinds. The widget must be a QLineEdit or an editable QComboBox, as lineEdit() is null
// for a combo box that is not editable.
QLineEdit* EditDe(QWidget* w) {
  if (auto* l = qobject_cast<QLineEdit*>(w)) return l;
  return qobject_cast<QComboBox*>(w)->lineEdit();
}

// A row of a page's grid: caption, field and the unit after it.
void Fila(QGridLayout* g, int fila, const char* texto, QWidget* campo, const char* unidad = nullptr) {
  auto* etiqueta = new QLabel(QString::fromUtf8(texto));
  etiqueta->setBuddy(campo);
  g->addWidget(etiqueta, fila, 0);
  g->addWidget(campo, fila, 1);
  if (unidad) g->addWidget(new QLabel(QString::fromUtf8(unidad)), fila, 2);
}

// Caption, field and unit take columns 0 to 2; the stretch on the empty column 3 absorbs the spare
// width and keeps them together on the left.
QGridLayout* Rejilla(QWidget* padre) {
  auto* g = new QGridLayout(padre);
  g->setColumnStretch(3, 1);
  g->setHorizontalSpacing(8);
  return g;
}
}  // namespace

// The pages come before the loop over FControles that enables or disables the fields, since it
// reaches only what Campo, Lectura and Lista have registered by then. The editable flag goes
// straight to FLogica, which afterwards answers for each field through Editable.
TConfigSistemaDlg::TConfigSistemaDlg(QWidget* propietario, bool editable) : QDialog(propietario), FLogica(editable) {
  setObjectName("ConfigSistemaDlg");
  setWindowTitle(QString::fromUtf8("Configuración Elementos de Sistema"));
  PonContextoAyuda(this, ContextoAyuda);
  m_pcPageControl = new QTabWidget(this);
  m_pcPageControl->setObjectName("m_pcPageControl");
  // Every tab in sight, none behind scroll arrows.
  m_pcPageControl->tabBar()->setUsesScrollButtons(false);
  m_pcPageControl->tabBar()->setExpanding(false);

  // "Memoria Ppal."
  m_tsMemoria = Pagina("m_tsMemoria", "Memoria Ppal.", TemaAyuda::ConfMemoriaPrincipal);
  {
    auto* capa = new QVBoxLayout(m_tsMemoria);
    auto* arriba = new QGridLayout;
    arriba->setColumnStretch(3, 1);
    m_efTamMem = Campo(C::TamMemoria, "m_efTamMem", 4);
    Fila(arriba, 0, "Tamaño de memoria ", m_efTamMem, "KBytes");
    capa->addLayout(arriba);
    auto* grupo = new QGroupBox("DLXint", m_tsMemoria);
    auto* g = Rejilla(grupo);
    m_efTamPila = Campo(C::TamPila, "m_efTamPila", 4);
    m_efLatenciaMP = Campo(C::LatenciaMemoria, "m_efLatenciaMP", 4);
    Fila(g, 0, "Tamaño de pila", m_efTamPila, "KBytes");
    Fila(g, 1, "Lantencia (primera palabra)", m_efLatenciaMP, "ciclos");
    capa->addWidget(grupo);
    capa->addStretch();
  }

  // "Pantalla"
  m_tsPantalla = Pagina("m_tsPantalla", "Pantalla", TemaAyuda::ConfPantalla);
  {
    auto* g = Rejilla(m_tsPantalla);
    m_efLatenciaPantalla = Lectura(C::LatenciaPantalla, "m_efLatenciaPantalla");
    m_efRetardoVideo = Campo(C::RetardoVideo, "m_efRetardoVideo", 3);
    Fila(g, 0, "Latencia de memoria en ciclos", m_efLatenciaPantalla);
    Fila(g, 1, "Retardo Hardware de vídeo ", m_efRetardoVideo, "ciclos");
    // This read-out is added without a unit, so column 2 of its row is free for the note.
    g->addWidget(new QLabel("(hardware + bus)"), 0, 2);
    g->setRowStretch(2, 1);
  }

  // "Cache"
  m_tsCache = Pagina("m_tsCache", "Cache", TemaAyuda::ConfCache);
  {
    auto* capa = new QVBoxLayout(m_tsCache);
    auto* arriba = new QGridLayout;
    arriba->setColumnStretch(3, 1);
    m_cbTamBloqueCache =
        Lista(C::TamBloque, "m_cbTamBloqueCache", TConfigSistema::kTamBloques, std::size(TConfigSistema::kTamBloques));
    m_cbNumBloquesCache = Lista(C::NumBloques, "m_cbNumBloquesCache", TConfigSistema::kNumBloques,
                                std::size(TConfigSistema::kNumBloques));
    Fila(arriba, 0, "Tamaño de bloque", m_cbTamBloqueCache, "bytes");
    Fila(arriba, 1, "Número de bloques", m_cbNumBloquesCache);
    capa->addLayout(arriba);
    auto* grupo = new QGroupBox(QString::fromUtf8("Características"), m_tsCache);
    auto* g = Rejilla(grupo);
    m_efCapacidadCache = Lectura(C::CapacidadCache, "m_efCapacidadCache");
    m_efTCache = Lectura(C::MarcaCache, "m_efTCache");
    m_efBCache = Lectura(C::RestoCache, "m_efBCache");
    m_efNCache = Lectura(C::ConjuntoCache, "m_efNCache");
    m_efCapacidadNetaCache = Lectura(C::CapacidadNetaCache, "m_efCapacidadNetaCache");
    Fila(g, 0, "Capacidad  bruta (*)", m_efCapacidadCache);
    Fila(g, 1, "marca = ", m_efTCache);
    Fila(g, 2, "resto =", m_efBCache);
    Fila(g, 3, "sel.conjunto = ", m_efNCache);
    Fila(g, 4, "Capacidad  neta (**)", m_efCapacidadNetaCache);
    // The read-outs fill rows 0 to 4, so the check boxes start at row 5, each across three
    // columns. They only state how the cache works: checked, disabled and absent from FControles,
    // they take no part in loading, checking or accepting.
    int fila = 5;
    for (const char* t : {"Correspondencia directa", "Escritura retardada", "Carga si fallo en escritura"}) {
      auto* c = new QCheckBox(t, grupo);
      c->setChecked(true);
      c->setEnabled(false);
      g->addWidget(c, fila++, 0, 1, 3);
    }
    capa->addWidget(grupo);
    // For example, 64 blocks of 16 bytes give n = 6, b = 4 and t = 32 - 6 - 4 = 22, so the gross
    // capacity is 64 * (22 + 2 + 128) / 8 = 1216 bytes and the net one 64 * 16 = 1024 bytes.
    for (const char* nota : {"(*)  capacidad bruta = NumBloques * ( t +2+ TamBloque*8) / 8 , t=32-n-b",
                             "(**)  capacidad neta = NumBloques * TamBloque"})
      capa->addWidget(new QLabel(nota, m_tsCache));
    capa->addStretch();
  }

  // "Teclado"
  m_tsTeclado = Pagina("m_tsTeclado", "Teclado", TemaAyuda::ConfTeclado);
  {
    auto* g = Rejilla(m_tsTeclado);
    m_efLatenciaTE = Lectura(C::LatenciaTeclado, "m_efLatenciaTE");
    Fila(g, 0, "Lantencia en ciclos", m_efLatenciaTE, "(bus)");
    g->setRowStretch(1, 1);
  }

  // "Temporizador"
  m_tsTemporizador = Pagina("m_tsTemporizador", "Temporizador", TemaAyuda::ConfTemporizador);
  {
    auto* g = Rejilla(m_tsTemporizador);
    m_efCiclosTS = Campo(C::CiclosIrq, "m_efCiclosTS", 4);
    Fila(g, 0, "Ciclos para lanzar interrupción ", m_efCiclosTS, "x100    ciclos");
    g->setRowStretch(1, 1);
  }

  // "Disco"
  m_tsDiscoDuro = Pagina("m_tsDiscoDuro", "Disco", TemaAyuda::ConfDisco);
  {
    auto* capa = new QVBoxLayout(m_tsDiscoDuro);
    auto* arriba = new QGridLayout;
    arriba->setColumnStretch(3, 1);
    m_efLatenciaKHD = Campo(C::LatenciaDisco, "m_efLatenciaKHD", 0);
    m_efPosicionamiento = Campo(C::Posicionamiento, "m_efPosicionamiento", 0);
    m_efTransferencia = Campo(C::Transferencia, "m_efTransferencia", 0);
    Fila(arriba, 0, "Latencia (controlador)", m_efLatenciaKHD);
    Fila(arriba, 1, "Ciclos posicionamiento", m_efPosicionamiento);
    Fila(arriba, 2, "Ciclos transferencia", m_efTransferencia);
    capa->addLayout(arriba);
    auto* grupo = new QGroupBox(QString::fromUtf8("Configuración física"), m_tsDiscoDuro);
    auto* g = Rejilla(grupo);
    m_efCaras = Campo(C::Caras, "m_efCaras", 0);
    m_efPistas = Campo(C::Cilindros, "m_efPistas", 0);
    m_efSectores = Campo(C::Sectores, "m_efSectores", 0);
    m_cbBytesPorSector = Lista(C::BytesPorSector, "m_cbBytesPorSector", TConfigSistema::kBytesPorSector,
                               std::size(TConfigSistema::kBytesPorSector));
    m_efFicheroHD = Campo(C::FicheroDisco, "m_efFicheroHD", 0);
    m_efFicheroHD->setMinimumWidth(200);
    m_efTamHD = Lectura(C::TamDisco, "m_efTamHD");
    Fila(g, 0, "Caras", m_efCaras);
    Fila(g, 1, "Cilindros", m_efPistas);
    Fila(g, 2, "Sectores", m_efSectores);
    Fila(g, 3, "Bytes por sector", m_cbBytesPorSector);
    Fila(g, 4, "Fichero", m_efFicheroHD);
    Fila(g, 5, "Tamaño en bytes", m_efTamHD);
    capa->addWidget(grupo);
    capa->addStretch();
  }

  // "Bus"
  m_tsBus = Pagina("m_tsBus", "Bus", TemaAyuda::ConfBus);
  {
    auto* g = Rejilla(m_tsBus);
    m_efLatenciaRAfaga = Campo(C::LatenciaRafaga, "m_efLatenciaRAfaga", 4);
    Fila(g, 0, "Latencia (bloque rafaga)", m_efLatenciaRAfaga, "ciclos");
    g->setRowStretch(1, 1);
  }

  // Read-only shows every page: only their fields are disabled.
  for (auto [campo, control] : FControles)
    control->setEnabled(FLogica.Editable(campo) || TConfigSistema::EsLectura(campo));
  // A tab widget starts on the first page added; the timer's page is brought to the front instead.
  m_pcPageControl->setCurrentWidget(m_tsTemporizador);

  auto* botones = new QDialogButtonBox(this);
  m_pbOK = botones->addButton("OK", QDialogButtonBox::AcceptRole);
  m_pbOK->setObjectName("m_pbOK");
  m_pbOK->setDefault(true);
  m_pbCancelar = botones->addButton("&Cancelar", QDialogButtonBox::RejectRole);
  m_pbCancelar->setObjectName("m_pbCancelar");
  m_pbAyuda = botones->addButton("&Ayuda", QDialogButtonBox::HelpRole);
  m_pbAyuda->setObjectName("m_pbAyuda");
  // Cancelling or asking for help leaves the field unchecked: they take no focus.
  m_pbCancelar->setFocusPolicy(Qt::NoFocus);
  m_pbAyuda->setFocusPolicy(Qt::NoFocus);
  connect(m_pbOK, &QPushButton::clicked, this, Protegido([this] { accept(); }));
  connect(m_pbCancelar, &QPushButton::clicked, this, Protegido([this] { reject(); }));
  // The topic is that of the page in front, as Pagina attached it, not the one of the whole
  // dialog.
  connect(m_pbAyuda, &QPushButton::clicked, this,
          Protegido([this] { AyudaEnLinea(ContextoAyudaDe(m_pcPageControl->currentWidget())); }));

  auto* capa = new QVBoxLayout(this);
  capa->addWidget(m_pcPageControl);
  capa->addWidget(botones);
}

// Needs m_pcPageControl to exist. The tabs appear in the order of the calls, and addTab makes the
// tab widget the owner of the page; the caller then gives the page its layout.
QWidget* TConfigSistemaDlg::Pagina(const char* nombre, const char* titulo, int contexto) {
  auto* p = new QWidget;
  p->setObjectName(nombre);
  PonContextoAyuda(p, contexto);
  m_pcPageControl->addTab(p, QString::fromUtf8(titulo));
  return p;
}

// Makes an editable field and registers it under campo. A positive longitud limits the text and
// fixes the width, so 4 gives room for six digits plus 12 pixels; 0 means no limit set here and a
// field that may grow with the dialog.
QLineEdit* TConfigSistemaDlg::Campo(TCampoSistema campo, const char* nombre, int longitud) {
  auto* e = new QLineEdit(this);
  e->setObjectName(nombre);
  if (longitud > 0) {
    e->setMaxLength(longitud);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(longitud + 2, '0')) + 12);
  } else {
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance("0000000000") + 12);
  }
  FControles[campo] = e;
  if (campo == C::RetardoVideo) {
    // The video delay is handled at each key, not only when the field is left. When TecleaRetardo
    // returns true the text becomes a selected "0", which the next key replaces. setText does not
    // emit textEdited, so this does not call itself.
    connect(e, &QLineEdit::textEdited, this, Protegido([this, e](const QString& t) {
              if (FLogica.TecleaRetardo(t.toStdString())) {
                e->setText("0");
                e->selectAll();
              }
              Muestra();
            }));
  } else {
    // The other fields only hand their text to the logic while it is typed; the check waits for
    // Sale.
    connect(e, &QLineEdit::textEdited, this,
            Protegido([this, campo](const QString& t) { FLogica.Escribe(campo, t.toStdString()); }));
  }
  connect(e, &QLineEdit::editingFinished, this, Protegido([this, campo] { Sale(campo); }));
  return e;
}

// Makes a field that only displays. It is registered like the others, so Muestra fills it, but it
// connects no signal, and without focus the Tab key passes over it.
QLineEdit* TConfigSistemaDlg::Lectura(TCampoSistema campo, const char* nombre) {
  auto* e = new QLineEdit(this);
  e->setObjectName(nombre);
  e->setReadOnly(true);
  e->setFocusPolicy(Qt::NoFocus);
  // A read-out looks like one: on the dialog's own background.
  QPalette paleta = e->palette();
  paleta.setColor(QPalette::Base, paleta.color(QPalette::Window));
  e->setPalette(paleta);
  e->setMinimumWidth(e->fontMetrics().horizontalAdvance("00000000 bytes") + 12);
  FControles[campo] = e;
  return e;
}

// Makes an editable list from the n values in items. With NoInsert a typed value is not added to
// the list; it goes to FLogica as text, just like one that was picked.
QComboBox* TConfigSistemaDlg::Lista(TCampoSistema campo, const char* nombre, const int32_t* items, size_t n) {
  auto* c = new QComboBox(this);
  c->setObjectName(nombre);
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  for (size_t i = 0; i < n; ++i) c->addItem(QString::number(items[i]));
  c->setMinimumWidth(c->fontMetrics().horizontalAdvance("000000") + 40);
  FControles[campo] = c;
  // Checked once an item is chosen or the edit is finished, never at each key.
  connect(c->lineEdit(), &QLineEdit::textEdited, this,
          Protegido([this, campo](const QString& t) { FLogica.Escribe(campo, t.toStdString()); }));
  // Picking an item does not emit textEdited, so its text is handed over here and checked at once,
  // without waiting for the focus to leave.
  connect(c, &QComboBox::activated, this, Protegido([this, campo, c](int i) {
            FLogica.Escribe(campo, c->itemText(i).toStdString());
            Sale(campo);
          }));
  connect(c->lineEdit(), &QLineEdit::editingFinished, this, Protegido([this, campo] { Sale(campo); }));
  return c;
}

void TConfigSistemaDlg::Rellena(const TEntorno& entorno) {
  FLogica.Rellena(entorno);
  Muestra();
}

// Reads what the widget shows, which may differ from what the logic holds until the field is
// checked. Control uses at(), so a field without a widget throws std::out_of_range.
QString TConfigSistemaDlg::Texto(TCampoSistema campo) const { return EditDe(Control(campo))->text(); }

// A message box opened by the check takes the focus and makes the field finish its edit again;
// FComprobando stops that second call. The rollback clears the flag on every way out, an exception
// included.
void TConfigSistemaDlg::Sale(TCampoSistema campo) {
  if (FComprobando || FCerrado || !FLogica.Editable(campo)) return;
  const QScopedValueRollback<bool> comprobando(FComprobando, true);
  // The text is handed over again because a text set by the program, not typed, never went through
  // textEdited.
  FLogica.Escribe(campo, Texto(campo).toStdString());
  FLogica.Sale(campo);
  Muestra();
}

void TConfigSistemaDlg::Muestra() {
  for (auto [campo, control] : FControles) {
    const QString t = QString::fromStdString(FLogica.Texto(campo));
    QLineEdit* e = EditDe(control);
    // An equal text is left alone, since setText would move the cursor and drop the selection, for
    // instance the one on the "0" of the video delay.
    if (e->text() != t) e->setText(t);
  }
}

// Skips the read-outs and the locked fields, so what the logic holds for them is not overwritten
// from the screen.
void TConfigSistemaDlg::Lee() {
  for (auto [campo, control] : FControles)
    if (FLogica.Editable(campo)) FLogica.Escribe(campo, EditDe(control)->text().toStdString());
}

// Takes all the texts before Acepta judges them. Muestra runs whatever the answer is, so the
// fields show what the logic ended up with, and on a refusal the dialog stays open for another
// try. A call that arrives during a check is dropped.
void TConfigSistemaDlg::accept() {
  if (FComprobando) return;
  const QScopedValueRollback<bool> comprobando(FComprobando, true);
  Lee();
  const bool ok = FLogica.Acepta();
  Muestra();
  if (ok) QDialog::accept();
}

// QDialog sends accept, reject and the closing of the window through here. The flag must be set
// before QDialog::done hides the dialog, because hiding takes the focus from the field and would
// start Sale. It is not cleared again, so each opening needs a new dialog object.
void TConfigSistemaDlg::done(int resultado) {
  FCerrado = true;
  QDialog::done(resultado);
}
