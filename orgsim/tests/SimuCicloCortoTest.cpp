#include <gtest/gtest.h>

#include <filesystem>

#include "EOFSCCorto.h"
#include "EOFTCCorto.h"
#include "EOReg.h"
#include "EOUC.h"
#include "ProgramaSubDLX.h"
#include "Wire.h"

namespace {

// The short-cycle processor with a hardwired control unit.
class SimuCicloCorto : public SimuladorSubDLX {
protected:
  void SetUp() override {
    SimuladorSubDLX::SetUp();
    Entorno.FFicCCCab = "FicCCCab";
    Entorno.FCicloLargo = 0;
  }
  std::string RutaCorto(const char* extension) const { return Entorno.FDirDatos + "FicCCCab" + extension; }
  static uint32_t Registro(TSimuSubDLX& s, const std::string& nombre) {
    for (auto& e : s.Elementos())
      if (e->Nombre() == nombre) return static_cast<TEOReg&>(*e).GetValor();
    ADD_FAILURE() << "no register " << nombre;
    return 0;
  }
  static std::vector<int> Activos(const std::vector<std::unique_ptr<TWire>>& cables, TColor activo) {
    std::vector<int> v;
    for (size_t i = 0; i < cables.size(); ++i)
      if (cables[i]->FColor == activo) v.push_back(int(i + 1));
    return v;
  }
};

// The long cycle's program, with the same results: LW takes 5 cycles,
// arithmetic and SW 4, branches and the final TRAP 2.
TEST_F(SimuCicloCorto, ElProgramaDelCicloLargoLlegaAlMismoFinal) { CompruebaProgramaSuma(111); }

TEST_F(SimuCicloCorto, CiclosPorClaseDeInstruccion) {
  CompruebaCiclosPorClase({
      {"ADD", ADD(1, 2, 3), 4},
      {"SUB", SUB(1, 2, 3), 4},
      {"SLT", SLT(1, 2, 3), 4},
      {"LW", LW(1, 0x2000, 0), 5},
      {"SW", SW(0x2000, 0, 1), 4},
      {"BEQZ", BEQZ(0, 1), 2},
      {"BNEZ", BNEZ(0, 1), 2},
  });
}

TEST_F(SimuCicloCorto, EjemplosEnsamblados) { CompruebaEjemplos(); }

TEST_F(SimuCicloCorto, LosRegistrosDeEtapaLatchanEnSuEstado) {
  auto& s = Carga({LW(1, 0x2000, 0), LW(2, 0x2004, 0), ADD(3, 1, 2), SW(0x2008, 0, 3), TRAP()}, Palabras({5, 7, 0}));
  // What each cycle shows once its clock edge has latched the previous one's outputs.
  const struct {
    int ciclo, estado;
    uint32_t ra, rb, rt, dmar, rmd, mdr;
  } casos[] = {
      {1, 0, 0, 0, 0, 0, 0, 0},            // LW r1: fetch
      {3, 2, 0, 0x2000, 0, 0, 0, 0},       // RA := r0, RB := immediate
      {4, 3, 0, 0x2000, 0, 0x2000, 0, 0},  // DMAR := RA + RB
      {5, 4, 0, 0x2000, 0, 0x2000, 5, 0},  // RMD := memory word
      {13, 2, 5, 7, 0, 0x2004, 7, 0},      // ADD: RA := r1, RB := r2
      {14, 3, 5, 7, 12, 0x2004, 7, 0},     // RT := RA + RB
      {17, 2, 0, 0x2008, 12, 0x2004, 7, 0},
      {18, 3, 0, 0x2008, 12, 0x2008, 7, 12},  // SW: DMAR and MDR := r3
  };
  int ciclo = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "ciclo " << c.ciclo);
    while (ciclo < c.ciclo) {
      s.EjecutarCiclo();
      ++ciclo;
    }
    EXPECT_EQ(Entorno.FMicroDireccion, c.estado);
    EXPECT_EQ(Registro(s, "RA"), c.ra);
    EXPECT_EQ(Registro(s, "RB"), c.rb);
    EXPECT_EQ(Registro(s, "RT"), c.rt);
    EXPECT_EQ(Registro(s, "DMAR"), c.dmar);
    EXPECT_EQ(Registro(s, "MDRout"), c.rmd);
    EXPECT_EQ(Registro(s, "MDRin"), c.mdr);
  }
  EXPECT_EQ(Ejecuta(s), 2);
  EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::FinPrograma);
  EXPECT_EQ(s.Ciclos(), 20);
  EXPECT_EQ(s.Instrucciones(), 4);
  EXPECT_EQ(R(s, 1), 5);
  EXPECT_EQ(R(s, 2), 7);
  EXPECT_EQ(R(s, 3), 12);
  EXPECT_EQ(Dato(s, 0x2008), 12);
  EXPECT_EQ(s.PC()->GetValor(), 16u);
}

