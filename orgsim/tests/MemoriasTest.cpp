/*
 * Runs the instruction memory and data memory elements on a small program loaded from a file. A
 * test puts values on controls and inputs, calls Execute for a read or ClockEdge for a write, and
 * looks at the output, the memory and the global Entorno. Breakpoints and watches come from one
 * list shared by the elements of a test; a hit stops the timer, records a notice and shows the
 * address in a window. Notices, timer and windows are test doubles that the checks can inspect.
 */
#include <gtest/gtest.h>

#include "../../common/tests/ConstructorKES.h"
#include "Avisos.h"
#include "Dobles.h"
#include "EOMD.h"
#include "EOMI.h"
#include "Excepciones.h"
#include "ListaBreakPoint.h"
#include "Memoria.h"
#include "MontajeElemento.h"
#include "Temporizador.h"

namespace {

// Starts active, so FActivo turning false shows that a stop switched the timer off.
class TemporizadorPrueba : public ITemporizador {
public:
  void SetEnabled(bool a) override { FActivo = a; }
  bool Enabled() const override { return FActivo; }
  void SetInterval(int ms) override { FIntervalo = ms; }
  int Interval() const override { return FIntervalo; }
  bool FActivo = true;
  int FIntervalo = 100;
};

// Code [0x100, 0x110), data [0x1000, 0x1010), stack [0x8000, 0x8008).
class Memorias : public ::testing::Test {
protected:
  void SetUp() override {
    ReiniciaEntorno();
    // Entorno is global and outlives the test, so it is reset first and given the timer after.
    // TearDown resets it again before this timer is destroyed.
    Entorno.FTemporizador = &FTemporizador;
    ConstructorKES k;
    k.entrada = 0x100;
    k.Codigo(0x100, {0x11111111, 0x22222222, 0x33333333, 0x44000000});
    k.Datos(0x1000, {0x12, 0x34, 0x56, 0x78, 0, 0, 0, 0, 0, 0, 0, 0, 0xA1, 0xA2, 0xA3, 0xA4});
    k.Datos(0x8000, {1, 2, 3, 4, 5, 6, 7, 8}, 2);
    // A fatal failure here keeps the test body from running without a program.
    ASSERT_TRUE(FMemoria.CargaPrograma(k.Guarda(FFichero.ruta)));
  }
  void TearDown() override { ReiniciaEntorno(); }

  Montaje MI() {
    return Montaje(
        [this](TSuperficie* s, const TConfEO& c) {
          auto e = std::make_unique<TEOMI>(s, c);
          e->AsignaPrograma(&FMemoria, 0x100, 0x110, &FLista);
          return e;
        },
        ConfPrueba(tteMI, 1, 1, 1, "MI"));
  }
  Montaje MD(bool pila = false) {
    return Montaje(
        [this, pila](TSuperficie* s, const TConfEO& c) {
          auto e = std::make_unique<TEOMD>(s, c);
          // The same class serves data and stack; this flag and the range below make the
          // difference.
          e->FPila = pila;
          if (pila)
            e->AsignaPrograma(&FMemoria, 0x8000, 0x8008, &FLista);
          else
            e->AsignaPrograma(&FMemoria, 0x1000, 0x1010, &FLista);
          return e;
        },
        ConfPrueba(tteMD, 2, 1, 2, "MD"));
  }
  // One fetch: control 1 set, address on input 1.
  static void Ciclo(Montaje& m, uint32_t direccion) {
    // Drops the values of the previous cycle and clears FEjecutado, so a true flag afterwards
    // comes from this Execute. On a data memory control 2 stays empty, and the read is still done.
    m.VaciaTodo();
    m.FElemento->ClearEjecutado();
    Montaje::Pon(m.Control(1), 1);
    Montaje::Pon(m.Entrada(1), direccion);
    m.FElemento->Execute();
  }

  FicheroTemporal FFichero;
  TMemoria FMemoria;
  TListaBreakPoint FLista;
  TemporizadorPrueba FTemporizador;
  GuionAvisos FAvisos;
  GuionVentanasRutaDatos FVentanas;
};

}  // namespace

