#include "AvisosQt.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

#include "BombaMensajes.h"
#include "ServiciosQt.h"

RespuestaAviso AvisosQt::Caja(TipoAviso tipo, const std::string& texto, BotonesAviso botones,
                              const std::string& titulo) {
  QMessageBox caja(QApplication::activeWindow());
  switch (tipo) {
    case TipoAviso::Error: caja.setIcon(QMessageBox::Critical); break;
    case TipoAviso::Informacion: caja.setIcon(QMessageBox::Information); break;
    case TipoAviso::Advertencia: caja.setIcon(QMessageBox::Warning); break;
    case TipoAviso::Pregunta: caja.setIcon(QMessageBox::Question); break;
    case TipoAviso::Simple: caja.setIcon(QMessageBox::NoIcon); break;
  }
  caja.setWindowTitle(titulo.empty() ? QApplication::applicationDisplayName()
                                     : QString::fromStdString(titulo));
  caja.setText(QString::fromStdString(texto));
  switch (botones) {
    case BotonesAviso::Ok: caja.setStandardButtons(QMessageBox::Ok); break;
    case BotonesAviso::SiNo: caja.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case BotonesAviso::SiNoCancelar:
      caja.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
    case BotonesAviso::OkCancelar:
      caja.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
  }
  caja.setButtonText(QMessageBox::Ok, "OK");
  caja.setButtonText(QMessageBox::Yes, "&Sí");
  caja.setButtonText(QMessageBox::No, "&No");
  caja.setButtonText(QMessageBox::Cancel, "Cancelar");
  switch (caja.exec()) {
    case QMessageBox::Yes: return RespuestaAviso::Si;
    case QMessageBox::No: return RespuestaAviso::No;
    case QMessageBox::Cancel: return RespuestaAviso::Cancelar;
    default: return RespuestaAviso::Ok;
  }
}

void AvisosQt::Beep() { QApplication::beep(); }

void InstalaPlataformaQt() {
  // The toolkit's own dialogs (files, printing, edit menus) speak the
  // program's language; without the translation they stay in English.
  static QTranslator traduccion;
  if (traduccion.load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&traduccion);
  InstalaAvisos(std::make_unique<AvisosQt>());
  BombaMensajes::Instala([] { QCoreApplication::processEvents(); });
  InstalaServiciosQt();
}
