/*
 * Checks that the directory dialog opens at the given directory or its nearest existing parent,
 * and that its help button opens the right help entry.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <filesystem>

#include "AplicacionQt.h"
#include "Ayuda.h"
#include "BuscaDirDlg.h"
#include "CarpetaPrueba.h"
#include "Entorno.h"

namespace fs = std::filesystem;

TEST(TBuscaDirDlg, StartsAtTheNearestExistingDirectory) {
  // Qt needs the application object before any widget is built.
  Aplicacion();
  CarpetaPrueba carpeta("kesu_dlg");
  const std::string base = carpeta.FRuta.string();
  fs::create_directories(base + "/sub");
  struct {
    std::string inicial, esperado;
  } casos[] = {
      {base + "/sub", base + "/sub"}, {base + "/sub/", base + "/sub"}, {base + "/falta/mas/", base}, {"/", "/"}};
  // A final slash is dropped except for the root, and two missing levels lead back to base.
  for (auto& c : casos) {
    TBuscaDirDlg d(nullptr, c.inicial);
    EXPECT_EQ(d.GetDirectorio(), c.esperado) << c.inicial;
    EXPECT_EQ(d.m_lbDir->text().toStdString(), c.esperado);
  }
  TBuscaDirDlg d(nullptr, base);
  EXPECT_EQ(d.windowTitle(), "Seleccionar Directorio");
  EXPECT_TRUE(d.findChildren<QComboBox*>().isEmpty());  // no drives on Linux
  EXPECT_EQ(d.m_btOk->text(), "&Ok");
  EXPECT_EQ(d.m_btSalir->text(), "&Salir");

  ReiniciaEntorno();
  Entorno.FDirAyuda = "/h/";
  GuionAyuda ayuda;
  // click() runs the connected slots before returning, so the help call is already recorded.
  d.m_btAyuda->click();
  EXPECT_EQ(ayuda->FAbiertas, (std::vector<std::pair<std::string, int>>{{"/h/ONLINE.HLP", 26}}));
  ReiniciaEntorno();
}