TEST_F(Memorias, InstructionMemoryFetchesOnlyWhenAskedAndReady) {
  auto m = MI();
  auto& mi = m.Como<TEOMI>();
  // No read signal yet: wait.
  mi.Execute();
  // Counts waits, and is zeroed below so that the next wait gives 1 again.
  EXPECT_EQ(Entorno.FNoListo, 1);
  EXPECT_FALSE(mi.FEjecutado);
  // Read signal 0: done for the cycle, the address is left alone.
  Entorno.FNoListo = 0;
  Montaje::Pon(m.Control(1), 0);
  Montaje::Pon(m.Entrada(1), 0x104);
  mi.Execute();
  EXPECT_TRUE(mi.FEjecutado);
  EXPECT_TRUE(m.Entrada(1)->TieneValor());
  EXPECT_FALSE(m.Salida(1)->TieneValor());
  // Read signal but no address: wait, consuming nothing.
  m.VaciaTodo();
  mi.ClearEjecutado();
  Montaje::Pon(m.Control(1), 1);
  mi.Execute();
  // Still 1, so the cycle with read signal 0 did not count as a wait.
  EXPECT_EQ(Entorno.FNoListo, 1);
  EXPECT_TRUE(m.Control(1)->TieneValor());

  Ciclo(m, 0x108);
  EXPECT_TRUE(mi.FEjecutado);
  EXPECT_EQ(m.Salida(1)->FValor, 0x33333333u);
  EXPECT_FALSE(m.Control(1)->TieneValor());
  EXPECT_FALSE(m.Entrada(1)->TieneValor());

  // Below the zone, past its end, in the data zone and near the top of 32 bits. The message gives
  // the address in unsigned decimal, so 0x114 reads 276.
  for (uint32_t fuera : {0x0u, 0x114u, 0x1000u, 0xFFFFFFFCu}) {
    m.VaciaTodo();
    mi.ClearEjecutado();
    Montaje::Pon(m.Control(1), 1);
    Montaje::Pon(m.Entrada(1), fuera);
    EXPECT_EQ(TextoDeError<EFalloUsuario>([&] { mi.Execute(); }),
              "La direccion " + std::to_string(fuera) + " esta fuera de rango");
  }
}

TEST_F(Memorias, BreakpointStopsOnceAndOpensAWindowAtTheAddress) {
  auto m = MI();
  auto& mi = m.Como<TEOMI>();
  FLista.Anade(0x104, false, TBreakPoint::Instruccion);  // disabled
  FLista.Anade(0x108, true, TBreakPoint::WatchDatos);    // a watch is not a breakpoint
  Ciclo(m, 0x104);
  Ciclo(m, 0x108);
  EXPECT_TRUE(FAvisos->FCajas.empty());
  EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::Ninguno);

  FLista.Anade(0x10C, true, TBreakPoint::Instruccion);
  // Entered twice at one address, yet a single notice is expected below, unlike the data watches,
  // which give one for each matching entry.
  FLista.Anade(0x10C, true, TBreakPoint::Instruccion);
  ASSERT_EQ(mi.Ventanas().Count(), 0);
  Ciclo(m, 0x10C);
  // The cycle goes on: the word at the breakpoint is fetched.
  EXPECT_EQ(m.Salida(1)->FValor, 0x44000000u);
  EXPECT_TRUE(mi.FEjecutado);
  EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::PuntoParada);
  EXPECT_FALSE(FTemporizador.FActivo);
  ASSERT_EQ(FAvisos->FCajas.size(), 1u);
  EXPECT_EQ(FAvisos->FCajas[0].tipo, TipoAviso::Informacion);
  EXPECT_EQ(FAvisos->FCajas[0].texto, "BreakPoint en dirección 0x0000010C");
  ASSERT_EQ(mi.Ventanas().Abiertas(), 1);
  // The cast relies on the windows of these tests being the doubles set up by FVentanas.
  auto* v = static_cast<TVentanaSinPantalla*>(mi.Ventanas().GetVentana(0));
  EXPECT_EQ(v->FDireccionMostrada, 0x10C);
  EXPECT_EQ(v->FActivaciones, 1);

  // A minimised window is brought back at the next stop.
  v->Minimiza();
  Entorno.FMotivoParada = TMotivoParada::Ninguno;
  Ciclo(m, 0x10C);
  EXPECT_FALSE(v->FMinimizada);
  EXPECT_EQ(mi.Ventanas().Abiertas(), 1);

  // The logical view does not stop.
  FAvisos->FCajas.clear();
  mi.SetVistaLogica();
  Entorno.FMotivoParada = TMotivoParada::Ninguno;
  // The breakpoint at 0x10C is still listed and active; only the view has changed.
  Ciclo(m, 0x10C);
  EXPECT_TRUE(FAvisos->FCajas.empty());
  EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::Ninguno);
}

