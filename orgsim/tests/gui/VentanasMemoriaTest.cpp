#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <cstdlib>

#include "../../../common/tests/ConstructorKES.h"
#include "../MontajeElemento.h"
#include "AplicacionPrueba.h"
#include "Avisos.h"
#include "EOMD.h"
#include "EOMI.h"
#include "Imagenes.h"
#include "ImagenesQt.h"
#include "ListaBreakPoint.h"
#include "Memoria.h"
#include "MemoriaDatosNueva.h"
#include "MemoriaInstruccionesNueva.h"
#include "VistaMemoria.h"
#include "VentanasRutaDatosQt.h"

namespace {
class VentanasMemoria : public ::testing::Test {
protected:
  void SetUp() override {
    Aplicacion();
    ReiniciaEntorno();
    ConstructorKES k;
    k.entrada = 0x100;
    k.Sim("main", 0x100, 0x0002 | 0x0008);
    k.Codigo(0x100, {0x20010005, 0x20020007, 0x00221820, 0x44000000});
    k.Datos(0x1000, {'H', 'o', 'l', 'a', 0, 0, 0, 42});
    ASSERT_TRUE(FMemoria.CargaPrograma(k.Guarda(FFichero.ruta)));
    Entorno.FInicioCodigo = FMemoria.InicioCodigo();
    Entorno.FFinCodigo = FMemoria.FinCodigo();
    Entorno.FInicioDatos = FMemoria.InicioDatos();
    Entorno.FFinDatos = FMemoria.FinDatos();
    FArea = std::make_unique<QMdiArea>();
    FArea->resize(900, 700);
    FArea->show();
    InstalaVentanasRutaDatosQt(FArea.get(), [this] { ++FRedibujos; });
  }
  void TearDown() override {
    InstalaRedibujo(nullptr);
    ReiniciaEntorno();
  }
  // The previous service comes back at the end.
  Guion<IVentanasRutaDatos, TVentanasSinPantalla, &InstalaVentanasRutaDatos> FRestaura;
  GuionAvisos FAvisos;
  FicheroTemporal FFichero;
  TMemoria FMemoria;
  TListaBreakPoint FLista;
  std::unique_ptr<QMdiArea> FArea;
  int FRedibujos = 0;
};
}  // namespace

TEST_F(VentanasMemoria, InstructionWindowListsTheCodeAndFollowsABreakpoint) {
  auto biblioteca = Imagenes::Carga(KESU_HOME_DIR);
  Entorno.FModuloRecursos = biblioteca.get();
  auto m = Montaje::De<TEOMI>(ConfPrueba(tteMI, 1, 1, 1, "MI"));
  auto& mi = m.Como<TEOMI>();
  mi.AsignaPrograma(&FMemoria, 0x100, 0x110, &FLista);
  mi.AbreVentana();
  ASSERT_EQ(FArea->subWindowList().size(), 1);
  QMdiSubWindow* marco = FArea->subWindowList().front();
  auto* v = qobject_cast<TfrmMemoriaInstruccionesNueva*>(marco->widget());
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(marco->isMinimized());
  EXPECT_EQ(marco->windowTitle(), "M.I.Fis.#1");
  EXPECT_EQ(v->FModelo->rowCount(), 4);
  EXPECT_EQ(v->FModelo->data(v->FModelo->index(0, TVistaMemoriaInstrucciones::ColPalabra), Qt::DisplayRole).toString(),
            "20010005");
  EXPECT_EQ(v->FModelo->data(v->FModelo->index(0, TVistaMemoriaInstrucciones::ColEtiqueta), Qt::DisplayRole).toString(),
            "MAIN:");

  // A breakpoint stop brings the window back with the row selected and marked.
  FLista.Anade(0x108, true, TBreakPoint::Instruccion);
  m.VaciaTodo();
  Montaje::Pon(m.Control(1), 1);
  Montaje::Pon(m.Entrada(1), 0x108);
  mi.Execute();
  EXPECT_FALSE(marco->isMinimized());
  EXPECT_EQ(marco->windowTitle(), "Memoria de Instrucciones #1  - Vista Física");
  EXPECT_EQ(v->FVista.FFilaSel, 2);
  EXPECT_FALSE(v->FModelo->data(v->FModelo->index(2, TVistaMemoriaInstrucciones::ColBreak), Qt::DecorationRole).isNull());
  EXPECT_TRUE(v->FModelo->data(v->FModelo->index(1, TVistaMemoriaInstrucciones::ColBreak), Qt::DecorationRole).isNull());
  EXPECT_EQ(v->FModelo->data(v->FModelo->index(2, 3), Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xFF, 0x00));
  if (const char* ruta = std::getenv("KESU_CAPTURA")) FArea->grab().save(QString(ruta) + "/mi.png");

  // A window of the logical view has its own grid colour and caption.
  mi.SetVistaLogica();
  mi.AbreNuevaVentana();
  auto* logica = qobject_cast<TfrmMemoriaInstruccionesNueva*>(FArea->subWindowList().back()->widget());
  ASSERT_NE(logica, nullptr);
  EXPECT_EQ(logica->FModelo->FColorRejilla, QColor(0x98, 0xBC, 0xE9));
  EXPECT_EQ(logica->FTitulo, "Memoria de Instrucciones #2  - Vista Logica");
  EXPECT_EQ(logica->ContextoAyuda(), 56);

  // The menu toggles the breakpoint of the selected row off.
  TMenu menu = v->Menu();
  menu.Elige("Activar/Desactivar breakpoint");
  EXPECT_EQ(FLista.Count(), 0);
  EXPECT_EQ(FRedibujos, 1);  // the main window redraws its views
  Entorno.FModuloRecursos = nullptr;
}

