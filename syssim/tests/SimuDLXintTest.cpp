/*
 * Checks the assembled computer from three sides: the elements, wires and buses it is built from,
 * the painting of its bus captions, and the run of a small program through processor, cache and
 * memory. The first two need only Nuevo, as no program runs. The last loads and runs code, then
 * reads registers, memory and the counters in Entorno.
 */
#include "ProgramaDLXint.h"

using namespace dlx;

namespace {

TEST_F(SistemaDLXint, BuildsTheDiagramFromItsTables) {
  auto& s = Nuevo();
  ASSERT_EQ(s.Elementos().size(), 7u);
  const char* dibujos[] = {"UCP", "MC", "MP", "KHD", "KTEC", "KPANT", "TEMSIS"};
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(s.Elementos()[i]->FDibujo, dibujos[i]);
  EXPECT_EQ(s.Teclado()->Descripcion(), "KTeclado");
  EXPECT_EQ(s.Temporizador()->Limites(), (TRectangulo{520, 250, 40, 40}));
  ASSERT_EQ(s.Cables().size(), 40u);
  size_t segmentos = 0;
  for (auto& w : s.Cables()) segmentos += w->FSegmentos.size();
  // 44 segments over 40 wires means that at least one wire is drawn with more than one segment.
  EXPECT_EQ(segmentos, 44u);
  // Wire 12 has no source element and reads the data bus.
  const TWire& w12 = *s.Cables()[11];
  EXPECT_EQ(w12.Origen().Elemento, 0);
  EXPECT_EQ(w12.FBus, s.BusDatos());
  EXPECT_EQ(s.MC()->GetInputWire(TESMC::eBusDatos), &w12);
  EXPECT_EQ(s.BusControl()->FLineas.size(), 3u);
  EXPECT_EQ(s.EtiquetaBus(2).Texto(), "Bus de Control");
  EXPECT_EQ(s.EtiquetaBus(2).Color(), 0x123456);
  // The cast relies on the fixture's windowless owner, which supplies its own kind of window.
  EXPECT_TRUE(static_cast<TDiagramaSinPantalla&>(s.Ventana()).FVisible);
  EXPECT_EQ(static_cast<TRegistrosSinPantalla&>(s.UCP()->VentanaRegistros()).FCaption, "Registros UCP");
}

// The bus captions are crossed by the cache's columns: each is painted on the
// window's colour (the one in force when painted) before its text.
TEST_F(SistemaDLXint, BusCaptionsArePaintedOnTheWindowColour) {
  // Records the paint calls in order, so the test can require the box before the text. Linea is
  // recorded too, which makes an unexpected line fail the comparison.
  struct Lienzo : ILienzo {
    std::vector<std::string> FPasos;
    void Linea(int32_t, int32_t, int32_t, int32_t, TColor) override { FPasos.push_back("linea"); }
    void Caja(const TRectangulo& r, TColor marco, TColor fondo) override {
      FPasos.push_back("caja " + std::to_string(r.Width) + "x" + std::to_string(r.Height) + " " +
                       std::to_string(marco) + " " + std::to_string(fondo));
    }
    void Texto(int32_t, int32_t, const std::string& t, TFuente, TColor) override { FPasos.push_back(t); }
    void Dibujo(int32_t, int32_t, const std::string&, int32_t, int32_t) override {}
  };
  auto& s = Nuevo();
  for (TColor ventana : {TColor(0x808080), TColor(0x112233)}) {
    // Changed after the captions were built, so a colour remembered from construction would fail.
    Entorno.FColorVentana = ventana;
    for (int i = 0; i < 3; ++i) {
      // EtiquetaBus returns a const reference, through which Paint cannot be called.
      auto& e = const_cast<TEtiquetaTexto&>(s.EtiquetaBus(i));
      Lienzo l;
      e.Paint(l);
      // Frame and fill have the same colour, so the box shows no border.
      const std::string caja = "caja " + std::to_string(e.Limites().Width) + "x" + std::to_string(e.Limites().Height) +
                               " " + std::to_string(ventana) + " " + std::to_string(ventana);
      EXPECT_EQ(l.FPasos, (std::vector<std::string>{caja, e.Texto()})) << i;
    }
  }
}

}  // namespace

namespace {

// Sums 1..5 with a loop whose branch has its delay slot filled.
TEST_F(SistemaDLXint, RunsALoopToTheEndOfTheProgram) {
  // r1 counts down from 5 while r2 grows through 5, 9, 12, 14 and 15. The branch tests r1 after
  // the subtraction, so the loop ends when it reaches 0.
  Carga({
      ADDI(1, 0, 5),   // 0x100
      ADD(2, 0, 0),    // 0x104
      ADD(2, 2, 1),    // 0x108 loop
      ADDI(1, 1, -1),  // 0x10C
      BNEZ(1, -2),     // 0x110: to 0x108
      NOP(),           // 0x114: delay slot
      SW(int32_t(Datos), 0, 2),
      LW(3, int32_t(Datos), 0),
      TRAP(0),
  });
  Ejecuta();
  EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::FinPrograma);
  EXPECT_TRUE(FAvisos->FCajas.empty());
  EXPECT_EQ(R(2), 15u);
  EXPECT_EQ(R(3), 15u);
  EXPECT_EQ(Palabra(Datos), 15u);
  // Two instructions before the loop, four in each of five passes with the delay slot included,
  // then the store and the load: 24. The final trap is not in this count.
  EXPECT_EQ(FSim->Instrucciones(), 2 + 5 * 4 + 2);
  // The PC is left at the address of the trap, the ninth word: 0x100 + 8 * 4 = 0x120.
  EXPECT_EQ(FSim->UCP()->GetPC(), Codigo + 0x20);
  EXPECT_GT(Entorno.FFallosCache, 0u);
  EXPECT_GT(Entorno.FTraficoBus, 0u);
}

}  // namespace