TEST_F(Memorias, InstructionWindowsCaptionsAndMenu) {
  auto m = MI();
  auto& mi = m.Como<TEOMI>();
  // The first window opens minimised. AbreNuevaVentana, further down, adds another even with one
  // open.
  mi.AbreVentana();
  mi.AbreVentana();  // one is open: nothing more
  ASSERT_EQ(mi.Ventanas().Count(), 1);
  auto* v1 = static_cast<TVentanaSinPantalla*>(mi.Ventanas().GetVentana(0));
  EXPECT_TRUE(v1->FMinimizada);
  EXPECT_EQ(v1->FMI.TituloCorto, "M.I.Fis.#1");
  EXPECT_EQ(v1->FMI.Titulo, "Memoria de Instrucciones #1  - Vista Física");
  EXPECT_EQ(v1->FMI.Ancho, 430);
  EXPECT_EQ(v1->FMI.InicioCodigo, 0x100);
  EXPECT_EQ(v1->FMI.BreakPoints, &FLista);
  EXPECT_EQ(v1->FMI.Etiquetas, &FMemoria.Etiquetas());
  // The window gets at the memory through functions: Zona tells whether an address belongs to it
  // and Lee reads a word.
  EXPECT_TRUE(v1->FMI.Zona(0x10C));
  EXPECT_FALSE(v1->FMI.Zona(0x1000));
  EXPECT_EQ(v1->FMI.Lee(0x100), 0x11111111u);

  mi.SetVistaLogica();
  mi.AbreNuevaVentana();
  auto* v2 = static_cast<TVentanaSinPantalla*>(mi.Ventanas().GetVentana(1));
  EXPECT_EQ(v2->FMI.TituloCorto, "M.I.Log.#2");
  EXPECT_EQ(v2->FMI.Titulo, "Memoria de Instrucciones #2  - Vista Logica");
  EXPECT_TRUE(v2->FMI.VistaLogica);

  mi.ActualizaVentanas();
  EXPECT_EQ(v1->FRefrescos, 1);
  EXPECT_EQ(v2->FRefrescos, 1);
  v1->Cierra();  // a window the user closes is forgotten
  mi.ActualizaVentanas();
  EXPECT_EQ(v2->FRefrescos, 2);
  EXPECT_EQ(mi.Ventanas().Abiertas(), 1);

  mi.ShowPopup(0, 1, 1);
  ASSERT_EQ(mi.FPopup->Items.size(), 4u);
  EXPECT_EQ(mi.FPopup->Items[0].Caption, "Abrir Nueva ventana");
  EXPECT_EQ(mi.FPopup->Items[1].Caption, "Cerrar ventanas");
  // ShowPopup sets whether this entry is enabled, so after the windows close the menu must be
  // shown again to find it disabled.
  EXPECT_TRUE(mi.FPopup->Items[1].Enabled);
  mi.FPopup->Elige("Cerrar ventanas");
  EXPECT_EQ(mi.Ventanas().Count(), 0);
  mi.ShowPopup(0, 1, 1);
  EXPECT_FALSE(mi.FPopup->Items[1].Enabled);
}