TEST_F(SimuCicloCorto, SaltoTomadoYNoTomadoEnElEstadoUno) {
  auto& s = Carga({LW(1, 0x2000, 0), BEQZ(1, 2), BNEZ(1, 2), TRAP(), TRAP()}, Palabras({7}));
  Ejecuta(s, 5);
  Ejecuta(s, 2);  // BEQZ on 7: not taken, PC + 4
  EXPECT_EQ(Entorno.FSaltoTomado, 0);
  EXPECT_EQ(Entorno.FInstruccionCompletada, 1);
  Ejecuta(s, 1);
  EXPECT_EQ(s.PC()->GetValor(), 8u);
  Ejecuta(s, 1);  // BNEZ on 7: taken, 8 + 2 x 4
  EXPECT_EQ(Entorno.FSaltoTomado, 1);
  EXPECT_EQ(Entorno.FInstruccionCompletada, 1);
  Ejecuta(s, 1);
  EXPECT_EQ(s.PC()->GetValor(), 16u);
  EXPECT_EQ(Ejecuta(s), 1);  // the TRAP at 16 ends in its second cycle
  EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::FinPrograma);
  EXPECT_EQ(s.Instrucciones(), 3);
}

TEST_F(SimuCicloCorto, InstruccionFueraDelRepertorioParaElPrograma) { CompruebaFueraDelRepertorio(); }

TEST_F(SimuCicloCorto, ColoresDeLaEjecucionDeUnaSuma) {
  auto& s = Carga({ADD(1, 0, 0), TRAP()});
  s.EjecutarCiclo();  // fetch: MI.rd, IR.wr, MI.out -> IR.in, PC.out, PC.out -> MI.addr
  s.ActualizarVista();
  EXPECT_EQ(Activos(s.Cables(), 0x0000FF), (std::vector<int>{8, 12, 50, 51, 52}));
  s.EjecutarCiclo();
  s.EjecutarCiclo();  // state 2: the ALU computes into RT
  s.ActualizarVista();
  EXPECT_EQ(Activos(s.Cables(), 0x0000FF), (std::vector<int>{15, 17, 18, 19, 22, 25, 38, 39, 46}));
  // Inside the unit: RE, FT and FS with the opcode in every step.
  EXPECT_EQ(Activos(s.UC()->Cables(), 0x00FF00), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(SimuCicloCorto, CreacionTituloYFicheros) {
  auto& s = Simulador();
  auto& v = static_cast<TOrganizacionSinPantalla&>(s.VentanaOrganizacion());
  EXPECT_EQ(v.FCaption, "Organizacion SUBDLX  --> U.C. Cableada con R.D. de ciclo corto");
  EXPECT_EQ(s.Elementos().size(), 28u);
  EXPECT_EQ(s.Cables().size(), 57u);
  EXPECT_EQ(s.Animacion().FCables, 57);
  for (const char* e : {".rd", ".uc", ".ani"}) EXPECT_TRUE(std::filesystem::exists(RutaCorto(e))) << e;
  for (const char* e : {".rd", ".uc", ".ani"}) EXPECT_FALSE(std::filesystem::exists(Ruta(e))) << e;
  const auto& uc = *s.UC();
  ASSERT_EQ(uc.Elementos().size(), 23u);
  EXPECT_EQ(uc.Cables().size(), 25u);
  EXPECT_NE(dynamic_cast<TEOFTCCorto*>(uc.Elementos()[5].get()), nullptr);
  EXPECT_NE(dynamic_cast<TeoFsCCorto*>(uc.Elementos()[6].get()), nullptr);
  EXPECT_EQ(uc.FNumSalidas, 16);
}

}  // namespace
