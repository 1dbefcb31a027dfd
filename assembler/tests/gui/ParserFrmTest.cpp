#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <filesystem>

#include "../FuentesPrueba.h"
#include "AcercaDeDlg.h"
#include "AplicacionQt.h"
#include "EsperaDialogo.h"
#include "Ayuda.h"
#include "Entorno.h"
#include "Avisos.h"
#include "AvisosConAyuda.h"
#include "ErroresDLX.h"
#include "ParserFrm.h"
#include "Selectores.h"
#include "TeclaAyuda.h"
#include "UtilidadesSistema.h"

namespace {

class Ventana : public ::testing::Test {
protected:
  void SetUp() override {
    Aplicacion();
    frm.FVisor = &visor;
    frm.FDirTemporal = carpeta.Dir();
  }
  std::vector<std::string> Titulos() const {
    std::vector<std::string> r;
    for (int i = 0; i < frm.m_pgFicheros->count(); ++i) r.push_back(frm.m_pgFicheros->tabText(i).toStdString());
    return r;
  }
  std::string Pagina(int i) const {
    return qobject_cast<QPlainTextEdit*>(frm.m_pgFicheros->widget(i))->toPlainText().toStdString();
  }
  void Abre(const std::vector<std::string>& fuentes) {
    selectores->FListas.push_back(fuentes);
    frm.Abrir();
  }

  bool aplicacion = (Aplicacion(), true);  // before any widget
  CarpetaPrueba carpeta;
  GuionAvisos avisos;
  GuionSelectores selectores;
  VisorPrueba visor;
  TParserFrm frm;
};

const std::string kPrograma = "\t.text\n_main:\tadd r1, r2, r3\n\ttrap 0\n";

// Closes the incidence window as a person does: its close button or Alt+F4
// (the window system asks the window to close), or Escape in the list.
void CierraComoUnaPersona(TErroresDLX* d, bool escape) {
  if (escape) {
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(d->m_ListaErrores, &tecla);
    return;
  }
  ASSERT_NE(d->windowHandle(), nullptr);
  QCloseEvent cierre;
  QCoreApplication::sendEvent(d->windowHandle(), &cierre);
}

}  // namespace

TEST_F(Ventana, AlCrearseSoloPuedeAbrir) {
  EXPECT_EQ(frm.windowTitle().toStdString(), "Montador DLX");
  EXPECT_EQ(frm.size(), QSize(483, 375));
  EXPECT_EQ(Titulos(), std::vector<std::string>{"vacio"});
  EXPECT_EQ(Pagina(0), "No hay ficheros cargados");
  EXPECT_TRUE(frm.m_itAbrir->isEnabled());
  EXPECT_FALSE(frm.m_itMontar->isEnabled());
  EXPECT_FALSE(frm.m_itGuardar->isEnabled());
  frm.Montar();
  EXPECT_EQ(avisos->Textos(), std::vector<std::string>{"No se han especificado ficheros de entrada."});
}

TEST_F(Ventana, AbrirMontarYRecargarLosInformes) {
  std::string a = carpeta.Escribe("a.s", kPrograma);
  std::string b = carpeta.Escribe("b.s", "; nada\n");
  Abre({a, b, carpeta.FRuta.string()});
  EXPECT_EQ(Titulos(), (std::vector<std::string>{"a.s", "b.s", carpeta.FRuta.filename().string()}));
  EXPECT_EQ(Pagina(0), kPrograma);
  EXPECT_EQ(Pagina(2), "Fichero demasiado grande");
  EXPECT_EQ(frm.FSalida, carpeta.Dir() + "a.kes");
  EXPECT_TRUE(frm.m_itMontar->isEnabled());
  EXPECT_FALSE(frm.m_itGuardar->isEnabled());

  // The directory cannot be assembled: the first failure.
  frm.FFuentes.pop_back();
  frm.Montar();
  EXPECT_EQ(avisos->Textos(), (std::vector<std::string>{"Generado fichero " + frm.FSalida}));
  EXPECT_TRUE(frm.FMontado);
  EXPECT_TRUE(frm.m_itGuardar->isEnabled());
  ASSERT_EQ(Titulos().size(), 5u);
  EXPECT_EQ(Titulos()[3], "simbolos.txt");
  EXPECT_EQ(Titulos()[4], "memoria.txt");
  EXPECT_NE(Pagina(4).find("0x00000060 .. 0x00000068"), std::string::npos);

  // A second assembly shows the new reports, in the same two pages.
  carpeta.Escribe("a.s", "\t.text\n_main:\tnop\n\tnop\n\ttrap 0\n");
  frm.Montar();
  ASSERT_EQ(Titulos().size(), 5u);
  EXPECT_NE(Pagina(4).find("0x00000060 .. 0x0000006C"), std::string::npos) << Pagina(4);

  carpeta.Escribe("a.s", "\tadd r1\n");
  frm.Montar();
  EXPECT_EQ(avisos->Textos().back(), "Se han producido errores de montado");
  EXPECT_FALSE(frm.FMontado);
  EXPECT_EQ(visor.FVeces, 1);  // only the failure: the good assemblies had no warnings
}