TEST_F(Memorias, DataMemoryReadsWordsMostSignificantByteFirst) {
  auto m = MD();
  auto& md = m.Como<TEOMD>();
  Ciclo(m, 0x1000);
  EXPECT_TRUE(md.FEjecutado);
  EXPECT_EQ(m.Salida(1)->FValor, 0x12345678u);
  // LeePalabra needs no signals. 0x100C is the last word of the zone, and its first byte, 0xA1,
  // becomes the highest.
  EXPECT_EQ(md.LeePalabra(0x100C), 0xA1A2A3A4u);

  // 0x1002 lies inside the zone and fails on alignment alone; 0x1014 is aligned and fails for
  // being past the end.
  struct {
    uint32_t direccion;
    const char* texto;
  } malos[] = {
      {0x1002, "Direccion 0x00001002 no alineada a frontera de palabra."},
      {0x1014, " Error de lectura. Direccion 0x00001014 no valida"},
      {0x8000, " Error de lectura. Direccion 0x00008000 no valida"},  // stack, not data
      // A negative address with its low bits clear passes the alignment test.
      {0xFFFFFFF8, " Error de lectura. Direccion 0xFFFFFFF8 no valida"},
  };
  for (auto& c : malos) EXPECT_EQ(TextoDeError<EFalloUsuario>([&] { md.LeePalabra(c.direccion); }), c.texto);

  // Read and write asked in one cycle.
  m.VaciaTodo();
  md.ClearEjecutado();
  Montaje::Pon(m.Control(1), 1);
  Montaje::Pon(m.Control(2), 1);
  // The address is valid, so the error can only come from the two signals together.
  Montaje::Pon(m.Entrada(1), 0x1000);
  EXPECT_EQ(TextoDeError<EFalloUsuario>([&] { md.Execute(); }), "No se puede leer y escribir en MD en el mismo ciclo");
}

TEST_F(Memorias, DataMemoryWritesAtTheClockEdge) {
  auto m = MD();
  auto& md = m.Como<TEOMD>();
  // Without the write signal nothing is touched.
  Montaje::Pon(m.Control(2), 0);
  Montaje::Pon(m.Entrada(1), 0x1004);
  Montaje::Pon(m.Entrada(2), 0xCAFEBABE);
  md.ClockEdge();
  EXPECT_EQ(md.LeePalabra(0x1004), 0u);
  EXPECT_TRUE(m.Entrada(1)->TieneValor());

  // Only the signal is set again: the address and the word from before are still on the inputs.
  Montaje::Pon(m.Control(2), 1);
  md.ClockEdge();
  EXPECT_EQ(md.LeePalabra(0x1004), 0xCAFEBABEu);
  // The highest byte goes to the lowest address: 0xCAFEBABE puts 0xCA at 0x1004 and 0xBE at
  // 0x1007.
  EXPECT_EQ(FMemoria.LeeDato(0x1004), 0xCAu);
  EXPECT_EQ(FMemoria.LeeDato(0x1007), 0xBEu);
  EXPECT_FALSE(m.Control(2)->TieneValor());
}

TEST_F(Memorias, AWordThatCrossesTheEndOfTheZoneIsNotHalfWritten) {
  ConstructorKES k;
  k.Codigo(0, {0});
  // The zone is 0x2000 to 0x2005, so a word at 0x2004 would also need 0x2006 and 0x2007.
  k.Datos(0x2000, {1, 2, 3, 4, 5, 6});  // the last word holds only two bytes of the zone
  FicheroTemporal f;
  TMemoria memoria;
  ASSERT_TRUE(memoria.CargaPrograma(k.Guarda(f.ruta)));
  auto m = Montaje::De<TEOMD>(ConfPrueba(tteMD, 2, 1, 2, "MD"));
  auto& md = m.Como<TEOMD>();
  md.AsignaPrograma(&memoria, 0x2000, 0x2006, &FLista);
  // The expected text comes from writing a single byte at 0x2007, the last one of the word, so the
  // test holds whatever the memory's wording is.
  const std::string error = TextoDeError<EFalloUsuario>([&] { memoria.EscribeDato(0x2007, 0); });
  // Makes sure the reference write did throw; otherwise two calls without an error would compare
  // equal.
  ASSERT_NE(error, "sin error");
  EXPECT_EQ(TextoDeError<EFalloUsuario>([&] { md.WriteWord(0x2004, 0xFFFFFFFF); }), error);
  EXPECT_EQ(memoria.LeeDato(0x2004), 5u);
  EXPECT_EQ(memoria.LeeDato(0x2005), 6u);
  // 0x2006 is also outside the zone, so this message shows that alignment is tested first.
  EXPECT_EQ(TextoDeError<EFalloUsuario>([&] { md.WriteWord(0x2006, 0); }),
            "Direccion 0x00002006 no alineada a frontera de palabra.");
}

