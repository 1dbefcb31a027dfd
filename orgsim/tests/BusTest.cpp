/*
 * Checks a bus from its line values up to what the user sees of it. Each test builds a TBus on the
 * fixture's surface, adds its lines and then refers to them by index in the order they were added.
 * The surface and the scripted dialogs and help record what the bus asks of them, so nothing is
 * really shown. Traffic, colours and the help folder are in the global Entorno, which is reset
 * around every test.
 */
#include <gtest/gtest.h>

#include "Ayuda.h"
#include "Bus.h"
#include "Dobles.h"
#include "Excepciones.h"

namespace {
class Buses : public ::testing::Test {
protected:
  void SetUp() override { ReiniciaEntorno(); }
  void TearDown() override { ReiniciaEntorno(); }
  TConfBus Conf(uint8_t lineas) {
    TConfBus c;
    // The bus gets the address of the fixture's surface, which outlives the buses local to a test.
    c.Propietario = &FVentana;
    c.Tipo = 2;
    c.Nombre = "Bus de Control";
    c.Descripcion = "Señales";
    c.X1 = 100;
    c.Y1 = 300;
    c.X2 = 600;
    c.Y2 = 300;
    c.Ayuda = 10;
    c.Color = 0x808080;
    // This count fixes the number of labels at construction; the lines themselves come later from
    // AnadeLinea.
    c.NumLineas = lineas;
    return c;
  }
  TSuperficie FVentana;
};
}  // namespace

TEST_F(Buses, ListingUsesTheSystemRendering) {
  TBus b(Conf(2));
  b.AnadeLinea(8, "A");
  b.AnadeLinea(4, "B");
  // Until something is written the hint is the bus name; after that it is the listing.
  EXPECT_EQ(b.Hint(), "Bus de Control");
  b.EscribeLineaTam(0, 5, 8);
  b.EscribeLineaTam(1, 3, 2);
  // Fewer than four undriven bits give no "z" digit.
  EXPECT_EQ(b.Listado(), "A = 0x05; B = 0x3");
  EXPECT_EQ(b.Hint(), b.Listado());
  // With none of the eight bits driven, 8 / 4 = 2 "z" digits come before the value, which is still
  // written out.
  b.EscribeLineaTam(0, 0x3C, 0);
  EXPECT_EQ(b.Listado(), "A = 0xzz3C; B = 0x3");
  uint32_t v = 0;
  uint8_t bits = 0;
  EXPECT_TRUE(b.LeeLineaTam(1, v, bits));
  EXPECT_EQ(v, 3u);
  EXPECT_EQ(bits, 2);
  EXPECT_EQ(TextoDeError<EFalloInterno>([&] { b.LeeLinea(2, v); }), "TBus.LeeLinea");
}

TEST_F(Buses, TrafficAndReset) {
  Entorno.FColorBusInactivo = 0x00AA00;
  TBus b(Conf(1));
  b.AnadeLinea(32, "Datos");
  EXPECT_TRUE(b.EscribeLinea(0, 7));
  EXPECT_TRUE(b.EscribeLinea(0, 8));
  // Each write to the 32-bit line adds 4, so two writes make 8. The sized write below leaves the
  // count as it is.
  EXPECT_EQ(Entorno.FTraficoBus, 8u);
  b.EscribeLineaTam(0, 9, 16);
  EXPECT_EQ(Entorno.FTraficoBus, 8u);
  b.EscribeLinea(0, 10);  // the valid bits stay
  EXPECT_EQ(b.FLineas[0].FBitsDatos, 16);
  // Reset clears the value, makes all 32 bits valid again and takes the idle colour from Entorno
  // in place of the configured grey.
  b.Reiniciar();
  EXPECT_EQ(b.FLineas[0].FValor, 0u);
  EXPECT_EQ(b.FLineas[0].FBitsDatos, 32);
  EXPECT_EQ(b.FColor, 0x00AA00);
  EXPECT_EQ(b.Hint(), "Datos = 0x00000000");
}

TEST_F(Buses, GeometryAndLabels) {
  TBus uno(Conf(1));
  // The bar is 8 high and centred on y = 300, so its top is 296. Its width includes both ends: 600
  // - 100 + 1 = 501. Within the control the line is therefore drawn at y = 4.
  EXPECT_EQ(uno.Limites(), (TRectangulo{100, 296, 501, 8}));
  ASSERT_EQ(uno.FEtiquetas.size(), 1u);
  EXPECT_EQ(PintaControl(uno), std::vector<std::string>{"L 0,4 500,4 #808080"});
  TBus tres(Conf(3));
  ASSERT_EQ(tres.FEtiquetas.size(), 3u);
  // The bar's top is added to x as well as to y.
  EXPECT_EQ(tres.FEtiquetas[0]->Limites().Left, 596);
  EXPECT_EQ(tres.FEtiquetas[0]->Limites().Top, 301 - 19);
  // Labels are 120 apart: 596 + 120 = 716.
  EXPECT_EQ(tres.FEtiquetas[1]->Limites().Left, 716);
  EXPECT_FALSE(tres.FEtiquetas[0]->Visible());

  uno.AnadeLinea(32, "Datos");
  uno.EscribeLinea(0, 0x1F);
  EXPECT_FALSE(uno.FEtiquetas[0]->Visible());
  // Writing to a line does not show its label; monitoring has to be switched on.
  uno.ConmutaMonitor();
  EXPECT_TRUE(uno.FEtiquetas[0]->Visible());
  // A bus with a single label shows the bare value. With three, as below, the line's name goes in
  // front.
  EXPECT_EQ(uno.FEtiquetas[0]->Texto(), " 0x1F ");
  EXPECT_EQ(uno.FEtiquetas[0]->Palabra().FPresentacion, tpdHexaAjustado);

  tres.AnadeLinea(1, "Read");
  tres.AnadeLinea(1, "Write");
  tres.AnadeLinea(2, "Tamaño");
  tres.ConmutaMonitor();
  tres.EscribeLinea(2, 2);
  EXPECT_EQ(tres.FEtiquetas[0]->Texto(), " Read:0 ");
  // The value 2 on a two-bit line is shown in binary as 10, whereas the 32-bit line above used
  // hexadecimal.
  EXPECT_EQ(tres.FEtiquetas[2]->Texto(), " Tamaño:10 ");
  EXPECT_EQ(tres.FEtiquetas[2]->Palabra().FPresentacion, tpdBinario);
  // "Monitorizar" twice hides the labels again.
  tres.ShowPopup(0, 0, 0);
  // ConmutaMonitor already switched monitoring on, so this choice switches it off. ShowPopup has
  // to run first because it provides the menu.
  tres.FPopup->Elige("Monitorizar");
  for (auto& e : tres.FEtiquetas) EXPECT_FALSE(e->Visible());
}

