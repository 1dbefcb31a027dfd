#pragma once
// "Memoria Cache": the tree of every cache block with its state picture and
// directory line, and a grid of the chosen block's words, each row in a
// format of its own; it prints the chosen block. Closing it minimises it.
#include <QAbstractTableModel>
#include <QIcon>
#include <array>
#include <QWidget>
#include <vector>

#include "VentanasSistema.h"
#include "VistaCache.h"

class QAction;
class QMdiArea;
class QMenu;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;

class TModeloCache : public QAbstractTableModel {
public:
  TModeloCache(TVistaCache& vista, QObject* padre) : QAbstractTableModel(padre), FVista(vista) {}
  int rowCount(const QModelIndex& = {}) const override { return FVista.Filas(); }
  int columnCount(const QModelIndex& = {}) const override { return TVistaCache::NumColumnas; }
  QVariant data(const QModelIndex& i, int rol) const override;
  void Refresca();
  void CambiaFilas();

private:
  TVistaCache& FVista;
};

class TCacheFrm : public QWidget, public IVentanaCache {
  Q_OBJECT
public:
  TCacheFrm();

  void Activa() override;
  void Libera() override;
  void SetBloques(const TListBloques* bloques) override;
  void SetMemoria(const TMemoria* memoria) override { FVista.FMemoria = memoria; }
  void Refresca() override;

  // The frame the window lives in: its MDI frame, or itself.
  QWidget* Marco();
  // The grid's right click at a cell: column 0 disables the format items.
  void ClicDerecho(int fila, int columna);
  void CambiaFormato(bool todos);
  void Imprime();

  TVistaCache FVista;
  QTreeWidget* m_tvCache;
  QTableView* m_grDatos;
  TModeloCache* FModelo;
  QMenu* m_grDatosPopUp;
  QMenu* m_grTreePopUp;
  QAction* m_itFormatoTodos;
  QAction* m_itFormatoElemento;

protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  void ConstruyeArbol();
  void AjustaColumnas();
  std::vector<QTreeWidgetItem*> FNodos;
  std::vector<uint64_t> FEstados;  // what each block's node shows
  std::array<QIcon, NumImagenesCache> FIconos;
};

// Puts the window in the MDI area (or shows it alone without one).
void MuestraVentanaSistema(QWidget* ventana, QMdiArea* area);
