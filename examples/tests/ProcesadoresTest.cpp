// Every example program, assembled from its source, leaves the same registers
// and data memory on the four SubDLX processors and on DLXint.
#include <gtest/gtest.h>

#include "../../syssim/tests/ProgramaDLXint.h"
#include "ParserDLX.h"
#include "ProgramaSubDLX.h"

namespace {

class Visor : public IVisorIncidencias {
public:
  void MuestraIncidencias(const std::vector<TLineaIncidencia>& lineas) override { FLineas += lineas.size(); }
  size_t FLineas = 0;
};

class Procesadores : public SimuladorSubDLX {
protected:
  void SetUp() override {
    SimuladorSubDLX::SetUp();
    Entorno.FFicCCCab = "FicCCCab";
    Entorno.FFicCCMpr = "FicCCMpr";
    Entorno.FFicCLMpr = "FicCLMpr";
  }
  // Registers, then the data segment's words, at the end of the run.
  std::vector<int32_t> Final(const std::string& kes, Flag cicloLargo, Flag cableada) {
    Entorno.FCicloLargo = cicloLargo;
    Entorno.FCableada = cableada;
    auto& s = Simulador();
    s.CargarPrograma(kes);
    Ejecuta(s, 100000);
    EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::FinPrograma);
    std::vector<int32_t> v;
    for (int r = 0; r < 32; ++r) v.push_back(R(s, r));
    for (uint32_t a = Entorno.FInicioDatos; a + 3 <= uint32_t(Entorno.FFinDatos); a += 4) v.push_back(Dato(s, a));
    return v;
  }
  // The same on DLXint, loaded as KESU loads it, with short latencies and a
  // small cache, so that fills and copy-backs happen; a word is read as the
  // processor would see it, from the cache when its block is there.
  std::vector<int32_t> FinalDLXint(const std::string& kes) {
    AjustesPruebaDLXint();
    TSimuDLXint s(FPropietario, nullptr);
    s.Reiniciar();
    s.CargarPrograma(kes);
    s.EscribeTablaVectores();
    int n = 0;
    do {
      s.EjecutarCiclo();
    } while (Entorno.FMotivoParada == TMotivoParada::Ninguno && ++n < 100000);
    EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::FinPrograma);
    std::vector<int32_t> v;
    for (uint32_t r = 0; r < 32; ++r) v.push_back(int32_t(s.UCP()->R(r)));
    for (uint32_t a = Entorno.FInicioDatos; a + 3 <= uint32_t(Entorno.FFinDatos); a += 4)
      v.push_back(int32_t(PalabraVista(s, a)));
    return v;
  }
};

// Every instruction of the subset, a branch back and branches forward taken
// and not, each with a delay slot that does nothing, as the examples have them.
struct TProgramaClases {
  std::vector<uint32_t> codigo{
      LW(1, 0x2000, 0),      // 0: count 3
      LW(5, 0x2004, 0),      // 4: 1
      LW(6, 0x2008, 0),      // 8: -7
      ADD(2, 0, 0),          // 12
      ADD(2, 2, 6),          // 16: loop
      SUB(1, 1, 5),          // 20
      BNEZ(1, -2),           // 24: to 16
      ADD(0, 0, 0),          // 28: delay slot
      SW(0x2010, 0, 2),      // 32: -21
      SLT(7, 2, 5),          // 36: -21 < 1
      TipoR(0x12, 8, 2, 5),  // 40: sltu, 0xFFFFFFEB < 1
      TipoR(0x12, 9, 5, 2),  // 44: sltu, 1 < 0xFFFFFFEB
      BEQZ(8, 3),            // 48: to 60
      ADD(0, 0, 0),          // 52: delay slot
      ADD(10, 6, 6),         // 56: skipped
      BEQZ(7, 3),            // 60: not taken
      ADD(0, 0, 0),          // 64: delay slot
      SW(0x2014, 0, 9),      // 68
      SUB(11, 0, 6),         // 72: 7
      SW(0x2017, 5, 11),     // 76: at 0x2018
      LW(12, 0x2013, 5),     // 80: from 0x2014
      TRAP(),                // 84
  };
  std::vector<uint8_t> datos = Palabras({3, 1, -7, 5, 0, 0, 0, 0});
};

TEST_F(Procesadores, LosCuatroDejanLoMismo) {
  std::vector<std::string> programas;
  for (const char* ejemplo : {"suma", "maximo", "factorial", "longitud"}) {
    Visor visor;
    const std::string kes = FDir + "/" + ejemplo + ".kes";
    ASSERT_TRUE(EjecutaParser(visor, FDir, {std::string(KESU_EXAMPLES_DIR) + "/" + ejemplo + ".s"}, kes, 65536, 32768));
    EXPECT_EQ(visor.FLineas, 0u);
    programas.push_back(kes);
  }
  const TProgramaClases clases;
  ConstructorKES k;
  k.subdlx = 1;
  k.Codigo(0, clases.codigo).Datos(0x2000, clases.datos);
  programas.push_back(k.Guarda(FDir + "/clases.kes"));
  for (const std::string& kes : programas) {
    SCOPED_TRACE(kes);
    const auto referencia = Final(kes, 1, 1);
    ASSERT_GT(referencia.size(), 32u);
    EXPECT_EQ(Final(kes, 0, 1), referencia) << "short cycle, hardwired";
    EXPECT_EQ(Final(kes, 1, 0), referencia) << "long cycle, microprogrammed";
    EXPECT_EQ(Final(kes, 0, 0), referencia) << "short cycle, microprogrammed";
    EXPECT_EQ(FinalDLXint(kes), referencia) << "DLXint";
    EXPECT_TRUE(FAvisos->FCajas.empty());
  }
  // What the program of every class leaves, R0 to R12, then its data.
  const std::vector<int32_t> esperado{0, 0, -21, 0, 0, 1, -7, 1, 0, 1, 0, 7, 1};
  const auto final = Final(programas.back(), 1, 1);
  EXPECT_EQ(std::vector<int32_t>(final.begin(), final.begin() + 13), esperado);
  EXPECT_EQ(std::vector<int32_t>(final.begin() + 32, final.end()), (std::vector<int32_t>{3, 1, -7, 5, -21, 1, 7, 0}));
}

}  // namespace
