#pragma once
// Wires: the value protocol that a cycle's evaluation rests on, and their
// drawn side (segments, value label, constant label, hints, menus, dialog).
// Reads and writes only store; texts are made when shown.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ControlGrafico.h"
#include "DialogosOrg.h"
#include "TablaConf.h"
#include "Word.h"

class TBus;
class TWireGraph;

// One drawn segment of a wire: an 8-pixel band around the line.
class TLinea : public TControlGrafico {
public:
  using TEvento = std::function<void(uint32_t teclas, int32_t x, int32_t y)>;
  struct TTrazo {
    int32_t X1, Y1, X2, Y2;
    bool operator==(const TTrazo&) const = default;
  };

  // cable, when given, supplies the hint text.
  TLinea(TSuperficie* propietario, const TConfLinWire& conf, TEvento botonDerecho, TEvento dobleClick, TColor color,
         TWireGraph* cable = nullptr);

  TColor Pen() const { return FPen; }
  void SetPen(TColor color);
  void SetFlecha(uint8_t flecha);
  // The strokes drawn, in the band's coordinates: the line from the start end
  // to the far end, then the arrow head. None for an unknown direction.
  std::vector<TTrazo> Trazos() const;

  std::string Hint() override;
  void Paint(ILienzo& lienzo) override;
  void BotonDerecho(uint32_t teclas, int32_t x, int32_t y) override;
  void DobleClickRaton(uint32_t teclas, int32_t x, int32_t y) override;

  int32_t FX1, FY1, FX2, FY2;
  uint8_t FFlecha;
  TDireccionLinea FDireccion;
  TEvento FOnBotonDerecho;
  TEvento FOnDobleClick;

private:
  TColor FPen;
  TWireGraph* FCable;
};

// The value label of a wire or of a bus line.
class TEtiWire : public TControlGrafico {
public:
  // orientacion 0: above the anchor; 1: below it; other: to its right.
  TEtiWire(int32_t x, int32_t y, TSuperficie* propietario, uint8_t orientacion);

  void SetValor(uint32_t valor);
  void SetPresentacion(TPresentacionDato p);
  // These take effect at the next Actualiza.
  void SetBits(uint8_t n) { FPalabra.FNumBits = n; }
  void SetAgrupaBits(uint8_t n) { FPalabra.FAgrupaBits = n; }
  void SetBitsDatos(uint8_t n) { FBitsDatos = n; }
  void SetTitulo(std::string titulo) { FTitulo = std::move(titulo); }
  // The text is rendered again before it is next shown or measured.
  void Actualiza();

  const std::string& Texto() {
    Prepara();
    return FTexto;
  }
  int32_t AltoTexto() {
    Prepara();
    return FAltoTexto;
  }
  TColor ColorFondo() {
    Prepara();
    return FColorFondo;
  }
  const TWord& Palabra() const { return FPalabra; }
  const std::string& Titulo() const { return FTitulo; }
  uint8_t Orientacion() const { return FOrientacion; }
  void Paint(ILienzo& lienzo) override;

protected:
  void Prepara() override;

private:
  std::string FTitulo;
  std::string FTexto;
  int32_t FAltoTexto = 0;
  TWord FPalabra;
  int32_t FX, FY;
  uint8_t FOrientacion;
  uint8_t FBitsDatos = 0;
  TColor FColorFondo = 0;
  bool FSucio = true;
};

// One end of a wire: element number (0 none), port number, port class.
struct TExtremoWire {
  uint8_t Elemento = 0;
  uint8_t Puerto = 0;
  TClasePuerto Clase = TClasePuerto::Entrada;
};

// Indices of the presentation checks of a wire's menu.
enum : uint8_t { MarcaHexa, MarcaEntero, MarcaNatural, MarcaBinario, MarcaASCII };

// The wires changed since they were last cleared, as they note themselves
// (TWireGraph::AnotaCambiosEn); room for every wire that notes in it, so
// noting never allocates.
class TCambiosWire {
public:
  static constexpr size_t Capacidad = 64;
  void Anota(TWireGraph* w) { FWires[FCuenta++] = w; }
  TWireGraph* const* begin() const { return FWires.data(); }
  TWireGraph* const* end() const { return FWires.data() + FCuenta; }
  size_t size() const { return FCuenta; }
  void clear() { FCuenta = 0; }

private:
  friend class TWireGraph;
  std::array<TWireGraph*, Capacidad> FWires{};
  size_t FCuenta = 0;
  size_t FUnidos = 0;  // wires that note in the list
};

