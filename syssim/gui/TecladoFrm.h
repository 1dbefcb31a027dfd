#pragma once
// "Teclado": the on-screen Spanish keyboard. A click on a key, or a
// character typed on the real keyboard while the window has the focus, goes
// to the keyboard controller; the history above the picture shows what went.
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <map>

#include "ModeloTeclado.h"
#include "VentanaHija.h"

class QLabel;

// Image1: the keyboard picture, with the latched keys' pictures over their
// keys and one key drawn pressed.
class TImagenTeclado : public QWidget {
  Q_OBJECT
public:
  explicit TImagenTeclado(QWidget* padre = nullptr);
  QSize sizeHint() const override { return FDibujo.size(); }

  // A latched picture over the key; an empty name draws its normal look back.
  void Marca(int tecla, const std::string& nombre);
  // The key drawn again one pixel right and down; 0 for none.
  void Pulsa(int tecla);
  const std::map<int, std::string>& Marcadas() const { return FMarcadas; }
  int Pulsada() const { return FPulsada; }

  std::function<void(int x, int y)> FAlSoltar;

protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

private:
  QPixmap FDibujo;
  std::map<std::string, QPixmap> FMarcados;
  std::map<int, std::string> FMarcadas;
  int FPulsada = 0;
};

class TTecladoFrm : public TVentanaHija {
  Q_OBJECT
public:
  explicit TTecladoFrm(std::function<void(uint8_t)> alPulsar);

  void Activa() override;
  void Refresca() override {}
  // A click on the picture at (x, y).
  void Image1MouseUp(int x, int y);

  QLabel* m_efHistorial;
  TImagenTeclado* Image1;
  TModeloTeclado FModelo;
  std::function<void(uint8_t)> FOnTecla;

protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool focusNextPrevChild(bool) override { return false; }
  void contextMenuEvent(QContextMenuEvent* e) override;

private:
  // The history shown and the code handed on, when the key gives one.
  void Entrega(const TModeloTeclado::TPulsacion& p);
  bool FOcupado = false;
  int FPulsaciones = 0;  // tells the pressed key's timer which key press it ends
};
