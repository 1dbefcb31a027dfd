/*
 * Tests the Qt side of the organisation drawing: menus built from their model, the surface that
 * paints elements and routes the mouse, the format dialog with the component and edit field that
 * open it, and the information dialogs of wires, buses and registers. Widgets are driven by clicks
 * and events sent straight to them. For a modal dialog, AlAbrir is armed first and the blocking
 * call made after it, so the checks run inside the dialog's own event loop. Entorno and the
 * installed dialog service are shared state, which the tests put back.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "AplicacionPrueba.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QFontMetrics>
#include <QLayout>
#include <QStyle>
#include <QRadioButton>
#include <QTimer>
#include <QToolTip>
#include <QHelpEvent>
#include <QToolButton>
#include <cstdlib>

#include "Ayuda.h"
#include "Bus.h"
#include "DialogosInfo.h"
#include "DlgIr.h"
#include "DlgModValor.h"
#include "EOReg.h"
#include "ElemOrg.h"
#include "Entorno.h"
#include "FormatEdit.h"
#include "Avisos.h"
#include "Excepciones.h"
#include "FormatoDlg.h"
#include "Guardia.h"
#include "Imagenes.h"
#include "SuperficieQt.h"

namespace {
class OrgGui : public ::testing::Test {
protected:
  void SetUp() override {
    Aplicacion();
    ReiniciaEntorno();
  }
  // Tests here set the help folder, colours and picture library in Entorno; the reset keeps them
  // from reaching the next test.
  void TearDown() override { ReiniciaEntorno(); }
};

// Builds an element's configuration with 32 bits shown in hexadecimal; the fields not set here
// keep their defaults, and a test may fill them in afterwards.
TConfEO Elemento(uint8_t tipo, const char* nombre, const char* dibujo, int x, int y, int w, int h, uint8_t entradas,
                 uint8_t salidas, uint8_t controles) {
  TConfEO c;
  c.Tipo = tipo;
  c.Nombre = nombre;
  c.Dibujo = dibujo;
  c.Left = x;
  c.Top = y;
  c.Width = uint16_t(w);
  c.Height = uint16_t(h);
  c.Entradas = entradas;
  c.Salidas = salidas;
  c.Controles = controles;
  c.Bits = 32;
  c.Presentacion = tpdHexa;
  return c;
}

// Builds a wire's configuration, also 32 bits in hexadecimal; the information test narrows it to 8
// bits before making the wire.
TConfWire Cable(const char* nombre, uint8_t tipo, int32_t inicial, int etiX, int etiY, uint8_t orientacion) {
  TConfWire c;
  c.Nombre = nombre;
  c.Tipo = tipo;
  c.Inicial = inicial;
  c.Bits = 32;
  c.EtiX = etiX;
  c.EtiY = etiY;
  c.EtiOrientacion = orientacion;
  c.Presentacion = tpdHexa;
  return c;
}
}  // namespace

TEST_F(OrgGui, MenusFollowTheModel) {
  int elegido = 0;
  TMenu m;
  m.Name = "WirePopUp7";
  // The two flags are checked and enabled, in that order, and the number is the help topic. The
  // actions add 1 and 10, so the final count tells which of them ran.
  m.Items.push_back({"Monitorizar", "miNotif7", true, true, 50, [&] { ++elegido; }});
  m.Items.push_back({"-", "", false, true, 0, nullptr});
  m.Items.push_back({"Binario", "miBin7", false, false, 54, [&] { elegido += 10; }});
  // With no parent to delete it, the menu is owned by the pointer here.
  std::unique_ptr<QMenu> q(ConstruyeMenu(m, nullptr));
  EXPECT_EQ(q->objectName(), "WirePopUp7");
  auto acciones = q->actions();
  ASSERT_EQ(acciones.size(), 3);
  EXPECT_TRUE(acciones[0]->isChecked());
  EXPECT_EQ(acciones[0]->objectName(), "miNotif7");
  EXPECT_EQ(acciones[0]->property("ayuda").toInt(), 50);
  EXPECT_TRUE(acciones[1]->isSeparator());
  EXPECT_FALSE(acciones[2]->isEnabled());
  EXPECT_FALSE(acciones[2]->isChecked());
  acciones[0]->trigger();
  EXPECT_EQ(elegido, 1);
}

TEST_F(OrgGui, AFailingMenuActionGoesToTheProgramsHandler) {
  // The handler reports the failure and ends the session; the menu shows nothing of its own.
  GuionAvisos avisos;
  std::vector<std::string> vistas;
  // Instala hands back the previous handler, which is kept to be restored below.
  auto anterior = Guardia::Instala([&](std::exception_ptr e) {
    try {
      // An exception_ptr cannot be inspected directly, so it is thrown again to catch it by type
      // and read its class and message.
      std::rethrow_exception(e);
    } catch (const Exception& x) {
      vistas.push_back(std::string(x.ClassName()) + " " + x.Message());
    }
  });
  TMenu m;
  m.Items.push_back({"Contenido", "miContenido1", false, true, 33, [] { throw EFalloInterno("Elemento.ReadInput"); }});
  std::unique_ptr<QMenu> q(ConstruyeMenu(m, nullptr));
  q->actions()[0]->trigger();
  // The handler refers to vistas, a local, so it must not stay installed after the test.
  Guardia::Instala(std::move(anterior));
  EXPECT_EQ(vistas, std::vector<std::string>{"EFalloInterno Elemento.ReadInput"});
  EXPECT_TRUE(avisos->FCajas.empty());
}

TEST_F(OrgGui, SurfacePaintsAndRoutesTheMouse) {
  Entorno.FColorVentana = 0xC0C0C0;
  Entorno.FColorEtiqueta = 0x80FFFF;
  auto biblioteca = Imagenes::Carga(KESU_HOME_DIR);
  // Entorno does not own the library, so the pointer is cleared at the end of the test, before
  // biblioteca goes.
  Entorno.FModuloRecursos = biblioteca.get();
  // Declared before the elements, wires and bus that are given its address, so it is destroyed
  // after them.
  TSuperficieQt s;
  s.resize(420, 260);
  TEOReg pc(&s, Elemento(ttePC, "PC", "PC", 20, 60, 30, 50, 1, 1, 1));
  TEOSex sex(&s, Elemento(tteMult4, "SEX", "SEX", 200, 60, 40, 40, 1, 1, 0));
  TWire w(&s, true, Cable("PCout", 1, 0, 120, 80, 0));
  // Colours carry red in the low byte: 0x0000FF is the pure red expected in the picture below.
  w.SetColor(0x0000FF);
  // The wire leaves PC just past its right edge (20 + 30 = 50) at half its height (60 + 25 = 85),
  // climbs to y 75 and stops at 199, one pixel before SEX. The sixth figure is 1 on the horizontal
  // runs and 2 on the vertical one; the last is 1 only on the final segment.
  w.AnadeSegmento({1, 51, 85, 150, 85, 1, 0});
  w.AnadeSegmento({1, 150, 85, 150, 75, 2, 0});
  w.AnadeSegmento({1, 150, 75, 199, 75, 1, 1});
  TWire k(&s, true, Cable("cuatro", 0, 4, -1, -1, 0));
  k.AnadeSegmento({2, 170, 150, 199, 150, 1, 1});
  TConfBus cb;
  cb.Propietario = &s;
  cb.Nombre = "Bus de Datos";
  cb.X1 = 10;
  cb.Y1 = 20;
  cb.X2 = 400;
  cb.Y2 = 20;
  cb.NumLineas = 1;
  cb.Color = 0x008000;
  TBus bus(cb);
  bus.AnadeLinea(32, "Datos");
  w.Reset();
  w.Write(0x1F);
  w.ConmutaMonitor();
  bus.ConmutaMonitor();
  bus.EscribeLinea(0, 0xABCD);

  // grab paints the widget into a pixmap without it having to be shown.
  QImage img = s.grab().toImage();
  ASSERT_FALSE(img.isNull());
  EXPECT_EQ(img.pixelColor(5, 250), QColor(0xC0, 0xC0, 0xC0));  // window colour
  EXPECT_EQ(img.pixelColor(100, 85), QColor(0xFF, 0, 0));       // the wire, in its pen colour
  EXPECT_EQ(img.pixelColor(300, 20), QColor(0, 0x80, 0));       // the bus bar
  if (const char* ruta = std::getenv("KESU_CAPTURA")) img.save(QString::fromUtf8(ruta));

  // A right click on a segment opens the wire's menu; the hint is its value.
  QMouseEvent derecho(QEvent::MouseButtonPress, QPointF(100, 85), QPointF(100, 85), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
  // sendEvent delivers the event before it returns, so the menu can be checked on the next line.
  QApplication::sendEvent(&s, &derecho);
  ASSERT_NE(s.MenuAbierto(), nullptr);
  EXPECT_TRUE(s.MenuAbierto()->objectName().startsWith("WirePopUp"));
  QHelpEvent pista(QEvent::ToolTip, QPoint(100, 85), s.mapToGlobal(QPoint(100, 85)));
  QApplication::sendEvent(&s, &pista);
  // The value 0x1F is padded to eight digits because the wire has 32 bits.
  EXPECT_EQ(QToolTip::text(), "0x0000001F");
  s.MenuAbierto()->close();
  QMouseEvent otro(QEvent::MouseButtonPress, QPointF(30, 70), QPointF(30, 70), Qt::RightButton, Qt::RightButton,
                   Qt::NoModifier);
  // The point (30, 70) lies inside PC, which covers x 20 to 50 and y 60 to 110.
  QApplication::sendEvent(&s, &otro);
  ASSERT_NE(s.MenuAbierto(), nullptr);
  EXPECT_EQ(s.MenuAbierto()->objectName(), "MiElemPopUp");
  s.MenuAbierto()->close();
  int menusVentana = 0;
  s.FOnMenuVentana = [&](int32_t, int32_t) { ++menusVentana; };
  QMouseEvent vacio(QEvent::MouseButtonPress, QPointF(300, 200), QPointF(300, 200), Qt::RightButton, Qt::RightButton,
                    Qt::NoModifier);
  // No element, wire or bus lies at (300, 200), so the click goes to the surface's own menu
  // handler.
  QApplication::sendEvent(&s, &vacio);
  EXPECT_EQ(menusVentana, 1);
  Entorno.FModuloRecursos = nullptr;
}

TEST_F(OrgGui, FormatDialog) {
  TFormatoDlg d;
  EXPECT_EQ(d.windowTitle(), "Formato de presentación");
  EXPECT_TRUE(d.m_rbEntero->isChecked());
  EXPECT_TRUE(d.m_rbGrupo[2]->isChecked());
  EXPECT_TRUE(d.m_chAjustar->isChecked());
  EXPECT_FALSE(d.m_chAjustar->isEnabled());
  EXPECT_FALSE(d.m_edLong->isEnabled());
  d.SetBits(5);
  // The number is right-aligned in four places. At 5 bits grouping is off, and it stays off when
  // another form is chosen.
  EXPECT_EQ(d.m_edLong->text(), "   5");
  EXPECT_FALSE(d.m_rbgAgrupabits->isEnabled());
  d.m_rbNatural->click();
  EXPECT_EQ(d.prPresentacion(), tpdNatural);
  EXPECT_FALSE(d.m_rbgAgrupabits->isEnabled());
  d.m_rbHexa->click();
  EXPECT_TRUE(d.m_chAjustar->isEnabled());
  // The adjust box was ticked but disabled until now, so choosing hexadecimal gives the adjusted
  // form at once, and unticking it gives the plain one.
  EXPECT_EQ(d.prPresentacion(), tpdHexaAjustado);
  d.m_chAjustar->click();
  EXPECT_EQ(d.prPresentacion(), tpdHexa);

  // A second dialog is needed because the first is held at 5 bits, where grouping cannot be
  // chosen.
  TFormatoDlg ascii;
  ascii.m_rbASCII->click();
  // ASCII moves the grouping to 8 bits by itself; going back to integer frees the choice again,
  // and the second button gives 16.
  EXPECT_EQ(ascii.prAgrupaBits(), 8);
  EXPECT_TRUE(ascii.m_rbGrupo[0]->isChecked());
  ascii.m_rbEntero->click();
  EXPECT_TRUE(ascii.m_rbgAgrupabits->isEnabled());
  ascii.m_rbGrupo[1]->click();
  EXPECT_EQ(ascii.prAgrupaBits(), 16);
  Entorno.FDirAyuda = "/h/";
  GuionAyuda ayuda;
  ascii.m_btAyuda->click();
  EXPECT_EQ(ayuda->FAbiertas, (std::vector<std::pair<std::string, int>>{{"/h/ONLINE.HLP", 9}}));
  ascii.SetPresenBinario(false);
  EXPECT_FALSE(ascii.m_rbBinario->isEnabled());
}

TEST_F(OrgGui, FormatComponentRunsTheDialog) {
  TCambioFormato c;
  EXPECT_EQ(c.prCaption, "Cambio de Formato");
  c.prCaption = "R1";
  c.prBits = 8;
  // Armed before Execute, which does not return until the dialog closes.
  AlAbrir<TFormatoDlg>([](TFormatoDlg& d) {
    EXPECT_EQ(d.windowTitle(), "R1");
    EXPECT_EQ(d.m_edLong->text(), "   8");
    d.m_rbBinario->click();
    d.m_btOk->click();
  });
  TPresentacionDato p = tpdHexa;
  uint8_t g = 0;
  EXPECT_TRUE(c.Execute(p, g));
  // Binary was chosen with the adjust box still ticked, hence the adjusted form. The grouping went
  // in as 0 and comes back as 32.
  EXPECT_EQ(p, tpdBinarioAjustado);
  EXPECT_EQ(g, 32);
  AlAbrir<TFormatoDlg>([](TFormatoDlg& d) { d.m_btCancel->click(); });
  // Cancelling returns false and leaves the caller's presentation as it was.
  EXPECT_FALSE(c.Execute(p, g));
  EXPECT_EQ(p, tpdBinarioAjustado);
}

TEST_F(OrgGui, FormatEditField) {
  TFormatEdit f;
  EXPECT_EQ(f.geometry(), QRect(112, 56, 121, 21));
  f.SetBits(12);
  f.SetPresentacion(tpdHexa);
  f.SetRaw(0x5A);
  // Twelve bits take three hexadecimal digits, so 0x5A gains one leading zero.
  EXPECT_EQ(f.text(), "0x05A");  // valid bits follow the width until set
  f.SetBits(32);
  // The button is 30 wide, starts 34 from the right edge and is 4 lower than the field's height: x
  // 87 and height 17 for a field of 121 by 21.
  EXPECT_EQ(f.Boton()->geometry(), QRect(121 - 34, 0, 30, 17));
  EXPECT_TRUE(f.font().italic());
  EXPECT_EQ(f.prTitulo, "Cambio de formato");
  f.SetPresentacion(tpdHexa);
  f.SetBitsDatos(8);
  f.SetRaw(0x3C);
  // Only 8 of the 32 bits are valid: the two low digits are shown and the six above them are
  // written as z.
  EXPECT_EQ(f.text(), "0xzzzzzz3C");
  EXPECT_EQ(f.Glifo(), "FE_HEXADECIMAL");
  f.SetHabilita(false);
  EXPECT_EQ(f.Glifo(), "FE_HEXADECIMAL_DISABLED");
  f.SetHabilita(true);
  f.SetBitsDatos(32);
  f.SetPresentacion(tpdSistema);
  EXPECT_EQ(f.Glifo(), "FE_HEXADECIMAL");  // the system form keeps the glyph
  // Qt holds back the resize event of a hidden widget, so the field is shown before the button's
  // new place is checked.
  f.show();
  f.resize(200, 30);
  QApplication::processEvents();
  EXPECT_EQ(f.Boton()->geometry(), QRect(200 - 34, 0, 30, 26));
  f.prTitulo = "PC";
  AlAbrir<TFormatoDlg>([](TFormatoDlg& d) {
    EXPECT_EQ(d.windowTitle(), "PC");
    d.m_rbNatural->click();
    d.m_rbGrupo[0]->click();
    d.m_btOk->click();
  });
  // Nothing here runs the event loop, so the action armed above waits for the dialog that the
  // click opens.
  f.SetRaw(0xFF000102);
  f.Boton()->click();
  EXPECT_EQ(f.prPresentacion(), tpdNatural);
  EXPECT_EQ(f.prAGrupaBits(), 8);
  // In groups of 8 bits, 0xFF000102 splits into FF, 00, 01 and 02, each written as a natural
  // number.
  EXPECT_EQ(f.text(), "255 0 1 2");
  EXPECT_EQ(f.Glifo(), "FE_NATURAL");
}

TEST_F(OrgGui, InformationDialogsOpenAndClose) {
  InstalaDialogosOrgQt();
  TSuperficieQt s;
  TConfWire cw = Cable("ALUout", 1, 0, -1, -1, 0);
  cw.Descripcion = "Resultado de la ALU";
  cw.Bits = 8;
  cw.ClaseSenal = 1;
  TWire w(&s, true, cw);
  w.Reset();
  w.Write(0x21);
  // The action runs only when MuestraInformacion opens the dialog, so the help folder and the help
  // script set after it are in place when the help button is clicked.
  AlAbrir<TWireDlg>([](TWireDlg& d) {
    EXPECT_EQ(d.windowTitle(), "Descripción de la señal");
    EXPECT_EQ(d.m_etNombre->toPlainText(), "Resultado de la ALU");
    EXPECT_EQ(d.m_edAncho->text(), "8");
    EXPECT_EQ(d.m_edContenido->text(), "  Control");
    EXPECT_EQ(d.m_feValor->text(), "0x21");
    EXPECT_TRUE(d.m_feValor->isReadOnly());
    EXPECT_TRUE(d.m_feValor->prPresenBinario);
    d.m_btAyuda->click();
    d.m_btSalir->click();
  });
  Entorno.FDirAyuda = "/h/";
  GuionAyuda ayuda;
  w.MuestraInformacion();
  EXPECT_EQ(ayuda->FAbiertas, (std::vector<std::pair<std::string, int>>{{"/h/ONLINE.HLP", 15}}));

  TConfBus cb;
  cb.Propietario = &s;
  cb.Tipo = 1;
  cb.Descripcion = "Direcciones de acceso";
  cb.NumLineas = 2;
  TBus b(cb);
  b.AnadeLinea(32, "Direcciones");
  b.AnadeLinea(2, "Tamaño");
  b.EscribeLineaTam(0, 0x40, 8);
  b.EscribeLineaTam(1, 2, 2);
  AlAbrir<TBusDlg>([](TBusDlg& d) {
    EXPECT_EQ(d.windowTitle(), "Descripción del bus");
    EXPECT_EQ(d.m_efTipo->text(), "Direcciones");
    ASSERT_EQ(d.m_cbLineas->count(), 2);
    EXPECT_EQ(d.m_cbLineas->currentIndex(), 0);
    EXPECT_EQ(d.m_efBits->text(), "32");
    EXPECT_EQ(d.m_efBitsDAtos->text(), "8");
    EXPECT_EQ(d.m_feValor->text(), "0xzzzzzz40");
    // Choosing another line must refresh both the width and the value fields.
    d.m_cbLineas->setCurrentIndex(1);
    EXPECT_EQ(d.m_efBits->text(), "2");
    EXPECT_EQ(d.m_feValor->text(), "0x2");
    d.m_btSalir->click();
  });
  b.MuestraInformacion();

  TConfEO ce = Elemento(tteRegistro, "IR", "IR", 0, 0, 10, 10, 1, 1, 1);
  ce.Descripcion = "Registro de instrucción";
  ce.Origen = "MI";
  ce.Destino = "UC";
  TEOReg r(&s, ce);
  r.SetValor(0x20010004);
  AlAbrir<TDlgRegistro>([](TDlgRegistro& d) {
    EXPECT_EQ(d.windowTitle(), "Infomación del Registro");
    EXPECT_EQ(d.m_etNombre->text(), "IR");
    EXPECT_EQ(d.m_etDesc->text(), "Registro de instrucción");
    EXPECT_EQ(d.m_edOrigen->text(), "MI");
    EXPECT_EQ(d.m_edDestino->text(), "UC");
    EXPECT_FALSE(d.m_btDetalles->isEnabled());
    EXPECT_EQ(d.m_feValor->text(), "0x20010004");
    EXPECT_EQ(d.m_feValor->prTitulo, "IR");
    EXPECT_FALSE(d.m_feValor->prPresenBinario);
    d.m_btOK->click();
  });
  r.MuestraInformacion();
  // Takes out the service installed at the start, which is global.
  InstalaDialogosOrg(nullptr);
}

TEST_F(OrgGui, DialogsAreWideEnoughForTheirCaptionAndTheTitleBarsButtons) {
  std::vector<std::unique_ptr<QDialog>> dialogos;
  dialogos.push_back(std::make_unique<TWireDlg>());
  dialogos.push_back(std::make_unique<TBusDlg>());
  dialogos.push_back(std::make_unique<TDlgRegistro>());
  dialogos.push_back(std::make_unique<TDlgIr>());
  dialogos.push_back(std::make_unique<TDlgModValor>());
  for (auto& d : dialogos) {
    // The dialogs are not shown, so the layout is made to settle here; otherwise width() might not
    // yet reflect it.
    d->layout()->activate();
    QFont negrita = d->font();
    // The caption is measured in bold, the wider case for a title bar.
    negrita.setBold(true);
    const int barra = d->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, d.get());
    // Four title bar heights are kept for the buttons: with a bar of 20 pixels, the dialog must be
    // 80 wider than its caption.
    EXPECT_GE(d->width(), QFontMetrics(negrita).horizontalAdvance(d->windowTitle()) + 4 * barra)
        << d->windowTitle().toStdString();
  }
}