TEST_F(Ventana, GuardarComoSustituyeElDestino) {
  std::string a = carpeta.Escribe("a.s", kPrograma);
  Abre({a});
  frm.GuardarComo();  // nothing assembled yet: no dialog
  EXPECT_TRUE(selectores->FLlamadas.size() <= 1);
  frm.Montar();
  std::string bytes = carpeta.Lee("a.kes");
  carpeta.Escribe("otro.kes", "viejo");
  selectores->FFicheros.push_back(carpeta.Dir() + "otro.kes");
  frm.GuardarComo();
  EXPECT_EQ(carpeta.Lee("otro.kes"), bytes);
  EXPECT_FALSE(carpeta.Existe("a.kes"));
  EXPECT_EQ(frm.FSalida, carpeta.Dir() + "a.kes");

  // A name without extension gets ".kes".
  frm.Montar();
  selectores->FFicheros.push_back(carpeta.Dir() + "sin");
  frm.GuardarComo();
  EXPECT_TRUE(carpeta.Existe("sin.kes"));

  // Moving again fails: the program file is gone.
  selectores->FFicheros.push_back(carpeta.Dir() + "tercero.kes");
  frm.GuardarComo();
  EXPECT_EQ(avisos->Textos().back(), "No se ha podido mover " + frm.FSalida + " a " + carpeta.Dir() + "tercero.kes");
}

TEST_F(Ventana, MontajePorLotes) {
  carpeta.Escribe("a.s", kPrograma);
  std::string salida = carpeta.Dir() + "x.kes";
  EXPECT_EQ(frm.WMMontajePorLotes({"-in", carpeta.Dir() + "a.s", "-out", salida, "-dirtmp", carpeta.Dir()}), 0);
  EXPECT_TRUE(carpeta.Existe("x.kes"));
  EXPECT_EQ(frm.WMMontajePorLotes({"-in", carpeta.Dir() + "no.s", "-out", salida}), -2);
  EXPECT_EQ(frm.WMMontajePorLotes({"-nada"}), -1);
}

