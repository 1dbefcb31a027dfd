/*
 * Keeps a window's controls in one list and runs painting, hit tests and change notices over it. A
 * control enters the list in its constructor and leaves it in its destructor; the list holds plain
 * pointers and owns nothing. Changes of bounds, visibility, text or colour go out through Invalida
 * to the surface's Repinta, while painting comes in through PintaTodo, which hands each control a
 * canvas shifted to its own corner.
 */
#include "ControlGrafico.h"

#include <algorithm>

#include "DibujoSobreFondo.h"
#include "Entorno.h"
#include "Reloj.h"

TItemMenu* TMenu::Item(const std::string& caption) {
  for (auto& i : Items)
    if (i.Caption == caption) return &i;
  return nullptr;
}

void TMenu::Elige(const std::string& caption) {
  TItemMenu* i = Item(caption);
  // An unknown caption, a disabled item or one without an action, such as a separator, does
  // nothing.
  if (i && i->Enabled && i->OnClick) i->OnClick();
}

std::string SufijoMenu() {
  static uint32_t ultimo = 0;
  uint32_t t = Reloj::Milisegundos();
  // Each result exceeds the last even if the clock stands still: calls at ticks 500, 500 and 501
  // give 500, 501 and 502.
  ultimo = t > ultimo ? t : ultimo + 1;
  return std::to_string(ultimo);
}

TSuperficie::~TSuperficie() {
  // Controls may outlive their surface; without an owner, their destructors and Invalida no longer
  // reach it.
  for (TControlGrafico* c : FControles) c->FPropietario = nullptr;
}

void TSuperficie::Anade(TControlGrafico* c) { FControles.push_back(c); }

void TSuperficie::Quita(TControlGrafico* c) {
  auto i = std::find(FControles.rbegin(), FControles.rend(), c);
  // The base of a reverse iterator lies one past its element, hence the step before converting. A
  // control not in the list is ignored.
  if (i != FControles.rend()) FControles.erase(std::next(i).base());
}

// Only the address is kept, so FUltimoMenu is valid no longer than the caller's menu.
void TSuperficie::MuestraMenu(TMenu& menu, int32_t, int32_t) { FUltimoMenu = &menu; }

namespace {
int32_t Caracteres(const std::string& t) {
  // Skips UTF-8 continuation bytes (10xxxxxx): "Nº" has three bytes but counts as 2, so AnchoTexto
  // gives 12 in the normal font.
  return int32_t(std::count_if(t.begin(), t.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
}  // namespace

int32_t TSuperficie::AnchoTexto(const std::string& texto, TFuente fuente) const {
  return Caracteres(texto) * (fuente == TFuente::Etiqueta ? 5 : 6);
}

int32_t TSuperficie::AltoTexto(const std::string&, TFuente fuente) const {
  return fuente == TFuente::Etiqueta ? 11 : 13;
}

namespace {
// Moves a control's drawing calls to surface coordinates.
class LienzoDesplazado : public ILienzo, public ILienzoFondo {
public:
  LienzoDesplazado(ILienzo& base, int32_t dx, int32_t dy) : FBase(base), FX(dx), FY(dy) {}
  void Linea(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColor color) override {
    FBase.Linea(x1 + FX, y1 + FY, x2 + FX, y2 + FY, color);
  }
  void Caja(const TRectangulo& r, TColor marco, TColor fondo) override {
    FBase.Caja({r.Left + FX, r.Top + FY, r.Width, r.Height}, marco, fondo);
  }
  void Texto(int32_t x, int32_t y, const std::string& t, TFuente f, TColor c) override {
    FBase.Texto(x + FX, y + FY, t, f, c);
  }
  void Dibujo(int32_t x, int32_t y, const std::string& n, int32_t w, int32_t h) override {
    FBase.Dibujo(x + FX, y + FY, n, w, h);
  }
  // A colour swap reaches the window's canvas when it can do one.
  void DibujoSustituido(int32_t x, int32_t y, const std::string& n, int32_t w, int32_t h, TColor de,
                        TColor a) override {
    if (auto* fondo = dynamic_cast<ILienzoFondo*>(&FBase))
      fondo->DibujoSustituido(x + FX, y + FY, n, w, h, de, a);
    else
      FBase.Dibujo(x + FX, y + FY, n, w, h);
  }

private:
  ILienzo& FBase;
  int32_t FX, FY;
};

bool Cortan(const TRectangulo& a, const TRectangulo& b) {
  // Strict comparisons: boxes that merely touch, such as Left 0 with Width 10 beside Left 10, do
  // not overlap.
  return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height && b.Top < a.Top + a.Height;
}
}  // namespace

void TSuperficie::PintaTodo(ILienzo& lienzo, const TRectangulo* zona) {
  // A control may not add or remove controls while painting, but copy to be safe.
  std::vector<TControlGrafico*> controles = FControles;
  for (TControlGrafico* c : controles) {
    if (!c->Visible()) continue;
    // Limites runs Prepara first, so the clipping and the offset below use up-to-date bounds.
    const TRectangulo& r = c->Limites();
    if (zona && !Cortan(r, *zona)) continue;
    LienzoDesplazado l(lienzo, r.Left, r.Top);
    c->Paint(l);
  }
}

TControlGrafico* TSuperficie::ControlEn(int32_t x, int32_t y) {
  // Backwards, because later controls are painted on top.
  for (auto i = FControles.rbegin(); i != FControles.rend(); ++i)
    if ((*i)->Visible() && (*i)->Limites().Contiene(x, y)) return *i;
  return nullptr;
}

TControlGrafico::TControlGrafico(TSuperficie* propietario) : FPropietario(propietario) {
  // A null owner is allowed: the control is then in no list and Invalida does nothing.
  if (FPropietario) FPropietario->Anade(this);
}

TControlGrafico::~TControlGrafico() {
  if (FPropietario) FPropietario->Quita(this);
}

void TControlGrafico::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  TRectangulo r{left, top, width, height};
  if (r == FLimites) return;
  // Announced with the old bounds still in place and again with the new ones, so that a surface
  // can repaint both the area left and the area taken.
  if (FVisible) Invalida();
  FLimites = r;
  Invalida();
}

void TControlGrafico::SetVisible(bool visible) {
  if (visible == FVisible) return;
  FVisible = visible;
  Invalida();
}

void TControlGrafico::BotonDerecho(uint32_t, int32_t, int32_t) {}
void TControlGrafico::DobleClickRaton(uint32_t, int32_t, int32_t) {}

TEtiquetaTexto::TEtiquetaTexto(TSuperficie* propietario, const TRectangulo& caja, std::string texto, TColor color)
    : TControlGrafico(propietario), FTexto(std::move(texto)), FColor(color) {
  FLimites = caja;
}

void TEtiquetaTexto::SetTexto(std::string texto) {
  if (texto == FTexto) return;
  FTexto = std::move(texto);
  Invalida();
}

void TEtiquetaTexto::SetColor(TColor color) {
  if (color == FColor) return;
  FColor = color;
  Invalida();
}

void TEtiquetaTexto::Paint(ILienzo& lienzo) {
  // The box must come before the text, or it would cover it.
  if (FOpaca) lienzo.Caja({0, 0, FLimites.Width, FLimites.Height}, Entorno.FColorVentana, Entorno.FColorVentana);
  lienzo.Texto(0, 0, FTexto, TFuente::Normal, FColor);
}
