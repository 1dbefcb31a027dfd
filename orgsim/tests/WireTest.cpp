/*
 * Checks a wire's value protocol, its drawn segments, its labels and its pop-up menu on a headless
 * surface. A wire keeps its number apart from its validity: Write stores the number, MarcaValor
 * declares it present, and Vacia withdraws that but leaves the number. Segments belong to the wire
 * and take their hint and menu from it. Texts and colours also depend on the global Entorno, so
 * the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include "Dobles.h"
#include "Excepciones.h"
#include "Wire.h"

namespace {
// Type 0 makes a constant wire and type 1 a driven one. The default label position of -1 gives a
// wire without a value label.
TConfWire Conf(uint8_t tipo, int32_t inicial = 0, uint8_t bits = 32, int32_t etiX = -1, int32_t etiY = -1) {
  TConfWire c;
  c.Numero = 3;
  c.Nombre = "ALUout";
  c.Descripcion = "Resultado de la ALU";
  c.Tipo = tipo;
  c.Inicial = inicial;
  c.Bits = bits;
  c.EtiX = etiX;
  c.EtiY = etiY;
  c.Presentacion = tpdHexa;
  return c;
}

class Cables : public ::testing::Test {
protected:
  void SetUp() override { ReiniciaEntorno(); }
  void TearDown() override { ReiniciaEntorno(); }
  TSuperficie FVentana;
};
}  // namespace

TEST_F(Cables, ValueProtocol) {
  using Paso = std::function<void(TWire&)>;
  struct Caso {
    const char* nombre;
    uint8_t tipo;
    std::vector<Paso> pasos;
    bool tieneValor;
    uint32_t valor;
  };
  const Paso reset = [](TWire& w) { w.Reset(); };
  const Paso vacia = [](TWire& w) { w.Vacia(); };
  const Paso marca = [](TWire& w) { w.MarcaValor(); };
  const Paso escribe9 = [](TWire& w) { w.Write(9); };
  // The initial value is 4 throughout, so the number read tells what happened last: 0 means never
  // reset, 4 reset and 9 written.
  const Caso casos[] = {
      {"constant from the start", 0, {}, true, 4},
      {"constant after Reset", 0, {reset}, true, 4},
      {"constant is not emptied", 0, {reset, vacia}, true, 4},
      {"driven holds 0 until the first Reset", 1, {}, true, 0},
      {"driven after Reset", 1, {reset}, false, 4},
      {"driven after Write alone", 1, {reset, escribe9}, false, 9},
      {"driven after Write and MarcaValor", 1, {reset, escribe9, marca}, true, 9},
      {"driven emptied again", 1, {reset, escribe9, marca, vacia}, false, 9},
      {"Reset restores the initial value", 1, {escribe9, marca, reset}, false, 4},
  };
  for (const Caso& c : casos) {
    TWire w(&FVentana, true, Conf(c.tipo, 4));
    for (auto& p : c.pasos) p(w);
    EXPECT_EQ(w.TieneValor(), c.tieneValor) << c.nombre;
    uint32_t v = 0;
    // Read succeeds on an emptied wire too and returns the old number, so only TieneValor tells
    // whether it counts.
    EXPECT_TRUE(w.Read(v));
    EXPECT_EQ(v, c.valor) << c.nombre;
  }
}

TEST_F(Cables, ConstantWiresRefuseWrites) {
  TWire w(&FVentana, true, Conf(0, 4));
  EXPECT_EQ(TextoDeError<EFalloInterno>([&] { w.Write(1); }), "Error en WIRE.WRITE");
  EXPECT_EQ(TextoDeError<EFalloInterno>([&] { w.WriteTam(1, 8); }), "Error en WIRE.WRITETAM");
  EXPECT_EQ(w.FValor, 4u);
  EXPECT_TRUE(w.Activa());
}

TEST_F(Cables, PartialWritesAndTheirHints) {
  TWire w(&FVentana, true, Conf(1, 0, 32));
  w.AnadeSegmento({3, 10, 10, 50, 10, 1, 0});
  TLinea& s = *w.FSegmentos[0];
  EXPECT_EQ(s.Hint(), "ALUout");  // no value yet
  w.Reset();
  // A width of 40 is cut to the 32 bits of the wire. Like Write, a partial write does not mark the
  // value as present.
  w.WriteTam(0x3C, 40);
  EXPECT_EQ(w.FBitsDatos, 32);
  EXPECT_FALSE(w.TieneValor());
  EXPECT_EQ(s.Hint(), "0x0000003C");  // organisation level: the value alone
  Entorno.FDLXint = 1;
  EXPECT_EQ(s.Hint(), "ALUout = 0x0000003C");
  Entorno.FDLXint = 0;
  w.WriteTam(0x3C, 8);
  EXPECT_EQ(w.FBitsDatos, 8);
  // With 8 valid bits only the last two digits are known and the other six print as z. The name
  // now appears at organisation level as well.
  EXPECT_EQ(s.Hint(), "ALUout = 0xzzzzzz3C");
  w.Reset();
  // Reset makes the full width valid again.
  EXPECT_EQ(w.FBitsDatos, 32);
}

TEST_F(Cables, SegmentBandsAndStrokes) {
  using T = TLinea::TTrazo;
  struct Caso {
    TConfLinWire conf;
    TRectangulo limites;
    std::vector<T> trazos;
  };
  // Directions 0 to 3 run left, right, up and down. The first case spans x from 10 to 50 at y 20,
  // so its band starts at (10, 16) and measures 41 by 8, with strokes relative to that corner: the
  // line itself, then three for the arrowhead at its end. An unknown direction such as 5 gives an
  // empty band and no strokes.
  const Caso casos[] = {
      {{1, 50, 20, 10, 20, 0, 1}, {10, 16, 41, 8}, {{40, 4, 0, 4}, {0, 4, 2, 2}, {2, 2, 2, 6}, {2, 6, 0, 4}}},
      {{1, 10, 20, 50, 20, 1, 1}, {10, 16, 41, 8}, {{0, 4, 40, 4}, {40, 4, 38, 2}, {38, 2, 38, 6}, {38, 6, 40, 4}}},
      {{1, 30, 90, 30, 40, 2, 1}, {26, 40, 8, 51}, {{4, 50, 4, 0}, {4, 0, 2, 2}, {2, 2, 6, 2}, {6, 2, 4, 0}}},
      {{1, 30, 40, 30, 90, 3, 1}, {26, 40, 8, 51}, {{4, 0, 4, 50}, {4, 50, 2, 48}, {2, 48, 6, 48}, {6, 48, 4, 50}}},
      {{1, 30, 40, 30, 90, 3, 0}, {26, 40, 8, 51}, {{4, 0, 4, 50}}},
      {{1, 30, 40, 30, 90, 5, 1}, {0, 0, 0, 0}, {}},
  };
  for (const Caso& c : casos) {
    TLinea l(&FVentana, c.conf, nullptr, nullptr, 0x0000FF);
    EXPECT_EQ(l.Limites(), c.limites) << int(c.conf.Direccion);
    EXPECT_EQ(l.Trazos(), c.trazos) << int(c.conf.Direccion);
  }
  TLinea l(&FVentana, casos[0].conf, nullptr, nullptr, 0x0000FF);
  auto p = PintaControl(l);
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[0], "L 40,4 0,4 #0000FF");
}

TEST_F(Cables, ConstantLabels) {
  Entorno.FColorCortocircuito = 0x00FF00;
  TWire w(&FVentana, true, Conf(0, 4));
  // The label of a constant is created with the first segment. For a line going right from (100,
  // 50), its 12 by 12 box ends at that point: 100 - 12 = 88 and 50 - 12 = 38.
  w.AnadeSegmento({3, 100, 50, 140, 50, 1, 1});
  ASSERT_NE(w.FEtiConstante, nullptr);
  EXPECT_EQ(w.FEtiConstante->Limites(), (TRectangulo{88, 38, 12, 12}));
  EXPECT_EQ(w.FEtiConstante->Texto(), "4");
  EXPECT_EQ(w.FEtiConstante->Color(), 0x00FF00);
  w.AnadeSegmento({3, 100, 50, 100, 90, 3, 0});
  // The label moves with the newly added segment, and a downward one places it 5 to the right and
  // 4 above the start.
  EXPECT_EQ(w.FEtiConstante->Limites(), (TRectangulo{105, 46, 10, 10}));
  Entorno.FColorCortocircuito = 0x0000FF;
  // A colour changed in Entorno is picked up here, not by the assignment itself.
  w.ActualizaEtiqueta();
  EXPECT_EQ(w.FEtiConstante->Color(), 0x0000FF);
  w.Visualiza(false);
  EXPECT_FALSE(w.FEtiConstante->Visible());
  EXPECT_FALSE(w.FSegmentos[1]->Visible());

  TWire d(&FVentana, true, Conf(1));
  d.AnadeSegmento({3, 100, 50, 140, 50, 1, 1});
  EXPECT_EQ(d.FEtiConstante, nullptr);
}

TEST_F(Cables, ValueLabelGeometryAndPaint) {
  Entorno.FColorEtiqueta = 0xFFFF00;
  TEtiWire arriba(100, 200, &FVentana, 0);
  arriba.SetPresentacion(tpdHexaAjustado);
  arriba.SetValor(0x5A);
  EXPECT_EQ(arriba.Texto(), " 0x5A ");
  // The headless surface measures 5 pixels a character and 11 a line.
  EXPECT_EQ(arriba.Limites(), (TRectangulo{100, 181, 31, 20}));
  EXPECT_EQ(arriba.AltoTexto(), 12);
  EXPECT_EQ(PintaControl(arriba), (std::vector<std::string>{"L 0,12 0,19 #000000", "C 0,0 31x12 #000000 #FFFF00",
                                                            "T 1,1 ' 0x5A ' 1 #000000"}));
  TEtiWire abajo(100, 200, &FVentana, 1);
  abajo.SetTitulo("Read");
  abajo.SetBits(1);
  abajo.SetPresentacion(tpdBinario);
  EXPECT_EQ(abajo.Texto(), " Read:0 ");
  EXPECT_EQ(abajo.Limites().Top, 201);
  EXPECT_EQ(PintaControl(abajo)[0], "L 0,0 0,8 #000000");
  TEtiWire lado(100, 200, &FVentana, 2);
  lado.SetValor(1);
  // The text takes five characters, 26 pixels with the border, and 5 more are added at the side;
  // the box is painted from x 3 over the remaining 28.
  EXPECT_EQ(lado.Limites().Width, 5 * 5 + 1 + 5);
  EXPECT_EQ(PintaControl(lado)[1], "C 3,0 28x12 #000000 #FFFF00");
  lado.SetPresentacion(tpdHexa);
  EXPECT_EQ(lado.Texto(), " 0x00000001 ");
  lado.SetBits(4);  // takes effect at the next Actualiza
  EXPECT_EQ(lado.Texto(), " 0x00000001 ");
  lado.Actualiza();
  EXPECT_EQ(lado.Texto(), " 0x1 ");
  // The system level renders hexadecimal with the valid bits.
  Entorno.FDLXint = 1;
  lado.SetBits(32);
  lado.SetBitsDatos(8);
  // SetValor comes last because it rebuilds the text with the widths set before it.
  lado.SetValor(0x3C);
  EXPECT_EQ(lado.Texto(), " 0xzzzzzz3C ");
}

TEST_F(Cables, MenuWithValueLabel) {
  GuionDialogos dialogos;
  TWire w(&FVentana, true, Conf(1, 0, 8, 40, 60));
  ASSERT_TRUE(w.FConEtiqueta);
  ASSERT_TRUE(w.FEtiqueta);
  EXPECT_FALSE(w.FEtiqueta->Visible());
  w.AnadeSegmento({3, 10, 10, 50, 10, 1, 0});
  w.FSegmentos[0]->BotonDerecho(0, 300, 400);
  ASSERT_EQ(FVentana.FUltimoMenu, w.FPopup.get());
  TMenu& m = *w.FPopup;
  // The text after the nine letters of WirePopUp is a suffix that the item names repeat.
  const std::string t = m.Name.substr(9);
  EXPECT_EQ(m.Name, "WirePopUp" + t);
  struct Item {
    const char* caption;
    const char* nombre;
    int ayuda;
    bool habilitado;
  };
  // The presentation items stay disabled until the wire is monitored, since they change only its
  // value label.
  const Item esperados[] = {{"Monitorizar", "miNotif", 50, true},    {"-", "", 0, true},
                            {"Hexadecimal", "miHexa", 51, false},    {"Entero", "miEnt", 52, false},
                            {"Natural", "miNat", 53, false},         {"Binario", "miBin", 54, false},
                            {"ASCII", "miASCII", 55, false},         {"-", "", 0, true},
                            {"Contenido", "miContenido_w", 33, true}};
  ASSERT_EQ(m.Items.size(), std::size(esperados));
  for (size_t i = 0; i < m.Items.size(); ++i) {
    EXPECT_EQ(m.Items[i].Caption, esperados[i].caption);
    if (m.Items[i].Caption != "-") {
      EXPECT_EQ(m.Items[i].Name, esperados[i].nombre + t);
    }
    EXPECT_EQ(m.Items[i].HelpContext, esperados[i].ayuda);
    EXPECT_EQ(m.Items[i].Enabled, esperados[i].habilitado) << m.Items[i].Caption;
    EXPECT_FALSE(m.Items[i].Checked);
  }
  w.Write(0x2A);
  m.Elige("Monitorizar");
  EXPECT_TRUE(w.FMonitor);
  EXPECT_TRUE(w.FEtiqueta->Visible());
  // The label shows the written number although MarcaValor was never called.
  EXPECT_EQ(w.FEtiqueta->Texto(), " 0x2A ");
  // Check marks and enabled items are brought up to date when the menu opens, so it is opened
  // again before they are read.
  w.ShowPopup(0, 0, 0);
  EXPECT_TRUE(w.FPopup->Item("Monitorizar")->Checked);
  EXPECT_TRUE(w.FPopup->Item("Binario")->Enabled);
  w.FPopup->Elige("Binario");
  // The menu's Binario selects the adjusted form, which drops leading zeros: 0x2A prints as 101010
  // on an 8-bit wire.
  EXPECT_EQ(w.FEtiqueta->Palabra().FPresentacion, tpdBinarioAjustado);
  EXPECT_EQ(w.FEtiqueta->Texto(), " 101010 ");
  EXPECT_EQ(w.FPresentacion, tpdHexa);  // the wire's own presentation stays
  w.ShowPopup(0, 0, 0);
  EXPECT_TRUE(w.FPopup->Item("Binario")->Checked);
  EXPECT_FALSE(w.FPopup->Item("Hexadecimal")->Checked);
  w.FPopup->Elige("Monitorizar");
  EXPECT_FALSE(w.FMonitor);
  EXPECT_FALSE(w.FEtiqueta->Visible());
  w.ShowPopup(0, 0, 0);
  EXPECT_FALSE(w.FPopup->Item("Binario")->Checked);
  w.FPopup->Elige("Contenido");
  ASSERT_EQ(dialogos->FWires.size(), 1u);
  const TDatosWireDlg& d = dialogos->FWires[0];
  EXPECT_EQ(d.Descripcion, "Resultado de la ALU");
  EXPECT_EQ(d.Ancho, "8");
  EXPECT_EQ(d.Tipo, "  Datos");
  EXPECT_EQ(d.Valor.Valor, 0x2Au);
  EXPECT_EQ(d.Valor.Bits, 8);
  EXPECT_EQ(d.Valor.BitsDatos, 8);
  // The dialog receives the wire's own presentation, not the binary one chosen earlier for the
  // label.
  EXPECT_EQ(d.Valor.Presentacion, tpdHexa);
  EXPECT_TRUE(d.Valor.PresenBinario);
}

TEST_F(Cables, MenuWithoutValueLabel) {
  GuionDialogos dialogos;
  // One coordinate of -1 is enough to leave out the value label, whatever the other is.
  TConfWire c = Conf(1, 0, 16, -1, 100);
  c.ClaseSenal = 1;
  TWire w(&FVentana, true, c);
  EXPECT_FALSE(w.FConEtiqueta);
  w.AnadeSegmento({3, 10, 10, 50, 10, 1, 0});
  w.FSegmentos[0]->BotonDerecho(0, 1, 1);
  ASSERT_TRUE(w.FPopup);
  const std::string t = w.FPopup->Name.substr(8);
  EXPECT_EQ(w.FPopup->Name, "BusPopUp" + t);
  ASSERT_EQ(w.FPopup->Items.size(), 1u);
  EXPECT_EQ(w.FPopup->Items[0].Caption, "Contenido");
  EXPECT_EQ(w.FPopup->Items[0].Name, "miContenido" + t);
  EXPECT_EQ(w.FPopup->Items[0].HelpContext, 33);
  w.FPopup->Elige("Contenido");
  ASSERT_EQ(dialogos->FWires.size(), 1u);
  EXPECT_EQ(dialogos->FWires[0].Tipo, "  Control");
  EXPECT_FALSE(dialogos->FWires[0].Valor.PresenBinario);  // 16 bits or more
  // Menu names stay unique within the window.
  std::string antes = w.FPopup->Name;
  // Opening the menu again gives it a new name, so code must not keep the old one.
  w.ShowPopupSinEtiqueta(0, 1, 1);
  EXPECT_NE(w.FPopup->Name, antes);
}

TEST_F(Cables, NamesAreCutAndVisibilityFollows) {
  TConfWire c = Conf(1, 0, 32, 5, 5);
  c.Nombre = std::string(35, 'n');
  // The wire is created hidden, and a segment added afterwards takes that state.
  TWire w(&FVentana, false, c);
  EXPECT_EQ(w.FNombre.size(), 30u);
  w.AnadeSegmento({3, 10, 10, 50, 10, 1, 0});
  EXPECT_FALSE(w.FSegmentos[0]->Visible());
  w.Visualiza(true);
  EXPECT_TRUE(w.FSegmentos[0]->Visible());
  EXPECT_FALSE(w.FEtiqueta->Visible());  // not monitored
  w.ConmutaMonitor();
  // The label needs both conditions, a visible wire and monitoring, so hiding the wire hides it
  // even while monitored.
  w.Visualiza(false);
  EXPECT_FALSE(w.FEtiqueta->Visible());
}
