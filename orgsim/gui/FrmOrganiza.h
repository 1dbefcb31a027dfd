#pragma once
// The organisation window: the drawn SubDLX datapath and control unit on a
// scrollable drawing surface, with its menu "Imprimir" and "¿Qué es esto?".
#include <QPointer>
#include <QWidget>
#include <memory>

#include "VentanaOrganizacion.h"

class QMdiArea;
class QMdiSubWindow;
class QScrollArea;
class TSuperficieQt;

class TFrmOrganiza : public QWidget {
  Q_OBJECT
public:
  static constexpr int ContextoAyuda = IVentanaOrganizacion::ContextoAyuda;

  explicit TFrmOrganiza(QWidget* propietario = nullptr)
      : TFrmOrganiza(propietario, "Organización SUBDLX", ContextoAyuda, QSize(660, 460)) {}

  TSuperficieQt* Superficie() const { return FSuperficie; }
  // The window's own menu at a screen point.
  void MuestraMenu(int32_t x, int32_t y);
  // The print dialog, then the drawing once per copy.
  void Imprime();
  // The surface as large as the drawing, the window as large as both within
  // limite (an empty size: no limit).
  void AjustaAlDibujo(QSize limite);
  // The drawing's size with the frame around it.
  QSize sizeHint() const override;

protected:
  // A drawing window of another caption, help topic and first size.
  TFrmOrganiza(QWidget* propietario, const char* caption, int contexto, QSize tam);
  // Closing only minimises it: it lives as long as the simulator.
  void closeEvent(QCloseEvent* evento) override;

private:
  int FContexto;
  QScrollArea* FDesplazamiento;
  TSuperficieQt* FSuperficie;
};

// The window for the simulator, as a child of the MDI area when there is one
// (else a window of its own). The simulator owns it; when Qt frees it first,
// the simulator draws on a surface that shows nothing.
std::unique_ptr<IVentanaOrganizacion> CreaVentanaOrganizacion(QMdiArea* area, QWidget* propietario = nullptr);

// The window's frame in the MDI area; none without an area.
QMdiSubWindow* MarcoEnArea(QMdiArea* area, TFrmOrganiza* ventana);
// Shows the window in front, as large as its drawing allows within the MDI
// area, centred there (either may be null).
void MuestraDelanteEnArea(TFrmOrganiza* ventana, QMdiSubWindow* marco);

// A drawing window as a simulator holds it: in its MDI frame (or alone),
// freed with its frame, and replaced by a surface that shows nothing once Qt
// has freed it first.
class TDibujoEnMarco {
public:
  TDibujoEnMarco(TFrmOrganiza* ventana, QMdiSubWindow* marco);
  ~TDibujoEnMarco();
  TDibujoEnMarco(const TDibujoEnMarco&) = delete;
  TDibujoEnMarco& operator=(const TDibujoEnMarco&) = delete;
  TFrmOrganiza* Ventana() const { return FVentana.data(); }
  // The frame, or the window without one.
  QWidget* Exterior() const;
  TSuperficie& Superficie();
  void SetColor(TColor color);
  void MuestraDelante();

private:
  QPointer<TFrmOrganiza> FVentana;
  QPointer<QMdiSubWindow> FMarco;
  TSuperficie FSinPantalla;
};
