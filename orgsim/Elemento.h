#pragma once
// The drawn element of both processor models: a box with a picture, a name, a
// description and up to 20 input, 20 output and 20 control ports, each bound
// to one wire. Port operations are the only way elements exchange values.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ControlGrafico.h"
#include "Wire.h"

struct TConfElemento {
  TSuperficie* Propietario = nullptr;
  std::string Nombre;
  std::string Dibujo;
  std::string Descripcion;
  int32_t Left = 0, Top = 0;
  uint16_t Height = 0, Width = 0;
  uint8_t Ayuda = 0;
  bool Visible = true;
  uint8_t NumEntradas = 0, NumSalidas = 0, NumControles = 0;
};

class TElemento : public TControlGrafico {
public:
  static constexpr uint8_t MaxPuertos = 20;
  using TPuertos = std::array<TWire*, MaxPuertos + 1>;  // 1-based

  explicit TElemento(const TConfElemento& conf);
  ~TElemento() override;

  void SetNombre(const std::string& nombre);
  void SetDescripcion(const std::string& descripcion);
  void Visualiza(bool mostrar);
  void SetNumEntradas(uint8_t n);
  void SetNumSalidas(uint8_t n);
  void SetNumControles(uint8_t n);

  // Binding wires to ports, once, by the builders.
  void AddInput(uint8_t n, TWire* wire);
  void AddOutput(uint8_t n, TWire* wire);
  void AddControl(uint8_t n, TWire* wire);
  // By the end's port class; any other value binds nothing.
  void AddWire(TWire* wire, const TExtremoWire& extremo);

  // Port operations. A port number outside 1..count of its class, or a port
  // without a wire, raises EFalloInterno with the operation's text.
  // Reading through ReadInput/ReadOutput/ReadControl empties the wire.
  uint32_t ReadInput(uint8_t n) { return Consume(Puerto(FEntradas, n, "Elemento.ReadInput")); }
  uint32_t ReadInputTam(uint8_t n) {
    uint32_t v;
    Puerto(FEntradas, n, "Elemento.ReadInput")->ReadTam(v);
    return v;
  }
  uint32_t ReadOutput(uint8_t n) { return Consume(Puerto(FSalidas, n, "Elemento.ReadOutput")); }
  uint32_t ReadControl(uint8_t n) { return Consume(Puerto(FControles, n, "Elemento.ReadControl")); }
  void WriteInput(uint8_t n, uint32_t valor) { Escribe(Puerto(FEntradas, n, "Elemento.WriteInput"), valor); }
  void WriteOutput(uint8_t n, uint32_t valor) { Escribe(Puerto(FSalidas, n, "Elemento.WriteOutput"), valor); }
  // Writes value and valid bits without marking the wire as holding a value.
  void WriteOutputTam(uint8_t n, uint32_t valor, uint8_t bits) {
    Puerto(FSalidas, n, "Elemento.WriteOutputTam")->WriteTam(valor, bits);
  }
  TWire* GetInputWire(uint8_t n) const { return Puerto(FEntradas, n, "Elemento.GetInputWire"); }
  TWire* GetOutputWire(uint8_t n) const { return Puerto(FSalidas, n, "Elemento.GetOutputWire"); }
  TWire* GetControlWire(uint8_t n) const { return Puerto(FControles, n, "Elemento.GetControlWire"); }
  // True when control wire n holds a value other than 0; consumes nothing.
  bool ControlSignal(uint8_t n) const {
    const TWire* w = Puerto(FControles, n, "Elemento.ControlSignal");
    return w->TieneValor() && w->Activa();
  }
  void UnSetControlSignal(uint8_t n) { Puerto(FControles, n, "Elemento.UnSetControlSignal")->Vacia(); }

  // How many of the first ports of each class the element's evaluation reads
  // or writes: all it has, unless it says otherwise.
  struct TPuertosUsados {
    uint8_t Entradas, Salidas, Controles;
  };
  virtual TPuertosUsados PuertosUsados() const { return {FNumEntradas, FNumSalidas, FNumControles}; }
  // Every port of PuertosUsados has its wire.
  bool PuertosAtados() const;

  // Frees the cached picture so that the next paint loads it again.
  virtual void ClearBitmap();
  virtual void Reset() {}
  virtual bool ShowPopup(uint32_t teclas, int32_t x, int32_t y) = 0;
  virtual bool DoubleClick(uint32_t teclas, int32_t x, int32_t y) = 0;
  // Loads the picture when the cache is empty, then draws it at (0, 0).
  virtual void DrawBitmap(ILienzo& lienzo);
  // The picture to load; the system elements add their state to the name.
  virtual std::string NombreDibujo() const { return FDibujo; }

  void Paint(ILienzo& lienzo) override { DrawBitmap(lienzo); }
  void BotonDerecho(uint32_t teclas, int32_t x, int32_t y) override { ShowPopup(teclas, x, y); }
  void DobleClickRaton(uint32_t teclas, int32_t x, int32_t y) override { DoubleClick(teclas, x, y); }

  const std::string& Nombre() const { return FNombre; }
  const std::string& Descripcion() const { return FDescripcion; }
  // The picture name currently loaded; empty while the cache is empty.
  const std::string& DibujoCargado() const { return FBitmap; }

  std::string FNombre;
  std::string FDescripcion;
  std::string FDibujo;
  uint8_t FAyuda;
  TPuertos FSalidas{};
  TPuertos FEntradas{};
  TPuertos FControles{};
  uint8_t FNumEntradas = 0;
  uint8_t FNumSalidas = 0;
  uint8_t FNumControles = 0;
  std::unique_ptr<TMenu> FPopup;

protected:
  // Replaces the context menu and shows it at a screen point.
  void MuestraPopup(std::unique_ptr<TMenu> menu, int32_t x, int32_t y);
  // The error of a refused port: EFalloInterno with the operation's text.
  [[noreturn]] static void ErrorPuerto(const char* texto);

private:
  // Port 0 and the ports beyond the count are never bound (SetNum* unbinds
  // them), so an empty slot stands for every refused port number.
  static TWire* Puerto(const TPuertos& p, uint8_t n, const char* texto) {
    if (n > MaxPuertos || !p[n]) ErrorPuerto(texto);
    return p[n];
  }
  static uint32_t Consume(TWire* w) { return w->Consume(); }
  static void Escribe(TWire* w, uint32_t valor) { w->Escribe(valor); }
  void Ata(TPuertos& p, uint8_t cuenta, uint8_t n, TWire* wire, const char* texto);
  static void Desata(TPuertos& p, uint8_t cuenta);
  void CargaDibujo();

  std::string FBitmap;  // the loaded picture's name
  bool FBitmapVacio = true;
  bool FSoltado = false;  // dropped by ClearBitmap, its repaint asked for, not loaded since
};

// Whether the picture library holds a picture; true when no library is
// loaded (headless programs). A missing picture is reported once per name.
bool CompruebaDibujo(const std::string& nombre);
