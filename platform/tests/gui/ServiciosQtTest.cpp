#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "AplicacionQt.h"
#include "EsperaDialogo.h"
#include "CarpetaPrueba.h"
#include "ServiciosQt.h"

namespace fs = std::filesystem;

namespace {
class ServiciosQtTest : public ::testing::Test {
protected:
  void SetUp() override { Aplicacion(); }
  CarpetaPrueba FCarpeta{"kesu_qt"};
  const std::string FDir = FCarpeta.Dir();
};
}  // namespace

TEST_F(ServiciosQtTest, HelpWindowOpensTheTopic) {
  std::string ruta = FDir + "ONLINE.HLP";
  std::string html = "<html><body><h1 id=\"0\">Índice</h1><p><a href=\"#26\">Directorios</a></p>";
  for (int i = 0; i < 150; ++i) html += "<p>Relleno " + std::to_string(i) + "</p>";
  html += "<h2 id=\"26\">Seleccionar directorio</h2><p>Elija un directorio.</p>";
  for (int i = 0; i < 150; ++i) html += "<p>Más " + std::to_string(i) + "</p>";
  std::ofstream(ruta) << html << "</body></html>";

  AyudaQt ayuda;
  ayuda.Abre(ruta, 26);
  QTextBrowser* n = ayuda.Navegador();
  ASSERT_NE(n, nullptr);
  EXPECT_TRUE(ayuda.Ventana()->isVisible());
  EXPECT_EQ(ayuda.Ventana()->windowTitle(), "Ayuda - ONLINE.HLP");
  EXPECT_GT(n->verticalScrollBar()->value(), 0);
  EXPECT_EQ(n->cursorForPosition(QPoint(5, 5)).block().text(), "Seleccionar directorio");

  ayuda.Abre(ruta, 0);
  EXPECT_LT(n->verticalScrollBar()->value(), 20);
  EXPECT_EQ(n->cursorForPosition(QPoint(5, 5)).block().text(), "Índice");

  // Links: a topic of this file, a topic of a file beside it.
  std::ofstream(FDir + "DLX.HLP") << "<html><body><h1 id=\"0\">Lenguaje</h1><h2 id=\"3\">Saltos</h2></body></html>";
  emit n->anchorClicked(QUrl("#26"));
  EXPECT_EQ(n->cursorForPosition(QPoint(5, 5)).block().text(), "Seleccionar directorio");
  emit n->anchorClicked(QUrl("DLX.HLP#3"));
  EXPECT_EQ(ayuda.Ventana()->windowTitle(), "Ayuda - DLX.HLP");
  EXPECT_NE(n->toPlainText().indexOf("Saltos"), -1);

  ayuda.Abre(ruta, 99);
  EXPECT_EQ(n->toPlainText().toStdString(), "El fichero de ayuda " + ruta + " no tiene el tema 99.");
  ayuda.Abre(FDir + "EO.HLP", 3);
  EXPECT_EQ(n->toPlainText().toStdString(), "No se encuentra el fichero de ayuda " + FDir + "EO.HLP.");
  EXPECT_TRUE(ayuda.Ventana()->isVisible());  // the program goes on
}

// Help asked for while a modal dialog waits (its F1 or its "Ayuda" button):
// the help window comes up active above the dialog, takes the keys, and a
// minimised one is restored; it opens below the main window's bars.
TEST_F(ServiciosQtTest, HelpAskedFromAModalDialogComesUpAboveItAndTakesInput) {
  std::string ruta = FDir + "ONLINE.HLP";
  std::string html = "<html><body><h1 id=\"0\">Índice</h1>";
  for (int i = 0; i < 300; ++i) html += "<p>Relleno " + std::to_string(i) + "</p>";
  std::ofstream(ruta) << html << "</body></html>";

  // Asked for once before the main window is up (a question at start-up).
  AyudaQt ayuda;
  ayuda.Abre(ruta, 0);
  QWidget* v = ayuda.Ventana();
  v->move(40, 40);

  QMainWindow principal;
  principal.menuBar()->addMenu("&Archivo");
  principal.addToolBar("Control")->addAction("Ciclo");
  principal.setCentralWidget(new QWidget);
  principal.setGeometry(40, 40, 800, 600);
  principal.show();
  QApplication::setActiveWindow(&principal);
  ayuda.Abre(ruta, 0);
  for (QWidget* barra :
       {static_cast<QWidget*>(principal.menuBar()), static_cast<QWidget*>(principal.findChild<QToolBar*>())})
    EXPECT_FALSE(v->frameGeometry().intersects(QRect(barra->mapToGlobal(QPoint(0, 0)), barra->size())))
        << barra->metaObject()->className();
  v->showMinimized();

  QDialog dialogo(&principal);
  dialogo.setWindowTitle("Seleccion procesador");
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    bool visto = false;
    EsperaDialogo<QDialog> espera([&](QDialog* d) {
      ASSERT_EQ(d, &dialogo);
      ayuda.Abre(ruta, 0);
      QCoreApplication::processEvents();
      visto = true;
      EXPECT_TRUE(v->isVisible());
      EXPECT_FALSE(v->isMinimized());
      EXPECT_EQ(QApplication::activeWindow(), v);
      EXPECT_EQ(v->windowHandle()->transientParent(), dialogo.windowHandle());
      // A key typed in the help window reaches its page while the dialog waits.
      QScrollBar* barra = ayuda.Navegador()->verticalScrollBar();
      const int antes = barra->value();
      QKeyEvent pagina(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
      QCoreApplication::sendEvent(v->windowHandle(), &pagina);
      EXPECT_GT(barra->value(), antes);
      barra->setValue(0);
      if (vez == 0) v->showMinimized();
      dialogo.accept();
    });
    dialogo.exec();
    EXPECT_TRUE(visto);
  }
  // With no dialog up it is a window of its own again.
  principal.activateWindow();
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), &principal);
  ayuda.Abre(ruta, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(v->windowHandle()->transientParent(), nullptr);
  EXPECT_EQ(QApplication::activeWindow(), v);

  // A dialog freed while the help still belongs to it leaves no dangling owner.
  auto* efimero = new QMessageBox(&principal);
  QTimer::singleShot(0, efimero, [&] {
    ayuda.Abre(ruta, 0);
    efimero->accept();
  });
  efimero->exec();
  delete efimero;
  EXPECT_EQ(v->windowHandle()->transientParent(), nullptr);
  ayuda.Abre(ruta, 0);
  EXPECT_TRUE(v->isVisible());
}

