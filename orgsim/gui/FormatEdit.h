#pragma once
// A value field with a small format button: shows one value and lets the
// user change how it is presented.
#include <QLineEdit>
#include <optional>
#include <string>

#include "DialogosOrg.h"
#include "FormatoDlg.h"
#include "Word.h"

class QToolButton;

class TFormatEdit : public QLineEdit {
  Q_OBJECT
public:
  explicit TFormatEdit(QWidget* padre = nullptr);

  uint32_t prRaw() const { return FPalabra.FValor; }
  void SetRaw(uint32_t valor);
  uint8_t prBits() const { return FPalabra.FNumBits; }
  void SetBits(uint8_t n);
  uint8_t prAGrupaBits() const { return FPalabra.FAgrupaBits; }
  void SetAGrupaBits(uint8_t g);
  TPresentacionDato prPresentacion() const { return FPalabra.FPresentacion; }
  void SetPresentacion(TPresentacionDato p);
  // Until set, the valid bits follow the word's bits.
  uint8_t prBitsDatos() const { return FBitsDatos ? *FBitsDatos : FPalabra.FNumBits; }
  void SetBitsDatos(uint8_t n);
  bool prHabilita() const { return isEnabled(); }
  void SetHabilita(bool habilitado);
  std::string prTitulo = "Cambio de formato";
  bool prPresenBinario = true;

  // Everything a dialog gives a value field at once.
  void Carga(const TDatosValor& datos);
  // Runs the format dialog and keeps the choice.
  void CambiaFormato();
  // The glyph name the format button shows.
  const std::string& Glifo() const { return FGlifo; }
  QToolButton* Boton() const { return FBoton; }

protected:
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;

private:
  void SetBoton();
  void Muestra();
  void ColocaBoton();
  TWord FPalabra;
  std::optional<uint8_t> FBitsDatos;
  QToolButton* FBoton;
  std::string FGlifo = "FE_HEXADECIMAL";
  TCambioFormato FCambio;
};

// The format button's glyph by name, drawn by the program.
QPixmap GlifoQt(const std::string& nombre);
