// Every example program, assembled from its source, leaves the same registers
// and data memory on the four SubDLX processors.
#include <gtest/gtest.h>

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
    for (uint32_t a = Entorno.FInicioDatos; a + 3 <= Entorno.FFinDatos; a += 4) v.push_back(Dato(s, a));
    return v;
  }
};

TEST_F(Procesadores, LosCuatroDejanLoMismo) {
  for (const char* ejemplo : {"suma", "maximo", "factorial", "longitud"}) {
    SCOPED_TRACE(ejemplo);
    Visor visor;
    const std::string kes = FDir + "/" + ejemplo + ".kes";
    ASSERT_TRUE(EjecutaParser(visor, FDir, {std::string(KESU_EXAMPLES_DIR) + "/" + ejemplo + ".s"}, kes, 65536, 32768));
    EXPECT_EQ(visor.FLineas, 0u);
    const auto referencia = Final(kes, 1, 1);
    ASSERT_GT(referencia.size(), 32u);
    EXPECT_EQ(Final(kes, 0, 1), referencia) << "short cycle, hardwired";
    EXPECT_EQ(Final(kes, 1, 0), referencia) << "long cycle, microprogrammed";
    EXPECT_EQ(Final(kes, 0, 0), referencia) << "short cycle, microprogrammed";
    EXPECT_TRUE(FAvisos->FCajas.empty());
  }
}

}  // namespace