// The simulator waits for a batch run without repainting its window: the
// incidence window stays above it, or the simulator, once raised, covers it
// with a picture of it that no click or key reaches. Closed as a person
// closes it, the run goes on to its exit code; the same after warnings,
// errors and a fatal error (its box first).
TEST_F(Ventana, MontajePorLotesSigueAlCerrarLaVentanaDeIncidencias) {
  frm.FVisor = nullptr;
  struct Caso {
    std::string fuente;
    int codigo;
    bool programa;
    std::string linea;
  };
  const Caso casos[] = {
      {carpeta.Escribe("aviso.s", "\t.text\n_main:\tandi r1, r2, -1\n\ttrap 0\n"), 0, true,
       "aviso.s:2, Aviso: 0xFFFFFFFF truncado a 0x0000FFFF"},
      {carpeta.Escribe("error.s", "\t.text\n_main:\tadd r1, r2\n\ttrap 0\n"), -2, false,
       "error.s:2, Error: syntax error"},
      {carpeta.Escribe("fatal.s", "\t.text\n\t.nada 3\n"), -2, false,
       "fatal.s:2, Error: Directiva \".NADA\" desconocida"},
  };
  const std::string salida = carpeta.Dir() + "x.kes";
  for (const Caso& c : casos)
    for (bool escape : {false, true}) {
      SCOPED_TRACE(c.fuente + (escape ? ", Escape" : ", cierre"));
      std::filesystem::remove(salida);
      avisos->FCajas.clear();
      bool encima = false;
      std::string lista;
      EsperaDialogo<TErroresDLX> espera([&](TErroresDLX* d) {
        encima = d->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        lista = d->m_ListaErrores->toPlainText().toStdString();
        CierraComoUnaPersona(d, escape);
      });
      EXPECT_EQ(frm.WMMontajePorLotes({"-in", c.fuente, "-out", salida, "-dirtmp", carpeta.Dir()}), c.codigo);
      EXPECT_TRUE(encima);
      EXPECT_NE(lista.find(c.linea), std::string::npos) << lista;
      EXPECT_EQ(carpeta.Existe("x.kes"), c.programa);
      EXPECT_EQ(avisos->FCajas.size(), &c == &casos[2] ? 1u : 0u);
    }

  // The window's own assembly: the incidence window lies over its form only.
  Abre({casos[0].fuente});
  bool encima = true;
  {
    EsperaDialogo<TErroresDLX> espera([&](TErroresDLX* d) {
      encima = d->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
      CierraComoUnaPersona(d, false);
    });
    frm.Montar();
  }
  EXPECT_FALSE(encima);
}

// A fatal error: the box of the driver, then the incidence window with the
// reason, then the window's own failure message.
TEST_F(Ventana, ErrorCriticoMuestraDespuesLaVentanaDeIncidencias) {
  frm.FVisor = nullptr;
  Abre({carpeta.Escribe("a.s", "\t.text\n\t.nada 3\n")});
  std::string titulo, lista;
  size_t cajasAntes = 0;
  EsperaDialogo<TErroresDLX> espera([&](TErroresDLX* d) {
    titulo = d->windowTitle().toStdString();
    lista = d->m_ListaErrores->toPlainText().toStdString();
    cajasAntes = avisos->FCajas.size();
    d->reject();
  });
  frm.Montar();
  EXPECT_EQ(titulo, "Errores DLX");
  EXPECT_NE(lista.find("a.s:2, Error: Directiva \".NADA\" desconocida\n----->  .nada\n"), std::string::npos) << lista;
  EXPECT_EQ(cajasAntes, 1u);
  EXPECT_EQ(avisos->Textos(), (std::vector<std::string>{"Se ha producido un error critico en EjecutaParser: Error "
                                                        "interno en el Parser!\nLinea: .nada",
                                                        "Se han producido errores de montado"}));
}

TEST(ErroresDLX, ColoresDeLasLineas) {
  Aplicacion();
  TErroresDLX ventana;
  EXPECT_EQ(ventana.windowTitle().toStdString(), "Errores DLX");
  using C = TLineaIncidencia::Color;
  ventana.Llena({{"Listado de incidencias de  a.s", C::Negro},
                 {"a.s:1, Error: <&> syntax error", C::Rojo},
                 {"a.s:2, Aviso: aviso", C::Azul}});
  QTextDocument* d = ventana.m_ListaErrores->document();
  ASSERT_EQ(d->blockCount(), 3);
  const QColor esperados[] = {Qt::black, Qt::red, Qt::blue};
  for (int i = 0; i < 3; ++i) {
    QTextBlock b = d->findBlockByNumber(i);
    EXPECT_EQ(b.begin().fragment().charFormat().foreground().color(), esperados[i]) << i;
  }
  EXPECT_EQ(d->findBlockByNumber(1).text().toStdString(), "a.s:1, Error: <&> syntax error");
  EXPECT_TRUE(ventana.m_ListaErrores->isReadOnly());
  TAcercaDeDlg acerca(nullptr, "Montador DLX", "x");
  EXPECT_EQ(acerca.windowTitle().toStdString(), "Acerca de...");
}