class TWireGraph {
public:
  TWireGraph(TSuperficie* propietario, bool visible, const TConfWire& conf);
  virtual ~TWireGraph();
  TWireGraph(const TWireGraph&) = delete;
  TWireGraph& operator=(const TWireGraph&) = delete;

  void SetValor(uint32_t valor) {
    FValor = valor;
    FHintValor = true;
    Anota();
  }
  void SetColor(TColor color);
  void SetPresentacion(TPresentacionDato p) { FPresentacion = p; }
  void SetTam(uint8_t tam) { FTam = tam; }
  void SetNombre(const std::string& nombre);
  void SetActivo(bool activo) {
    FActivo = activo;
    if (!activo) return;
    if (FBus) BusActivo();
    Anota();
  }

  // A wire that notes itself in a list the first time its value, valid bits
  // or active flag change after it was cleared (Limpia), so that a simulator
  // can clear only the wires changed since. Noting starts with the wire noted.
  void AnotaCambiosEn(TCambiosWire* lista);
  // Inactive, value 0 at its full width, and no longer noted as changed.
  void Limpia() {
    FActivo = false;
    FBitsDatos = FTam;
    FValor = 0;
    FHintValor = true;
    FPorAnotar = FCambios;
  }

  void AnadeSegmento(const TConfLinWire& conf);
  void Visualiza(bool mostrar);
  void ActualizaEtiqueta();
  // The value label's background and the fixed value's label take the
  // colours of Entorno now, whatever the wire's own colour.
  void ColoreaEtiquetas();

  // The value text of the hints: plain, or name + " = " + text on the system
  // level and whenever fewer bits than the width are valid.
  std::string TextoValor() const;
  // What a segment's hint shows: the name until a value is set, then TextoValor.
  std::string HintSegmento() const;

  void ShowPopup(uint32_t teclas, int32_t x, int32_t y);
  void ShowPopupSinEtiqueta(uint32_t teclas, int32_t x, int32_t y);
  TDatosWireDlg DatosInformacion() const;
  void MuestraInformacion();

  // Monitoring of the value label, as the menu items toggle it.
  void ConmutaMonitor();
  void EligePresentacionEtiqueta(uint8_t marca);

  // What every port operation touches, together at the front.
  uint32_t FValor = 0;
  TTipoWire FTipo;
  bool FDirecto = false;  // driven and on no bus line: kept by TWire, which alone sets FTipo and FBus
  bool FVacio = false;    // the value protocol's mark (TWire)
protected:
  bool FHintValor = false;  // beside FVacio: a port write sets both in one store
public:
  uint8_t FTam;
  uint8_t FBitsDatos;
  bool FActivo = false;
  int32_t FLinea = 0;
  TBus* FBus = nullptr;

protected:
  // The list a change notes the wire in, while it is not noted yet.
  TCambiosWire* FPorAnotar = nullptr;
  TCambiosWire* FCambios = nullptr;

public:
  std::unique_ptr<TMenu> FPopup;
  TSuperficie* FPropietario;
  TClaseSenal FClase;
  std::string FNombre;
  std::string FDescripcion;
  TPresentacionDato FPresentacion;
  int32_t FEtiX, FEtiY;
  TColor FColor = 0;
  bool FVisible;
  bool FConEtiqueta = false;
  uint8_t FEtiOrientacion;
  std::vector<std::unique_ptr<TLinea>> FSegmentos;
  std::unique_ptr<TEtiWire> FEtiqueta;
  TEtiquetaTexto* FEtiConstante = nullptr;  // the label of the last segment added
  bool FMonitor = false;
  std::array<bool, 5> FMarcas{};
  uint8_t FGrupo;
  uint8_t FNumero;

protected:
  inline void Anota();

private:
  void BusActivo();

  std::vector<std::unique_ptr<TEtiquetaTexto>> FEtiquetasConstante;
};

