#pragma once
// The dialogs of the memory windows: "Ir a Dirección", "Buscar etiqueta" and
// "Edición de breakpoints".
#include <QDialog>
#include <functional>
#include <memory>

#include "ContextosAyuda.h"
#include "EdicionBreakpoints.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class TListaEtiquetas;

class TBuscarEtiquetaDlg : public QDialog {
  Q_OBJECT
public:
  static constexpr int ContextoAyuda = TemaAyuda::BuscarEtiqueta;
  TBuscarEtiquetaDlg(const TListaEtiquetas* etiquetas, uint8_t tipo, QWidget* padre = nullptr);
  // "&Ok": the selected line's address; "(vacio)" or no selection cancels.
  void Acepta();

  QListWidget* m_lbListaEtiquetas;
  uint32_t FDireccion = 0;
};

class TDireccionDlg : public QDialog {
  Q_OBJECT
public:
  static constexpr int ContextoAyuda = TemaAyuda::IrADireccion;
  TDireccionDlg(int32_t inicio, int32_t fin, const TListaEtiquetas* etiquetas, uint8_t tipoEtiqueta = 2,
                QWidget* padre = nullptr);
  // "&OK": a valid address closes the dialog; otherwise its message, and the dialog stays.
  void Acepta();
  void Busca();

  QLineEdit* m_efDireccion;
  QToolButton* m_btBuscar;
  uint32_t FDireccion = 0;

private:
  int32_t FInicio, FFin;
  const TListaEtiquetas* FEtiquetas;
  uint8_t FTipoEtiqueta;
};

class TEditBreakpointsDlg : public QDialog {
  Q_OBJECT
public:
  static constexpr int ContextoAyuda = TemaAyuda::EdicionBreakpoints;
  // The kind and view of new entries come from the window; the zone test refuses addresses.
  TEditBreakpointsDlg(const TListaBreakPoint& lista, uint8_t tipoNuevos, bool vistaLogica,
                      std::function<bool(uint32_t)> zona, int32_t inicio, int32_t fin, const TListaEtiquetas* etiquetas,
                      uint8_t tipoEtiqueta, QWidget* padre = nullptr);
  void Nuevo(uint32_t direccion);
  void Quitar();
  void Todos();

  TEdicionBreakpoints FEdicion;
  QListWidget* m_lboxListaBP;
  QPushButton* m_btNuevo;
  QPushButton* m_btQuitar;
  QPushButton* m_btTodos;

private:
  void Muestra(int seleccion);
  int32_t FInicio, FFin;
  const TListaEtiquetas* FEtiquetas;
  uint8_t FTipoEtiqueta;
};
