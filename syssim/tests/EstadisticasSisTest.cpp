/*
 * Checks how instruction counts become a statistics report. The counts sit in the global
 * TablaInstrucciones; a TEstadisticasSis sums them and Informe turns them into lines of text, or
 * the simulator's MostrarEstadisticas hands those lines to the window double. As the counters
 * outlive a test, the fixture clears them on both sides of it. Single lines are found by their
 * opening text, so their position matters only for the count list.
 */
#include <gtest/gtest.h>

#include "EstadisticasSis.h"
#include "ProgramaDLXint.h"
#include "TablaInstrucciones.h"
#include "Utilidades.h"

using namespace dlx;

namespace {
class EstadisticasSistema : public SistemaDLXint {
protected:
  void SetUp() override {
    SistemaDLXint::SetUp();
    BorraContadoresInstrucciones();
    Entorno.FNombrePrograma = "prueba.kes";
  }
  void TearDown() override {
    BorraContadoresInstrucciones();
    SistemaDLXint::TearDown();
  }
  // The report's line that starts with the text.
  static std::string Linea(const std::vector<std::string>& l, const std::string& inicio) {
    // Searching backwards from position 0 can match only at the very start, so the same words
    // further inside a line do not count. The first matching line wins; a miss returns a text
    // naming what was sought, which then shows in the failed comparison.
    for (const std::string& s : l)
      if (s.rfind(inicio, 0) == 0) return s;
    return "(no está: " + inicio + ")";
  }
};
}  // namespace

TEST_F(EstadisticasSistema, BeforeAnyInstructionOnlyTheProgramLine) {
  TEstadisticasSis e;
  EXPECT_EQ(e.FInstrucciones, 0);
  // With a count of zero the report ends after these three lines, so it has no CPI line to compute
  // from zero instructions.
  EXPECT_EQ(e.Informe(), (std::vector<std::string>{"Nombre de programa: prueba.kes", "",
                                                   "No se ha ejecutado ninguna instrucción."}));
  // Asked for from the simulator: the report goes to the window service.
  Carga({TRAP(0)});
  FSim->MostrarEstadisticas("otro", 0, 0, 0);
  ASSERT_EQ(FVentanasSistema->FInformes.size(), 1u);
  EXPECT_EQ(FVentanasSistema->FInformes[0].size(), 3u);
}

