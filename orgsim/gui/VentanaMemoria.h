#pragma once
// What the instruction and data memory windows share: a grid of one word per
// row, drawn from the window's contents as it is shown (a large zone costs no
// more than the rows on screen), the selected row on yellow, Enter and double
// click, Escape, the popup menu and the selection of an address.
#include <QAbstractTableModel>
#include <functional>
#include <memory>

#include "ControlGrafico.h"
#include "VentanaHija.h"
#include "VistaMemoria.h"

class QTableView;

class TModeloMemoria : public QAbstractTableModel {
public:
  // celda gives the text of a cell, or the picture's name in the picture columns.
  TModeloMemoria(TVistaMemoria& vista, int columnas, std::function<std::string(int, int)> celda,
                 std::vector<int> columnasDibujo, QObject* padre);
  int rowCount(const QModelIndex& = {}) const override { return FVista.Filas(); }
  int columnCount(const QModelIndex& = {}) const override { return FColumnas; }
  QVariant data(const QModelIndex& i, int rol) const override;
  void Refresca();
  void CambiaFilas();
  QColor FColorRejilla{0xC0, 0xC0, 0xC0};

private:
  TVistaMemoria& FVista;
  int FColumnas;
  std::function<std::string(int, int)> FCelda;
  std::vector<int> FColumnasDibujo;
};

class TVentanaMemoria : public TVentanaHija {
  Q_OBJECT
public:
  TVentanaMemoria(TVistaMemoria& vista, std::string tituloCorto, std::string titulo, int contextoAyuda);

  void Refresca() override;
  void MuestraDireccion(uint32_t direccion) override;
  // Moves the grid's cursor to the row, which becomes the selected one.
  void SeleccionaFila(int32_t fila);
  // Double click or Enter on the selected row.
  virtual void Edita() = 0;
  // The grid's popup menu, as a model menu.
  virtual TMenu Menu() = 0;

  QTableView* m_grMemoria;
  TModeloMemoria* FModelo = nullptr;

protected:
  // Builds the grid over the contents, with the column widths.
  void CreaRejilla(int columnas, std::function<std::string(int, int)> celda, std::vector<int> columnasDibujo,
                   const int* anchos);
  bool eventFilter(QObject* o, QEvent* e) override;
  // "Ir a": the address dialog over [inicio, fin] and the selection of its row.
  void IrA(int32_t inicio, int32_t fin, uint8_t tipoEtiqueta);
  // The breakpoint editor over the shared list; on OK the list takes its entries.
  void EditaLista(uint8_t tipoNuevos, int32_t inicio, int32_t fin, uint8_t tipoEtiqueta);
  void Imprime(const std::vector<std::string>& lineas);

private:
  TVistaMemoria& FVistaBase;
};
