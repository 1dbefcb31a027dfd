#pragma once
// "Pantalla": the DLXint text screen, 80 x 25 cells of 8 x 14 pixels painted
// from the screen controller's memory in the cells' colours. Closing it only
// minimises it; the controller keeps it.
#include <QWidget>

#include "TextosDispositivos.h"
#include "VentanaHija.h"

class QScrollArea;

// The cells, painted; none can be selected.
class TRejillaPantalla : public QWidget {
  Q_OBJECT
public:
  static constexpr int kAnchoCelda = 8;
  static constexpr int kAltoCelda = 14;
  static constexpr int kColumnas = 80;
  static constexpr int kFilas = 25;

  explicit TRejillaPantalla(QWidget* padre = nullptr);
  QSize sizeHint() const override { return {kColumnas * kAnchoCelda, kFilas * kAltoCelda}; }
  // A repaint in the next event pass, asked once however many writes come.
  void Refresca();
  bool RepintePendiente() const { return FPendiente; }
  int Pintados() const { return FPintados; }

  TLectorCelda FLeeCelda;

protected:
  void paintEvent(QPaintEvent* e) override;

private:
  QFont FFuente;
  bool FPendiente = false;
  int FPintados = 0;
};

class TPantallaFrm : public TVentanaHija {
  Q_OBJECT
public:
  explicit TPantallaFrm(TLectorCelda lector);

  void Refresca() override { m_grPantalla->Refresca(); }
  // Every cell: the window opens big enough for the whole screen.
  QSize sizeHint() const override { return m_grPantalla->sizeHint(); }

  TRejillaPantalla* m_grPantalla;

protected:
  void closeEvent(QCloseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

private:
  QScrollArea* FDesplazamiento;
};