TEST_F(Memorias, WatchesFireByKindOncePerEntryBeforeTheAccess) {
  auto datos = MD(false);
  auto pila = MD(true);
  // The two active data watches at 0x1000 give two notices; the disabled one and the breakpoint at
  // that address stay silent.
  FLista.Anade(0x1000, true, TBreakPoint::WatchDatos);
  FLista.Anade(0x1000, true, TBreakPoint::WatchDatos);
  FLista.Anade(0x1000, false, TBreakPoint::WatchDatos);
  FLista.Anade(0x1000, true, TBreakPoint::Instruccion);
  FLista.Anade(0x8004, true, TBreakPoint::WatchPila);
  FLista.Anade(0x1004, true, TBreakPoint::WatchPila);  // a stack watch on a data address

  Ciclo(datos, 0x1000);
  EXPECT_EQ(FAvisos->Textos(),
            (std::vector<std::string>{"Watch en dirección 0x00001000", "Watch en dirección 0x00001000"}));
  EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::PuntoParada);
  EXPECT_FALSE(FTemporizador.FActivo);
  EXPECT_EQ(datos.Salida(1)->FValor, 0x12345678u);  // the read still happens

  FAvisos->FCajas.clear();
  // 0x1004 has only a stack watch, which the data element passes over.
  Ciclo(datos, 0x1004);
  Ciclo(pila, 0x1000 + 0x7000);  // 0x8000: no stack watch there
  EXPECT_TRUE(FAvisos->FCajas.empty());

  Ciclo(pila, 0x8004);
  EXPECT_EQ(FAvisos->Textos(), std::vector<std::string>{"Watch en dirección 0x00008004"});
  EXPECT_EQ(pila.Salida(1)->FValor, 0x05060708u);

  // A write fires at the clock edge, before the word is written, and in the logical view too.
  FAvisos->FCajas.clear();
  auto& md = datos.Como<TEOMD>();
  md.SetVistaLogica();
  uint32_t leidoEnLaParada = 0;
  // Runs a hook at the moment a notice is shown, which tells whether the watch fires before or
  // after the write. The base class still records the notice.
  struct Espia : AvisosGuion {
    std::function<void()> alMostrar;
    RespuestaAviso Caja(TipoAviso t, const std::string& s, BotonesAviso b, const std::string& ti) override {
      alMostrar();
      return AvisosGuion::Caja(t, s, b, ti);
    }
  };
  auto espia = std::make_unique<Espia>();
  // Holds locals of this test by reference, so the spy must be taken out before they go; the
  // checks in between are EXPECT, which do not return early.
  espia->alMostrar = [&] { leidoEnLaParada = md.LeePalabra(0x1000); };
  // Kept because the move below gives up ownership; use it only until the former notices are put
  // back.
  Espia* e = espia.get();
  auto anterior = InstalaAvisos(std::move(espia));
  datos.VaciaTodo();
  Montaje::Pon(datos.Control(2), 1);
  Montaje::Pon(datos.Entrada(1), 0x1000);
  Montaje::Pon(datos.Entrada(2), 0xDEADBEEF);
  md.ClockEdge();
  EXPECT_EQ(e->FCajas.size(), 2u);
  // The hook runs at both notices and this is what the second one read, so the word had not
  // changed by then.
  EXPECT_EQ(leidoEnLaParada, 0x12345678u);
  EXPECT_EQ(md.LeePalabra(0x1000), 0xDEADBEEFu);
  InstalaAvisos(std::move(anterior));

  // The data element's window was opened at the stop and shows the address.
  auto* v = static_cast<TVentanaSinPantalla*>(md.Ventanas().GetVentana(0));
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->FDireccionMostrada, 0x1000);
}