TEST_F(EstadisticasSistema, ARunOfAddiLoadsAndTrapCountsByClassAndByInstruction) {
  std::vector<uint32_t> codigo;
  // Ten addi, two lw and one trap make the 13 instructions that the class totals must add up to.
  for (int i = 0; i < 10; ++i) codigo.push_back(ADDI(1, 1, 1));
  codigo.push_back(LW(2, int32_t(Datos), 0));
  codigo.push_back(LW(3, int32_t(Datos) + 4, 0));
  codigo.push_back(TRAP(0));
  Carga(codigo);
  const int ciclos = Ejecuta();
  ASSERT_EQ(Entorno.FMotivoParada, TMotivoParada::FinPrograma);
  TEstadisticasSis clases;
  EXPECT_EQ(clases.FInstrucciones, 13);  // the sum of the classes
  // The 4 is the run time in milliseconds, passed in rather than measured, so the expected cycle
  // time is exactly ciclos / 4.0.
  FSim->MostrarEstadisticas("prueba.kes", 13, ciclos, 4);
  ASSERT_EQ(FVentanasSistema->FInformes.size(), 1u);
  const auto& l = FVentanasSistema->FInformes[0];

  EXPECT_EQ(Linea(l, "1)"), "1) Número de instrucciones ejecutadas : 13");
  EXPECT_EQ(Linea(l, "    a)"), "    a)Accesos a memoria : 2");
  EXPECT_EQ(Linea(l, "        * Lecturas"), "        * Lecturas      : 2");
  EXPECT_EQ(Linea(l, "        * Escrituras"), "        * Escrituras    : 0");
  EXPECT_EQ(Linea(l, "    b)"), "    b) Aritméticas      : 10");
  EXPECT_EQ(Linea(l, "        * Suma"), "        * Suma          : 10");
  EXPECT_EQ(Linea(l, "        * Incondicinales"), "        * Incondicinales: 0");
  EXPECT_EQ(Linea(l, "    d)"), "    d) Interrupciones   : 1");
  EXPECT_EQ(Linea(l, "3)"), "3) Medidas para " + std::to_string(ciclos) + " ciclos");
  EXPECT_EQ(Linea(l, "   * Tiempo de programa"), "   * Tiempo de programa       [T] : 4");
  EXPECT_EQ(Linea(l, "   * CPI"), Formato("   * CPI (C/N)                    : %2.3f", ciclos / 13.0));
  EXPECT_EQ(Linea(l, "   * Tiempo ciclo"), Formato("   * Tiempo ciclo (C/T)           : %2.3f ms", ciclos / 4.0));
  // The cache and bus counters of the run.
  EXPECT_GT(Entorno.FFallosCache, 0u);
  EXPECT_EQ(Linea(l, "          - Aciertos"),
            "          - Aciertos          [h] : " + std::to_string(Entorno.FAciertosCache));
  EXPECT_EQ(Linea(l, "          - Fallos"),
            "          - Fallos            [m] : " + std::to_string(Entorno.FFallosCache));
  EXPECT_EQ(Linea(l, "          - Trafico"),
            "          - Trafico bytes         : " + std::to_string(Entorno.FTraficoBus));
  EXPECT_EQ(Linea(l, "          - Copied"), "          - Copied-Back           : 0");

  // The count list: 32 lines in table order, two entries each, sti alone last.
  size_t i = 0;
  while (i < l.size() && l[i] != "2) Recuento de instrucciones individuales.") ++i;
  // Guards the indexing below, which reaches l[i + 33]. It also stops the test when the heading
  // was not found, since i is then l.size().
  ASSERT_LT(i + 33, l.size());
  for (size_t k = 0; k < 32; ++k) {
    const std::string& s = l[i + 1 + k];
    SCOPED_TRACE(s);
    EXPECT_EQ(s.substr(0, 4), "    ");
    // An entry takes 18 characters, 10 for the mnemonic and 8 for the count, both right-aligned.
    // After the indent of 4, a pair gives 40 characters and the single last entry 22.
    EXPECT_EQ(s.size(), k < 31 ? 4u + 2 * 18 : 4u + 18);
    // Line k opens with table entry 2k, so the last one (k = 31) holds entry 62, the 63rd and
    // final one.
    EXPECT_EQ(s.substr(4, 10), Formato("%10.10s", TablaInstrucciones[2 * k].Mnemonico));
  }
  EXPECT_EQ(l[i + 3].substr(0, 22), "          addi      10");
  EXPECT_EQ(l[i + 32], "           sti       0");
  EXPECT_EQ(l[i + 33], "");
}

TEST_F(EstadisticasSistema, ARunShorterThanAMillisecondHasNoCycleTime) {
  // Set before the object is built, because FInstrucciones is already filled in after
  // construction.
  TablaInstrucciones[4].Contador = 3;  // addi
  TEstadisticasSis e;
  e.FCiclos = 30;
  const auto l = e.Informe();
  EXPECT_EQ(Linea(l, "   * CPI"), "   * CPI (C/N)                    : 10.000");
  // Without a run time the line shows a dash instead of dividing by zero; with 20 ms, 30 / 20
  // gives 1.500.
  EXPECT_EQ(Linea(l, "   * Tiempo ciclo"), "   * Tiempo ciclo (C/T)           : - ms");
  e.FMilisegundos = 20;
  EXPECT_EQ(Linea(e.Informe(), "   * Tiempo ciclo"), "   * Tiempo ciclo (C/T)           : 1.500 ms");
}
