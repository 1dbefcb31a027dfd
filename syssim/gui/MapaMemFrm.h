#pragma once
// "Mapa de Memoria": the program's zones in a coloured column, their first
// addresses on its left and the memory size below. A right click on a zone
// opens the menu of its memory element. Closing it frees it.
#include <QWidget>

#include "VentanasSistema.h"
#include "VistaMapaMem.h"

class QLabel;

// One column of rows as high as the zones: the zones' colours and kinds, or
// their first addresses.
class TColumnaMapa : public QWidget {
  Q_OBJECT
public:
  TColumnaMapa(const TVistaMapaMem& vista, bool direcciones, QWidget* padre);
  // The sum of the rows' heights.
  int AltoFilas() const;

protected:
  void paintEvent(QPaintEvent*) override;

private:
  const TVistaMapaMem& FVista;
  bool FDirecciones;
};

class TMapaMemFrm : public QWidget, public IMapaMemoria {
  Q_OBJECT
public:
  explicit TMapaMemFrm(const TVistaMapaMem& vista);

  void Activa() override;
  void Libera() override;
  void SetMemoria(const TMemoria* memoria) override;
  QWidget* Marco();
  // Places the columns and the size label and sizes the rows for the window.
  void Redimensiona();
  void ActualizaTitulo();

  TVistaMapaMem FVista;
  TColumnaMapa* m_grMapa;
  TColumnaMapa* m_grDirecciones;
  QLabel* m_laMemSize;

protected:
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
};
