#pragma once
// "Mapa Disco Duro": the disk's cylinders, faces and sectors in a tree, and
// the chosen sector's bytes in a grid of 16 a row. A sector is read into the
// map's own buffer, never the controller's.
#include "MapaDisco.h"
#include "VentanaHija.h"

class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

class TMapaHDFrm : public TVentanaHija {
  Q_OBJECT
public:
  TMapaHDFrm();

  // The disk and its geometry: the tree's root and cylinders, nothing read.
  void Inicia(TDiscoDuro* disco);
  void Refresca() override {}
  QSize sizeHint() const override;
  // Reads the chosen node when it is a sector.
  void m_tvDiscoChange(QTreeWidgetItem* nodo);

  QTreeWidget* m_tvDisco;
  QTableWidget* m_grDatosSector;
  TMapaDisco FMapa;

protected:
  void contextMenuEvent(QContextMenuEvent* e) override;

private:
  // Faces and sectors are added when their parent is first opened: a large
  // disk has millions of sectors.
  void Despliega(QTreeWidgetItem* nodo);
  void LlenaRejilla();
};
