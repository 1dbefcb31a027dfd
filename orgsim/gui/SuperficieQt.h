#pragma once
// The drawing surface of the organisation and system windows as a Qt widget:
// it paints every control of the model with QPainter, shows their hints and
// context menus and passes them the mouse.
#include <QColor>
#include <QFont>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "ControlGrafico.h"
#include "DibujoSobreFondo.h"

class QPainter;

QColor ColorQt(TColor color);  // 0x00BBGGRR
QFont FuenteQt(TFuente fuente);

// States the window's help context for the application's help key (TeclaAyuda.h).
void AyudaConF1(QWidget* ventana, int contexto);

// The context menu of a model menu: captions, checks, enabled states, names
// and help contexts (the help key on an item opens its context).
QMenu* ConstruyeMenu(TMenu& menu, QWidget* padre);

// The canvas of one paint: the model's drawing calls on a QPainter.
class TLienzoQt : public ILienzo, public ILienzoFondo {
public:
  explicit TLienzoQt(QPainter& pintor) : FPintor(pintor) {}
  void Linea(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColor color) override;
  void Caja(const TRectangulo& r, TColor marco, TColor fondo) override;
  void Texto(int32_t x, int32_t y, const std::string& texto, TFuente fuente, TColor color) override;
  void Dibujo(int32_t x, int32_t y, const std::string& nombre, int32_t ancho, int32_t alto) override;
  void DibujoSustituido(int32_t x, int32_t y, const std::string& nombre, int32_t ancho, int32_t alto, TColor de,
                        TColor a) override;

private:
  QPainter& FPintor;
};

class TSuperficieQt : public QWidget, public TSuperficie {
  Q_OBJECT
public:
  explicit TSuperficieQt(QWidget* padre = nullptr);
  ~TSuperficieQt() override;

  void Repinta(TControlGrafico* c) override;
  void MuestraMenu(TMenu& menu, int32_t x, int32_t y) override;
  int32_t AnchoTexto(const std::string& texto, TFuente fuente) const override;
  int32_t AltoTexto(const std::string& texto, TFuente fuente) const override;

  void SetColorFondo(TColor color);
  TColor ColorFondo() const { return FColorFondo; }
  // A right click where no control is: the window's own menu, at a screen point.
  std::function<void(int32_t x, int32_t y)> FOnMenuVentana;
  // The menu on screen, while it is open.
  QMenu* MenuAbierto() const { return FMenu; }
  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  bool event(QEvent* e) override;

private:
  void Raton(QMouseEvent* e, void (TControlGrafico::*reaccion)(uint32_t, int32_t, int32_t));
  TColor FColorFondo;
  QPointer<QMenu> FMenu;
  bool FActualizando = false;
};
