#pragma once
// The drawn side of the organisation level without a window system: controls
// with bounds, visibility, hint and mouse reactions, drawn through a canvas
// interface onto a drawing surface that a window (or a test) provides.
// Texts and layout are computed when they are shown, not when values change.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Entorno.h"

struct TRectangulo {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  bool Contiene(int32_t x, int32_t y) const { return x >= Left && y >= Top && x < Left + Width && y < Top + Height; }
  bool operator==(const TRectangulo&) const = default;
};

// The two fonts of the drawings: the system sans-serif at 8 points, and at 7
// points for value labels.
enum class TFuente : uint8_t { Normal, Etiqueta };

// Drawing calls of one control, in the control's own coordinates.
class ILienzo {
public:
  virtual ~ILienzo() = default;
  // A one-pixel line, both ends included.
  virtual void Linea(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColor color) = 0;
  // A filled box with a one-pixel frame.
  virtual void Caja(const TRectangulo& r, TColor marco, TColor fondo) = 0;
  virtual void Texto(int32_t x, int32_t y, const std::string& texto, TFuente fuente, TColor color) = 0;
  // A picture of the picture library, unscaled, its top left corner at (x, y);
  // one the library lacks is drawn as a framed box of the given size with the name.
  virtual void Dibujo(int32_t x, int32_t y, const std::string& nombre, int32_t ancho, int32_t alto) = 0;
};

// A context menu built at a right click. A caption "-" is a separator.
struct TItemMenu {
  std::string Caption;
  std::string Name;
  bool Checked = false;
  bool Enabled = true;
  int32_t HelpContext = 0;
  std::function<void()> OnClick;
};

struct TMenu {
  std::string Name;
  std::vector<TItemMenu> Items;
  // The first item with that caption, or null.
  TItemMenu* Item(const std::string& caption);
  // Runs the item's action (tests and the window's menu).
  void Elige(const std::string& caption);
};

// Decimal text that makes menu and item names unique within a window: the
// millisecond tick count, moved on when two menus fall in one millisecond.
std::string SufijoMenu();

class TControlGrafico;

// The drawing surface of a window: it knows its controls in creation order
// (later ones on top), paints them and passes mouse actions to them. The
// window system's surface overrides the virtual operations; this base serves
// headless programs and tests, where nothing is painted and no menu appears.
class TSuperficie {
public:
  TSuperficie() = default;
  virtual ~TSuperficie();
  TSuperficie(const TSuperficie&) = delete;
  TSuperficie& operator=(const TSuperficie&) = delete;

  void Anade(TControlGrafico* c);
  void Quita(TControlGrafico* c);
  const std::vector<TControlGrafico*>& Controles() const { return FControles; }

  // A control's look, bounds or visibility changed.
  virtual void Repinta(TControlGrafico*) {}
  // Shows a context menu at a screen point; the base keeps it for inspection.
  virtual void MuestraMenu(TMenu& menu, int32_t x, int32_t y);
  virtual int32_t AnchoTexto(const std::string& texto, TFuente fuente) const;
  virtual int32_t AltoTexto(const std::string& texto, TFuente fuente) const;

  // Paints every visible control, bottom first.
  void PintaTodo(ILienzo& lienzo, const TRectangulo* zona = nullptr);
  // The topmost visible control at a point of the surface, or null.
  TControlGrafico* ControlEn(int32_t x, int32_t y);

  TMenu* FUltimoMenu = nullptr;

private:
  std::vector<TControlGrafico*> FControles;
};

// A windowless control drawn on its owner's surface.
class TControlGrafico {
public:
  explicit TControlGrafico(TSuperficie* propietario);
  virtual ~TControlGrafico();
  TControlGrafico(const TControlGrafico&) = delete;
  TControlGrafico& operator=(const TControlGrafico&) = delete;

  TSuperficie* Propietario() const { return FPropietario; }
  // Bounds on the owner's surface (brought up to date first).
  const TRectangulo& Limites() {
    Prepara();
    return FLimites;
  }
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);
  bool Visible() const { return FVisible; }
  void SetVisible(bool visible);
  void Invalida() {
    if (FPropietario) FPropietario->Repinta(this);
  }

  virtual std::string Hint() { return FHint; }
  void SetHint(std::string hint) { FHint = std::move(hint); }
  bool FShowHint = false;

  // Draws the control in its own coordinates; called only when visible.
  virtual void Paint(ILienzo&) {}
  // Mouse reactions at a screen point; keys is the key state of the message.
  virtual void BotonDerecho(uint32_t teclas, int32_t x, int32_t y);
  virtual void DobleClickRaton(uint32_t teclas, int32_t x, int32_t y);

protected:
  // Brings lazily computed layout up to date before bounds are used.
  virtual void Prepara() {}
  TRectangulo FLimites;

private:
  friend class TSuperficie;
  TSuperficie* FPropietario;
  bool FVisible = true;
  std::string FHint;
};

// A plain text label (the value of a constant wire, the caption of a bus).
class TEtiquetaTexto : public TControlGrafico {
public:
  TEtiquetaTexto(TSuperficie* propietario, const TRectangulo& caja, std::string texto, TColor color);
  const std::string& Texto() const { return FTexto; }
  void SetTexto(std::string texto);
  TColor Color() const { return FColor; }
  void SetColor(TColor color);
  // Painted on the window's colour, hiding the lines under it.
  bool Opaca() const { return FOpaca; }
  void SetOpaca(bool opaca) { FOpaca = opaca; }
  void Paint(ILienzo& lienzo) override;

private:
  std::string FTexto;
  TColor FColor;
  bool FOpaca = false;
};
