#pragma once
// Base of the inspection windows of elements: an MDI child (or a window of
// its own) with a short caption while minimised and a long one otherwise,
// brought to the front, minimised or freed by its element, and counted
// closed in its element's list when the user closes it.
#include <QWidget>
#include <string>
#include <vector>

#include "ControlGrafico.h"
#include "VentanasRutaDatos.h"

class TVentanaHija : public QWidget, public TVentanaInspeccion {
  Q_OBJECT
public:
  TVentanaHija(std::string tituloCorto, std::string titulo, int contextoAyuda);
  ~TVentanaHija() override;

  void Activa() override;
  void Libera() override;
  void Minimiza() override;
  // The caption by the window state.
  void ActualizaTitulo();
  // The frame the window lives in: its MDI frame, or itself.
  QWidget* Marco();
  int ContextoAyuda() const { return FContextoAyuda; }

  std::string FTituloCorto;
  std::string FTitulo;

protected:
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  int FContextoAyuda;

private:
  bool FCerrada = false;
};

class TFormatoElemento;

// "Cambiar formato ... Todos" (todos) or "... Elemento" (the row of the key):
// the format dialog, then the choice into the rows' formats; true on OK.
bool EligeFormato(TFormatoElemento& formato, bool todos, uint32_t clave, QWidget* padre);
// "Imprimir" of a grid window: the print dialog, then the lines with the banner.
void ImprimeListado(const std::vector<std::string>& lineas);

// The grid draws its selected row on yellow with every text in its own
// colour (the style's selection colours would turn the blue names black), and
// no focus frame around the current cell.
void PintaFilaSeleccionada(class QAbstractItemView* rejilla);

// Shows a model menu at a screen point; the menu frees itself when closed.
void MuestraMenuModelo(TMenu menu, QWidget* padre, QPoint punto);

// The frame a window lives in: its MDI frame, or itself.
QWidget* MarcoDe(QWidget* ventana);
// Brings the window's frame to the front, restoring it when minimised.
void ActivaMarco(QWidget* ventana);
// Frees the window with its frame.
void LiberaMarco(QWidget* ventana);

// The frame of an MDI child with minimise and close buttons only.
void BotonesHija(class QMdiSubWindow* marco);
// Puts the window in the MDI area as a child with minimise and close buttons
// (or shows it alone without an area) and follows its frame's state.
void MuestraHija(TVentanaHija* ventana, class QMdiArea* area);