TEST_F(Buses, MenuAndDialog) {
  // Must exist before the menu is used, so that the dialog data is recorded here.
  GuionDialogos dialogos;
  TBus b(Conf(3));
  b.AnadeLinea(1, "Read");
  b.AnadeLinea(32, "Datos");
  b.EscribeLineaTam(1, 0xAB, 8);
  b.BotonDerecho(0, 5, 5);
  ASSERT_EQ(FVentana.FUltimoMenu, b.FPopup.get());
  // The suffix varies, so it is cut from the menu's own name after the eight letters of
  // "BusPopUp". The item names below must carry the same one.
  const std::string t = b.FPopup->Name.substr(8);
  EXPECT_EQ(b.FPopup->Name, "BusPopUp" + t);
  std::vector<std::string> items;
  for (auto& i : b.FPopup->Items) items.push_back(i.Caption + "|" + i.Name + "|" + std::to_string(i.HelpContext));
  EXPECT_EQ(items, (std::vector<std::string>{"Monitorizar|miNotif" + t + "|50", "-||0",
                                             "Contenido|miContenido_bus" + t + "|33", "-||0",
                                             "Informacion|miInformacion_bus" + t + "|33"}));
  b.FPopup->Elige("Contenido");
  ASSERT_EQ(dialogos->FBuses.size(), 1u);
  const TDatosBusDlg& d = dialogos->FBuses[0];
  EXPECT_EQ(d.Descripcion, "Señales");
  EXPECT_EQ(d.Tipo, "Control");
  // The dialog lists the two lines added, not the three the bus was configured for.
  ASSERT_EQ(d.Lineas.size(), 2u);
  EXPECT_EQ(d.Lineas[1].Nombre, "Datos");
  EXPECT_EQ(d.Lineas[1].Bits, "32");
  // Bits is the width of the line and BitsDatos the part last written as valid, here 8 of 32.
  EXPECT_EQ(d.Lineas[1].BitsDatos, "8");
  EXPECT_EQ(d.Lineas[1].Valor.Presentacion, tpdHexa);
  EXPECT_EQ(d.Lineas[1].Valor.Valor, 0xABu);
  EXPECT_EQ(d.Lineas[1].Valor.BitsDatos, 8);
  EXPECT_TRUE(d.Lineas[1].Valor.PresenBinario);
  EXPECT_EQ(TextoTipoBus(0), "Datos");
  EXPECT_EQ(TextoTipoBus(1), "Direcciones");
  EXPECT_FALSE(b.DoubleClick(0, 0, 0));
  Entorno.FDirAyuda = "/h/";
  GuionAyuda ayuda;
  b.FPopup->Elige("Informacion");
  // The page opened is the bus's own Ayuda value, 10, and not the menu item's help context, 33.
  EXPECT_EQ(ayuda->FAbiertas, (std::vector<std::pair<std::string, int>>{{"/h/ES.HLP", 10}}));
}

TEST_F(Buses, WiresStandForBusLines) {
  TBus b(Conf(3));
  b.AnadeLinea(1, "Read");
  b.AnadeLinea(32, "Datos");
  TConfWire c;
  c.Tipo = 1;
  c.Bits = 32;
  c.Nombre = "datos";
  TWire w(&FVentana, true, c);
  w.AsignaBus(&b, 1);
  EXPECT_TRUE(w.Write(0x55));
  EXPECT_EQ(b.FLineas[1].FValor, 0x55u);
  EXPECT_EQ(Entorno.FTraficoBus, 4u);
  w.WriteTam(0x66, 8);
  EXPECT_EQ(b.FLineas[1].FBitsDatos, 8);
  // A sized write through the wire adds no traffic, just as with a direct sized write to the bus.
  EXPECT_EQ(Entorno.FTraficoBus, 4u);
  // Changes the line behind the wire's back. Read brings in the new value only; ReadTam also takes
  // over its 16 valid bits.
  b.EscribeLineaTam(1, 0x77, 16);
  uint32_t v = 0;
  EXPECT_TRUE(w.Read(v));
  EXPECT_EQ(v, 0x77u);
  EXPECT_EQ(w.FValor, 0x77u);
  EXPECT_EQ(w.FBitsDatos, 8);  // Read keeps the wire's count
  EXPECT_TRUE(w.ReadTam(v));
  EXPECT_EQ(w.FBitsDatos, 16);
  w.SetActivo(true);
  EXPECT_TRUE(b.FActivo);
  // Activation passes from the wire to the bus but deactivation does not, so the bus stays active
  // after the wire is switched off.
  w.SetActivo(false);
  EXPECT_TRUE(b.FActivo);
  EXPECT_FALSE(w.FActivo);
}