inline void TWireGraph::Anota() {
  if (FPorAnotar) {
    FPorAnotar->Anota(this);
    FPorAnotar = nullptr;
  }
}

// A wire with its value protocol. A driven wire is empty at the start of a
// cycle, holds a value once written and marked, and is emptied when read
// through a port; a constant wire always holds its value and refuses writes.
class TWire : public TWireGraph {
public:
  TWire(TSuperficie* propietario, bool visible, const TConfWire& conf);

  // With a bus line, reads the line; the result is the bus's.
  bool Read(uint32_t& valor) {
    if (FBus) return LeeBus(valor);
    valor = FValor;
    return true;
  }
  // Also keeps the valid-bit count of a bus line in FBitsDatos.
  bool ReadTam(uint32_t& valor) {
    if (FBus) return LeeBusTam(valor);
    valor = FValor;
    return true;
  }
  bool Write(uint32_t valor) {
    if (FTipo != TTipoWire::Conducido) ErrorEscritura("Error en WIRE.WRITE");
    SetValor(valor);
    return FBus ? EscribeBus(valor) : true;
  }
  bool WriteTam(uint32_t valor, uint8_t bits) {
    if (FTipo != TTipoWire::Conducido) ErrorEscritura("Error en WIRE.WRITETAM");
    FBitsDatos = bits < FTam ? bits : FTam;
    SetValor(valor);
    return FBus ? EscribeBusTam(valor) : true;
  }
  void MarcaValor() {
    if (FTipo != TTipoWire::Constante) FVacio = false;
  }
  void Vacia() {
    if (FTipo == TTipoWire::Conducido) FVacio = true;
  }
  // A port write: Write, then MarcaValor. The direct path, for a driven wire
  // on no bus line, runs a hardwired SubDLX at about 1.8 times the cycles per
  // second of the general one (BM_CicloSubDLX, Release, both processors).
  void Escribe(uint32_t valor) {
    if (!FDirecto) return EscribeLento(valor);
    FValor = valor;
    FVacio = false;
    FHintValor = true;
    Anota();
  }
  // Escribe, then SetActivo(activo), noting the change once: the in-cache
  // loop of BM_CicloDLXint takes about 3 % fewer instructions per cycle.
  void EscribeActivo(uint32_t valor, bool activo) {
    if (!FDirecto) {
      EscribeLento(valor);
      SetActivo(activo);
      return;
    }
    FValor = valor;
    FVacio = false;
    FHintValor = true;
    FActivo = activo;
    Anota();
  }
  // A port read: Read, then Vacia; its direct path is measured with Escribe's.
  uint32_t Consume() {
    if (!FDirecto) return ConsumeLento();
    FVacio = true;
    return FValor;
  }
  void Reset();
  bool Activa() const { return FValor != 0; }
  bool TieneValor() const { return !FVacio; }
  // Every port operation through Write and MarcaValor, Read and Vacia, as the
  // differential tests run them beside Escribe and Consume.
  void SinCaminoDirecto() { FDirecto = false; }
  bool CaminoDirecto() const { return FDirecto; }
  void AsignaBus(TBus* bus, int32_t linea) {
    FBus = bus;
    FLinea = linea;
    FDirecto = FTipo == TTipoWire::Conducido && !FBus;
  }
  TExtremoWire Origen() const { return {FOrigenElem, FOrigenPuerto, FOrigenClase}; }
  TExtremoWire Destino() const { return {FDestinoElem, FDestinoPuerto, FDestinoClase}; }

  uint32_t FInicial;
  uint8_t FOrigenElem, FOrigenPuerto;
  TClasePuerto FOrigenClase;
  uint8_t FDestinoElem, FDestinoPuerto;
  TClasePuerto FDestinoClase;

private:
  bool LeeBus(uint32_t& valor);
  bool LeeBusTam(uint32_t& valor);
  bool EscribeBus(uint32_t valor);
  bool EscribeBusTam(uint32_t valor);
  void EscribeLento(uint32_t valor) {
    Write(valor);
    MarcaValor();
  }
  uint32_t ConsumeLento();
  [[noreturn]] static void ErrorEscritura(const char* texto);
};
