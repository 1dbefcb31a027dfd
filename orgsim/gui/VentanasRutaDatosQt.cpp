#include "VentanasRutaDatosQt.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "BancoRegistrosNuevo.h"
#include "DlgIr.h"

TVentanaInspeccion* TVentanasRutaDatosQt::BancoRegistros(TSuperficie*, const TDatosVentanaBR& datos) {
  auto* v = new TfmrBancoRegistrosNuevo(datos);
  if (FArea) {
    QMdiSubWindow* marco = FArea->addSubWindow(v);
    marco->setAttribute(Qt::WA_DeleteOnClose);
    marco->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    marco->installEventFilter(v);
    marco->resize(v->size());
    v->ActualizaTitulo();
    marco->show();
  } else {
    v->setAttribute(Qt::WA_DeleteOnClose);
    v->show();
  }
  return v;
}

void TVentanasRutaDatosQt::DialogoIr(TSuperficie*, const TDatosIrDlg& datos) {
  TDlgIr d(QApplication::activeWindow());
  d.Carga(datos);
  d.exec();
}
