/*
 * Shows a disk as a tree that grows on demand and a grid with the bytes of one sector. Inicia
 * hands the disk to FMapa and builds the root and the cylinders; opening a node makes Despliega
 * add its children, and selecting a sector makes m_tvDiscoChange read it through FMapa and refill
 * the grid. Each node carries its level and its index among its siblings, so a sector's position
 * is recovered by walking up its parents.
 */
#include "MapaHDFrm.h"

#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QScrollBar>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>

#include "Avisos.h"
#include "ContextosAyuda.h"
#include "Entorno.h"
#include "Guardia.h"
#include "MenuAyuda.h"
#include "ImagenesQt.h"
#include "UtilidadesSistema.h"
#include "VentanasSistema.h"

namespace {
// What a node stands for: its level and its number.
enum TNivel : int { nvRaiz, nvCilindro, nvCara, nvSector };
constexpr int kRolNivel = Qt::UserRole;
constexpr int kRolIndice = Qt::UserRole + 1;
// Images of the tree, by level.
const char* const kImagenes[] = {"HD_TREE", "HD_CILINDRO", "HD_CARA", "HD_SECTOR"};

QTreeWidgetItem* Nodo(const std::string& texto, TNivel nivel, int indice) {
  auto* n = new QTreeWidgetItem(QStringList(QString::fromStdString(texto)));
  n->setData(0, kRolNivel, nivel);
  n->setData(0, kRolIndice, indice);
  // kImagenes is indexed by level, so its order has to match TNivel.
  n->setIcon(0, QIcon(DibujoDe(Entorno.FModuloRecursos, kImagenes[nivel], QSize(16, 16))));
  // Shows the expander on a node that has no children yet; without it the user would have no arrow
  // to open the node and so make Despliega fill it.
  if (nivel != nvSector) n->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
  return n;
}
}  // namespace

TMapaHDFrm::TMapaHDFrm() : TVentanaHija("Mapa Disco Duro", "Mapa Disco Duro", TemaAyuda::MapaDisco) {
  setObjectName("MapaHDFrm");
  m_tvDisco = new QTreeWidget;
  m_tvDisco->setObjectName("m_tvDisco");
  m_tvDisco->setHeaderHidden(true);
  m_tvDisco->setIconSize(QSize(16, 16));
  m_grDatosSector = new QTableWidget(0, TMapaDisco::kColumnas);
  m_grDatosSector->setObjectName("m_grDatosSector");
  m_grDatosSector->horizontalHeader()->hide();
  m_grDatosSector->verticalHeader()->hide();
  m_grDatosSector->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_grDatosSector->setSelectionMode(QAbstractItemView::NoSelection);
  m_grDatosSector->setFocusPolicy(Qt::NoFocus);
  m_grDatosSector->horizontalHeader()->setMinimumSectionSize(10);
  m_grDatosSector->setColumnWidth(0, 49);
  for (int c = 1; c < TMapaDisco::kColumnas; ++c) m_grDatosSector->setColumnWidth(c, 24);
  m_grDatosSector->verticalHeader()->setDefaultSectionSize(18);
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // " 0x0F0" in bold fits the first column's 49 pixels at this size.
  f.setPixelSize(11);
  m_grDatosSector->setFont(f);
  m_grDatosSector->setTextElideMode(Qt::ElideNone);
  m_grDatosSector->setWordWrap(false);
  // The first column, sixteen byte columns, the scroll bar and 4 pixels more: with a bar of 17
  // that gives 49 + 384 + 17 + 4 = 454, to which sizeHint adds 180 for the window.
  const int anchoRejilla = 49 + 16 * 24 + m_grDatosSector->verticalScrollBar()->sizeHint().width() + 4;
  m_grDatosSector->setMinimumWidth(anchoRejilla);
  auto* division = new QSplitter;
  division->addWidget(m_tvDisco);
  division->addWidget(m_grDatosSector);
  division->setStretchFactor(1, 1);
  division->setSizes({170, anchoRejilla});
  auto* capa = new QHBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->addWidget(division);
  resize(sizeHint());
  connect(m_tvDisco, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* n) { Despliega(n); });
  connect(m_tvDisco, &QTreeWidget::currentItemChanged, this,
          Protegido([this](QTreeWidgetItem* n, QTreeWidgetItem*) { m_tvDiscoChange(n); }));
}

QSize TMapaHDFrm::sizeHint() const { return {180 + m_grDatosSector->minimumWidth(), 340}; }

void TMapaHDFrm::Inicia(TDiscoDuro* disco) {
  FMapa.Inicia(disco);
  m_tvDisco->clear();
  // The rows must exist before LlenaRejilla puts items in them.
  m_grDatosSector->setRowCount(FMapa.Filas());
  LlenaRejilla();
  QTreeWidgetItem* raiz = Nodo(TMapaDisco::TextoRaiz(), nvRaiz, 0);
  for (int c = 0; c < FMapa.Cilindros(); ++c) raiz->addChild(Nodo(TMapaDisco::TextoCilindro(c), nvCilindro, c));
  m_tvDisco->addTopLevelItem(raiz);
  // This fires itemExpanded, but Despliega returns at once when the root already has its
  // cylinders.
  raiz->setExpanded(true);
}

void TMapaHDFrm::Despliega(QTreeWidgetItem* nodo) {
  // A node that was filled before keeps its children, so reopening it adds no duplicates.
  if (nodo->childCount() > 0) return;
  const int nivel = nodo->data(0, kRolNivel).toInt();
  if (nivel == nvCilindro)
    for (int h = 0; h < FMapa.Caras(); ++h) nodo->addChild(Nodo(TMapaDisco::TextoCara(h), nvCara, h));
  else if (nivel == nvCara)
    for (int s = 0; s < FMapa.Sectores(); ++s) nodo->addChild(Nodo(TMapaDisco::TextoSector(s), nvSector, s));
}

void TMapaHDFrm::m_tvDiscoChange(QTreeWidgetItem* nodo) {
  // The node is null when the tree loses its current item, for example on being cleared; the root,
  // cylinders and faces have no bytes to read.
  if (!nodo || nodo->data(0, kRolNivel).toInt() != nvSector) return;
  const int sector = nodo->data(0, kRolIndice).toInt();
  // Sectors are only added under a face and faces only under a cylinder, so both parents exist
  // here.
  const int cara = nodo->parent()->data(0, kRolIndice).toInt();
  const int cilindro = nodo->parent()->parent()->data(0, kRolIndice).toInt();
  const std::string error = FMapa.LeeSector(cilindro, cara, sector);
  // The grid is refilled even after a failed read, so that it already matches FMapa when the error
  // is reported.
  LlenaRejilla();
  if (!error.empty()) Avisos().Error(error);
}

void TMapaHDFrm::LlenaRejilla() {
  QFont negrita = m_grDatosSector->font();
  negrita.setBold(true);
  for (int r = 0; r < FMapa.Filas(); ++r)
    for (int c = 0; c < TMapaDisco::kColumnas; ++c) {
      auto* celda = new QTableWidgetItem(QString::fromStdString(FMapa.TextoCelda(r, c)));
      if (c == 0)
        celda->setFont(negrita);
      else
        celda->setTextAlignment(Qt::AlignCenter);
      // The table takes ownership and deletes the item that was in the cell, so repeated refills
      // don't pile up.
      m_grDatosSector->setItem(r, c, celda);
    }
}

void TMapaHDFrm::contextMenuEvent(QContextMenuEvent* e) {
  MuestraMenuAyuda(this, e->globalPos(), TemaAyuda::MapaDisco);
}