// Over a dialog that stays above every window (a batch step's), the help
// stays above too, or it opens behind the dialog; over any other it does not.
TEST_F(ServiciosQtTest, HelpOverADialogThatStaysAboveStaysAboveToo) {
  std::string ruta = FDir + "ONLINE.HLP";
  std::ofstream(ruta) << "<html><body><h1 id=\"0\">Índice</h1></body></html>";
  AyudaQt ayuda;
  for (bool encima : {true, false}) {
    SCOPED_TRACE(encima);
    QDialog dialogo;
    dialogo.setWindowFlag(Qt::WindowStaysOnTopHint, encima);
    bool arriba = !encima;
    EsperaDialogo<QDialog> espera([&](QDialog* d) {
      ayuda.Abre(ruta, 0);
      QCoreApplication::processEvents();
      arriba = ayuda.Ventana()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
      EXPECT_TRUE(ayuda.Ventana()->isVisible());
      EXPECT_EQ(ayuda.Ventana()->windowHandle()->transientParent(), d->windowHandle());
      EXPECT_EQ(ayuda.Navegador()->toPlainText().toStdString(), "Índice");
      d->accept();
    });
    dialogo.exec();
    EXPECT_EQ(arriba, encima);
  }
}

TEST_F(ServiciosQtTest, ListingsPrintIntoAPdfFile) {
  std::vector<std::string> lineas;
  for (int i = 0; i < 150; ++i) lineas.push_back("Linea " + std::to_string(i) + " R1 = 0x00000001");
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(QString::fromStdString(FDir + "a.pdf"));
  ImpresoraQt::ImprimeEn(pdf, "KESU", lineas);
  std::string t = LeeFichero(FDir + "a.pdf");
  EXPECT_EQ(t.rfind("%PDF", 0), 0u);
  EXPECT_NE(t.find("/Count 3"), std::string::npos);  // 150 lines take three pages

  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a real printer is configured";
  GuionSelectores selectores;
  ImpresoraQt impresora;
  EXPECT_FALSE(impresora.Imprime("KESU", lineas));  // no printer and no file picked
  selectores->FFicheros.push_back(FDir + "b.pdf");
  EXPECT_TRUE(impresora.Imprime("KESU", lineas));
  EXPECT_EQ(LeeFichero(FDir + "b.pdf").rfind("%PDF", 0), 0u);
  EXPECT_EQ(selectores->FLlamadas.size(), 2u);
}

TEST_F(ServiciosQtTest, OpenDialogGivesATypedNameWithoutExtensionTheDefaultOne) {
  for (const char* f : {"suma.s", "suma.kes"}) std::ofstream(FDir + f) << "";
  struct {
    const char* tecleado;
    const char* extension;
    std::string elegido;
  } casos[] = {
      {"suma", "s", FDir + "suma.s"},
      {"suma", "kes", FDir + "suma.kes"},
      {"suma.kes", "s", FDir + "suma.kes"},  // a name with an extension keeps it
      {"suma.s", "", FDir + "suma.s"},
  };
  for (auto& c : casos) {
    // Types the name into the dialog and accepts it; a name the dialog does
    // not find has its warning closed and the dialog cancelled.
    EsperaDialogo<QFileDialog> espera([&c](QFileDialog* d) {
      if (auto* nombre = d->findChild<QLineEdit*>("fileNameEdit")) {
        nombre->setText(c.tecleado);
        QTimer::singleShot(0, [] {
          if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) m->reject();
        });
        QMetaObject::invokeMethod(d, "accept");
      }
      if (d->isVisible()) d->reject();
    });
    SelectoresQt selectores;
    EXPECT_EQ(selectores.AbreFichero("Seleccione", FDir, "Todos (*)", c.extension), c.elegido) << c.tecleado;
  }
}
