/*
 * Exercises organisation elements and the wires bound to their numbered ports, without building a
 * whole simulator. A wire carries a value and a separate mark saying that the value is present. An
 * element that finds its input marked consumes it and marks its outputs; one that finds it empty
 * raises Entorno.FNoListo instead. The tests therefore look at the marks left behind as well as at
 * the values. The rest covers visibility, pictures, hints, menus, dialogs and help, which depend
 * on the element's configuration and on the global Entorno.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Avisos.h"
#include "Ayuda.h"
#include "Dobles.h"
#include "EOReg.h"
#include "ElemOrg.h"
#include "Excepciones.h"
#include "Imagenes.h"

namespace {
// Only the type and the port counts vary; a test that needs another width, picture or help byte
// changes the returned copy before building the element from it.
TConfEO ConfElemento(uint8_t tipo, uint8_t entradas, uint8_t salidas, uint8_t controles) {
  TConfEO c;
  c.Numero = 1;
  c.Tipo = tipo;
  c.Nombre = "RA";
  c.Dibujo = "RA";
  c.Descripcion = "Registro A";
  c.Left = 40;
  c.Top = 50;
  c.Width = 30;
  c.Height = 20;
  c.Entradas = entradas;
  c.Salidas = salidas;
  c.Controles = controles;
  c.Ayuda = 5;
  c.Origen = "BR";
  c.Destino = "ALU";
  c.Bits = 32;
  c.Presentacion = tpdHexa;
  return c;
}

// Type 0 is a constant that holds inicial from the start, type 1 a driven wire that gets its value
// through Write.
TConfWire Cable(uint8_t tipo, int32_t inicial = 0) {
  TConfWire c;
  c.Tipo = tipo;
  c.Inicial = inicial;
  c.Bits = 32;
  c.Nombre = "w";
  return c;
}

// Entorno is global, so it is reset on both sides of a test to keep settings such as FNoListo or
// FUCAbierta from reaching the next one.
class Elementos : public ::testing::Test {
protected:
  void SetUp() override { ReiniciaEntorno(); }
  void TearDown() override { ReiniciaEntorno(); }
  // A driven wire, emptied as at the start of a cycle.
  TWire* Conducido() {
    FCables.push_back(std::make_unique<TWire>(&FVentana, true, Cable(1)));
    FCables.back()->Reset();
    // The pointer stays valid as FCables grows: the vector moves its unique_ptrs, not the wires
    // they own.
    return FCables.back().get();
  }
  TWire* Constante(int32_t v) {
    FCables.push_back(std::make_unique<TWire>(&FVentana, true, Cable(0, v)));
    return FCables.back().get();
  }
  // Declared before FCables so that it is destroyed after the wires, which were built with its
  // address.
  TSuperficie FVentana;
  std::vector<std::unique_ptr<TWire>> FCables;
};
}  // namespace

TEST_F(Elementos, PortProtocol) {
  // Each case binds one wire to port 1 of the given class, fills it or not,
  // runs one port operation and looks at its result and at the wire after it.
  enum Clase : uint8_t { Entrada, Salida, Control };
  using Op = std::function<uint32_t(TEOCON&)>;
  struct Caso {
    const char* nombre;
    uint8_t tipo;  // 0 constant, 1 driven
    Clase clase;
    bool lleno;
    uint32_t valor;
    // Operations without a result return 0u to fit this signature, and their rows expect 0.
    Op op;
    uint32_t resultado;
    bool tieneValor;
  };
  const Op readInput = [](TEOCON& e) { return e.ReadInput(1); };
  const Op controlSignal = [](TEOCON& e) { return uint32_t(e.ControlSignal(1)); };
  const Caso casos[] = {
      {"ReadInput consumes", 1, Entrada, true, 5, readInput, 5, false},
      {"ReadInputTam does not", 1, Entrada, true, 5, [](TEOCON& e) { return e.ReadInputTam(1); }, 5, true},
      {"a constant survives reads", 0, Entrada, true, 7, readInput, 7, true},
      {"ReadOutput consumes", 1, Salida, true, 9, [](TEOCON& e) { return e.ReadOutput(1); }, 9, false},
      {"ReadControl consumes", 1, Control, true, 1, [](TEOCON& e) { return e.ReadControl(1); }, 1, false},
      {"ControlSignal does not", 1, Control, true, 1, controlSignal, 1, true},
      {"ControlSignal of 0", 1, Control, true, 0, controlSignal, 0, true},
      {"ControlSignal of an empty wire", 1, Control, false, 1, controlSignal, 0, false},
      {"ControlSignal of a constant 1", 0, Control, true, 1, controlSignal, 1, true},
      {"UnSetControlSignal empties", 1, Control, true, 1,
       [](TEOCON& e) {
         e.UnSetControlSignal(1);
         return 0u;
       },
       0, false},
      {"WriteOutput marks", 1, Salida, false, 0,
       [](TEOCON& e) {
         e.WriteOutput(1, 3);
         return 0u;
       },
       0, true},
      {"WriteInput marks", 1, Entrada, false, 0,
       [](TEOCON& e) {
         e.WriteInput(1, 3);
         return 0u;
       },
       0, true},
      {"WriteOutputTam does not", 1, Salida, false, 0,
       [](TEOCON& e) {
         e.WriteOutputTam(1, 3, 4);
         return 0u;
       },
       0, false},
  };
  for (const Caso& c : casos) {
    // A new element for each row, since a port that already has a wire refuses a second one.
    TEOCON e(&FVentana, ConfElemento(tteConexion, 1, 1, 1));
    TWire* w = c.tipo == 0 ? Constante(int32_t(c.valor)) : Conducido();
    if (c.clase == Entrada) e.AddInput(1, w);
    if (c.clase == Salida) e.AddOutput(1, w);
    if (c.clase == Control) e.AddControl(1, w);
    // Constants are left out because they refuse writes; they were given their value when built.
    if (c.tipo == 1) {
      // Write stores the value without marking it. In the empty-wire row the wire thus holds 1 but
      // is not marked, and ControlSignal must answer 0.
      w->Write(c.valor);
      if (c.lleno) w->MarcaValor();
    }
    EXPECT_EQ(c.op(e), c.resultado) << c.nombre;
    // Checked after the operation has run, as the mark is what tells a consuming read from one
    // that only looks.
    EXPECT_EQ(w->TieneValor(), c.tieneValor) << c.nombre;
  }
  // Constants survive Reset and refuse writes through a port.
  TEOCON e(&FVentana, ConfElemento(tteConexion, 1, 1, 0));
  TWire* k = Constante(4);
  e.AddOutput(1, k);
  k->Reset();
  EXPECT_TRUE(k->TieneValor());
  EXPECT_EQ(TextoDeError<EFalloInterno>([&] { e.WriteOutput(1, 1); }), "Error en WIRE.WRITE");
  EXPECT_EQ(TextoDeError<EFalloInterno>([&] { e.WriteOutputTam(1, 1, 8); }), "Error en WIRE.WRITETAM");
  TWire* d = Conducido();
  TEOCON f(&FVentana, ConfElemento(tteConexion, 1, 1, 1));
  // The same wire may serve as input and control of one element; the getters must return the very
  // pointers that were bound.
  f.AddInput(1, d);
  f.AddOutput(1, k);
  f.AddControl(1, d);
  EXPECT_EQ(f.GetInputWire(1), d);
  EXPECT_EQ(f.GetOutputWire(1), k);
  EXPECT_EQ(f.GetControlWire(1), d);
}

TEST_F(Elementos, PortErrors) {
  TEOCON e(&FVentana, ConfElemento(tteConexion, 1, 1, 1));
  TWire* w = Conducido();
  e.AddInput(1, w);
  e.AddWire(w, {1, 1, TClasePuerto(3)});  // class 3 binds nothing
  // Binding output 1 works only if the class 3 call left it free, since a second wire on a port is
  // an error.
  e.AddWire(w, {1, 1, TClasePuerto::Salida});
  EXPECT_EQ(e.GetOutputWire(1), w);
  struct Caso {
    std::function<void()> accion;
    const char* texto;
  };
  // Ports count from 1, so with one port of each class both 0 and 2 are out of range. Input 1 and
  // output 1 fail on binding because they are taken, and control 1 fails on use because it has no
  // wire. The text does not always name the method called: ReadInputTam reports
  // Elemento.ReadInput.
  const Caso casos[] = {
      {[&] { e.AddInput(1, w); }, "Elemento.AddInput"},
      {[&] { e.AddInput(0, w); }, "Elemento.AddInput"},
      {[&] { e.AddInput(2, w); }, "Elemento.AddInput"},
      {[&] { e.AddOutput(1, w); }, "Elemento.AddOutput"},
      {[&] { e.AddControl(2, w); }, "Elemento.AddControl"},
      {[&] { e.ReadInput(2); }, "Elemento.ReadInput"},
      {[&] { e.ReadInputTam(0); }, "Elemento.ReadInput"},
      {[&] { e.ReadOutput(2); }, "Elemento.ReadOutput"},
      {[&] { e.ReadControl(1); }, "Elemento.ReadControl"},  // port without a wire
      {[&] { e.WriteInput(3, 0); }, "Elemento.WriteInput"},
      {[&] { e.WriteOutput(0, 0); }, "Elemento.WriteOutput"},
      {[&] { e.WriteOutputTam(2, 0, 8); }, "Elemento.WriteOutputTam"},
      {[&] { e.GetInputWire(9); }, "Elemento.GetInputWire"},
      {[&] { e.GetOutputWire(9); }, "Elemento.GetOutputWire"},
      {[&] { e.GetControlWire(1); }, "Elemento.GetControlWire"},
      {[&] { e.ControlSignal(1); }, "Elemento.ControlSignal"},
      {[&] { e.UnSetControlSignal(2); }, "Elemento.UnSetControlSignal"},
      {[&] { e.SetNumEntradas(21); }, "Elemento.SetNumEntradas"},
      {[&] { e.SetNumSalidas(21); }, "Elemento.SetNumSalidas"},
      {[&] { e.SetNumControles(255); }, "Elemento.SetNumControles"},
  };
  for (const Caso& c : casos) EXPECT_EQ(TextoDeError<EFalloInterno>(c.accion), c.texto);
  // Twenty outputs are accepted where 21 were refused, and a count of zero is valid.
  EXPECT_NO_THROW(e.SetNumSalidas(20));
  EXPECT_NO_THROW(e.SetNumControles(0));
  // The constructor applies the same limit, so a configuration with too many ports fails while the
  // element is being built.
  EXPECT_EQ(TextoDeError<EFalloInterno>([] { TEOCON x(nullptr, ConfElemento(tteConexion, 21, 0, 0)); }),
            "Elemento.SetNumEntradas");
}

TEST_F(Elementos, VisibilityByTypeAndControlUnit) {
  struct Caso {
    uint8_t tipo, interior, ucAbierta;
    bool visible;
  };
  // The control unit's box shows while the unit is closed and gives way to the interior elements
  // once it is open. A register outside the unit shows in both states, and connections and
  // external ports stay hidden even where an interior register would show.
  const Caso casos[] = {
      {tteUC, 0, 0, true},        {tteUC, 0, 1, false},         {tteRegistro, 1, 1, true},
      {tteRegistro, 1, 0, false}, {tteRegistro, 0, 0, true},    {tteRegistro, 0, 1, true},
      {tteConexion, 0, 0, false}, {tteExtEntrada, 1, 1, false}, {tteExtSalida, 1, 1, false},
  };
  for (const Caso& c : casos) {
    // Set before the element is built, so the check sees the visibility settled at construction.
    Entorno.FUCAbierta = c.ucAbierta;
    TConfEO conf = ConfElemento(c.tipo, 1, 1, 0);
    conf.Interior = c.interior;
    TEOSex e(&FVentana, conf);
    EXPECT_EQ(e.Visible(), c.visible) << int(c.tipo) << " " << int(c.interior) << " " << int(c.ucAbierta);
    EXPECT_EQ(e.FTipo, c.tipo);
    EXPECT_EQ(e.FInterior, c.interior);
  }
}

TEST_F(Elementos, BoxHintPictureAndMenu) {
  struct Sistema : TEOSex {
    using TEOSex::TEOSex;
    // The name depends on FActivo, so a painted name reveals whether it was asked for again or
    // taken from the cache.
    std::string NombreDibujo() const override { return FDibujo + (FActivo ? "_ACTIVE" : ""); }
    bool FActivo = false;
  };
  Sistema e(&FVentana, ConfElemento(tteMult4, 1, 1, 0));
  EXPECT_EQ(e.Limites(), (TRectangulo{40, 50, 30, 20}));
  EXPECT_EQ(e.Hint(), "RA");
  EXPECT_TRUE(e.FShowHint);
  EXPECT_EQ(e.DibujoCargado(), "RA");  // loaded at creation
  EXPECT_EQ(PintaControl(e), std::vector<std::string>{"D 0,0 RA 30x20"});
  e.FActivo = true;
  EXPECT_EQ(PintaControl(e), std::vector<std::string>{"D 0,0 RA 30x20"});  // cached
  // A change of state does not reach the screen by itself: the loaded picture must be dropped
  // first, and the next paint then asks for the name again.
  e.ClearBitmap();
  EXPECT_EQ(e.DibujoCargado(), "");
  EXPECT_EQ(PintaControl(e), std::vector<std::string>{"D 0,0 RA_ACTIVE 30x20"});
  e.SetNombre("otro");
  EXPECT_EQ(e.Hint(), "RA");  // the hint keeps the name given at creation
  // The point lies inside the box, which starts at 40,50 and measures 30x20. Once hidden, the
  // element is no longer found there.
  EXPECT_EQ(FVentana.ControlEn(45, 55), &e);
  e.Visualiza(false);
  EXPECT_EQ(FVentana.ControlEn(45, 55), nullptr);

  e.BotonDerecho(0, 10, 10);
  ASSERT_TRUE(e.FPopup);
  // The prefix MiElemPopUp is 11 characters long; what follows is not fixed, so it is read from
  // the menu and must also end the item's name.
  const std::string t = e.FPopup->Name.substr(11);
  EXPECT_EQ(e.FPopup->Name, "MiElemPopUp" + t);
  ASSERT_EQ(e.FPopup->Items.size(), 1u);
  EXPECT_EQ(e.FPopup->Items[0].Caption, "¿Qué es esto?");
  EXPECT_EQ(e.FPopup->Items[0].Name, "miNotif" + t);
  EXPECT_EQ(e.FPopup->Items[0].HelpContext, 33);
  EXPECT_TRUE(e.DoubleClick(0, 0, 0));
}

TEST_F(Elementos, MissingPictureIsReportedOnce) {
  // Without the built library the test is skipped, not failed.
  auto biblioteca = Imagenes::Carga(KESU_HOME_DIR);
  if (!biblioteca) GTEST_SKIP() << "picture library not built";
  // Entorno gets a plain pointer, so the library must outlive the elements; being declared before
  // them, it is destroyed after them.
  Entorno.FModuloRecursos = biblioteca.get();
  // Installed before the elements are built, because the missing picture is reported at
  // construction.
  GuionAvisos avisos;
  TConfEO conf = ConfElemento(tteMult4, 1, 1, 0);
  conf.Dibujo = "NO_EXISTE_EN_LA_BIBLIOTECA";
  TEOSex a(&FVentana, conf);
  TEOSex b(&FVentana, conf);
  // Two elements asked for the same missing picture, yet only one box may appear.
  EXPECT_EQ(avisos->Textos(),
            std::vector<std::string>{"No encuentro el dibujo NO_EXISTE_EN_LA_BIBLIOTECA en la DLL de recursos."});
  conf.Dibujo = "SEX";
  TEOSex c(&FVentana, conf);
  EXPECT_EQ(avisos->FCajas.size(), 1u);
  EXPECT_EQ(PintaControl(a).size(), 1u);  // painting goes on (the window draws a placeholder)
}

TEST_F(Elementos, SimpleElementsFollowTheReadyProtocol) {
  // Connection with three outputs.
  TEOCON con(&FVentana, ConfElemento(tteConexion, 1, 3, 0));
  TWire* in = Conducido();
  con.AddInput(1, in);
  std::vector<TWire*> outs;
  for (uint8_t i = 1; i <= 3; ++i) con.AddOutput(i, outs.emplace_back(Conducido()));
  // The input is still empty, so this run must raise FNoListo and leave both the outputs and
  // FEjecutado alone.
  con.Execute();
  EXPECT_EQ(Entorno.FNoListo, 1);
  EXPECT_FALSE(con.FEjecutado);
  EXPECT_FALSE(outs[0]->TieneValor());
  // Cleared by hand so that the next check shows that a run with a marked input does not raise it.
  Entorno.FNoListo = 0;
  in->Write(0x1234);
  in->MarcaValor();
  con.Execute();
  EXPECT_EQ(Entorno.FNoListo, 0);
  EXPECT_TRUE(con.FEjecutado);
  EXPECT_FALSE(in->TieneValor());
  for (TWire* o : outs) {
    EXPECT_TRUE(o->TieneValor());
    EXPECT_EQ(o->FValor, 0x1234u);
  }

  // Shift left by two: the top bits are lost.
  TEOSex sex(&FVentana, ConfElemento(tteMult4, 1, 1, 0));
  TWire* si = Conducido();
  TWire* so = Conducido();
  sex.AddInput(1, si);
  sex.AddOutput(1, so);
  // Bit 30 is shifted out of the word and bit 0 lands on bit 2, which leaves 4.
  si->Write((1u << 30) + 1);
  si->MarcaValor();
  sex.Execute();
  EXPECT_EQ(so->FValor, 4u);
  EXPECT_TRUE(sex.FEjecutado);

  // Control-unit ports.
  TeoExte ext(&FVentana, ConfElemento(tteExtEntrada, 0, 1, 0));
  TWire* eo = Conducido();
  ext.AddOutput(1, eo);
  ext.FValor = 35;
  ext.Execute();
  EXPECT_TRUE(ext.FEjecutado);
  EXPECT_EQ(eo->FValor, 35u);
  TeoExts exs(&FVentana, ConfElemento(tteExtSalida, 1, 0, 0));
  // The wire that ext has just filled feeds exs, so the value 35 passes from one port element to
  // the other.
  exs.AddInput(1, eo);
  exs.Execute();
  EXPECT_EQ(exs.FValor, 35u);
  // Unlike the elements above, this one does not count as executed after taking a value, which is
  // what lets it run again in the same cycle.
  EXPECT_FALSE(exs.FEjecutado);
  EXPECT_FALSE(eo->TieneValor());
  exs.Execute();  // runs again in the same cycle: not ready now
  EXPECT_EQ(Entorno.FNoListo, 1);
  eo->Write(36);
  eo->MarcaValor();
  // FNoListo was not cleared after the failed run, and the element still takes the new value.
  exs.Execute();
  EXPECT_EQ(exs.FValor, 36u);
  EXPECT_FALSE(exs.FEjecutado);
}

TEST_F(Elementos, RegisterLatchesAtTheClockEdge) {
  TEOReg r(&FVentana, ConfElemento(tteRegistro, 1, 1, 1));
  TWire* in = Conducido();
  TWire* out = Conducido();
  TWire* ctl = Conducido();
  r.AddInput(1, in);
  r.AddOutput(1, out);
  r.AddControl(1, ctl);
  EXPECT_EQ(r.FOrigen, "BR");
  EXPECT_EQ(r.FDestino, "ALU");
  EXPECT_EQ(r.FBits, 32);
  EXPECT_EQ(r.FPresentacion, tpdHexa);
  r.SetValor(3);
  in->Write(8);
  in->MarcaValor();
  ctl->Write(0);
  ctl->MarcaValor();
  // A marked control is not enough: it must also hold a nonzero value. With 0 the edge consumes
  // neither wire, so both are still there for the next one.
  r.ClockEdge();
  EXPECT_EQ(r.GetValor(), 3u);  // control holds 0: nothing changes
  EXPECT_TRUE(in->TieneValor());
  EXPECT_TRUE(ctl->TieneValor());
  // No new MarcaValor is needed, as the control kept its mark through the edge that did nothing.
  ctl->Write(1);
  // Latching consumes the input and the control together.
  r.ClockEdge();
  EXPECT_EQ(r.GetValor(), 8u);
  EXPECT_FALSE(in->TieneValor());
  EXPECT_FALSE(ctl->TieneValor());
  // The edge only stores the value; Execute is what puts it on the output wire and marks it.
  r.Execute();
  EXPECT_TRUE(r.FEjecutado);
  EXPECT_EQ(out->FValor, 8u);
  EXPECT_TRUE(out->TieneValor());
  r.FijaValor(10);
  // Setting the value also refreshes the hint: 10 is shown as eight hex digits for a 32-bit
  // register.
  EXPECT_EQ(r.Hint(), "RA --> 0x0000000A");
  r.Reset();
  EXPECT_EQ(r.GetValor(), 0u);
}

TEST_F(Elementos, RegisterMenuAndDialog) {
  GuionDialogos dialogos;
  TConfEO conf = ConfElemento(tteRegistro, 1, 1, 1);
  conf.Bits = 16;
  conf.Presentacion = tpdEntero;
  TEOReg r(&FVentana, conf);
  EXPECT_EQ(r.Hint(), "RA");
  r.SetValor(0xFFFF);
  // The width counts in the integer format: 0xFFFF in 16 bits is -1, not 65535.
  EXPECT_EQ(r.Hint(), "RA --> -1");
  r.BotonDerecho(0, 0, 0);
  ASSERT_TRUE(r.FPopup);
  // The register's menu has fixed names, without the varying suffix of the TEOSex menu.
  EXPECT_EQ(r.FPopup->Name, "MiElemPopUp");
  ASSERT_EQ(r.FPopup->Items.size(), 2u);
  EXPECT_EQ(r.FPopup->Items[0].Name, "miContenido_REG_1");
  EXPECT_EQ(r.FPopup->Items[1].Caption, "¿Qué es esto?");
  EXPECT_EQ(r.FPopup->Items[1].Name, "miNotif");
  EXPECT_EQ(r.FPopup->Items[0].HelpContext, 33);
  // Elige plays the user's choice, and the dialog double records the data it is given instead of
  // opening a window.
  r.FPopup->Elige("Contenido");
  ASSERT_EQ(dialogos->FRegistros.size(), 1u);
  const TDatosRegistroDlg& d = dialogos->FRegistros[0];
  EXPECT_EQ(d.Nombre, "RA");
  EXPECT_EQ(d.Descripcion, "Registro A");
  EXPECT_EQ(d.Origen, "BR");
  EXPECT_EQ(d.Destino, "ALU");
  EXPECT_FALSE(d.Detalles);
  EXPECT_EQ(d.Valor.Titulo, "RA");
  EXPECT_EQ(d.Valor.Bits, 16);
  EXPECT_EQ(d.Valor.BitsDatos, 16);
  EXPECT_TRUE(d.Valor.PresenBinario);  // only a 32-bit register hides binary
  EXPECT_EQ(d.Valor.Presentacion, tpdEntero);
  // The dialog receives the raw pattern, not the -1 that the hint shows.
  EXPECT_EQ(d.Valor.Valor, 0xFFFFu);
}

TEST_F(Elementos, HelpByteChoosesTheFile) {
  Entorno.FDirAyuda = "/kesu/help/";
  GuionAyuda ayuda;
  struct Caso {
    uint8_t byte;
    const char* fichero;
    int contexto;
  };
  // The top bit of the byte selects ONLINE.HLP and the low seven bits are the context: 133 = 128 +
  // 5 opens context 5 there, while 127 stays in EO.HLP.
  const Caso casos[] = {{5, "/kesu/help/EO.HLP", 5},
                        {133, "/kesu/help/ONLINE.HLP", 5},
                        {0x80, "/kesu/help/ONLINE.HLP", 0},
                        {127, "/kesu/help/EO.HLP", 127}};
  for (const Caso& c : casos) {
    TConfEO conf = ConfElemento(tteMult4, 1, 1, 0);
    conf.Ayuda = c.byte;
    TEOSex e(&FVentana, conf);
    // The menu has to be shown first, since Elige acts on the popup it leaves in FPopup.
    e.ShowPopup(0, 0, 0);
    e.FPopup->Elige("¿Qué es esto?");
    // An assertion that stops the test, because back() on an empty vector is undefined.
    ASSERT_FALSE(ayuda->FAbiertas.empty());
    EXPECT_EQ(ayuda->FAbiertas.back(), std::make_pair(std::string(c.fichero), c.contexto)) << int(c.byte);
  }
  TEOReg r(&FVentana, ConfElemento(tteRegistro, 1, 1, 1));
  r.ShowPopup(0, 0, 0);
  r.FPopup->Elige("¿Qué es esto?");
  // The last opening recorded by the loop had context 127, so a match with 5 can only come from
  // the register's own menu.
  EXPECT_EQ(ayuda->FAbiertas.back(), std::make_pair(std::string("/kesu/help/EO.HLP"), 5));
}