TEST_F(Ventana, TeclaDeAyuda) {
  ReiniciaEntorno();
  Entorno.FDirAyuda = "/ayuda/";
  GuionAyuda ayuda;
  InstalaTeclaAyuda();
  // F1 on a page, on the window itself (its tabs, after a message box), then on the incidence window.
  auto pulsaF1 = [](QWidget* w) {
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &f1);
  };
  pulsaF1(frm.m_pgFicheros->widget(0));
  pulsaF1(&frm);
  pulsaF1(frm.m_pgFicheros);
  TErroresDLX ventana(&frm);
  pulsaF1(&ventana);
  EXPECT_EQ(
      ayuda->FAbiertas,
      (std::vector<std::pair<std::string, int>>{
          {"/ayuda/ONLINE.HLP", 28}, {"/ayuda/ONLINE.HLP", 28}, {"/ayuda/ONLINE.HLP", 28}, {"/ayuda/ONLINE.HLP", 8}}));
}

// F1 in the incidence window of a batch run, as the simulator starts it: the
// help directory of the settings when their file exists, read without their
// question; else help/ of the home folder above the program's dlxbin/.
TEST_F(Ventana, AyudaDelMontajePorLotes) {
  namespace fs = std::filesystem;
  frm.FVisor = nullptr;
  frm.FCarpetaPrograma = std::string(KESU_HOME_DIR) + "/dlxbin";
  const std::string config = carpeta.Dir() + "config/";
  fs::create_directories(config);
  setenv("KESU_CONFIG_DIR", config.c_str(), 1);
  ReiniciaEntorno();
  GuionAyuda ayuda;
  InstalaTeclaAyuda();
  const std::string fuente = carpeta.Escribe("aviso.s", "\t.text\n_main:\tandi r1, r2, -1\n\ttrap 0\n");
  auto f1EnLaVentana = [&] {
    ayuda->FAbiertas.clear();
    EsperaDialogo<TErroresDLX> espera([](TErroresDLX* d) {
      QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
      QCoreApplication::sendEvent(d->m_ListaErrores, &f1);
      d->reject();
    });
    EXPECT_EQ(frm.WMMontajePorLotes({"-in", fuente, "-out", carpeta.Dir() + "x.kes", "-dirtmp", carpeta.Dir()}), 0);
    EXPECT_TRUE(avisos->FCajas.empty());
    EXPECT_EQ(ayuda->FAbiertas.size(), 1u);
    return ayuda->FAbiertas.empty() ? std::string() : ayuda->FAbiertas.front().first;
  };

  const std::string propio = f1EnLaVentana();
  EXPECT_EQ(propio, std::string(KESU_HOME_DIR) + "/help/ONLINE.HLP");
  EXPECT_TRUE(fs::exists(propio));

  const std::string dir = carpeta.Dir() + "ayuda/";
  fs::create_directories(dir);
  fs::copy_file(propio, dir + "ONLINE.HLP");
  carpeta.Escribe("config/KESU.ini", "[Directorio]\ndirectorio_ayuda=" + dir + "\n[Memoria Principal]\nTam_pila=x\n");
  const std::string leido = f1EnLaVentana();
  EXPECT_EQ(leido, dir + "ONLINE.HLP");
  EXPECT_TRUE(fs::exists(leido));
  unsetenv("KESU_CONFIG_DIR");
}

// F1 on the question about a missing settings file, before any setting is read.
TEST_F(Ventana, AyudaAntesDeLeerLaConfiguracion) {
  GuionAvisosConAyuda<&AyudaEnLinea> conAyuda;
  conAyuda->FRespuestas.push_back(RespuestaAviso::Si);
  frm.FCarpetaPrograma = std::string(KESU_HOME_DIR) + "/dlxbin";
  setenv("KESU_CONFIG_DIR", carpeta.Dir().c_str(), 1);
  ReiniciaEntorno();
  GuionAyuda ayuda;
  frm.WMInicioInteractivo();
  unsetenv("KESU_CONFIG_DIR");
  ASSERT_FALSE(ayuda->FAbiertas.empty());
  EXPECT_EQ(ayuda->FAbiertas.front().first, std::string(KESU_HOME_DIR) + "/help/ONLINE.HLP");
  EXPECT_TRUE(std::filesystem::exists(ayuda->FAbiertas.front().first));
}
