#pragma once
// The Qt side of the printer, the help window and the common dialogs.
#include <QMetaObject>
#include <string>
#include <vector>

#include "Ayuda.h"
#include "Impresora.h"
#include "Selectores.h"

class QPrinter;
class QTextBrowser;
class QWidget;

// Installs ImpresoraQt, AyudaQt and SelectoresQt (InstalaPlataformaQt calls it).
void InstalaServiciosQt();

// The printer the print and set-up dialogs configure and listings print on.
QPrinter& ImpresoraCompartida();

// Prints on the configured printer, else on the system's default printer, else
// into a PDF file the user picks; no printer and no file picked: false.
class ImpresoraQt : public IImpresora {
public:
  bool Imprime(const std::string& titulo, const std::vector<std::string>& lineas) override;
  // Prints on the given printer (PDF files included); raises EInOutError.
  static void ImprimeEn(QPrinter& impresora, const std::string& titulo, const std::vector<std::string>& lineas);
};

// One help window for the whole program, reused by every request.
class AyudaQt : public IAyuda {
public:
  ~AyudaQt() override;
  void Abre(const std::string& rutaFichero, int contexto) override;
  QWidget* Ventana() const { return FVentana; }
  QTextBrowser* Navegador() const { return FNavegador; }

private:
  void Crea();
  // Shown restored, raised and active, above a modal dialog that waits.
  void Presenta();
  void Coloca();
  void Muestra(const std::string& ruta, int contexto);
  void Aviso(const std::string& linea);
  QWidget* FVentana = nullptr;
  QTextBrowser* FNavegador = nullptr;
  std::string FRuta;
  bool FColocada = false;
  QMetaObject::Connection FAlSalir;
};

class SelectoresQt : public ISelectores {
public:
  std::string AbreFichero(const std::string& titulo, const std::string& inicial, const std::string& filtro,
                          const std::string& extension) override;
  std::vector<std::string> AbreFicheros(const std::string& titulo, const std::string& inicial,
                                        const std::string& filtro) override;
  std::string GuardaFichero(const std::string& titulo, const std::string& inicial, const std::string& filtro,
                            const std::string& extension) override;
  std::string EligeDirectorio(const std::string& titulo, const std::string& inicial) override;
  std::optional<int32_t> EligeColor(int32_t inicial) override;
  bool DialogoImprimir() override;
  bool ConfiguraImpresora() override;
};