TEST_F(Memorias, DataWindowsCaptionsByZoneAndView) {
  struct {
    bool pila;
    // A data zone that starts at 0 is taken as the interrupt one: its short title gains int and
    // its long title [Interrupciones].
    int32_t inicio;
    bool logica;
    const char* corto;
    const char* titulo;
    int contexto;
    bool interrupciones;
  } casos[] = {
      {true, 0x8000, true, "M.P.Log.#1", "Memoria de Pila #1  - Vista Logica", 57, false},
      {true, 0x8000, false, "M.P.Fis.#1", "Memoria de Pila #1  - Vista Física", 52, false},
      {false, 0, true, "M.D.Log.#1int", "Memoria de Datos #1 [Interrupciones]  - Vista Logica", 58, true},
      {false, 0, false, "M.D.Fis.#1int", "Memoria de Datos #1 [Interrupciones]  - Vista Física", 53, true},
      {false, 0x1000, true, "M.D.Log.#1", "Memoria de Datos #1  - Vista Logica", 55, false},
      {false, 0x1000, false, "M.D.Fis.#1", "Memoria de Datos #1  - Vista Física", 19, false},
  };
  for (auto& c : casos) {
    auto m = MD(c.pila);
    auto& md = m.Como<TEOMD>();
    md.FInicio = c.inicio;
    if (c.logica) md.SetVistaLogica();
    md.AbreNuevaVentana();
    auto* v = static_cast<TVentanaSinPantalla*>(md.Ventanas().GetVentana(0));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->FMD.TituloCorto, c.corto);
    EXPECT_EQ(v->FMD.Titulo, c.titulo);
    EXPECT_EQ(v->FMD.ContextoAyuda, c.contexto) << c.titulo;
    EXPECT_EQ(v->FMD.Interrupciones, c.interrupciones) << c.titulo;
    EXPECT_EQ(v->FMD.Pila, c.pila);
    EXPECT_EQ(v->FMD.Ancho, 390);
    EXPECT_EQ(v->FMD.Watches, &FLista);
    EXPECT_EQ(v->FMD.Zona(c.pila ? 0x8004 : 0x1004), true);
    // Outside even in the rows where FInicio is 0, so the zone test of the window does not rest on
    // FInicio alone.
    EXPECT_EQ(v->FMD.Zona(0x100), false);
  }
  // The window writes through the element.
  auto m = MD();
  auto& md = m.Como<TEOMD>();
  md.AbreNuevaVentana();
  auto* v = static_cast<TVentanaSinPantalla*>(md.Ventanas().GetVentana(0));
  v->FMD.Escribe(0x1008, 0x01020304);
  EXPECT_EQ(v->FMD.Lee(0x1008), 0x01020304u);
}

TEST_F(Memorias, FirstDataWindowNeedsTheZone) {
  for (bool pila : {false, true}) {
    // With -1 as its end a zone counts as not defined. Both are set because the loop tries a data
    // element and then a stack one.
    Entorno.FFinDatos = -1;
    Entorno.FFinPila = -1;
    FAvisos->FCajas.clear();
    auto m = MD(pila);
    auto& md = m.Como<TEOMD>();
    md.AbreVentana();
    EXPECT_EQ(md.Ventanas().Count(), 0);
    EXPECT_EQ(FAvisos->Textos(), std::vector<std::string>{pila ? "No se ha definido zona de pila en el programa."
                                                               : "No se ha definido zona de datos en el programa."});
    Entorno.FFinDatos = 0x1010;
    Entorno.FFinPila = 0x8008;
    md.AbreVentana();
    ASSERT_EQ(md.Ventanas().Count(), 1);
    EXPECT_TRUE(static_cast<TVentanaSinPantalla*>(md.Ventanas().GetVentana(0))->FMinimizada);

    md.ShowPopup(0, 1, 1);
    EXPECT_EQ(md.FPopup->Items[0].Caption, pila ? "Abrir Nueva ventana Pila" : "Abrir Nueva ventana Datos");
    EXPECT_TRUE(md.FPopup->Items[0].Enabled);
    EXPECT_EQ(md.FPopup->Items[1].Caption, pila ? "Cerrar ventanas de Pila" : "Cerrar ventanas de Datos");
    md.FFin = md.FInicio;  // no zone: nothing to open
    md.ShowPopup(0, 1, 1);
    EXPECT_FALSE(md.FPopup->Items[0].Enabled);
  }
}
