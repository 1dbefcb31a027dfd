#include "EstadisticasSisDlg.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "AplicacionQt.h"
#include "Ayuda.h"
#include "Entorno.h"
#include "TeclaAyuda.h"

// The window's own topic for F1 and the system report's for its help button;
// tall enough for the report's sections.
TEST(EstadisticasSisDlg, HelpOpensTheReportsTopicsAndTheWindowHoldsTheLines) {
  Aplicacion();
  ReiniciaEntorno();
  Entorno.FDirAyuda = "/h/";
  TEstadisticasSisDlg d;
  d.SetLineas({"Nombre de programa: suma.s", "", "No se ha ejecutado ninguna instrucción."});
  EXPECT_EQ(d.windowTitle(), "Estadísticas");
  EXPECT_EQ(d.m_reDatos->toPlainText(), "Nombre de programa: suma.s\n\nNo se ha ejecutado ninguna instrucción.");
  EXPECT_GE(d.height(), 560);
  GuionAyuda ayuda;
  InstalaTeclaAyuda();
  d.BitBtn1->click();
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(d.m_reDatos, &f1);
  EXPECT_EQ(ayuda->FAbiertas, (std::vector<std::pair<std::string, int>>{{"/h/ONLINE.HLP", 32}, {"/h/ONLINE.HLP", 29}}));
  ReiniciaEntorno();
}
