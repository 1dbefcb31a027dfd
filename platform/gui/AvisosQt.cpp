#include "AvisosQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QSpacerItem>
#include <QTranslator>

#include "BombaMensajes.h"
#include "Guardia.h"
#include "ServiciosQt.h"

namespace {
// The window manager draws the title, in bold, beside the window's icon and
// buttons, and cuts it when the box is narrower: the box takes a width that
// holds it. The box's own layout, set up last, is widened from below.
void AnchoParaElTitulo(QMessageBox& caja) {
  QFont letra = QApplication::font();
  letra.setBold(true);
  const int ancho = QFontMetrics(letra).horizontalAdvance(caja.windowTitle()) + 160;
  if (auto* rejilla = qobject_cast<QGridLayout*>(caja.layout()))
    rejilla->addItem(new QSpacerItem(ancho, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), rejilla->rowCount(), 0, 1,
                     rejilla->columnCount());
}
}  // namespace

RespuestaAviso AvisosQt::Caja(TipoAviso tipo, const std::string& texto, BotonesAviso botones,
                              const std::string& titulo) {
  QMessageBox caja(QApplication::activeWindow());
  if (FEncima) caja.setWindowFlag(Qt::WindowStaysOnTopHint);
  switch (tipo) {
    case TipoAviso::Error: caja.setIcon(QMessageBox::Critical); break;
    case TipoAviso::Informacion: caja.setIcon(QMessageBox::Information); break;
    case TipoAviso::Advertencia: caja.setIcon(QMessageBox::Warning); break;
    case TipoAviso::Pregunta: caja.setIcon(QMessageBox::Question); break;
    case TipoAviso::Simple: caja.setIcon(QMessageBox::NoIcon); break;
  }
  caja.setWindowTitle(titulo.empty() ? QApplication::applicationDisplayName() : QString::fromStdString(titulo));
  caja.setText(QString::fromStdString(texto));
  switch (botones) {
    case BotonesAviso::Ok: caja.setStandardButtons(QMessageBox::Ok); break;
    case BotonesAviso::SiNo: caja.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case BotonesAviso::SiNoCancelar:
      caja.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
    case BotonesAviso::OkCancelar: caja.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
  }
  for (auto [boton, texto] : {std::pair{QMessageBox::Ok, "OK"}, std::pair{QMessageBox::Yes, "&Sí"},
                              std::pair{QMessageBox::No, "&No"}, std::pair{QMessageBox::Cancel, "Cancelar"}})
    if (QAbstractButton* b = caja.button(boton)) b->setText(QString::fromUtf8(texto));
  AnchoParaElTitulo(caja);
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

void InstalaGuardiaConAvisos() {
  Guardia::Instala([](std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& x) {
      Avisos().Error(x.what());
    } catch (...) {
      // Nothing that could be shown.
    }
  });
}
