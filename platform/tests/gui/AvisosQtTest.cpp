#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QMessageBox>
#include <QWindow>

#include "AplicacionQt.h"
#include "AvisosQt.h"
#include "EsperaDialogo.h"

// A box with a short text is as wide as its title, drawn bold with the
// window's buttons beside it: "KESU (Kesudora)" showed as "KESU…ora)".
TEST(AvisosQt, ABoxIsWideEnoughForItsTitle) {
  Aplicacion();
  QApplication::setApplicationDisplayName("KESU (Kesudora)");
  AvisosQt avisos;
  const std::string largo = "Seleccion procesador [Repertorio SubDLX] - Configuracion del sistema";
  for (const std::string& titulo : {std::string(), largo}) {
    SCOPED_TRACE(titulo);
    int ancho = 0, necesario = 0;
    EsperaDialogo<QMessageBox> espera([&](QMessageBox* caja) {
      QFont letra = caja->font();
      letra.setBold(true);
      necesario = QFontMetrics(letra).horizontalAdvance(caja->windowTitle()) + 100;
      ancho = caja->width();
      caja->accept();
    });
    avisos.Caja(TipoAviso::Informacion, "OK", BotonesAviso::Ok, titulo);
    EXPECT_GT(necesario, 100);
    EXPECT_GE(ancho, necesario);
  }
}

// The boxes of a batch step that another program waits for stay above every
// window; a person closes one by its close button or Alt+F4 and the step goes on.
TEST(AvisosQt, ABoxThatStaysAboveClosesByTheWindowSystem) {
  Aplicacion();
  for (bool encima : {false, true}) {
    SCOPED_TRACE(encima);
    AvisosQt avisos(encima);
    bool arriba = !encima;
    EsperaDialogo<QMessageBox> espera([&](QMessageBox* caja) {
      arriba = caja->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
      ASSERT_NE(caja->windowHandle(), nullptr);
      QCloseEvent cierre;
      QCoreApplication::sendEvent(caja->windowHandle(), &cierre);
    });
    EXPECT_EQ(avisos.Caja(TipoAviso::Error, "No puedo abrir a.s", BotonesAviso::Ok, {}), RespuestaAviso::Ok);
    EXPECT_EQ(arriba, encima);
  }
}