TEST_F(VentanasMemoria, CellPicturesTakeTheRowColour) {
  auto biblioteca = Imagenes::Carga(KESU_HOME_DIR);
  Entorno.FModuloRecursos = biblioteca.get();
  TVistaMemoria vista;
  vista.SetZona(0x100, 0x108);
  const QColor plata(0xC0, 0xC0, 0xC0), amarillo(0xFF, 0xFF, 0x00), rejilla(0x98, 0xBC, 0xE9);
  struct { const char* nombre; const char* seleccionado; } casos[] = {
      {"STOP", "STOP_SELECC"},
      {"FLECHA", "FLECHA_SELECC"},
      {"FLECHA_R14", "FLECHA_R14_SELECCIONADA"},
      {"EN_CACHE", "EN_CACHE"},  // its selected copy is the picture on yellow
  };
  for (auto& c : casos) {
    TModeloMemoria modelo(vista, 1, [&](int, int) { return std::string(c.nombre); }, {0}, nullptr);
    modelo.FColorRejilla = rejilla;
    const auto dibujo = [&](int fila) { return modelo.data(modelo.index(fila, 0), Qt::DecorationRole).value<QPixmap>().toImage(); };
    EXPECT_EQ(dibujo(0), SustituyeColor(DibujoDe(biblioteca.get(), c.seleccionado), plata, amarillo).toImage()) << c.nombre;
    EXPECT_EQ(dibujo(1), SustituyeColor(DibujoDe(biblioteca.get(), c.nombre), plata, rejilla).toImage()) << c.nombre;
  }
  Entorno.FModuloRecursos = nullptr;
}

TEST_F(VentanasMemoria, DataWindowShowsValuesInTheirFormatAndMarksWatches) {
  auto m = Montaje::De<TEOMD>(ConfPrueba(tteMD, 2, 1, 2, "MD"));
  auto& md = m.Como<TEOMD>();
  md.AsignaPrograma(&FMemoria, 0x1000, 0x1008, &FLista);
  md.AbreVentana();
  ASSERT_EQ(FArea->subWindowList().size(), 1);
  auto* v = qobject_cast<TfrmMemoriaDatosNueva*>(FArea->subWindowList().front()->widget());
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(FArea->subWindowList().front()->windowTitle(), "M.D.Fis.#1");
  EXPECT_EQ(v->FModelo->rowCount(), 2);
  v->FVista.FFormato.FPresentacion = tpdASCII;
  EXPECT_EQ(v->FModelo->data(v->FModelo->index(0, TVistaMemoriaDatos::ColValor), Qt::DisplayRole).toString(),
            "48 6f 6c 61    Hola");
  // The window opens wide enough for a value in ASCII.
  FArea->subWindowList().front()->showNormal();
  QApplication::processEvents();
  EXPECT_GE(v->m_grMemoria->columnWidth(TVistaMemoriaDatos::ColValor),
            v->m_grMemoria->fontMetrics().horizontalAdvance("41 42 43 44    WXYZ") + 6);

  v->FVista.SeleccionaFila(1);
  TMenu menu = v->Menu();
  menu.Elige("Activar/Desactivar watch");
  ASSERT_EQ(FLista.Count(), 1);
  EXPECT_EQ(FLista.Items(0)->FTipo, TBreakPoint::WatchDatos);
  EXPECT_EQ(FLista.Items(0)->FDireccion, 0x1004u);
  // The window writes through the element.
  v->FEscribe(0x1004, 0x01020304);
  EXPECT_EQ(md.LeePalabra(0x1004), 0x01020304u);
  md.CierraVentanas();
  EXPECT_TRUE(FArea->subWindowList().isEmpty());
}

TEST_F(VentanasMemoria, ALastWordPastTheEndOfTheZoneIsNotEditedAndTheSessionGoesOn) {
  // A six-byte data zone: its second row holds two bytes of a word.
  ConstructorKES k;
  k.Codigo(0x100, {0x44000000});
  k.Datos(0x2000, {1, 2, 3, 4, 5, 6});
  FicheroTemporal fichero;
  TMemoria memoria;
  ASSERT_TRUE(memoria.CargaPrograma(k.Guarda(fichero.ruta)));
  Entorno.FInicioDatos = memoria.InicioDatos();
  Entorno.FFinDatos = memoria.FinDatos();
  auto m = Montaje::De<TEOMD>(ConfPrueba(tteMD, 2, 1, 2, "MD"));
  auto& md = m.Como<TEOMD>();
  md.AsignaPrograma(&memoria, memoria.InicioDatos(), memoria.FinDatos(), &FLista);
  md.AbreVentana();
  ASSERT_EQ(FArea->subWindowList().size(), 1);
  auto* v = qobject_cast<TfrmMemoriaDatosNueva*>(FArea->subWindowList().front()->widget());
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(v->FModelo->rowCount(), 2);
  v->FVista.SeleccionaFila(1);
  ASSERT_TRUE(v->FVista.EnZona(1));
  EXPECT_NO_THROW(v->Edita());
  EXPECT_EQ(FAvisos->Textos(), std::vector<std::string>{" Error de lectura. Direccion 0x00002007 no valida"});
  EXPECT_EQ(memoria.LeeDato(0x2005), 6u);
  md.CierraVentanas();
}
