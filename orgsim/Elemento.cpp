/*
 * Holds what a drawn box needs: ports bound to wires, and a picture loaded by name. The
 * constructor sets the port counts before wires are bound through AddWire, and PuertosAtados then
 * tells whether the ports that evaluation uses have theirs. ClearBitmap empties the picture cache
 * and asks for a repaint, and DrawBitmap reloads it through NombreDibujo, which may give another
 * name by then.
 */
#include "Elemento.h"

#include <set>

#include "Avisos.h"
#include "Excepciones.h"
#include "Imagenes.h"

TElemento::TElemento(const TConfElemento& conf) : TControlGrafico(conf.Propietario) {
  SetNombre(conf.Nombre);
  SetDescripcion(conf.Descripcion);
  FDibujo = conf.Dibujo;
  FAyuda = conf.Ayuda;
  SetNumEntradas(conf.NumEntradas);
  SetNumSalidas(conf.NumSalidas);
  SetNumControles(conf.NumControles);
  SetVisible(conf.Visible);
  SetBounds(conf.Left, conf.Top, conf.Width, conf.Height);
  if (!FDibujo.empty()) {
    CompruebaDibujo(FDibujo);
    // During construction the virtual NombreDibujo resolves to this class's own version, so plain
    // FDibujo is loaded here; a derived class's name is used only from the first reload on.
    CargaDibujo();
  }
  SetHint(conf.Nombre);
  FShowHint = true;
}

TElemento::~TElemento() = default;

void TElemento::SetNombre(const std::string& nombre) {
  if (nombre == FNombre) return;
  FNombre = nombre;
  Invalida();
}

void TElemento::SetDescripcion(const std::string& descripcion) { FDescripcion = descripcion; }

void TElemento::Visualiza(bool mostrar) {
  SetVisible(mostrar);
  Invalida();
}

void TElemento::SetNumEntradas(uint8_t n) {
  if (n > MaxPuertos) throw EFalloInterno("Elemento.SetNumEntradas");
  FNumEntradas = n;
  Desata(FEntradas, n);
}

void TElemento::SetNumSalidas(uint8_t n) {
  if (n > MaxPuertos) throw EFalloInterno("Elemento.SetNumSalidas");
  FNumSalidas = n;
  Desata(FSalidas, n);
}

void TElemento::SetNumControles(uint8_t n) {
  if (n > MaxPuertos) throw EFalloInterno("Elemento.SetNumControles");
  FNumControles = n;
  Desata(FControles, n);
}

void TElemento::Desata(TPuertos& p, uint8_t cuenta) {
  // With a count of 3, slots 4 to 20 are cleared. Puerto relies on this, as it tests for an empty
  // slot and not against the count.
  for (size_t i = size_t(cuenta) + 1; i < p.size(); ++i) p[i] = nullptr;
}

void TElemento::Ata(TPuertos& p, uint8_t cuenta, uint8_t n, TWire* wire, const char* texto) {
  // A port takes one wire, so binding a second one is an error. The range is tested before p[n] is
  // read.
  if (n == 0 || n > cuenta || p[n]) throw EFalloInterno(texto);
  p[n] = wire;
}

void TElemento::AddInput(uint8_t n, TWire* wire) { Ata(FEntradas, FNumEntradas, n, wire, "Elemento.AddInput"); }
void TElemento::AddOutput(uint8_t n, TWire* wire) { Ata(FSalidas, FNumSalidas, n, wire, "Elemento.AddOutput"); }
void TElemento::AddControl(uint8_t n, TWire* wire) { Ata(FControles, FNumControles, n, wire, "Elemento.AddControl"); }

void TElemento::AddWire(TWire* wire, const TExtremoWire& extremo) {
  switch (extremo.Clase) {
    case TClasePuerto::Entrada: AddInput(extremo.Puerto, wire); break;
    case TClasePuerto::Salida: AddOutput(extremo.Puerto, wire); break;
    case TClasePuerto::Control: AddControl(extremo.Puerto, wire); break;
    default: break;
  }
}

bool TElemento::PuertosAtados() const {
  const TPuertosUsados u = PuertosUsados();
  const auto atados = [](const TPuertos& p, uint8_t n) {
    // The size_t counter cannot wrap, as a uint8_t one would with n at 255, and the limit is
    // tested before the array is indexed.
    for (size_t i = 1; i <= n; ++i)
      if (i > MaxPuertos || !p[i]) return false;
    return true;
  };
  return atados(FEntradas, u.Entradas) && atados(FSalidas, u.Salidas) && atados(FControles, u.Controles);
}

void TElemento::ErrorPuerto(const char* texto) { throw EFalloInterno(texto); }

void TElemento::ClearBitmap() {
  // Already dropped and not painted since: the repaint asked for then is
  // still due. In a complete run, where nothing is painted, the pictures of
  // the CPU, cache and main memory, dropped at each instruction's start and
  // end, cost this test alone.
  if (FSoltado) return;
  FBitmap.clear();
  FBitmapVacio = true;
  FSoltado = true;
  Invalida();
}

void TElemento::CargaDibujo() {
  FBitmap = NombreDibujo();
  FBitmapVacio = false;
  // Without this the next ClearBitmap would return early and ask for no repaint.
  FSoltado = false;
}

void TElemento::DrawBitmap(ILienzo& lienzo) {
  // The flag is tested, not the name, because an element without a picture has an empty name even
  // when loaded.
  if (FBitmapVacio) CargaDibujo();
  if (!FBitmap.empty()) lienzo.Dibujo(0, 0, FBitmap, FLimites.Width, FLimites.Height);
}

void TElemento::MuestraPopup(std::unique_ptr<TMenu> menu, int32_t x, int32_t y) {
  // The element keeps the menu alive, since MuestraMenu gets only a reference; the previous menu
  // is destroyed here.
  FPopup = std::move(menu);
  if (Propietario()) Propietario()->MuestraMenu(*FPopup, x, y);
}

bool CompruebaDibujo(const std::string& nombre) {
  const Imagenes* biblioteca = Entorno.FModuloRecursos;
  if (!biblioteca || biblioteca->Tiene(nombre)) return true;
  static std::set<std::string> avisados;
  if (avisados.insert(nombre).second) Avisos().Error("No encuentro el dibujo " + nombre + " en la DLL de recursos.");
  return false;
}
