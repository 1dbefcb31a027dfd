#include "VentanasRutaDatosQt.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "BancoRegistrosNuevo.h"
#include "DlgIr.h"
#include "MemoriaDatosNueva.h"
#include "MemoriaInstruccionesNueva.h"
#include "VistaMemoria.h"

TVentanaInspeccion* TVentanasRutaDatosQt::BancoRegistros(TSuperficie*, const TDatosVentanaBR& datos) {
  auto* v = new TfmrBancoRegistrosNuevo(datos);
  MuestraHija(v, FArea);
  return v;
}

TVentanaInspeccion* TVentanasRutaDatosQt::MemoriaInstrucciones(const TDatosVentanaMI& datos) {
  auto* v = new TfrmMemoriaInstruccionesNueva(datos);
  MuestraHija(v, FArea);
  return v;
}

TVentanaInspeccion* TVentanasRutaDatosQt::MemoriaDatos(const TDatosVentanaMD& datos) {
  auto* v = new TfrmMemoriaDatosNueva(datos);
  MuestraHija(v, FArea);
  return v;
}

void TVentanasRutaDatosQt::DialogoIr(TSuperficie*, const TDatosIrDlg& datos) {
  TDlgIr d(QApplication::activeWindow());
  d.Carga(datos);
  d.exec();
}

void InstalaVentanasRutaDatosQt(QMdiArea* area, std::function<void()> redibuja) {
  InstalaVentanasRutaDatos(std::make_unique<TVentanasRutaDatosQt>(area));
  InstalaRedibujo(std::move(redibuja));
}
